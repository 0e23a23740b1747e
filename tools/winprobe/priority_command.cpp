/*
 * Finds a window, opens the process that owns it and prints that process's priority class by name.
 * A class outside the table is printed as a hexadecimal number and still counts as success.
 */
#include <cstdio>

#include "commands.h"
#include "failures.h"
#include "selectors.h"

namespace winprobe {

namespace {

struct NamedClass {
  DWORD priorityClass;
  const char* name;
};

constexpr NamedClass kClasses[] = {
    {IDLE_PRIORITY_CLASS, "idle"},
    {BELOW_NORMAL_PRIORITY_CLASS, "below-normal"},
    {NORMAL_PRIORITY_CLASS, "normal"},
    {ABOVE_NORMAL_PRIORITY_CLASS, "above-normal"},
    {HIGH_PRIORITY_CLASS, "high"},
    {REALTIME_PRIORITY_CLASS, "realtime"},
};

}  // namespace

int ShowPriority(Arguments& arguments) {
  const WindowInfo window = RequireWindow(TakeWindowSelector(arguments));
  arguments.RequireNothingLeft();
  // The limited right is enough for GetPriorityClass and is granted for more processes than full
  // query access.
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, window.processId);
  if (!process) ThrowLastError("OpenProcess");
  // Zero means the call failed, as no class has that value.
  const DWORD priorityClass = GetPriorityClass(process);
  CloseHandle(process);
  if (!priorityClass) ThrowLastError("GetPriorityClass");
  for (const NamedClass& named : kClasses) {
    if (named.priorityClass != priorityClass) continue;
    std::printf("%s\n", named.name);
    return kExitOk;
  }
  std::printf("0x%lx\n", priorityClass);
  return kExitOk;
}

}  // namespace winprobe
