/*
 * Builds one text from several lines in a single pass.
 */
#include "text_lines.h"

namespace porthaven {

std::string JoinLines(std::initializer_list<std::string> lines) {
  std::string text;
  for (const std::string& line : lines) {
    // Comparing addresses, not contents, keeps the break before a line equal to the first.
    if (&line != lines.begin()) text += kCrLf;
    text += line;
  }
  return text;
}

}  // namespace porthaven
