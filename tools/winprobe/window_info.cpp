/*
 * Reads the properties of windows, which may belong to other processes, and lists top-level or
 * descendant windows. The two listing functions share one callback that appends to a vector, and
 * DescribeWindow gathers the details of a single handle. Reading a text can block on the window's
 * thread, so those messages carry a time limit.
 */
#include "window_info.h"

namespace winprobe {

namespace {

// A window whose thread does not answer within this time is read from the
// copy of its text that the system keeps.
constexpr UINT kTextReplyMilliseconds = 2000;

BOOL CALLBACK CollectWindow(HWND window, LPARAM list) {
  // The enumeration passes its LPARAM through untouched; here it carries the address of the
  // caller's vector. Returning TRUE keeps the enumeration going.
  reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
  return TRUE;
}

std::string ProcessImageName(DWORD processId) {
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
  if (process == nullptr) return "";
  char path[MAX_PATH];
  // On entry the size is the buffer's capacity; on success it becomes the length of the path
  // without the closing NUL.
  DWORD size = MAX_PATH;
  const bool known = QueryFullProcessImageNameA(process, 0, path, &size) != 0;
  CloseHandle(process);
  if (!known) return "";
  const std::string whole(path, size);
  const auto slash = whole.find_last_of("\\/");
  return slash == std::string::npos ? whole : whole.substr(slash + 1);
}

std::string ClassNameOf(HWND window) {
  char name[256];
  const int length = GetClassNameA(window, name, sizeof name);
  // GetClassNameA returns 0 on failure, which gives an empty name.
  return std::string(name, length > 0 ? length : 0);
}

}  // namespace

WindowInfo DescribeWindow(HWND window) {
  WindowInfo info;
  info.handle = window;
  GetWindowThreadProcessId(window, &info.processId);
  info.processName = ProcessImageName(info.processId);
  info.visible = IsWindowVisible(window) != 0;
  GetWindowRect(window, &info.screenRect);
  info.controlId = GetDlgCtrlID(window);
  info.className = ClassNameOf(window);
  info.text = WindowText(window);
  return info;
}

std::vector<HWND> TopLevelWindows() {
  std::vector<HWND> windows;
  EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&windows));
  return windows;
}

std::vector<HWND> DescendantWindows(HWND parent) {
  std::vector<HWND> windows;
  EnumChildWindows(parent, CollectWindow, reinterpret_cast<LPARAM>(&windows));
  return windows;
}

std::string WindowText(HWND window) {
  DWORD_PTR length = 0;
  if (SendMessageTimeoutA(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, kTextReplyMilliseconds,
                          &length) != 0) {
    // The extra character is for the closing NUL, which WM_GETTEXT counts in the buffer size but
    // not in its result: "OK" needs 3 and reports 2.
    std::string text(length + 1, '\0');
    DWORD_PTR copied = 0;
    if (SendMessageTimeoutA(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                            SMTO_ABORTIFHUNG, kTextReplyMilliseconds, &copied) != 0) {
      text.resize(copied);
      return text;
    }
  }
  // Reached when either message fails or times out. For a window of another process these calls
  // read the stored caption without asking its thread, so they do not hang.
  std::string text(GetWindowTextLengthA(window) + 1, '\0');
  text.resize(GetWindowTextA(window, text.data(), static_cast<int>(text.size())));
  return text;
}

RECT ToClient(HWND window, RECT screenRect) {
  // A RECT is laid out as two POINTs, so both corners are converted in one call.
  MapWindowPoints(HWND_DESKTOP, window, reinterpret_cast<POINT*>(&screenRect), 2);
  return screenRect;
}

}  // namespace winprobe
