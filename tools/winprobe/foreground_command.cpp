/*
 * Shows a small popup window, asks for the foreground, holds the window for the given time and
 * then removes it. Whether the foreground was won is read once, right after asking, so losing it
 * during the hold does not change the answer. A refusal is reported only after the full hold.
 */
#include <windows.h>

#include <cstdio>

#include "commands.h"
#include "failures.h"

namespace winprobe {

namespace {

constexpr const char* kWindowClass = "WinprobeForeground";
constexpr DWORD kPollMilliseconds = 20;

}  // namespace

int TakeForeground(Arguments& arguments) {
  const auto hold = TakeTimeoutMilliseconds(arguments, 1000);
  arguments.RequireNothingLeft();
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = DefWindowProcA;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.lpszClassName = kWindowClass;
  RegisterClassA(&windowClass);
  HWND window = CreateWindowExA(0, kWindowClass, "winprobe foreground", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100,
                                nullptr, nullptr, windowClass.hInstance, nullptr);
  if (!window) ThrowLastError("CreateWindowExA");
  SetForegroundWindow(window);
  // The foreground window itself is compared, so the answer rests on what the system did.
  const bool taken = GetForegroundWindow() == window;
  // The window stays a while, its messages answered, as another program's would.
  const ULONGLONG until = GetTickCount64() + hold;
  MSG message;
  while (GetTickCount64() < until) {
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
    Sleep(kPollMilliseconds);
  }
  // Destroyed before the result is looked at, so both outcomes take the window down.
  DestroyWindow(window);
  if (!taken) throw NoMatch{"the system kept the foreground from the window"};
  std::printf("taken\n");
  return kExitOk;
}

}  // namespace winprobe
