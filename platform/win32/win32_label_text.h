#pragma once

#include <string_view>
#include <vector>

#include "win32_windows.h"

namespace porthaven {

// How each line of a label is drawn: on one line, "&" shown as it is.
inline constexpr UINT kLabelLineFormat = DT_SINGLELINE | DT_NOPREFIX | DT_EXPANDTABS;

// The lines of a word-wrapped label `width` pixels wide, in the font
// selected into `dc` (the run time's rule: see WrapText).
std::vector<std::string_view> LabelLines(HDC dc, std::string_view text, int width);
// The pixels between one line's top and the next in that font.
int LabelLineHeight(HDC dc);
// A line's width in that font, as it is drawn.
int LabelLineWidth(HDC dc, std::string_view line);

}  // namespace porthaven
