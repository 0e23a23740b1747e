/*
 * Reads the window and control options of a command line into selectors and finds the windows that
 * satisfy them. Window options are resolved first, against the top-level windows in Z order; the
 * control options are then tried on the descendants of the window found. Each candidate is
 * described by DescribeWindow and judged by Matches, and the first hit wins. A search without a
 * hit throws NoMatch with the criteria spelled out, while a command that needs a window but names
 * none gets a UsageError.
 */
#include "selectors.h"

#include <string.h>

#include "failures.h"
#include "window_lines.h"

namespace winprobe {

namespace {

bool SameIgnoringCase(const std::string& a, const std::string& b) { return _stricmp(a.c_str(), b.c_str()) == 0; }

// Each part starts with a space, so the result can follow "no window matches" directly: a selector
// with only a pid of 40 gives "no window matches pid 40".
std::string Describe(const WindowSelector& selector) {
  std::string text;
  if (selector.title) text += " title \"" + *selector.title + "\"";
  if (selector.className) text += " class \"" + *selector.className + "\"";
  if (selector.processName) text += " exe \"" + *selector.processName + "\"";
  if (selector.processId) text += " pid " + std::to_string(*selector.processId);
  if (selector.handle) text += " hwnd " + HandleText(*selector.handle);
  return text.empty() ? " (any)" : text;
}

std::string Describe(const ControlSelector& selector) {
  std::string text;
  if (selector.id) text += " id " + std::to_string(*selector.id);
  if (selector.className) text += " class \"" + *selector.className + "\"";
  if (selector.text) text += " text \"" + *selector.text + "\"";
  if (selector.focused) text += " focused";
  return text;
}

}  // namespace

bool WindowSelector::Matches(const WindowInfo& window) const {
  // Visibility applies even when a handle is given: a hidden window named by its exact handle
  // still fails unless includeHidden is set.
  return (includeHidden || window.visible) && (!title || window.text == *title) &&
         (!className || SameIgnoringCase(window.className, *className)) &&
         (!processName || SameIgnoringCase(window.processName, *processName)) &&
         (!processId || window.processId == *processId) && (!handle || window.handle == *handle);
}

bool ControlSelector::Matches(const WindowInfo& control) const {
  // Neither visibility nor `focused` is looked at here. A focused selector has to pass through
  // InWindow first, which turns the flag into a handle to compare.
  return (!id || control.controlId == *id) && (!className || SameIgnoringCase(control.className, *className)) &&
         (!text || control.text == *text) && (!handle || control.handle == *handle);
}

ControlSelector ControlSelector::InWindow(HWND window) const {
  ControlSelector resolved = *this;
  if (!focused) return resolved;
  GUITHREADINFO thread{};
  // GetGUIThreadInfo fails unless the structure's size is filled in beforehand.
  thread.cbSize = sizeof(thread);
  if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &thread)) ThrowLastError("GetGUIThreadInfo");
  // When the thread has no focus this stores a null handle, which still counts as a criterion. No
  // enumerated control equals it, so the search ends in NoMatch rather than matching any control.
  resolved.handle = thread.hwndFocus;
  return resolved;
}

WindowSelector TakeWindowSelector(Arguments& arguments) {
  WindowSelector selector;
  selector.title = arguments.TakeOption("title");
  selector.className = arguments.TakeOption("class");
  selector.processName = arguments.TakeOption("exe");
  if (const auto pid = arguments.TakeOption("pid")) {
    selector.processId = static_cast<DWORD>(ParseInteger(*pid, "--pid"));
  }
  if (const auto handle = arguments.TakeOption("hwnd")) {
    // The number is brought to pointer width before it becomes a handle.
    selector.handle = reinterpret_cast<HWND>(static_cast<ULONG_PTR>(ParseInteger(*handle, "--hwnd")));
  }
  selector.includeHidden = arguments.TakeFlag("hidden");
  return selector;
}

ControlSelector TakeControlSelector(Arguments& arguments) {
  ControlSelector selector;
  if (const auto id = arguments.TakeOption("id")) selector.id = static_cast<int>(ParseInteger(*id, "--id"));
  selector.className = arguments.TakeOption("control-class");
  selector.text = arguments.TakeOption("control-text");
  selector.focused = arguments.TakeFlag("focused");
  return selector;
}

std::vector<WindowInfo> MatchingWindows(const WindowSelector& selector) {
  std::vector<WindowInfo> matches;
  for (HWND window : TopLevelWindows()) {
    // Hidden windows are many (every process has some) and are skipped
    // before their texts are asked for.
    if (!selector.includeHidden && !IsWindowVisible(window)) continue;
    WindowInfo info = DescribeWindow(window);
    if (selector.Matches(info)) matches.push_back(std::move(info));
  }
  return matches;
}

WindowInfo RequireWindow(const WindowSelector& selector) {
  auto matches = MatchingWindows(selector);
  if (matches.empty()) throw NoMatch{"no window matches" + Describe(selector)};
  // The matches keep the Z order of TopLevelWindows, so the front one is the topmost.
  return std::move(matches.front());
}

WindowInfo RequireControl(HWND window, const ControlSelector& selector) {
  // The focus is looked up once, before the loop, so that all children are compared with the same
  // handle even if the focus moves meanwhile.
  const ControlSelector resolved = selector.InWindow(window);
  for (HWND child : DescendantWindows(window)) {
    WindowInfo info = DescribeWindow(child);
    if (resolved.Matches(info)) return info;
  }
  throw NoMatch{"no control matches" + Describe(selector)};
}

std::optional<Target> TakeOptionalTarget(Arguments& arguments) {
  // Both selectors are taken before either is tested, so their options are consumed even when the
  // result is nothing.
  const WindowSelector windowSelector = TakeWindowSelector(arguments);
  const ControlSelector controlSelector = TakeControlSelector(arguments);
  if (windowSelector.IsEmpty() && controlSelector.IsEmpty()) return std::nullopt;
  // With control options alone the window selector is empty and matches any visible window, so the
  // control is sought in the topmost visible one.
  Target target{RequireWindow(windowSelector), std::nullopt};
  if (!controlSelector.IsEmpty()) target.control = RequireControl(target.window.handle, controlSelector);
  return target;
}

Target TakeTarget(Arguments& arguments) {
  auto target = TakeOptionalTarget(arguments);
  if (!target) throw UsageError{"name the window (--title, --class, --exe, --pid or --hwnd)"};
  return std::move(*target);
}

bool IsButton(const WindowInfo& control) { return SameIgnoringCase(control.className, "Button"); }

std::string WithoutMnemonics(const std::string& caption) {
  std::string plain;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    // Skips the marker and copies the next character unseen, so the second "&" of "&&" is kept and
    // not taken as a new marker. An "&" at the very end has nothing to mark and is copied itself.
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    plain += caption[i];
  }
  return plain;
}

}  // namespace winprobe
