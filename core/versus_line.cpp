#include "versus_line.h"

#include "runtime/platform_error.h"

namespace porthaven {

namespace {

std::string_view TrimmedOfSpaces(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

}  // namespace

TeamNames SplitVersusLine(std::string_view matchLine) {
  const std::size_t at = matchLine.find("vs");
  if (at == std::string_view::npos) return {};
  // The separator's blank on each side must exist, even when it is not a
  // blank: "vs" at the very start or end leaves a name of negative length.
  if (at == 0 || at + 2 == matchLine.size()) RaiseError(kInvalidProcedureCall, "SplitVersusLine");
  return {TrimmedOfSpaces(matchLine.substr(0, at - 1)), TrimmedOfSpaces(matchLine.substr(at + 3))};
}

}  // namespace porthaven
