#pragma once

#include <string_view>

namespace porthaven {

// The team database's file name and the fixed lines of its layout.
inline constexpr const char* kDatabaseFileName = "porthaven.sdf";

// Each section ends at a line that equals its end line exactly, by
// character codes; another case or a trailing space makes an ordinary line.
inline constexpr std::string_view kEndSpecialFixtures = "End special fixtures";
inline constexpr std::string_view kEndFixtures = "End Fixtures";
inline constexpr std::string_view kEndTrivia = "End Trivia";
inline constexpr std::string_view kEndAds = "End Ads";

// The format this saver reads, in line 6. Newer formats compare greater as
// text (byte by byte, a longer text that begins with the shorter counting as
// greater), so "2", "10", "1.0" and "1 " are refused while "0", "01", " 2"
// and an empty line are read.
inline constexpr std::string_view kFormatVersion = "1";
inline bool IsNewerFormat(std::string_view formatLine) { return formatLine > kFormatVersion; }

}  // namespace porthaven
