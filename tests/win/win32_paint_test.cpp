// What a window paints, read from a picture of it taken off screen through
// WM_PRINTCLIENT: backgrounds, the labels its containers paint, and the
// repainting of only what a label's change touches.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/win32/win32_gdi.h"
#include "platform/win32/win32_platform.h"

namespace porthaven {
namespace {

constexpr COLORREF kFormGrey = RGB(212, 208, 200);
constexpr COLORREF kYellow = RGB(255, 255, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);

// The client area of a window, drawn by the window into a bitmap of our own.
class Snapshot {
 public:
  explicit Snapshot(HWND window) : screen_(nullptr), dc_(screen_.get()) {
    GetClientRect(window, &client_);
    bitmap_.reset(CreateCompatibleBitmap(screen_.get(), client_.right, client_.bottom));
    selected_.emplace(dc_.get(), bitmap_.get());
    // A colour no window of the test paints: what stays of it was not drawn.
    RECT all = client_;
    BrushObject unpainted(CreateSolidBrush(RGB(1, 2, 3)));
    FillRect(dc_.get(), &all, unpainted.get());
    SendMessageA(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc_.get()), PRF_CLIENT);
  }

  COLORREF At(int x, int y) const { return GetPixel(dc_.get(), x, y); }
  // How many pixels of the rectangle have the colour.
  int Count(const RECT& area, COLORREF colour) const {
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y)
      for (int x = area.left; x < area.right; ++x) count += At(x, y) == colour;
    return count;
  }
  const RECT& Client() const { return client_; }

 private:
  WindowDC screen_;
  MemoryDC dc_;
  BitmapObject bitmap_;
  std::optional<SelectedObject> selected_;
  RECT client_{};
};

HWND ChildOfClass(HWND parent, const char* className) {
  HWND child = FindWindowExA(parent, nullptr, className, nullptr);
  EXPECT_NE(child, nullptr) << className;
  return child;
}

FormSpec PaintedForm() {
  ControlSpec title{.kind = ControlKind::Label, .name = "Label1", .left = 150, .top = 150,
                    .width = 3000, .height = 600, .caption = "Porthaven",
                    .font = {.name = "Verdana", .size = 20, .bold = true},
                    .foreColour = Colour::Of(255, 0, 0), .backColour = Colour::Transparent()};
  ControlSpec panel{.kind = ControlKind::Panel, .name = "Picture1", .left = 4500, .top = 150,
                    .width = 3000, .height = 1500, .backColour = Colour::Of(255, 255, 0)};
  ControlSpec inPanel = title;
  inPanel.name = "Label5";
  inPanel.parent = "Picture1";
  inPanel.left = 0;
  inPanel.top = 0;
  inPanel.caption = "presents";
  ControlSpec hidden = title;
  hidden.name = "Label2";
  hidden.top = 1500;
  hidden.visible = false;
  return {.name = "paintWindow", .caption = "Porthaven paint test", .width = 9000, .height = 3000,
          .backColour = Colour::Of(212, 208, 200), .controls = {title, panel, inPanel, hidden}};
}

