#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "arguments.h"
#include "window_info.h"

namespace winprobe {

// Which top-level windows a command means; every criterion given must hold.
// Only visible windows count unless hidden ones are asked for.
struct WindowSelector {
  std::optional<std::string> title = std::nullopt;        // --title, exact
  std::optional<std::string> className = std::nullopt;    // --class, any case
  std::optional<std::string> processName = std::nullopt;  // --exe, file name of the image, any case
  std::optional<DWORD> processId = std::nullopt;          // --pid
  std::optional<HWND> handle = std::nullopt;              // --hwnd
  bool includeHidden = false;                             // --hidden

  bool IsEmpty() const { return !title && !className && !processName && !processId && !handle; }
  bool Matches(const WindowInfo& window) const;
};

// Which child control of a window a command means: --id, --control-class
// (any case), --control-text (exact) and --focused (the one that has the
// keyboard focus of the window's thread); every one given must hold.
struct ControlSelector {
  std::optional<int> id = std::nullopt;
  std::optional<std::string> className = std::nullopt;
  std::optional<std::string> text = std::nullopt;
  bool focused = false;
  std::optional<HWND> handle = std::nullopt;  // the focus, once looked up

  bool IsEmpty() const { return !id && !className && !text && !focused; }
  bool Matches(const WindowInfo& control) const;
  // The selector with the focus of `window`'s thread looked up, as it is now.
  ControlSelector InWindow(HWND window) const;
};

WindowSelector TakeWindowSelector(Arguments& arguments);
ControlSelector TakeControlSelector(Arguments& arguments);

std::vector<WindowInfo> MatchingWindows(const WindowSelector& selector);
// The topmost match; NoMatch when there is none.
WindowInfo RequireWindow(const WindowSelector& selector);
// The first matching descendant of `window`; NoMatch when there is none.
WindowInfo RequireControl(HWND window, const ControlSelector& selector);

// A window and, when the command names one, a control inside it.
struct Target {
  WindowInfo window;
  std::optional<WindowInfo> control;

  HWND Receiver() const { return control ? control->handle : window.handle; }
};
Target TakeTarget(Arguments& arguments);
// The same, or nothing when the words name neither a window nor a control.
std::optional<Target> TakeOptionalTarget(Arguments& arguments);

// Push buttons, check boxes and option buttons are all of class Button.
bool IsButton(const WindowInfo& control);

// The text of a button or label as the user reads it: "&Yes" reads "Yes",
// "&&" reads "&".
std::string WithoutMnemonics(const std::string& caption);

}  // namespace winprobe
