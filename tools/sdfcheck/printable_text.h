#pragma once

#include <string>
#include <string_view>

namespace porthaven {

// A text on one printable line: CR, LF and the backslash as \r, \n and \\,
// every other byte below 32 or above 126 as \xHH.
std::string PrintableText(std::string_view text);

}  // namespace porthaven