TEST(Paint, TheWindowAndItsPanelPaintTheirBackgroundsAndLabels) {
  Win32Platform platform;
  FormEvents events;
  Form& form = platform.LoadForm(PaintedForm(), events);
  HWND window = reinterpret_cast<HWND>(form.Handle());

  const Snapshot whole(window);
  const RECT title{10, 10, 210, 50};  // 150, 150 twips and 3000 x 600 at 96 dpi
  const RECT hidden{10, 100, 210, 140};
  EXPECT_GT(whole.Count(title, kRed), 100) << "the label's text";
  EXPECT_GT(whole.Count(title, kFormGrey), 1000) << "the background between its letters";
  EXPECT_EQ(whole.Count(hidden, kRed), 0) << "a hidden label";
  EXPECT_EQ(whole.At(500, 180), kFormGrey);
  EXPECT_EQ(whole.Count(whole.Client(), RGB(1, 2, 3)), 0) << "every pixel is painted";

  const Snapshot panel(ChildOfClass(window, "PorthavenPanel"));
  const RECT inPanel{0, 0, 200, 40};
  EXPECT_GT(panel.Count(inPanel, kRed), 100);
  EXPECT_GT(panel.Count(inPanel, kYellow), 1000);
  EXPECT_EQ(panel.At(150, 90), kYellow);

  // A label's change shows in the next picture: moved, recoloured, hidden.
  Control& label = form.Item("Label1");
  label.Move(150, 1500);
  label.SetForeColour(Colour::Of(0, 0, 255));
  const Snapshot moved(window);
  EXPECT_EQ(moved.Count(title, kRed), 0);
  EXPECT_GT(moved.Count(hidden, RGB(0, 0, 255)), 100);
  label.SetVisible(false);
  EXPECT_EQ(Snapshot(window).Count(hidden, RGB(0, 0, 255)), 0);
  form.Unload();
}

// The painted form, shown and with all of it painted.
class ShownForm : public testing::Test {
 protected:
  ShownForm() : form(platform.LoadForm(PaintedForm(), events)) {
    form.Show();
    window = reinterpret_cast<HWND>(form.Handle());
    UpdateWindow(window);
  }
  ~ShownForm() override { form.Unload(); }

  Win32Platform platform;
  FormEvents events;
  Form& form;
  HWND window = nullptr;
};

TEST_F(ShownForm, AMessageChangeRepaintsOnlyTheOldAndNewPlacesOfTheLabel) {
  // Nothing is waiting to be painted once the window is up.
  RECT pending;
  EXPECT_FALSE(GetUpdateRect(window, &pending, FALSE));

  Control& label = form.Item("Label1");
  label.SetText("Porthaven v Ashmoore Athletic");
  ASSERT_TRUE(GetUpdateRect(window, &pending, FALSE));
  EXPECT_EQ(pending.left, 10);
  EXPECT_EQ(pending.top, 10);
  EXPECT_EQ(pending.right, 210);
  EXPECT_EQ(pending.bottom, 50);
  UpdateWindow(window);

  label.Move(150, 1500);
  ASSERT_TRUE(GetUpdateRect(window, &pending, FALSE));
  EXPECT_EQ(pending.top, 10);      // the old place
  EXPECT_EQ(pending.bottom, 140);  // the new one
  EXPECT_EQ(pending.right, 210);   // and nothing to either side
}

