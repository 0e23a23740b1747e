#pragma once

#include <windows.h>

#include <optional>
#include <string_view>

namespace winprobe {

struct VirtualKey {
  UINT code = 0;
  bool extended = false;  // keys of the extended block: arrows, Home, Delete...
};

// A key by name, in any case: a letter or digit, ENTER, ESCAPE, SPACE, TAB,
// BACKSPACE, DELETE, INSERT, HOME, END, PAGEUP, PAGEDOWN, LEFT, RIGHT, UP,
// DOWN, SHIFT, CONTROL, ALT, F1 to F12, or a virtual-key code as 0xNN.
std::optional<VirtualKey> VirtualKeyNamed(std::string_view name);

}  // namespace winprobe
