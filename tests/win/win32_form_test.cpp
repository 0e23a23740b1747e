// The GDI form run time: a window made from its table, its controls, timers
// and events, and the event loop that ends when no window is loaded.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/platform_error.h"
#include "platform/win32/win32_form.h"
#include "platform/win32/win32_platform.h"

namespace porthaven {
namespace {

// Places and sizes are in twips, 15 to a pixel at 96 DPI. A control with a parent is placed from
// its parent's corner, not the form's. Fields without a parameter here, such as parent, tooltip
// and image, keep their ControlSpec defaults until a test sets them on the returned row.
ControlSpec Row(ControlKind kind, std::string name, Twips left, Twips top, Twips width,
                Twips height, std::string caption = "") {
  ControlSpec row;
  row.kind = kind;
  row.name = std::move(name);
  row.left = left;
  row.top = top;
  row.width = width;
  row.height = height;
  row.caption = std::move(caption);
  return row;
}

// A form of 400 x 300 pixels at 96 DPI (6000 / 15 by 4500 / 15) without controls. Tests look the
// window up by this caption, so a changed caption has to change in their FindTopLevelWindow calls
// too.
FormSpec TestForm() {
  FormSpec design;
  design.name = "testWindow";
  design.caption = "Porthaven form test";
  design.width = 6000;
  design.height = 4500;
  design.backColour = Colour::SystemMenu();
  return design;
}

// Records the events it gets.
class Recorder : public FormEvents {
 public:
  void Load(Form&) override { log.push_back("Load"); }
  // The form itself has an empty name, so a click on its bare background is logged as "Click "
  // with nothing after the space.
  void Click(std::string_view control) override { log.push_back("Click " + std::string(control)); }
  void KeyDown(int keyCode) override { log.push_back("KeyDown " + std::to_string(keyCode)); }
  void KeyPress(char character) override { log.push_back(std::string("KeyPress ") + character); }
  // Moves are kept out of `log`: a real pointer resting over a shown window can add moves of its
  // own, which would upset the exact comparisons of the log. The casts drop the fraction, so 150
  // twips is written "150".
  void MouseMove(std::string_view control, Twips x, Twips y) override {
    moves.push_back(std::string(control) + " " + std::to_string(static_cast<int>(x)) + "," +
                    std::to_string(static_cast<int>(y)));
  }

