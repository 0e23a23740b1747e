#pragma once

#include <windows.h>

#include <string>

#include "window_info.h"

namespace winprobe {

// "0x" and the handle in hexadecimal, as --hwnd reads it back.
std::string HandleText(HWND window);

// One tab-separated line per window, texts escaped:
//   top-level: HWND PID EXE VISIBLE LEFT,TOP,RIGHT,BOTTOM CLASS TITLE (screen)
//   control:   HWND ID VISIBLE LEFT,TOP,RIGHT,BOTTOM CLASS TEXT
//              (in the client coordinates of `topLevel`, as click and move take them)
std::string WindowLine(const WindowInfo& window);
std::string ControlLine(const WindowInfo& control, HWND topLevel);

}  // namespace winprobe
