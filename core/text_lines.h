#pragma once

#include <initializer_list>
#include <string>

namespace porthaven {

inline constexpr const char* kCrLf = "\r\n";

// Lines joined by CR LF, with none after the last; an empty line is two
// CR LF in a row.
std::string JoinLines(std::initializer_list<std::string> lines);

}  // namespace porthaven
