/*
 * Turns a FontSpec into a newly created GDI font. The system dialog font is the starting point
 * only when no face is named, and the fields set afterwards replace all of its look except the
 * face.
 */
#include "win32_fonts.h"

#include <cstring>

#include "win32_units.h"

namespace porthaven {

HFONT MakeFont(const FontSpec& design) {
  LOGFONTA font{};
  if (design.name.empty()) {
    GetObjectA(GetStockObject(DEFAULT_GUI_FONT), sizeof(font), &font);
  } else {
    // The zeroed struct keeps the last byte as terminator.
    std::strncpy(font.lfFaceName, design.name.c_str(), LF_FACESIZE - 1);
  }
  font.lfHeight = PixelScale::Screen().FontHeight(design.size);
  font.lfWidth = 0;
  font.lfWeight = design.bold ? FW_BOLD : FW_NORMAL;
  font.lfItalic = FALSE;
  font.lfUnderline = design.underline ? TRUE : FALSE;
  font.lfStrikeOut = FALSE;
  font.lfCharSet = DEFAULT_CHARSET;
  font.lfOutPrecision = OUT_DEFAULT_PRECIS;
  font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  font.lfQuality = DEFAULT_QUALITY;
  font.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
  return CreateFontIndirectA(&font);
}

}  // namespace porthaven