// Paints go through one buffer that the program keeps: a small repaint
// first, then one of the whole window, which needs a larger buffer, and
// each reaches the screen whole.
TEST_F(ShownForm, RepaintsThroughTheKeptBufferReachTheScreenWhole) {
  const auto onScreen = [&](int x, int y) { return GetPixel(WindowDC(window).get(), x, y); };

  Control& label = form.Item("Label1");
  label.Move(150, 1500);
  UpdateWindow(window);
  int red = 0;
  for (int x = 10; x < 200; ++x) red += onScreen(x, 112) == kRed;
  EXPECT_GT(red, 10) << "the label at its new place";
  for (int x = 10; x < 200; ++x) EXPECT_NE(onScreen(x, 30), kRed) << "nor at its old one, " << x;

  // The window grows past the buffer's width and is painted whole.
  SetWindowPos(window, nullptr, 0, 0, 900, 400, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  RECT client;
  GetClientRect(window, &client);
  InvalidateRect(window, nullptr, FALSE);
  UpdateWindow(window);
  EXPECT_EQ(onScreen(client.right - 2, client.bottom - 2), kFormGrey);
  EXPECT_EQ(onScreen(client.right - 2, 70), kFormGrey);
}

// Where no label stands there is background alone, filled on the screen
// straight away: a window and a panel with no label to show, as the saver's
// black window is during its splash, paint without the buffer. A label
// shown goes through it, a band of the window's width.
TEST(Paint, ABackgroundWithoutLabelsIsFilledWithoutTheBuffer) {
  Win32Platform platform;
  FormEvents events;
  FormSpec design = PaintedForm();
  design.controls = {design.controls[0], design.controls[1]};  // Label1 and an empty Picture1
  design.controls[0].visible = false;
  Form& form = platform.LoadForm(design, events);
  form.Show();
  HWND window = reinterpret_cast<HWND>(form.Handle());
  UpdateWindow(window);
  const auto onScreen = [&](int x, int y) { return GetPixel(WindowDC(window).get(), x, y); };
  EXPECT_EQ(platform.Drawing().BufferSize().cx, 0);
  RECT client;
  GetClientRect(window, &client);
  for (const POINT at : {POINT{0, 0}, POINT{client.right - 1, client.bottom - 1}, POINT{50, 30}}) {
    EXPECT_EQ(onScreen(at.x, at.y), kFormGrey) << at.x << ", " << at.y;
  }
  EXPECT_EQ(onScreen(310, 20), kYellow) << "the panel";

  form.Item("Label1").SetVisible(true);
  UpdateWindow(window);
  EXPECT_EQ(platform.Drawing().BufferSize().cx, client.right);
  int red = 0;
  for (int x = 10; x < 210; ++x) red += onScreen(x, 30) == kRed;
  EXPECT_GT(red, 10) << "the label";
  form.Unload();
}

// A frame inside a frame, as the settings window has them: each caption in
// its own colour and weight, and a picture of a frame taken by a themed
// control behind it (which draws on with the context it gets back) leaves
// the caller's font and colours as they were.
TEST(Paint, AFrameInsideAFrameKeepsItsOwnCaptionAndTheCallersContext) {
  Win32Platform platform;
  FormEvents events;
  ControlSpec outer{.kind = ControlKind::Frame, .name = "Frame2", .left = 150, .top = 150,
                    .width = 6000, .height = 2700, .caption = "Screensaver settings",
                    .font = {.name = "Verdana", .size = 9.75f, .bold = true}};
  ControlSpec inner{.kind = ControlKind::Frame, .name = "Frame1", .parent = "Frame2",
                    .left = 150, .top = 600, .width = 5000, .height = 1500,
                    .caption = "Cool Web Features!", .font = {.name = "Verdana", .size = 9.75f},
                    .foreColour = Colour::Of(255, 0, 0)};
  Form& form = platform.LoadForm({.name = "frameWindow", .caption = "Porthaven frame test",
                                  .width = 6600, .height = 3300,
                                  .backColour = Colour::Of(212, 208, 200),
                                  .controls = {outer, inner}},
                                 events);
  HWND outerWindow = ChildOfClass(reinterpret_cast<HWND>(form.Handle()), "PorthavenFrame");
  HWND innerWindow = ChildOfClass(outerWindow, "PorthavenFrame");
  const RECT caption{0, 0, 300, 16};
  EXPECT_GT(Snapshot(innerWindow).Count(caption, kRed), 40) << "the inner caption is red";
  EXPECT_EQ(Snapshot(outerWindow).Count(caption, kRed), 0) << "the outer one is not";
  EXPECT_GT(Snapshot(outerWindow).Count(caption, RGB(0, 0, 0)), 40);

  WindowDC screen(nullptr);
  MemoryDC dc(screen.get());
  BitmapObject pixels(CreateCompatibleBitmap(screen.get(), 400, 200));
  SelectedObject selected(dc.get(), pixels.get());
  HGDIOBJ font = GetStockObject(ANSI_VAR_FONT);
  SelectedObject callersFont(dc.get(), font);
  SetTextColor(dc.get(), RGB(0, 128, 0));
  for (HWND frame : {outerWindow, innerWindow}) {
    SendMessageA(frame, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc.get()), PRF_CLIENT);
    EXPECT_EQ(GetCurrentObject(dc.get(), OBJ_FONT), font);
    EXPECT_EQ(GetTextColor(dc.get()), RGB(0, 128, 0));
  }
  form.Unload();
}

}  // namespace
}  // namespace porthaven
