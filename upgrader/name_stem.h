#pragma once

#include <string>
#include <string_view>

namespace porthaven {

// The longest path, in UTF-16 code units, that the system's file calls take
// (MAX_PATH less its closing NUL), and so the longest the saver can read.
inline constexpr std::size_t kMaxPathLength = 259;

// The first line of a download without the UTF-8 byte-order mark that an
// editor may have put in front of it.
std::string_view WithoutByteOrderMark(std::string_view firstLine);

// Whether `stem` (UTF-8) + ".sdf" names a plain file of the Windows directory
// that the system opens under exactly that name: not empty, no control
// character or character that the system gives a meaning in paths, no blank
// or dot at its end (the system would drop them) and no device name.
bool IsInstallableStem(std::string_view stem);

// The number of UTF-16 code units of a UTF-8 text.
std::size_t Utf16Length(std::string_view utf8);

}  // namespace porthaven
