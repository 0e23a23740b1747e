/*
 * Paints a push button's caption when its custom-draw notice comes, measuring the wrapped text
 * first so that it can be centred in the room inside the edges.
 */
#include "win32_button_face.h"

#include "win32_gdi.h"

namespace porthaven {

RECT ButtonCaptionRoom(const RECT& client) {
  RECT room = client;
  // With edges 2 pixels thick, each side gives up 3: a 75 by 25 button leaves 69 by 19.
  InflateRect(&room, -(GetSystemMetrics(SM_CXEDGE) + 1), -(GetSystemMetrics(SM_CYEDGE) + 1));
  return room;
}

LRESULT DrawButtonCaption(const NMCUSTOMDRAW& draw, const std::string& caption, HFONT font,
                          COLORREF textColour) {
  if (draw.dwDrawStage != CDDS_PREPAINT) return CDRF_DODEFAULT;
  HWND button = draw.hdr.hwndFrom;
  RECT client;
  GetClientRect(button, &client);
  const RECT room = ButtonCaptionRoom(client);
  const bool disabled = (draw.uItemState & CDIS_DISABLED) != 0;
  const LRESULT hiddenCues = SendMessageA(button, WM_QUERYUISTATE, 0, 0);
  UINT format = DT_CENTER | DT_WORDBREAK;
  if (hiddenCues & UISF_HIDEACCEL) format |= DT_HIDEPREFIX;

  SavedDCState state(draw.hdc);
  SelectObject(draw.hdc, font);
  // Centred down the room as well as across it.
  RECT text = room;
  // DT_CALCRECT draws nothing but shrinks `text` to the measured size, so the room is put back
  // before drawing.
  DrawTextA(draw.hdc, caption.c_str(), static_cast<int>(caption.size()), &text,
            format | DT_CALCRECT);
  const int height = text.bottom - text.top;
  text = room;
  // A 26-pixel text in a 40-pixel room starts 7 down; a taller text starts above the room.
  text.top += (room.bottom - room.top - height) / 2;
  text.bottom = text.top + height;
  SetBkMode(draw.hdc, TRANSPARENT);
  SetTextColor(draw.hdc, disabled ? GetSysColor(COLOR_GRAYTEXT) : textColour);
  DrawTextA(draw.hdc, caption.c_str(), static_cast<int>(caption.size()), &text, format);
  if ((draw.uItemState & CDIS_FOCUS) && !(hiddenCues & UISF_HIDEFOCUS)) {
    DrawFocusRect(draw.hdc, &room);
  }
  return CDRF_SKIPDEFAULT;
}

}  // namespace porthaven
