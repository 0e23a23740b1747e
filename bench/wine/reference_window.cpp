// The floor the saver's costs are measured against: a bare full-screen
// window that paints one line of text and changes it on a timer, repainting
// the whole window each time. The command line gives the timer's interval in
// milliseconds, and with "panel" after it the window also paints a grey
// rectangle of the saver's splash panel where the splash stands, so that the
// start-up timer sees its first paint on the screen as it sees the saver's.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

int messageNumber = 1;
bool paintsPanel = false;

// The splash panel: 4215 x 3135 twips, grey, in the middle of the screen.
void PaintPanel(HWND window, HDC dc) {
  RECT client;
  GetClientRect(window, &client);
  const int width = MulDiv(4215, GetDeviceCaps(dc, LOGPIXELSX), 1440);
  const int height = MulDiv(3135, GetDeviceCaps(dc, LOGPIXELSY), 1440);
  const int left = (client.right - width) / 2;
  const int top = (client.bottom - height) / 2;
  const RECT panel{left, top, left + width, top + height};
  const HBRUSH grey = CreateSolidBrush(RGB(192, 192, 192));
  FillRect(dc, &panel, grey);
  DeleteObject(grey);
}

LRESULT CALLBACK ReferenceProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_TIMER:
      ++messageNumber;
      InvalidateRect(window, nullptr, TRUE);
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      const HDC dc = BeginPaint(window, &paint);
      char text[64];
      const int length = std::snprintf(text, sizeof text, "Reference message %d", messageNumber);
      SetTextColor(dc, RGB(255, 255, 255));
      SetBkMode(dc, TRANSPARENT);
      TextOutA(dc, 40, 40, text, length);
      if (paintsPanel) PaintPanel(window, dc);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int) {
  const int interval = std::atoi(commandLine);
  paintsPanel = std::strstr(commandLine, "panel") != nullptr;
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = ReferenceProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
  windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  windowClass.lpszClassName = "BareReferenceWindow";
  if (!RegisterClassA(&windowClass)) return 1;
  const HWND window = CreateWindowExA(0, windowClass.lpszClassName, "Bare reference window", WS_POPUP,
                                      0, 0, GetSystemMetrics(SM_CXSCREEN),
                                      GetSystemMetrics(SM_CYSCREEN), nullptr, nullptr, instance, nullptr);
  if (!window) return 1;
  ShowWindow(window, SW_SHOW);
  if (!SetTimer(window, 1, interval > 0 ? interval : 2000, nullptr)) return 1;
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return 0;
}
