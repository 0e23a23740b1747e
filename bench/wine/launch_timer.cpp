// Starts a program as the screen-saver machinery does and prints the
// milliseconds from the start of its process to its first visible window as
// large as the screen; then ends it. Exit status 1 when no such window came
// within ten seconds.
//   bench_launch.exe PROGRAM [ARGUMENTS]
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

struct Search {
  DWORD process;
  bool found;
};

BOOL CALLBACK CheckWindow(HWND window, LPARAM parameter) {
  auto& search = *reinterpret_cast<Search*>(parameter);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  RECT rect;
  if (owner != search.process || !IsWindowVisible(window) || !GetWindowRect(window, &rect)) return TRUE;
  if (rect.right - rect.left < GetSystemMetrics(SM_CXSCREEN) ||
      rect.bottom - rect.top < GetSystemMetrics(SM_CYSCREEN)) {
    return TRUE;
  }
  search.found = true;
  return FALSE;
}

double Milliseconds(const LARGE_INTEGER& from, const LARGE_INTEGER& to) {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  return 1000.0 * static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: bench_launch PROGRAM [ARGUMENTS]\n");
    return 2;
  }
  std::string commandLine = std::string("\"") + argv[1] + "\"";
  for (int i = 2; i < argc; ++i) commandLine += std::string(" ") + argv[i];

  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  LARGE_INTEGER started;
  QueryPerformanceCounter(&started);
  if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    std::fprintf(stderr, "cannot start %s (error %lu)\n", argv[1], GetLastError());
    return 1;
  }
  Search search{process.dwProcessId, false};
  LARGE_INTEGER now = started;
  while (Milliseconds(started, now) < 10000) {
    EnumWindows(CheckWindow, reinterpret_cast<LPARAM>(&search));
    QueryPerformanceCounter(&now);
    if (search.found) break;
    Sleep(1);
  }
  TerminateProcess(process.hProcess, 0);
  WaitForSingleObject(process.hProcess, 5000);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  if (!search.found) {
    std::fprintf(stderr, "no full-screen window from %s\n", argv[1]);
    return 1;
  }
  std::printf("%.1f\n", Milliseconds(started, now));
  return 0;
}
