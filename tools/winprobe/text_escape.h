#pragma once

#include <string>
#include <string_view>

namespace winprobe {

// Makes a text fit on one line of output and still compare exactly: CR, LF
// and TAB become \r, \n and \t, and a backslash becomes \\.
std::string EscapeText(std::string_view text);

}  // namespace winprobe
