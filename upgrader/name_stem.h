#pragma once

#include <string>
#include <string_view>

namespace porthaven {

// The longest path, in UTF-16 code units, that the system's file calls take
// (MAX_PATH less its closing NUL), and so the longest the saver can read.
inline constexpr std::size_t kMaxPathLength = 259;

// The longest first line whose stem can name a destination of that length:
// a byte-order mark, then at most three bytes of the ANSI code page (UTF-8,
// where the system uses it as one) for each UTF-16 code unit.
inline constexpr std::size_t kLongestFirstLine = 3 + 3 * kMaxPathLength;

// The first line of a download without the UTF-8 byte-order mark that an
// editor may have put in front of it.
std::string_view WithoutByteOrderMark(std::string_view firstLine);

// The number of UTF-16 code units of a UTF-8 text.
std::size_t Utf16Length(std::string_view utf8);

}  // namespace porthaven
