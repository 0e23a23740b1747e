#include "win32_button_face.h"

#include <uxtheme.h>
#include <vssym32.h>

#include "win32_gdi.h"

namespace porthaven {

namespace {

// The visual style's button part, closed at the end of the scope; null when
// visual styles are off for the window.
class ButtonTheme {
 public:
  explicit ButtonTheme(HWND window) : theme_(OpenThemeData(window, L"BUTTON")) {}
  ~ButtonTheme() {
    if (theme_) CloseThemeData(theme_);
  }
  ButtonTheme(const ButtonTheme&) = delete;
  ButtonTheme& operator=(const ButtonTheme&) = delete;
  HTHEME get() const { return theme_; }

 private:
  HTHEME theme_;
};

int ThemeState(UINT itemState) {
  if (itemState & ODS_DISABLED) return PBS_DISABLED;
  if (itemState & ODS_SELECTED) return PBS_PRESSED;
  if (itemState & ODS_FOCUS) return PBS_DEFAULTED;
  return PBS_NORMAL;
}

void DrawFace(const DRAWITEMSTRUCT& item) {
  RECT face = item.rcItem;
  ButtonTheme theme(item.hwndItem);
  if (theme.get()) {
    const int state = ThemeState(item.itemState);
    if (IsThemeBackgroundPartiallyTransparent(theme.get(), BP_PUSHBUTTON, state)) {
      DrawThemeParentBackground(item.hwndItem, item.hDC, &face);
    }
    DrawThemeBackground(theme.get(), item.hDC, BP_PUSHBUTTON, state, &face, nullptr);
    return;
  }
  UINT look = DFCS_BUTTONPUSH;
  if (item.itemState & ODS_SELECTED) look |= DFCS_PUSHED;
  if (item.itemState & ODS_DISABLED) look |= DFCS_INACTIVE;
  DrawFrameControl(item.hDC, &face, DFC_BUTTON, look);
}

}  // namespace

RECT ButtonCaptionRoom(const RECT& client) {
  RECT room = client;
  InflateRect(&room, -(GetSystemMetrics(SM_CXEDGE) + 1), -(GetSystemMetrics(SM_CYEDGE) + 1));
  return room;
}

void DrawPushButton(const DRAWITEMSTRUCT& item, const std::string& caption, HFONT font) {
  SavedDCState state(item.hDC);
  DrawFace(item);
  const RECT room = ButtonCaptionRoom(item.rcItem);
  UINT format = DT_CENTER | DT_WORDBREAK;
  if (item.itemState & ODS_NOACCEL) format |= DT_HIDEPREFIX;
  SelectObject(item.hDC, font);
  // Centred down the room as well as across it, line by line.
  RECT text = room;
  DrawTextA(item.hDC, caption.c_str(), static_cast<int>(caption.size()), &text,
            format | DT_CALCRECT);
  const int height = text.bottom - text.top;
  text = room;
  text.top += (room.bottom - room.top - height) / 2;
  text.bottom = text.top + height;
  if (item.itemState & ODS_SELECTED) OffsetRect(&text, 1, 1);
  SetBkMode(item.hDC, TRANSPARENT);
  SetTextColor(item.hDC, GetSysColor((item.itemState & ODS_DISABLED) ? COLOR_GRAYTEXT
                                                                       : COLOR_BTNTEXT));
  DrawTextA(item.hDC, caption.c_str(), static_cast<int>(caption.size()), &text, format);
  if ((item.itemState & ODS_FOCUS) && !(item.itemState & ODS_NOFOCUSRECT)) {
    DrawFocusRect(item.hDC, &room);
  }
}

}  // namespace porthaven
