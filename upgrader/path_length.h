#pragma once

#include <cstddef>
#include <string_view>

namespace porthaven {

// The longest path, in UTF-16 code units, that the system's file calls take
// (MAX_PATH less its closing NUL), and so the longest the saver can read.
inline constexpr std::size_t kMaxPathLength = 259;

// The number of UTF-16 code units of a UTF-8 text.
std::size_t Utf16Length(std::string_view utf8);

}  // namespace porthaven
