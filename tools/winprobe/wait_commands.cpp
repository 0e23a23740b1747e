#include <cstdio>

#include "commands.h"
#include "failures.h"
#include "selectors.h"
#include "window_lines.h"

namespace winprobe {

namespace {

// How long a wait lasts when the script gives no --timeout: a guard
// against a hang, not a measure of speed.
constexpr unsigned long long kDefaultTimeoutMilliseconds = 10000;
constexpr DWORD kPollMilliseconds = 50;

// Asks `isDone` until it agrees or the time runs out; false on timeout.
template <typename Condition>
bool PollUntil(unsigned long long timeoutMilliseconds, Condition isDone) {
  const ULONGLONG deadline = GetTickCount64() + timeoutMilliseconds;
  for (;;) {
    if (isDone()) return true;
    if (GetTickCount64() >= deadline) return false;
    Sleep(kPollMilliseconds);
  }
}

}  // namespace

int WaitForWindow(Arguments& arguments) {
  const auto timeout = TakeTimeoutMilliseconds(arguments, kDefaultTimeoutMilliseconds);
  // The controls are read in the same poll that finds the window: a second
  // run of the probe can come a second later on a busy machine, too late
  // for a state that lasts only from the window's first showing.
  const bool withChildren = arguments.TakeFlag("children");
  const WindowSelector selector = TakeWindowSelector(arguments);
  arguments.RequireNothingLeft();
  std::vector<WindowInfo> found;
  if (!PollUntil(timeout, [&] { return !(found = MatchingWindows(selector)).empty(); })) {
    throw NoMatch{"timed out waiting for the window"};
  }
  const WindowInfo& window = found.front();
  std::printf("%s\n", WindowLine(window).c_str());
  if (withChildren) {
    for (HWND child : DescendantWindows(window.handle)) {
      std::printf("%s\n", ControlLine(DescribeWindow(child), window.handle).c_str());
    }
  }
  return kExitOk;
}

int WaitUntilGone(Arguments& arguments) {
  const auto timeout = TakeTimeoutMilliseconds(arguments, kDefaultTimeoutMilliseconds);
  const WindowSelector selector = TakeWindowSelector(arguments);
  arguments.RequireNothingLeft();
  std::vector<WindowInfo> found;
  if (!PollUntil(timeout, [&] { return (found = MatchingWindows(selector)).empty(); })) {
    std::printf("%s\n", WindowLine(found.front()).c_str());
    throw NoMatch{"timed out waiting for the window to go"};
  }
  return kExitOk;
}

int WaitForExit(Arguments& arguments) {
  const auto timeout = TakeTimeoutMilliseconds(arguments, kDefaultTimeoutMilliseconds);
  const auto words = arguments.TakePositionals();
  if (words.size() != 1) throw UsageError{"give the process id"};
  const auto processId = static_cast<DWORD>(ParseInteger(words.front(), "the process id"));
  HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
  // A process that cannot be opened is gone already; its exit code is lost.
  if (process == nullptr) return kExitOk;
  const DWORD waited = WaitForSingleObject(process, timeout >= INFINITE ? INFINITE - 1 : static_cast<DWORD>(timeout));
  DWORD exitCode = 0;
  const bool known = waited == WAIT_OBJECT_0 && GetExitCodeProcess(process, &exitCode) != 0;
  CloseHandle(process);
  if (waited == WAIT_TIMEOUT) throw NoMatch{"timed out waiting for process " + words.front() + " to end"};
  if (!known) throw SystemError{"cannot wait for process " + words.front()};
  std::printf("%lu\n", static_cast<unsigned long>(exitCode));
  return kExitOk;
}

}  // namespace winprobe
