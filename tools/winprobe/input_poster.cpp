#include "input_poster.h"

#include "failures.h"

namespace winprobe {

bool InputPoster::Post(UINT message, WPARAM wParam, LPARAM lParam) {
  if (PostMessageA(receiver_, message, wParam, lParam)) {
    posted_ = true;
    return true;
  }
  // The window has gone (1400), or its thread has ended while the window is
  // being taken down (87).
  const DWORD error = GetLastError();
  if (!posted_ || (error != ERROR_INVALID_WINDOW_HANDLE && error != ERROR_INVALID_PARAMETER)) {
    ThrowLastError("PostMessageA");
  }
  return false;
}

}  // namespace winprobe
