#pragma once

#include <string>
#include <string_view>

namespace porthaven {

struct TeamNames {
  std::string first;
  std::string second;
  bool operator==(const TeamNames&) const = default;
};

// The two team names of a match line "first vs second". The separator is the
// first lower-case "vs" in the line; the one character on each side of it
// belongs to neither name, and spaces around each name are trimmed. A line
// without "vs" gives two empty names. Error 5 when "vs" begins the line or
// ends it, leaving no character for the separator's own blank on that side.
TeamNames SplitVersusLine(std::string_view matchLine);

}  // namespace porthaven