  std::vector<std::string> log;
  std::vector<std::string> moves;
};

// Finds the first window of a class and text at any depth below `parent`, since EnumChildWindows
// walks grandchildren as well; null if there is none. The parent must not be null, or the walk
// would go over the top-level windows instead.
HWND ChildWithText(HWND parent, const char* className, const std::string& text) {
  struct Search {
    const char* className;
    std::string text;
    HWND found;
  } search{className, text, nullptr};
  // The callback is a plain function pointer and so cannot capture; the search travels through the
  // LPARAM. The enumeration ends before the call returns, so a local struct lives long enough.
  EnumChildWindows(
      parent,
      [](HWND child, LPARAM data) -> BOOL {
        auto* s = reinterpret_cast<Search*>(data);
        char name[64] = {}, caption[256] = {};
        GetClassNameA(child, name, sizeof(name));
        // For a window of the same process this asks the window itself, so an edit control answers
        // with its present contents. That is why text boxes can be found by what they hold.
        GetWindowTextA(child, caption, sizeof(caption));
        // Window class names ignore case, but the text must match exactly, including the ampersand
        // of a mnemonic such as "&OK".
        if (_stricmp(name, s->className) == 0 && s->text == caption) {
          s->found = child;
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// Handle() is a plain number, 0 once the form is unloaded, which becomes a null HWND here.
HWND HandleOf(Form& form) { return reinterpret_cast<HWND>(form.Handle()); }

// The tooltip window of a form, found among the thread's windows.
HWND TooltipsOf(HWND form) {
  struct Search {
    HWND owner;
    HWND found;
  } search{form, nullptr};
  // A tooltip window is a popup owned by the form and not its child, so ChildWithText could not
  // reach it.
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM data) -> BOOL {
        auto* s = reinterpret_cast<Search*>(data);
        char name[64] = {};
        GetClassNameA(window, name, sizeof(name));
        // The owner is compared as well as the class, because another form on this thread may have
        // a tooltip window of its own.
        if (_stricmp(name, TOOLTIPS_CLASSA) != 0 || GetWindow(window, GW_OWNER) != s->owner)
          return TRUE;
        s->found = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// The text of the tool that the tooltip window finds at a point of `window`.
std::string TipAt(HWND tooltips, HWND window, POINT at) {
  // Works in two steps: the hit test fills `hit.ti` with the identity of the tool under the point,
  // and that identity then serves to ask for the tool's text. The point is in client coordinates
  // of `window`.
  TTHITTESTINFOA hit{};
  hit.hwnd = window;
  hit.pt = at;
  // The size tells the control which layout of the structure it gets. With a size that it does not
  // accept, the hit test finds nothing.
  hit.ti.cbSize = TTTOOLINFOA_V2_SIZE;
  if (!SendMessageA(tooltips, TTM_HITTESTA, 0, reinterpret_cast<LPARAM>(&hit))) return "(none)";
  char text[256] = {};
  // The text buffer is set only now, after the hit test has written to the structure.
  hit.ti.lpszText = text;
  SendMessageA(tooltips, TTM_GETTEXTA, sizeof(text), reinterpret_cast<LPARAM>(&hit.ti));
  return text;
}

// Every control with a tooltip has its own tip, however deep it stands:
// a button inside a frame inside a frame, and a label (a rectangle of its
// container) that follows its label when the label moves or hides.
TEST(Form, EachControlsTooltipIsFoundOverIt) {
  Win32Platform platform;
  FormSpec design = TestForm();
  ControlSpec outer = Row(ControlKind::Frame, "Frame2", 120, 120, 5500, 2500, "Settings");
  ControlSpec inner = Row(ControlKind::Frame, "Frame1", 120, 600, 5000, 1500, "Web");
  inner.parent = "Frame2";
  ControlSpec button = Row(ControlKind::Button, "Command4", 360, 480, 2295, 735, "Check");
  // The button stands two containers deep: form, Frame2, Frame1, Command4.
  button.parent = "Frame1";
  button.tooltip = "Update your fixture list and screensaver";
  ControlSpec ok = Row(ControlKind::Button, "Command1", 120, 3000, 1215, 375, "&OK");
  ok.tooltip = "Save settings and return to control panel";
  ControlSpec link = Row(ControlKind::Label, "Label18", 120, 3600, 3000, 300, "Visit");
  link.tooltip = "Click here to sign up";
  design.controls = {outer, inner, button, ok, link};
  Recorder events;
  Form& form = platform.LoadForm(design, events);
  HWND window = HandleOf(form);
  HWND tooltips = TooltipsOf(window);
  ASSERT_NE(tooltips, nullptr);
  // Two buttons and the label have tips; the two frames have none and add no tool.
  EXPECT_EQ(SendMessageA(tooltips, TTM_GETTOOLCOUNT, 0, 0), 3);

  // Each step searches below the window found by the one before, which also proves the nesting of
  // the real windows.
  HWND buttonWindow = ChildWithText(ChildWithText(ChildWithText(window, kFrameClass, "Settings"),
                                                  kFrameClass, "Web"),
                                    "Button", "Check");
  ASSERT_NE(buttonWindow, nullptr);
  EXPECT_EQ(TipAt(tooltips, buttonWindow, {10, 10}), button.tooltip);
  EXPECT_EQ(TipAt(tooltips, ChildWithText(window, "Button", "&OK"), {10, 10}), ok.tooltip);
  // 120, 3600 twips is 8, 240 pixels at 96 DPI; the label's box starts there.
  EXPECT_EQ(TipAt(tooltips, window, {12, 245}), link.tooltip);
  // The label is 300 twips high, 20 pixels, so it covers 240 to 260 from the top and a point at
  // 300 lies below it.
  EXPECT_EQ(TipAt(tooltips, window, {12, 300}), "(none)");
  // 4500 twips is 300 pixels, so the label now covers 300 to 320: the point at 245 has lost the
  // tip and the one at 305 has it.
  form.Item("Label18").Move(120, 4500);
  EXPECT_EQ(TipAt(tooltips, window, {12, 245}), "(none)");
  EXPECT_EQ(TipAt(tooltips, window, {12, 305}), link.tooltip);
  form.Item("Label18").SetVisible(false);
  EXPECT_EQ(TipAt(tooltips, window, {12, 305}), "(none)");
  form.Unload();
}

TEST(Form, LoadRunsTheLoadHandlerBeforeReturning) {
  Win32Platform platform;
  Recorder events;
  Form& form = platform.LoadForm(TestForm(), events);
  // No message loop has run yet, so the Load entry can only come from within LoadForm.
  EXPECT_EQ(events.log, std::vector<std::string>{"Load"});
  EXPECT_EQ(form.Caption(), "Porthaven form test");
  ASSERT_NE(form.Handle(), 0u);
  // Loading makes the window but does not show it; that takes a call of Show.
  EXPECT_FALSE(IsWindowVisible(HandleOf(form)));
  EXPECT_EQ(platform.FindTopLevelWindow("Porthaven form test"), form.Handle());
  EXPECT_FLOAT_EQ(form.Width(), 6000);
  EXPECT_FLOAT_EQ(form.Height(), 4500);
  form.SetCaption("Porthaven Screensaver Setup");
  EXPECT_EQ(form.Caption(), "Porthaven Screensaver Setup");
  form.Move(0, 0);
  EXPECT_FLOAT_EQ(form.Left(), 0);
  EXPECT_FLOAT_EQ(form.Top(), 0);
  form.Unload();
  // The Form object outlives its window: it can still be asked for its handle after Unload, and
  // answers 0.
  EXPECT_EQ(form.Handle(), 0u);
  platform.RunEventLoop();  // returns at once: no form is loaded
}

TEST(Form, AControlHiddenWhileTheWindowIsInactiveDoesNotGetTheFocusBack) {
  Win32Platform platform;
  FormSpec design = TestForm();
  ControlSpec panel = Row(ControlKind::Panel, "Picture2", 3000, 0, 3000, 3000);
  ControlSpec install = Row(ControlKind::Button, "Command2", 120, 120, 2500, 495, "&Install");
  // The button is a child of the panel, so hiding the panel hides it without a change to the
  // button's own visibility.
  install.parent = "Picture2";
  design.controls = {Row(ControlKind::TextBox, "Text1", 120, 1000, 855, 375, "7"), panel, install};
  Recorder events;
  Form& form = platform.LoadForm(design, events);
  form.Show();
  HWND window = HandleOf(form);
  form.Item("Command2").SetFocus();
  // A window of the same thread, since SetActiveWindow works only on windows of the calling
  // thread's queue.
  HWND other = CreateWindowExA(0, "STATIC", "another window", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50,
                               nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(other, nullptr);
  SetActiveWindow(other);
  // The panel has to be hidden while the form is inactive; were the form still active, the test
  // would not reach the case it is about.
  ASSERT_NE(GetActiveWindow(), window);
  // Only the container is hidden. The form remembers Command2 as its last focus, and a check of
  // that button's own state alone would still give it the focus.
  form.Item("Picture2").SetVisible(false);
  SetActiveWindow(window);
  // The text box is the one control left that can take the focus.
  EXPECT_EQ(GetFocus(), ChildWithText(window, "Edit", "7"));
  DestroyWindow(other);
  form.Unload();
}

TEST(Form, OnlyAScreenSaversWindowStaysAboveOtherPrograms) {
  // Both values are tried, so the test fails as much for an ordinary form that is topmost as for a
  // saver that is not.
  for (const bool screenSaver : {false, true}) {
    SCOPED_TRACE(screenSaver);
    Win32Platform platform;
    Recorder events;
    FormSpec design = TestForm();
    design.screenSaver = screenSaver;
    Form& form = platform.LoadForm(design, events);
    const LONG_PTR exStyle = GetWindowLongPtrA(HandleOf(form), GWL_EXSTYLE);
    EXPECT_EQ((exStyle & WS_EX_TOPMOST) != 0, screenSaver);
    form.Unload();
  }
}

// How often each window of the thread has been asked to move or change its
// size (WM_WINDOWPOSCHANGING) while the counter lives.
class PlacementCounter {
 public:
  // The hook sees messages sent to windows of this thread before their window procedures do. Its
  // procedure gets no user data, so the counts are static and the constructor clears them; two
  // counters alive at once would share and mix their counts.
  PlacementCounter() : hook_(SetWindowsHookExA(WH_CALLWNDPROC, Hook, nullptr, GetCurrentThreadId())) {
    counts_.clear();
  }
  ~PlacementCounter() { UnhookWindowsHookEx(hook_); }
  // A copy would remove the same hook a second time when destroyed.
  PlacementCounter(const PlacementCounter&) = delete;
  PlacementCounter& operator=(const PlacementCounter&) = delete;
  // A window that was never asked has no entry and counts as 0.
  int Of(HWND window) const { return counts_.count(window) ? counts_.at(window) : 0; }

 private:
  static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam) {
    const auto& sent = *reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && sent.message == WM_WINDOWPOSCHANGING) ++counts_[sent.hwnd];
    // The message is passed on whether or not it was counted, so that other hooks in the chain
    // still get it.
    return CallNextHookEx(nullptr, code, wParam, lParam);
  }
  static inline std::map<HWND, int> counts_;
  HHOOK hook_;
};

// Maximises its window, as the saver's load handling does.
class MaximisingRecorder : public Recorder {
 public:
  // The base is called first so that "Load" is still logged. The window already exists here,
  // although LoadForm has not yet returned.
  void Load(Form& form) override {
    Recorder::Load(form);
    form.Maximise();
  }
};

// A maximised window is made in its place: neither its load nor the load
// handler's maximising moves or sizes it again; one moved off its place
// takes it again when maximised anew.
TEST(Form, AMaximisedWindowIsMadeInItsPlaceAndSizedOnce) {
  Win32Platform platform;
  MaximisingRecorder events;
  FormSpec design = TestForm();
  design.border = BorderStyle::None;
  design.maximised = true;
  design.controls = {Row(ControlKind::Panel, "Picture1", 600, 300, 4215, 3135)};
  // The counter is made before the load, so that it sees all that happens to the window from its
  // creation on. The optional lets it be dropped midway, before the test moves the window itself.
  std::optional<PlacementCounter> placements(std::in_place);
  Form& form = platform.LoadForm(design, events);
  HWND window = HandleOf(form);
  // Counts are kept by window, so placements of the child panel do not show here. A window made at
  // its design size and then enlarged would give at least 1.
  EXPECT_EQ(placements->Of(window), 0);
  placements.reset();
  RECT place{};
  GetWindowRect(window, &place);
  EXPECT_EQ(place.left, 0);
  EXPECT_EQ(place.top, 0);
  // The place is the whole primary screen, taskbar included, and not just the work area. The right
  // and bottom of a RECT lie one past the last pixel, so they equal the width and height.
  EXPECT_EQ(place.right, GetSystemMetrics(SM_CXSCREEN));
  EXPECT_EQ(place.bottom, GetSystemMetrics(SM_CYSCREEN));

  // Moved without the form's knowledge. Maximise must therefore compare the window's real place:
  // one that relied on a remembered flag would do nothing and leave the right edge at 310.
  SetWindowPos(window, nullptr, 10, 10, 300, 200, SWP_NOZORDER | SWP_NOACTIVATE);
  form.Maximise();
  GetWindowRect(window, &place);
  EXPECT_EQ(place.left, 0);
  EXPECT_EQ(place.right, GetSystemMetrics(SM_CXSCREEN));
  EXPECT_EQ(place.bottom, GetSystemMetrics(SM_CYSCREEN));
  form.Unload();
}

// Records the events that come from outside the window's own input as well;
// the close events unload it (the contract test tells them apart).
class OutsideRecorder : public Recorder {
 public:
  void ForegroundLost() override { log.push_back("ForegroundLost"); }
  void ScreensChanged() override { log.push_back("ScreensChanged"); }
};

// One message sent to a fresh form: `log` is the complete list of events expected, the load
// included, and `unloads` tells whether the window must be gone afterwards.
struct SentMessageCase {
  const char* what;
  UINT message;
  WPARAM wParam;
  std::vector<std::string> log;
  bool unloads;
};

TEST(Form, MessagesFromOtherProgramsAndTheSystemBecomeEvents) {
  // Windows uses the low four bits of a WM_SYSCOMMAND wParam for itself, so the command must be
  // compared after masking with 0xFFF0: SC_CLOSE is 0xF060, and 0xF063 has to count as the same
  // command.
  const SentMessageCase cases[] = {
      {"the close command", WM_SYSCOMMAND, SC_CLOSE, {"Load"}, true},
      {"Alt+F4's close command", WM_SYSCOMMAND, SC_CLOSE | 0x3, {"Load"}, true},
      {"a close request", WM_CLOSE, 0, {"Load"}, true},
      {"another program activated", WM_ACTIVATEAPP, FALSE, {"Load", "ForegroundLost"}, false},
      {"this program activated", WM_ACTIVATEAPP, TRUE, {"Load"}, false},
      {"a change of the display", WM_DISPLAYCHANGE, 32, {"Load", "ScreensChanged"}, false},
  };
  for (const SentMessageCase& c : cases) {
    SCOPED_TRACE(c.what);
    Win32Platform platform;
    OutsideRecorder events;
    Form& form = platform.LoadForm(TestForm(), events);
    // Sent and not posted, so the form has dealt with the message when the call returns and no
    // event loop is needed.
    SendMessageA(HandleOf(form), c.message, c.wParam, 0);
    EXPECT_EQ(events.log, c.log);
    EXPECT_EQ(platform.FindTopLevelWindow("Porthaven form test") == 0, c.unloads);
    // In the closing cases the window is already gone, so Unload has to accept a form that is
    // unloaded.
    form.Unload();
  }
}

// Sizes are in points. At 96 dots per inch a pixel is 0.75 point, so only multiples of 0.75 can be
// met exactly.
struct FontCase {
  float requested;
  float inEffect;  // at 96 dots per inch: whole pixels
};

class FontSizeTest : public ::testing::TestWithParam<FontCase> {};

TEST_P(FontSizeTest, ReadsBackTheSizeInEffect) {
  Win32Platform platform;
  FormSpec design = TestForm();
  ControlSpec label = Row(ControlKind::Label, "Label1", 0, 0, 2000, 500, "x");
  label.font = {"Verdana", GetParam().requested, true, true};
  design.controls = {label};
  Recorder events;
  Form& form = platform.LoadForm(design, events);
  const FontSpec font = form.Item("Label1").Font();
  EXPECT_FLOAT_EQ(font.size, GetParam().inEffect);
  EXPECT_EQ(font.name, "Verdana");
  EXPECT_TRUE(font.bold);
  EXPECT_TRUE(font.underline);
  form.Unload();
}

// 8.25 points are exactly 11 pixels and come back unchanged. 10 points would be 13.33 pixels; the
// font gets 13, which reads back as 9.75.
INSTANTIATE_TEST_SUITE_P(Table, FontSizeTest,
                         ::testing::Values(FontCase{8.25f, 8.25f}, FontCase{9.75f, 9.75f},
                                           FontCase{11.25f, 11.25f}, FontCase{15.75f, 15.75f},
                                           FontCase{26.25f, 26.25f}, FontCase{12, 12},
                                           FontCase{10, 9.75f}));

TEST(Form, ControlsTakeTheirPlacesInsideTheirContainers) {
  Win32Platform platform;
  FormSpec design = TestForm();
  ControlSpec panel = Row(ControlKind::Panel, "Picture1", 600, 300, 4215, 3135);
  panel.backColour = Colour::Of(192, 192, 192);
  ControlSpec inPanel = Row(ControlKind::Label, "Label5", 360, 0, 3615, 615, "presents...");
  inPanel.parent = "Picture1";
  inPanel.backColour = Colour::Transparent();
  ControlSpec frame = Row(ControlKind::Frame, "Frame2", 120, 3500, 5000, 800, "Settings");
  ControlSpec text = Row(ControlKind::TextBox, "Text1", 120, 240, 855, 375, "30");
  text.parent = "Frame2";
  ControlSpec logo = Row(ControlKind::Picture, "PicLogo", 0, 0, 2310, 2820);
  logo.image = "TESTIMAGE";
  logo.autoSize = true;
  logo.visible = false;
  design.controls = {inPanel, panel, text, frame, logo};  // children may come first
  Recorder events;
  Form& form = platform.LoadForm(design, events);

  // Places read back relative to the container: 360, not the 960 that the label is from the form's
  // edge.
  EXPECT_FLOAT_EQ(form.Item("Label5").Left(), 360);
  EXPECT_FLOAT_EQ(form.Item("Picture1").Width(), 4215);
  // Labels have no windows: the panel is the only child of its kind and
  // holds none.
  HWND panelWindow = ChildWithText(HandleOf(form), "PorthavenPanel", "");
  ASSERT_NE(panelWindow, nullptr);
  EXPECT_EQ(GetWindow(panelWindow, GW_CHILD), nullptr);
  EXPECT_EQ(form.Item("Text1").Text(), "30");
  form.Item("Text1").SetText("7");
  EXPECT_EQ(form.Item("Text1").Text(), "7");
  // Found by its new text, which shows that SetText reached the real edit window and not just a
  // stored copy.
  HWND edit = ChildWithText(HandleOf(form), "Edit", "7");
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(GetParent(edit), ChildWithText(HandleOf(form), kFrameClass, "Settings"));
  // The picture takes the size of its image, whose 6 x 4 pixels are drawn
  // at 192 dpi: 3 x 2 pixels here.
  EXPECT_FLOAT_EQ(form.Item("PicLogo").Width(), 3 * kTwipsPerInch / 96);
  // 2 pixels of 15 twips are 30, and the width is 45; the 2310 x 2820 of the row gives way to the
  // image's size.
  EXPECT_FLOAT_EQ(form.Item("PicLogo").Height(), 2 * kTwipsPerInch / 96);
  EXPECT_FALSE(form.Item("PicLogo").Visible());
  form.Item("PicLogo").SetVisible(true);
  EXPECT_TRUE(form.Item("PicLogo").Visible());
  // Caught by hand because the error's number is checked as well as its type; ADD_FAILURE covers
  // the case where nothing is thrown.
  try {
    form.Item("NoSuchControl");
    ADD_FAILURE() << "no error";
  } catch (const PlatformError& error) {
    EXPECT_EQ(error.number(), kSubscriptOutOfRange);
  }
  form.Unload();
}

// A picture that takes the size of its image.
ControlSpec AutoSizedPicture(std::string name, std::string image) {
  // The size given here stands only until the image is loaded, as autoSize replaces it.
  ControlSpec row = Row(ControlKind::Picture, std::move(name), 0, 0, 1860, 2940);
  row.image = std::move(image);
  row.autoSize = true;
  return row;
}

// How many pixels of a window's client area, drawn off screen, are red.
int RedPixels(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  // Made to match the screen and not `dc`: a new memory context holds a monochrome bitmap, and one
  // made to match that could not show red.
  HBITMAP canvas = CreateCompatibleBitmap(screen, client.right, client.bottom);
  ReleaseDC(nullptr, screen);
  HGDIOBJ old = SelectObject(dc, canvas);
  // Starts from black, so that pixels the window leaves undrawn are not counted as red.
  FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  // The window draws into the given context, so it need not be shown or uncovered.
  SendMessageA(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
  int red = 0;
  for (int y = 0; y < client.bottom; ++y)
    for (int x = 0; x < client.right; ++x) red += GetPixel(dc, x, y) == RGB(255, 0, 0);
  // A bitmap cannot be deleted while it is selected into a context, so the old one goes back
  // first.
  SelectObject(dc, old);
  DeleteObject(canvas);
  DeleteDC(dc);
  return red;
}

// The saver draws its pictures smaller on short screens: a picture given a
// size draws its whole image (all red) to fill it, smaller or larger.
TEST(Form, APictureGivenASizeDrawsItsImageToFillIt) {
  Win32Platform platform;
  FormSpec design = TestForm();
  design.controls = {AutoSizedPicture("PicLogo", "TESTIMAGE")};
  Recorder events;
  Form& form = platform.LoadForm(design, events);
  Control& picture = form.Item("PicLogo");
  HWND window = ChildWithText(HandleOf(form), kPictureClass, "");
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(RedPixels(window), 3 * 2);  // its own size at 96 dpi
  struct Size {
    int width, height;  // pixels
  };
  // One size below the image's own 3 x 2 pixels and one above it. In twips, 12 x 8 pixels are 180
  // x 120.
  for (const Size size : {Size{2, 1}, Size{12, 8}}) {
    SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
    picture.SetSize(size.width * kTwipsPerInch / 96, size.height * kTwipsPerInch / 96);
    EXPECT_FLOAT_EQ(picture.Width(), size.width * kTwipsPerInch / 96);
    EXPECT_FLOAT_EQ(picture.Height(), size.height * kTwipsPerInch / 96);
    RECT client{};
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, size.width);
    EXPECT_EQ(client.bottom, size.height);
    // Each pixel of the client area must be red: an image drawn at its own size would leave black
    // in the larger window, 6 red pixels out of 96.
    EXPECT_EQ(RedPixels(window), size.width * size.height);
  }
  form.Unload();
}

// The text box's selection: first character and the one after the last.
std::pair<DWORD, DWORD> Selection(HWND edit) {
  DWORD start = 0, end = 0;
  // The positions are taken through the pointers because the message's return value has only 16
  // bits for each.
  SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  return {start, end};
}

// As in a dialog, the focus that comes to a text box when its window opens
// or is activated again selects the text, so that typing replaces it.
TEST(Form, ATextBoxGetsTheFocusWithItsTextSelectedOnOpeningAndOnReturning) {
  Win32Platform platform;
  FormSpec design = TestForm();
  // The text box comes first in the list, and it is the control expected to have the focus when
  // the window opens.
  design.controls = {Row(ControlKind::TextBox, "Text1", 120, 240, 855, 375, "12"),
                     Row(ControlKind::Button, "Command1", 120, 900, 1215, 375, "OK")};
  Recorder events;
  Form& form = platform.LoadForm(design, events);
  form.Show();
  HWND edit = ChildWithText(HandleOf(form), "Edit", "12");
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(GetFocus(), edit);
  EXPECT_EQ(Selection(edit), std::make_pair(DWORD{0}, DWORD{2}));

  // The caret at the end, another window active, then this one again.
  SendMessageA(edit, EM_SETSEL, 2, 2);
  FormSpec otherDesign = TestForm();
  otherDesign.caption = "Porthaven other window";
  Recorder otherEvents;
  Form& other = platform.LoadForm(otherDesign, otherEvents);
  other.Show();
  SetActiveWindow(HandleOf(other));
  // Makes sure that the focus has really left the box, or its return would prove nothing.
  ASSERT_NE(GetFocus(), edit);
  SetActiveWindow(HandleOf(form));
  EXPECT_EQ(GetFocus(), edit);
  EXPECT_EQ(Selection(edit), std::make_pair(DWORD{0}, DWORD{2}));
  other.Unload();
  form.Unload();
}

TEST(Form, APictureWithoutItsImageIsError481AndNoWindowStays) {
  Win32Platform platform;
  FormSpec design = TestForm();
  design.controls = {AutoSizedPicture("PicPlayer1", "NOSUCHIMAGE")};
  Recorder events;
  try {
    platform.LoadForm(design, events);
    ADD_FAILURE() << "loaded";
  } catch (const PlatformError& error) {
    EXPECT_EQ(error.number(), kInvalidPicture);
  }
  // The load fails before the Load handler runs, so the program never sees an event of a form that
  // could not be made.
  EXPECT_TRUE(events.log.empty());
  // The window must not stay behind when a control fails: the caller got an exception and no Form
  // with which to unload it.
  EXPECT_EQ(platform.FindTopLevelWindow("Porthaven form test"), 0u);
}

TEST(Form, ClicksKeysAndMovesBecomeEvents) {
  Win32Platform platform;
  FormSpec design = TestForm();
  design.keyPreview = true;
  ControlSpec label = Row(ControlKind::Label, "Label15", 120, 120, 3135, 375, "Visit us");
  label.pointer = PointerShape::Arrow;
  label.tooltip = "Click here";
  ControlSpec ok = Row(ControlKind::Button, "Command1", 1800, 2000, 1215, 375, "&OK");
  ControlSpec cancel = Row(ControlKind::Button, "Command3", 3240, 2000, 1335, 375, "&Cancel");
  cancel.cancelButton = true;
  ControlSpec text = Row(ControlKind::TextBox, "Text1", 120, 1000, 855, 375, "7");
  ControlSpec frame = Row(ControlKind::Frame, "Frame1", 120, 2600, 3000, 1000, "Cool Web Features!");
  design.controls = {label, ok, cancel, text, frame};
  Recorder events;
  Form& form = platform.LoadForm(design, events);
  form.Show();
  HWND window = HandleOf(form);
  // Controls are looked up before any message is posted: a message posted to a null window goes to
  // the thread and reaches no control.
  HWND okWindow = ChildWithText(window, "Button", "&OK");
  HWND editWindow = ChildWithText(window, "Edit", "7");
  HWND frameWindow = ChildWithText(window, kFrameClass, "Cool Web Features!");
  ASSERT_TRUE(okWindow && editWindow && frameWindow);

  // The label is painted by the window at 8, 8 pixels (120 twips).
  PostMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(13, 13));
  PostMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(13, 13));
  PostMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(300, 10));
  PostMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(300, 10));
  PostMessageA(okWindow, BM_CLICK, 0, 0);
  PostMessageA(frameWindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(30, 30));
  PostMessageA(frameWindow, WM_LBUTTONUP, 0, MAKELPARAM(30, 30));
  PostMessageA(editWindow, WM_KEYDOWN, VK_ESCAPE, 0);  // previewed, then Cancel
  PostMessageA(editWindow, WM_CHAR, 'x', 0);
  PostMessageA(window, WM_MOUSEMOVE, 0, MAKELPARAM(10, 20));
  PostMessageA(window, WM_MOUSEMOVE, 0, MAKELPARAM(300, 20));
  // Has to be posted last: it unloads the only form, and that ends the event loop.
  PostMessageA(window, WM_CLOSE, 0, 0);  // the close box: unloads by default
  platform.RunEventLoop();

  // Escape gives a KeyDown and then the click of the Cancel button, but no KeyPress. The second
  // click, on the form itself, has an empty name.
  EXPECT_EQ(events.log,
            (std::vector<std::string>{"Load", "Click Label15", "Click ", "Click Command1",
                                      "Click Frame1", "KeyDown 27", "Click Command3", "KeyPress x"}));
  // A move over the label is the label's; elsewhere the window's.
  EXPECT_NE(std::find(events.moves.begin(), events.moves.end(), "Label15 150,300"), events.moves.end());
  // 300 and 20 pixels are 4500 and 300 twips. Positions are measured from the form's corner even
  // for the label, whose own corner would have given 30,180 for the other move. The moves are
  // searched, not compared as a whole, since the real pointer may add some.
  EXPECT_NE(std::find(events.moves.begin(), events.moves.end(), " 4500,300"), events.moves.end());
}

TEST(Form, WithoutKeyPreviewTheFormGetsOnlyItsOwnKeys) {
  Win32Platform platform;
  FormSpec design = TestForm();
  design.controls = {Row(ControlKind::TextBox, "Text1", 120, 1000, 855, 375, "7")};
  Recorder events;
  Form& form = platform.LoadForm(design, events);
  HWND window = HandleOf(form);
  // The key goes to the text box and must leave no entry; the 'B' sent to the form itself is the
  // 66 in the log.
  PostMessageA(ChildWithText(window, "Edit", "7"), WM_KEYDOWN, 'A', 0);
  PostMessageA(window, WM_KEYDOWN, 'B', 0);
  PostMessageA(window, WM_CLOSE, 0, 0);
  platform.RunEventLoop();
  EXPECT_EQ(events.log, (std::vector<std::string>{"Load", "KeyDown 66"}));
}

TEST(Form, AnErrorEscapingAHandlerShowsTheReportAndEndsTheProgram) {
  Win32Platform platform;
  // The error report ends the program, so it is raised in a separate one, expected in the
  // directory of this test program.
  const std::string probe = platform.ProgramDirectory() + "\\win32_error_probe.exe";
  STARTUPINFOA startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION process{};
  // Quoted because the directory may contain spaces. CreateProcess takes a writable command line,
  // hence the named string and data().
  std::string commandLine = "\"" + probe + "\"";
  ASSERT_TRUE(CreateProcessA(probe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0,
                             nullptr, nullptr, &startup, &process));
  HWND box = nullptr;
  // Waits up to 10 seconds (500 times 20 ms) for the report to appear.
  for (int tries = 0; tries < 500 && !box; ++tries) {
    // #32770 is the window class of dialogs, message boxes included; the probe's name is the box's
    // title.
    box = ::FindWindowA("#32770", "win32_error_probe");
    if (!box) Sleep(20);
  }
  ASSERT_NE(box, nullptr) << "no error report";
  char text[256] = {};
  // 0xFFFF is the control number of the text in a message box.
  GetDlgItemTextA(box, 0xFFFF, text, sizeof(text));
  EXPECT_STREQ(text, "Run-time error '53':\r\n\r\nFile not found");
  PostMessageA(box, WM_COMMAND, IDOK, 0);
  // A second report would keep the probe running with nobody to dismiss it, and this wait would
  // run out after 20 seconds.
  ASSERT_EQ(WaitForSingleObject(process.hProcess, 20000), WAIT_OBJECT_0);
  // Starts at a value other than the expected 0, so that a failed query cannot pass for a normal
  // exit.
  DWORD exitCode = 99;
  GetExitCodeProcess(process.hProcess, &exitCode);
  EXPECT_EQ(exitCode, 0u);
  // One report only: the timer stopped when the report came up.
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
}

}  // namespace
}  // namespace porthaven
