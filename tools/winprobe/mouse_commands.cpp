#include <cstdio>
#include <string>
#include <vector>

#include "commands.h"
#include "failures.h"
#include "input_poster.h"
#include "selectors.h"
#include "window_lines.h"

namespace winprobe {

namespace {

constexpr UINT kHitTestReplyMilliseconds = 2000;

// The window a real pointer at `screen` reaches inside `top`: the deepest
// visible child under it, or the nearest ancestor of that child which does
// not let the pointer through (the system's static texts and group boxes,
// such as a message box's text, answer HTTRANSPARENT). The programs' own
// labels are not windows: the point finds their container, which tells
// which of its labels is under the pointer; their frames answer HTCLIENT.
HWND ReceiverAt(HWND top, POINT screen) {
  HWND deepest = top;
  for (;;) {
    POINT client = screen;
    ScreenToClient(deepest, &client);
    HWND child = ChildWindowFromPointEx(deepest, client, CWP_SKIPINVISIBLE);
    if (child == nullptr || child == deepest) break;
    deepest = child;
  }
  for (HWND window = deepest; window != top; window = GetParent(window)) {
    DWORD_PTR hit = 0;
    const bool answered = SendMessageTimeoutA(window, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y),
                                              SMTO_ABORTIFHUNG, kHitTestReplyMilliseconds, &hit) != 0;
    if (!answered || static_cast<LRESULT>(hit) != HTTRANSPARENT) return window;
  }
  return top;
}

// X Y in the client coordinates of `reference`, or its centre when the
// words give none; the result is in screen coordinates.
POINT ScreenPoint(HWND reference, const std::vector<std::string>& words) {
  POINT point{};
  if (words.size() == 2) {
    point = {static_cast<LONG>(ParseInteger(words[0], "X")), static_cast<LONG>(ParseInteger(words[1], "Y"))};
  } else if (words.empty()) {
    RECT client{};
    GetClientRect(reference, &client);
    point = {client.right / 2, client.bottom / 2};
  } else {
    throw UsageError{"give the point as X Y, or nothing for the centre"};
  }
  ClientToScreen(reference, &point);
  return point;
}

void PlacePointer(POINT screen) {
  if (!SetCursorPos(screen.x, screen.y)) ThrowLastError("SetCursorPos");
}

bool PostMouse(InputPoster& poster, UINT message, WPARAM buttons, POINT screen) {
  POINT client = screen;
  ScreenToClient(poster.Receiver(), &client);
  return poster.Post(message, buttons, MAKELPARAM(client.x, client.y));
}

// The receiver as it was before the input reached it: a click may close it.
std::string ReceiverLine(HWND receiver, HWND top) {
  const WindowInfo info = DescribeWindow(receiver);
  return receiver == top ? WindowLine(info) : ControlLine(info, top);
}

}  // namespace

int Click(Arguments& arguments) {
  const bool right = arguments.TakeFlag("right");
  // Where the pointer already is, without moving it: for windows that a
  // move of the pointer would close first.
  const bool inPlace = arguments.TakeFlag("in-place");
  const Target target = TakeTarget(arguments);
  const auto words = arguments.TakePositionals();
  POINT screen{};
  if (inPlace) {
    if (!words.empty()) throw UsageError{"--in-place clicks where the pointer is: give no X Y"};
    if (!GetCursorPos(&screen)) ThrowLastError("GetCursorPos");
  } else {
    screen = ScreenPoint(target.Receiver(), words);
  }
  const HWND top = target.window.handle;
  const HWND receiver = ReceiverAt(top, screen);
  const std::string receiverLine = ReceiverLine(receiver, top);
  InputPoster poster(receiver);
  if (!inPlace) {
    PlacePointer(screen);
    PostMouse(poster, WM_MOUSEMOVE, 0, screen);
  }
  if (PostMouse(poster, right ? WM_RBUTTONDOWN : WM_LBUTTONDOWN, right ? MK_RBUTTON : MK_LBUTTON, screen)) {
    PostMouse(poster, right ? WM_RBUTTONUP : WM_LBUTTONUP, 0, screen);
  }
  std::printf("%s\n", receiverLine.c_str());
  return kExitOk;
}

int MoveMouse(Arguments& arguments) {
  const auto target = TakeOptionalTarget(arguments);
  const auto words = arguments.TakePositionals();
  if (words.size() != 2) throw UsageError{"give the point as X Y"};
  // With no window named, X Y are screen coordinates and the move goes to
  // whatever window is there.
  const POINT screen = ScreenPoint(target ? target->Receiver() : GetDesktopWindow(), words);
  const HWND top = target ? target->window.handle : GetAncestor(WindowFromPoint(screen), GA_ROOT);
  PlacePointer(screen);
  if (top == nullptr) return kExitOk;
  const HWND receiver = ReceiverAt(top, screen);
  const std::string receiverLine = ReceiverLine(receiver, top);
  InputPoster poster(receiver);
  PostMouse(poster, WM_MOUSEMOVE, 0, screen);
  std::printf("%s\n", receiverLine.c_str());
  return kExitOk;
}

}  // namespace winprobe
