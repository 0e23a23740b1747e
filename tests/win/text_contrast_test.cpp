// Every text of the settings dialog reads on what is behind it, with the
// colours the run time paints it in, under the system's scheme as the
// programs meet it, under a dark scheme, and under a black and a white
// high-contrast scheme. Readable means a contrast of at least 4.5:1.
//
// Outside high contrast the design's own colour pairs (red lines and blue
// links on the offer panels, the red title) are the product's look and are
// left out: they give way to the system's colours only under high contrast.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "saver/saver_state.h"
#include "platform/win32/win32_colours.h"
#include "platform/win32/win32_form.h"
#include "platform/win32/win32_platform.h"
#include "saver/setup/setup_design.h"
#include "saver/setup/setup_window.h"

namespace porthaven {
namespace {

constexpr double kReadable = 4.5;

// A scheme given as a table of its colours; the rest are the system's.
class SchemeOfTable : public ColourScheme {
 public:
  SchemeOfTable(bool highContrast, std::map<int, COLORREF> colours)
      : highContrast_(highContrast), colours_(std::move(colours)) {}
  COLORREF Colour(int index) const override {
    const auto found = colours_.find(index);
    return found == colours_.end() ? GetSysColor(index) : found->second;
  }
  bool HighContrast() const override { return highContrast_; }

