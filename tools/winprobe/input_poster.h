#pragma once

#include <windows.h>

namespace winprobe {

// Posts the messages of one input (a key's strokes, a click's move, press and
// release) to one window. Its first message failing is an error. After it,
// the window may have gone because of that very input, as a saver ends on a
// key's down stroke or a button's press: the rest then has no one to go to
// and is dropped.
class InputPoster {
 public:
  explicit InputPoster(HWND receiver) : receiver_(receiver) {}
  HWND Receiver() const { return receiver_; }
  // False once the window has gone; a SystemError for any other failure.
  bool Post(UINT message, WPARAM wParam, LPARAM lParam);

 private:
  HWND receiver_;
  bool posted_ = false;
};

}  // namespace winprobe
