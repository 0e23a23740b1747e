#pragma once

#include <optional>
#include <string>
#include <vector>

#include "win32_windows.h"

namespace porthaven {

class Win32Control;

// The labels of one container (the form, a panel, a picture or a frame).
// Labels have no windows of their own: the container paints them over its
// background and finds them under the pointer, as a click, a pointer shape
// or a tooltip needs.
class LabelLayer {
 public:
  void Add(Win32Control& label) { labels_.push_back(&label); }

  // Earlier rows of the design lie on top, so they are painted last.
  void Paint(HDC dc, const RECT& area) const;
  // The visible label on top at a point of the container's client area.
  Win32Control* At(POINT at) const;
  // The smallest rectangle that holds every visible label: outside it the
  // container paints its background alone.
  RECT Extent() const;

  // A press and release of the left button inside the container is a click
  // of the label pressed, or of the container when no label was there. Gives
  // the name of what was clicked ("" for the form), once the button is up.
  std::optional<std::string> HandleButton(HWND container, UINT message, LPARAM lParam,
                                          const std::string& containerName);

 private:
  std::vector<Win32Control*> labels_;
  bool pressed_ = false;
  Win32Control* pressedLabel_ = nullptr;
};

}  // namespace porthaven
