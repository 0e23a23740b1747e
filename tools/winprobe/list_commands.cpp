/*
 * Lists top-level windows, or the controls inside one window, one line per match. Both commands
 * take all their words before printing, and an answer without lines gives exit code 1.
 */
#include <cstdio>

#include "commands.h"
#include "failures.h"
#include "selectors.h"
#include "window_lines.h"

namespace winprobe {

int ListWindows(Arguments& arguments) {
  const WindowSelector selector = TakeWindowSelector(arguments);
  arguments.RequireNothingLeft();
  const auto windows = MatchingWindows(selector);
  for (const WindowInfo& window : windows) std::printf("%s\n", WindowLine(window).c_str());
  // Like grep, an empty answer is exit code 1, so scripts can test for absence.
  return windows.empty() ? kExitNoMatch : kExitOk;
}

int ListChildren(Arguments& arguments) {
  const WindowInfo window = RequireWindow(TakeWindowSelector(arguments));
  // The filter is tied to the window found above before any control is tested against it.
  const ControlSelector filter = TakeControlSelector(arguments).InWindow(window.handle);
  arguments.RequireNothingLeft();
  // Matches are printed as they are found, so this flag remembers whether there was one.
  bool any = false;
  for (HWND child : DescendantWindows(window.handle)) {
    const WindowInfo control = DescribeWindow(child);
    if (!filter.Matches(control)) continue;
    std::printf("%s\n", ControlLine(control, window.handle).c_str());
    any = true;
  }
  return any ? kExitOk : kExitNoMatch;
}

}  // namespace winprobe
