// Every label and button caption of both saver windows fits its box, measured
// with the real GDI in the control's own font and drawn as the run time draws
// it. The windows are loaded from their designs through their own load
// handling, so texts set at load are measured too.
//
// The designs ask for Verdana, which a machine may lack: a substitute face
// can be narrower, so each text must fit in nine tenths of its box's width.
// A wrapped text is therefore laid out in nine tenths of the width, and its
// lines must then still fit the box's height. A few texts are the product's
// own words in boxes and fonts the product fixes; these get the whole width.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "saver/saver_state.h"
#include "platform/win32/win32_button_face.h"
#include "platform/win32/win32_fonts.h"
#include "platform/win32/win32_label_text.h"
#include "platform/win32/win32_platform.h"
#include "platform/win32/win32_units.h"
#include "saver/screen_saver/screen_saver_design.h"
#include "saver/screen_saver/screen_saver_window.h"
#include "saver/setup/setup_design.h"
#include "saver/setup/setup_window.h"

namespace porthaven {
namespace {

constexpr int kSpareTenths = 1;

// Caption, box and font all fixed: the splash's maker line, the delay
// prompt, the calls and ISP headings and the install button.
bool FixedByTheProduct(const FormSpec& design, const std::string& control) {
  if (design.name == "screenSaverWindow") return control == "Label5";
  return control == "Label5" || control == "Label3" || control == "Label28" ||
         control == "Command2";
}

// The room a control gives its text, in pixels: a label fills its box with
// text wrapped by the run time's own rule; a push button wraps and centres
// its caption with GDI in the room the run time draws it in.
struct TextRoom {
  SIZE size;
  bool label;
};

TextRoom RoomOf(const ControlSpec& row) {
  const PixelScale& scale = PixelScale::Screen();
  SIZE box{scale.ToPixelsX(row.width), scale.ToPixelsY(row.height)};
  if (row.kind == ControlKind::Button) {
    const RECT room = ButtonCaptionRoom({0, 0, box.cx, box.cy});
    return {{room.right - room.left, room.bottom - room.top}, false};
  }
  return {box, true};
}

// The text's extent when it is laid out at most `wrapWidth` pixels wide.
SIZE LaidOut(const FontSpec& font, const std::string& text, int wrapWidth, const TextRoom& room) {
  HDC dc = GetDC(nullptr);
  HFONT made = MakeFont(font);
  HGDIOBJ old = SelectObject(dc, made);
  SIZE extent{0, 0};
  if (room.label) {
    const std::vector<std::string_view> lines = LabelLines(dc, text, wrapWidth);
    for (std::string_view line : lines) extent.cx = std::max<LONG>(extent.cx, LabelLineWidth(dc, line));
    extent.cy = static_cast<LONG>(lines.size()) * LabelLineHeight(dc);
  } else {
    RECT rect{0, 0, wrapWidth, 0};
    DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &rect,
              DT_CENTER | DT_WORDBREAK | DT_CALCRECT);
    extent = {rect.right - rect.left, rect.bottom - rect.top};
  }
  SelectObject(dc, old);
  DeleteObject(made);
  ReleaseDC(nullptr, dc);
  return extent;
}

// Checks each label and button of a loaded window against its design row;
// the number of texts measured.
int ExpectTextsFit(const FormSpec& design, Form& form) {
  int measured = 0;
  for (const ControlSpec& row : design.controls) {
    const bool fixedLabel = row.kind == ControlKind::Label && !row.autoSize;
    if (!fixedLabel && row.kind != ControlKind::Button) continue;
    const std::string text = form.Item(row.name).Text();
    if (text.empty()) continue;
    SCOPED_TRACE(row.name + " \"" + text + "\"");
    const TextRoom room = RoomOf(row);
    const int spare = FixedByTheProduct(design, row.name) ? 0 : kSpareTenths;
    const int usableWidth = room.size.cx * (10 - spare) / 10;
    const SIZE extent = LaidOut(row.font, text, usableWidth, room);
    EXPECT_LE(extent.cx, usableWidth) << "a word is wider than nine tenths of the "
                                      << room.size.cx << " px box";
    EXPECT_LE(extent.cy, room.size.cy) << "the lines, wrapped at " << usableWidth
                                       << " px, are taller than the box";
    ++measured;
  }
  return measured;
}

// A whole window: its many texts all found and all fitting.
void ExpectEveryTextFits(const FormSpec& design, Form& form) {
  EXPECT_GT(ExpectTextsFit(design, form), 10) << "the window's texts were not found";
}

// The check itself: a one-line box too narrow for its text, and a button too
// low for the lines its caption wraps into, each fail it.
TEST(TextFit, TextsThatOverflowTheirBoxesAreFound) {
  const FontSpec font{.name = "Verdana", .size = 9};
  const std::string longText = "Far too many words for a short box";
  struct Case {
    ControlSpec row;
    bool fits;
  } cases[] = {
      {{.kind = ControlKind::Label, .name = "Fits", .width = 3000, .height = 300,
        .caption = "Short", .font = font}, true},
      {{.kind = ControlKind::Label, .name = "TooWide", .width = 1500, .height = 300,
        .caption = longText, .font = font}, false},
      {{.kind = ControlKind::Label, .name = "Wraps", .width = 1500, .height = 1500,
        .caption = longText, .font = font}, true},
      {{.kind = ControlKind::Button, .name = "TooLow", .width = 1200, .height = 495,
        .caption = "&Three short lines", .font = font}, false},
      {{.kind = ControlKind::Label, .name = "LongWord", .width = 600, .height = 3000,
        .caption = "Unbreakablewordhere", .font = font}, false},
  };
  Win32Platform platform;
  FormEvents events;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row.name);
    FormSpec design{.name = "fitWindow", .caption = "Fit", .width = 4000, .height = 4000,
                    .controls = {c.row}};
    Form& form = platform.LoadForm(design, events);
    if (c.fits) {
      ExpectTextsFit(design, form);
    } else {
      EXPECT_NONFATAL_FAILURE(ExpectTextsFit(design, form), "");
    }
    form.Unload();
  }
}

TEST(TextFit, EveryTextOfTheSaverWindowFitsItsBox) {
  Win32Platform platform;
  SaverState state;
  ScreenSaverWindow window(platform, state);
  Form& form = platform.LoadForm(ScreenSaverDesign(), window);
  ExpectEveryTextFits(ScreenSaverDesign(), form);
  form.Unload();
}

TEST(TextFit, EveryTextOfTheSetupWindowFitsItsBox) {
  Win32Platform platform;
  SaverState state;
  SetupWindow window(platform, state);
  Form& form = platform.LoadForm(SetupWindowDesign(), window);
  ExpectEveryTextFits(SetupWindowDesign(), form);
  form.Unload();
}

}  // namespace
}  // namespace porthaven
