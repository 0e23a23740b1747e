/*
 * Reads the title, text or buttons of a message box. Each command finds its box through
 * TakeMessageBox, which forces the dialog class, and checks for words left over before it prints
 * or writes anything. Titles and printed texts are escaped, while --raw writes the text's bytes as
 * they are.
 */
#include <cstdio>

#include "commands.h"
#include "failures.h"
#include "selectors.h"
#include "text_escape.h"
#include "window_lines.h"

namespace winprobe {

namespace {

// A message box is a dialog of the system's dialog class; its text is the
// static control with this id.
constexpr const char* kDialogClass = "#32770";
constexpr int kMessageTextId = 0xFFFF;

WindowInfo TakeMessageBox(Arguments& arguments) {
  WindowSelector selector = TakeWindowSelector(arguments);
  // Even --class #32770 is refused, so the class set below never replaces one the user gave.
  if (selector.className) throw UsageError{"a message box is always of class #32770; leave out --class"};
  selector.className = kDialogClass;
  return RequireWindow(selector);
}

}  // namespace

int ShowBoxTitle(Arguments& arguments) {
  const WindowInfo box = TakeMessageBox(arguments);
  arguments.RequireNothingLeft();
  std::printf("%s\n", EscapeText(box.text).c_str());
  return kExitOk;
}

int ShowBoxText(Arguments& arguments) {
  const auto rawFile = arguments.TakeOption("raw");
  const WindowInfo box = TakeMessageBox(arguments);
  arguments.RequireNothingLeft();
  HWND textControl = GetDlgItem(box.handle, kMessageTextId);
  // Other dialogs share the class, so a matched window may lack this control.
  if (textControl == nullptr) throw NoMatch{"the box has no message text control"};
  const std::string text = WindowText(textControl);
  if (!rawFile) {
    std::printf("%s\n", EscapeText(text).c_str());
    return kExitOk;
  }
  std::FILE* file = std::fopen(rawFile->c_str(), "wb");
  if (file == nullptr) throw SystemError{"cannot create " + *rawFile};
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  // fclose stands first so that it runs even after a short write, and because buffered bytes may
  // fail only there. An empty text writes 0 of 0 bytes and succeeds.
  if (std::fclose(file) != 0 || !written) throw SystemError{"cannot write " + *rawFile};
  return kExitOk;
}

int ListBoxButtons(Arguments& arguments) {
  const WindowInfo box = TakeMessageBox(arguments);
  arguments.RequireNothingLeft();
  for (HWND child : DescendantWindows(box.handle)) {
    const WindowInfo control = DescribeWindow(child);
    if (IsButton(control)) std::printf("%s\n", ControlLine(control, box.handle).c_str());
  }
  return kExitOk;
}

}  // namespace winprobe
