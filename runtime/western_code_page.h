#pragma once

#include <string>
#include <string_view>

namespace porthaven {

// Text of Windows' Western code page (1252) as UTF-8, as Windows reads it:
// the five bytes that code page leaves undefined (0x81, 0x8D, 0x8F, 0x90 and
// 0x9D) become the control characters of the same numbers. The simulated
// system's ANSI code page, and the one the checker reads a first line in.
std::string WesternAnsiAsUtf8(std::string_view text);

}  // namespace porthaven
