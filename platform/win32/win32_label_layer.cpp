#include "win32_label_layer.h"

#include "win32_form.h"

namespace porthaven {

void LabelLayer::Paint(HDC dc, const RECT& area) const {
  for (auto label = labels_.rbegin(); label != labels_.rend(); ++label) {
    const RECT box = (*label)->Bounds();
    RECT overlap;
    if ((*label)->Visible() && IntersectRect(&overlap, &box, &area)) (*label)->PaintLabel(dc);
  }
}

RECT LabelLayer::Extent() const {
  RECT extent{0, 0, 0, 0};
  for (const Win32Control* label : labels_) {
    const RECT box = label->Bounds();
    if (label->Visible()) UnionRect(&extent, &extent, &box);
  }
  return extent;
}

Win32Control* LabelLayer::At(POINT at) const {
  for (Win32Control* label : labels_) {
    const RECT box = label->Bounds();
    if (label->Visible() && PtInRect(&box, at)) return label;
  }
  return nullptr;
}

std::optional<std::string> LabelLayer::HandleButton(HWND container, UINT message, LPARAM lParam,
                                                    const std::string& containerName) {
  // Signed, because under capture the pointer may be left of or above the client area: 0xFFFF is
  // -1, not 65535.
  const POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
  switch (message) {
    case WM_LBUTTONDOWN:
      pressed_ = true;
      pressedLabel_ = At(at);
      SetCapture(container);
      return std::nullopt;
    case WM_LBUTTONUP: {
      // Copied before ReleaseCapture, which sends WM_CAPTURECHANGED at once; that case clears both
      // fields.
      const bool wasPressed = pressed_;
      Win32Control* label = pressedLabel_;
      pressed_ = false;
      pressedLabel_ = nullptr;
      if (GetCapture() == container) ReleaseCapture();
      RECT area;
      if (label) {
        area = label->Bounds();
      } else {
        GetClientRect(container, &area);
      }
      if (!wasPressed || !PtInRect(&area, at)) return std::nullopt;
      return label ? label->Name() : containerName;
    }
    case WM_CAPTURECHANGED:
      pressed_ = false;
      pressedLabel_ = nullptr;
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

}  // namespace porthaven
