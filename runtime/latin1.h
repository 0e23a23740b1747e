#pragma once

#include <string>
#include <string_view>

namespace porthaven {

// ISO 8859-1 text as UTF-8: each byte is the character of that number. The
// simulated system's ANSI code page, and the Western one of Windows for
// every character but those from 0x80 to 0x9F.
std::string Latin1AsUtf8(std::string_view text);

}  // namespace porthaven
