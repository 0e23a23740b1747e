#include <cstdio>
#include <vector>

#include "commands.h"
#include "failures.h"
#include "selectors.h"
#include "window_lines.h"

namespace winprobe {

namespace {

bool IsDecimal(const std::string& word) {
  return !word.empty() && word.find_first_not_of("0123456789") == std::string::npos;
}

// A button named by its id (all digits) or by its caption, with or without
// its mnemonic ampersands.
WindowInfo FindButton(HWND window, const std::string& name) {
  for (HWND child : DescendantWindows(window)) {
    const WindowInfo control = DescribeWindow(child);
    if (!IsButton(control)) continue;
    const bool named = IsDecimal(name) ? control.controlId == std::stoi(name)
                                       : control.text == name || WithoutMnemonics(control.text) == name;
    if (named) return control;
  }
  throw NoMatch{"no button \"" + name + "\""};
}

}  // namespace

int PressButton(Arguments& arguments) {
  const WindowSelector selector = TakeWindowSelector(arguments);
  const bool every = arguments.TakeFlag("every");
  const auto words = arguments.TakePositionals();
  if (words.size() != 1) throw UsageError{"name one button, by caption or id"};
  std::vector<WindowInfo> windows;
  if (every) {
    windows = MatchingWindows(selector);
    if (windows.empty()) RequireWindow(selector);  // says which windows it looked for
  } else {
    windows.push_back(RequireWindow(selector));
  }
  std::vector<WindowInfo> buttons;
  for (const WindowInfo& window : windows) {
    const WindowInfo button = FindButton(window.handle, words.front());
    // A user cannot press what is hidden or greyed out, so neither may a script.
    if (!button.visible || !IsWindowEnabled(button.handle)) throw NoMatch{"button \"" + words.front() + "\" is hidden or disabled"};
    buttons.push_back(button);
  }
  for (const WindowInfo& button : buttons) {
    const WPARAM command = MAKEWPARAM(button.controlId, BN_CLICKED);
    if (!PostMessageA(GetParent(button.handle), WM_COMMAND, command, reinterpret_cast<LPARAM>(button.handle))) {
      ThrowLastError("PostMessageA");
    }
  }
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    std::printf("%s\n", ControlLine(buttons[i], windows[i].handle).c_str());
  }
  return kExitOk;
}

}  // namespace winprobe
