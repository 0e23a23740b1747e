/*
 * Measures label text in the font selected into the device context; WrapText finds the line breaks
 * by calling back to LabelLineWidth.
 */
#include "win32_label_text.h"

#include "platform/text_wrap.h"

namespace porthaven {

int LabelLineWidth(HDC dc, std::string_view line) {
  RECT rect{0, 0, 0, 0};
  // DT_CALCRECT sizes the rectangle and draws nothing.
  DrawTextA(dc, line.data(), static_cast<int>(line.size()), &rect, kLabelLineFormat | DT_CALCRECT);
  return rect.right - rect.left;
}

int LabelLineHeight(HDC dc) {
  TEXTMETRICA metrics{};
  GetTextMetricsA(dc, &metrics);
  return metrics.tmHeight;
}

std::vector<std::string_view> LabelLines(HDC dc, std::string_view text, int width) {
  return WrapText(text, width, [dc](std::string_view piece) { return LabelLineWidth(dc, piece); });
}

}  // namespace porthaven
