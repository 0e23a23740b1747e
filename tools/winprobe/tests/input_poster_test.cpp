/*
 * Checks what InputPoster does when its window disappears, using a real window that destroys
 * itself on WM_KEYDOWN. Once one message has been posted, a vanished window makes Post return
 * false; a window gone before the first message makes it throw SystemError.
 */
#include "input_poster.h"

#include <gtest/gtest.h>

#include "failures.h"

namespace winprobe {
namespace {

// A window that closes on a key's down stroke, as the saver ends on any key.
LRESULT CALLBACK ClosesOnKeyDown(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_KEYDOWN) {
    DestroyWindow(window);
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

HWND MakeWindowThatClosesOnAKey() {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = ClosesOnKeyDown;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.lpszClassName = "WinprobeClosesOnKeyDown";
  // The class stays registered for the life of the process, so a second call fails here and
  // CreateWindowA uses the earlier registration.
  RegisterClassA(&windowClass);
  return CreateWindowA(windowClass.lpszClassName, "", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr,
                       windowClass.hInstance, nullptr);
}

void HandlePostedMessages() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
}

TEST(InputPoster, DropsTheRestOfAnInputThatClosedItsWindow) {
  HWND window = MakeWindowThatClosesOnAKey();
  ASSERT_NE(window, nullptr);
  InputPoster poster(window);
  EXPECT_TRUE(poster.Post(WM_KEYDOWN, 'A', 1));
  // Posting only queues the key; the window is destroyed when the message is dispatched here.
  HandlePostedMessages();
  ASSERT_FALSE(IsWindow(window));
  EXPECT_FALSE(poster.Post(WM_KEYUP, 'A', 1));
  EXPECT_FALSE(poster.Post(WM_KEYDOWN, 'B', 1));
}

TEST(InputPoster, AWindowGoneBeforeTheInputIsAnError) {
  HWND window = MakeWindowThatClosesOnAKey();
  ASSERT_NE(window, nullptr);
  DestroyWindow(window);
  InputPoster poster(window);
  EXPECT_THROW(poster.Post(WM_KEYDOWN, 'A', 1), SystemError);
}

}  // namespace
}  // namespace winprobe
