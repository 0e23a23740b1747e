#include <cstdio>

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
  const WindowInfo window = RequireWindow(TakeWindowSelector(arguments));
  const auto words = arguments.TakePositionals();
  if (words.size() != 1) throw UsageError{"name one button, by caption or id"};
  const WindowInfo button = FindButton(window.handle, words.front());
  // A user cannot press what is hidden or greyed out, so neither may a script.
  if (!button.visible || !IsWindowEnabled(button.handle)) throw NoMatch{"button \"" + words.front() + "\" is hidden or disabled"};
  const WPARAM command = MAKEWPARAM(button.controlId, BN_CLICKED);
  if (!PostMessageA(GetParent(button.handle), WM_COMMAND, command, reinterpret_cast<LPARAM>(button.handle))) {
    ThrowLastError("PostMessageA");
  }
  std::printf("%s\n", ControlLine(button, window.handle).c_str());
  return kExitOk;
}

}  // namespace winprobe
