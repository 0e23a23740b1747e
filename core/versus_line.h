#pragma once

#include <string_view>

namespace porthaven {

// Views into the match line they were taken from.
struct TeamNames {
  std::string_view first;
  std::string_view second;
  bool operator==(const TeamNames&) const = default;
};

// The two team names of a match line "first vs second", valid while the
// line is. The separator is the first lower-case "vs" in the line; the one
// character on each side of it belongs to neither name, and spaces around
// each name are trimmed. A line without "vs" gives two empty names. Error 5
// when "vs" begins the line or ends it, leaving no character for the
// separator's own blank on that side.
TeamNames SplitVersusLine(std::string_view matchLine);

}  // namespace porthaven