 private:
  bool highContrast_;
  std::map<int, COLORREF> colours_;
};

std::map<int, COLORREF> SchemeColours(COLORREF back, COLORREF text, COLORREF link) {
  return {{COLOR_WINDOW, back},  {COLOR_WINDOWTEXT, text}, {COLOR_MENU, back},
          {COLOR_MENUTEXT, text}, {COLOR_BTNFACE, back},    {COLOR_BTNTEXT, text},
          {COLOR_HOTLIGHT, link}, {COLOR_GRAYTEXT, text}};
}

const SchemeOfTable kDark{false, SchemeColours(RGB(32, 32, 32), RGB(255, 255, 255),
                                                RGB(153, 235, 255))};
const SchemeOfTable kHighContrastBlack{true, SchemeColours(RGB(0, 0, 0), RGB(255, 255, 255),
                                                            RGB(255, 255, 0))};
const SchemeOfTable kHighContrastWhite{true, SchemeColours(RGB(255, 255, 255), RGB(0, 0, 0),
                                                            RGB(0, 0, 159))};

bool HasText(ControlKind kind) {
  return kind == ControlKind::Label || kind == ControlKind::Button ||
         kind == ControlKind::Frame || kind == ControlKind::TextBox;
}

// Checks each text of a loaded window against what is behind it; the
// number of texts checked.
int ExpectTextsReadable(const FormSpec& design, Form& form, const ColourScheme& scheme) {
  int checked = 0;
  for (const ControlSpec& row : design.controls) {
    if (!HasText(row.kind)) continue;
    const bool ownColours =
        row.foreColour.kind != Colour::Kind::Default || row.backColour.kind == Colour::Kind::Rgb;
    if (ownColours && !scheme.HighContrast()) continue;
    const auto& control = dynamic_cast<const Win32Control&>(form.Item(row.name));
    const COLORREF text = control.Foreground();
    const COLORREF behind = control.Background();
    SCOPED_TRACE(row.name);
    EXPECT_GE(ContrastRatio(text, behind), kReadable)
        << std::hex << "text " << text << " on " << behind;
    ++checked;
  }
  return checked;
}

TEST(TextContrast, ContrastRatiosAreMeasuredAsTheGuidelinesDo) {
  struct Case {
    COLORREF first, second;
    double ratio;
  } cases[] = {
      {RGB(0, 0, 0), RGB(255, 255, 255), 21.0},
      {RGB(255, 255, 255), RGB(0, 0, 0), 21.0},
      {RGB(119, 119, 119), RGB(255, 255, 255), 4.48},
      {RGB(255, 0, 0), RGB(255, 255, 0), 3.72},
      {RGB(0, 0, 255), RGB(128, 255, 128), 6.77},
      {RGB(40, 90, 160), RGB(40, 90, 160), 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.ratio));
    EXPECT_NEAR(ContrastRatio(c.first, c.second), c.ratio, 0.01);
  }
  EXPECT_EQ(ReadableTextOn(RGB(255, 255, 0)), RGB(0, 0, 0));
  EXPECT_EQ(ReadableTextOn(RGB(0, 0, 128)), RGB(255, 255, 255));
}

// The check itself: under high contrast, a window that keeps its fixed
// colours shows red on yellow, and that is found.
TEST(TextContrast, FixedColoursKeptUnderHighContrastAreFound) {
  FormSpec design{
      .name = "offerWindow", .caption = "Offer", .width = 3000, .height = 1000,
      .controls = {{.kind = ControlKind::Picture, .name = "Panel", .width = 3000, .height = 1000,
                    .backColour = Colour::Of(255, 255, 0)},
                   {.kind = ControlKind::Label, .name = "Line", .parent = "Panel", .width = 2000,
                    .height = 300, .caption = "USA: 2p a minute!",
                    .foreColour = Colour::Of(255, 0, 0), .backColour = Colour::Transparent()}}};
  Win32Platform platform;
  platform.UseColourScheme(kHighContrastBlack);
  FormEvents events;
  Form& form = platform.LoadForm(design, events);
  EXPECT_NONFATAL_FAILURE(ExpectTextsReadable(design, form, kHighContrastBlack), "text ff");
  form.Unload();
}

TEST(TextContrast, EveryTextOfTheSetupWindowReadsUnderEachScheme) {
  struct Case {
    const char* name;
    const ColourScheme& scheme;
  } cases[] = {
      {"the system's", SystemColourScheme()},
      {"dark", kDark},
      {"high-contrast black", kHighContrastBlack},
      {"high-contrast white", kHighContrastWhite},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Win32Platform platform;
    platform.UseColourScheme(c.scheme);
    SaverState state;
    SetupWindow window(platform, state);
    Form& form = platform.LoadForm(SetupWindowDesign(), window);
    const int checked = ExpectTextsReadable(SetupWindowDesign(), form, c.scheme);
    // Outside high contrast, the texts in the system's colours: the offers'
    // paragraphs and steps, the prompts, the buttons and the text box.
    EXPECT_GT(checked, c.scheme.HighContrast() ? 30 : 15);
    form.Unload();
  }
}

// Colours are read as the window paints: a change of scheme, or high
// contrast turned on or off, has the window and its panels painted afresh.
TEST(TextContrast, AChangeOfSchemeRepaintsTheWindowAndItsPanels) {
  Win32Platform platform;
  SaverState state;
  SetupWindow window(platform, state);
  Form& form = platform.LoadForm(SetupWindowDesign(), window);
  form.Show();
  HWND dialog = reinterpret_cast<HWND>(form.Handle());
  HWND panel = dynamic_cast<Win32Control&>(form.Item("Picture1")).Window();
  for (UINT message : {static_cast<UINT>(WM_SYSCOLORCHANGE), static_cast<UINT>(WM_SETTINGCHANGE)}) {
    SCOPED_TRACE(message);
    UpdateWindow(dialog);
    RedrawWindow(dialog, nullptr, nullptr, RDW_VALIDATE | RDW_ALLCHILDREN);
    ASSERT_FALSE(GetUpdateRect(panel, nullptr, FALSE));
    SendMessageA(dialog, message, SPI_SETHIGHCONTRAST, 0);
    EXPECT_TRUE(GetUpdateRect(dialog, nullptr, FALSE));
    EXPECT_TRUE(GetUpdateRect(panel, nullptr, FALSE));
  }
  form.Unload();
}

}  // namespace
}  // namespace porthaven
