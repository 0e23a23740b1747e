// Starts a program as the screen-saver machinery does and prints the
// milliseconds from just before its process is made to its first visible
// window as large as the screen; then ends it. With --painted, the time runs
// on until the screen also shows the colour RRGGBB at X,Y, as the X server
// has it: the window's first paint is then on the screen, not only its
// window. Exit status 1 when that did not come within ten seconds.
//   bench_launch.exe [--painted X,Y,RRGGBB] PROGRAM [ARGUMENTS]
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <optional>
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

// A pixel of the screen and the colour that shows the first paint there.
struct Probe {
  POINT at;
  COLORREF colour;
};

std::optional<Probe> ParseProbe(const char* text) {
  int x = 0, y = 0;
  unsigned rgb = 0;
  if (std::sscanf(text, "%d,%d,%6x", &x, &y, &rgb) != 3) return std::nullopt;
  return Probe{{x, y}, RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF)};
}

// The screen's pixel, copied from the screen's context: Wine reads it from
// the X server, where a window's paint shows once Wine has flushed it.
class ScreenPixel {
 public:
  ScreenPixel()
      : screen_(GetDC(nullptr)),
        memory_(CreateCompatibleDC(screen_)),
        pixel_(CreateCompatibleBitmap(screen_, 1, 1)),
        previous_(SelectObject(memory_, pixel_)) {}
  ~ScreenPixel() {
    SelectObject(memory_, previous_);
    DeleteObject(pixel_);
    DeleteDC(memory_);
    ReleaseDC(nullptr, screen_);
  }
  ScreenPixel(const ScreenPixel&) = delete;
  ScreenPixel& operator=(const ScreenPixel&) = delete;

  COLORREF At(POINT at) const {
    BitBlt(memory_, 0, 0, 1, 1, screen_, at.x, at.y, SRCCOPY);
    return GetPixel(memory_, 0, 0);
  }

 private:
  HDC screen_;
  HDC memory_;
  HBITMAP pixel_;
  HGDIOBJ previous_;
};

double Milliseconds(const LARGE_INTEGER& from, const LARGE_INTEGER& to) {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  return 1000.0 * static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

constexpr double kPatienceMs = 10000;

// A program of the run before may still be on the screen for a moment:
// the time starts only once the probe's colour has gone.
bool WaitUntilGone(const ScreenPixel& screen, const Probe& probe) {
  for (int waited = 0; screen.At(probe.at) == probe.colour; waited += 10) {
    if (waited > kPatienceMs) return false;
    Sleep(10);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  int first = 1;
  std::optional<Probe> probe;
  if (argc > 2 && std::strcmp(argv[1], "--painted") == 0) {
    probe = ParseProbe(argv[2]);
    first = 3;
  }
  if (argc <= first || (first == 3 && !probe)) {
    std::fprintf(stderr, "usage: bench_launch [--painted X,Y,RRGGBB] PROGRAM [ARGUMENTS]\n");
    return 2;
  }
  std::string commandLine = std::string("\"") + argv[first] + "\"";
  for (int i = first + 1; i < argc; ++i) commandLine += std::string(" ") + argv[i];

  const ScreenPixel screen;
  if (probe && !WaitUntilGone(screen, *probe)) {
    std::fprintf(stderr, "the screen at %ld,%ld keeps the colour awaited\n", probe->at.x, probe->at.y);
    return 1;
  }
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  LARGE_INTEGER started;
  QueryPerformanceCounter(&started);
  if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    std::fprintf(stderr, "cannot start %s (error %lu)\n", argv[first], GetLastError());
    return 1;
  }
  Search search{process.dwProcessId, false};
  bool painted = !probe;
  LARGE_INTEGER now = started;
  while (Milliseconds(started, now) < kPatienceMs) {
    if (!search.found) EnumWindows(CheckWindow, reinterpret_cast<LPARAM>(&search));
    if (search.found && !painted) painted = screen.At(probe->at) == probe->colour;
    QueryPerformanceCounter(&now);
    if (search.found && painted) break;
    Sleep(1);
  }
  TerminateProcess(process.hProcess, 0);
  WaitForSingleObject(process.hProcess, 5000);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  if (!search.found || !painted) {
    std::fprintf(stderr, "no full-screen window%s from %s\n", search.found ? " painted" : "",
                 argv[first]);
    return 1;
  }
  std::printf("%.1f\n", Milliseconds(started, now));
  return 0;
}
