// What an accessibility client (a screen reader) in another process reads
// of a window, through the system's accessibility library.

#include <cstdio>
#include <string>

#include "accessible_reading.h"
#include "commands.h"
#include "failures.h"
#include "selectors.h"
#include "text_escape.h"

namespace winprobe {

namespace {

// One line: ROLE TAB NAME.
void PrintObject(const AccessibleObject& object, const char* indent) {
  std::printf("%s%s\t%s\n", indent, object.RoleText().c_str(), EscapeText(object.Name()).c_str());
}

// Throws instead of passing on an empty object, which would print as role "?" with no name.
AccessibleObject RequireClientObject(HWND window) {
  AccessibleObject object = ClientObjectOf(window);
  if (!object) throw SystemError{"AccessibleObjectFromWindow failed"};
  return object;
}

}  // namespace

// Prints the target window's client object and its direct children, or with --focus just the
// object that has the keyboard focus. RequireNothingLeft comes after the flag and the target are
// taken, so that it sees only leftover words.
int ListAccessible(Arguments& arguments) {
  const bool focus = arguments.TakeFlag("focus");
  const Target target = TakeTarget(arguments);
  arguments.RequireNothingLeft();
  CoInitialize(nullptr);
  HWND window = target.Receiver();
  if (focus) {
    GUITHREADINFO thread{};
    // GetGUIThreadInfo fails unless cbSize is set. It is asked about the thread that owns the
    // target, so the focus may be in another window of that thread.
    thread.cbSize = sizeof(thread);
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &thread) || !thread.hwndFocus) {
      throw NoMatch{"nothing has the keyboard focus"};
    }
    PrintObject(RequireClientObject(thread.hwndFocus), "");
    return kExitOk;
  }
  const AccessibleObject object = RequireClientObject(window);
  PrintObject(object, "");
  for (const AccessibleObject& child : object.Children()) {
    // A child that gave no object of its own is empty and is skipped.
    if (child) PrintObject(child, "  ");
  }
  return kExitOk;
}

}  // namespace winprobe
