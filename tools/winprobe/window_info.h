#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace winprobe {

// What a script can learn of one window of any process in the prefix.
struct WindowInfo {
  HWND handle = nullptr;
  DWORD processId = 0;
  std::string processName;  // file name of the process's image, "" when unknown
  bool visible = false;
  RECT screenRect{};
  int controlId = 0;  // a child's id; meaningless for top-level windows
  std::string className;
  std::string text;
};

WindowInfo DescribeWindow(HWND window);

// Top-level windows in Z order, the topmost first.
std::vector<HWND> TopLevelWindows();
// Children, grandchildren and so on, parents before their children.
std::vector<HWND> DescendantWindows(HWND parent);

// The window's text as its owner gives it (WM_GETTEXT), which also reaches
// controls that keep their text to themselves.
std::string WindowText(HWND window);

// A rectangle in screen coordinates, moved into `window`'s client coordinates.
RECT ToClient(HWND window, RECT screenRect);

}  // namespace winprobe
