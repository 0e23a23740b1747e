// The form contract: what every platform's windows do alike. This one
// source is built into the host tests (simulated platform) and into the
// Windows tests (Win32 under Wine). Timers are checked by the order of their
// events, never by the time they take.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "runtime/platform_error.h"
#include "tests/contract/contract_driver.h"

namespace porthaven {
namespace {

// One row of a design, placed in twips. Fields not named here keep ControlSpec's defaults, and a
// test changes them on the copy it gets back.
ControlSpec Row(ControlKind kind, std::string name, Twips left, Twips top, Twips width,
                Twips height, std::string caption = "") {
  return {.kind = kind, .name = std::move(name), .left = left, .top = top, .width = width,
          .height = height, .caption = std::move(caption)};
}

// A timer's row has no place or size, only its interval in milliseconds and whether it starts
// enabled.
ControlSpec TimerRow(std::string name, int interval, bool enabled) {
  return {.kind = ControlKind::Timer, .name = std::move(name), .interval = interval,
          .enabled = enabled};
}

// Takes the row by value, so the caller's own stays outside any parent and can be used again. Left
// and top then count from the parent's corner.
ControlSpec Inside(ControlSpec row, std::string parent) {
  row.parent = std::move(parent);
  return row;
}

// Ends a test's run in case the input under test does nothing: posted input
// comes before any timer's tick, so "Limit" in the log after the input shows
// that the input went nowhere.
constexpr int kLimitMs = 300;

// The tests look for a window left behind by this caption, so it must stay the same as the one
// they pass to FindTopLevelWindow.
FormSpec TestForm(std::vector<ControlSpec> controls) {
  FormSpec design{.name = "contractWindow", .caption = "Porthaven contract test", .width = 10000,
                  .height = 6000, .backColour = Colour::SystemMenu()};
  design.controls = std::move(controls);
  return design;
}

// Logs the events it gets; a tick of "Limit" or a click of "Quit" unloads.
class Recorder : public FormEvents {
 public:
  // Click and TimerTick are given only a name, so the form is kept here for them to unload.
  void Load(Form& form) override {
    form_ = &form;
    log.push_back("Load");
  }
  void Click(std::string_view control) override {
    log.push_back("Click " + std::string(control));
    // The tests give this name to their Cancel button, so a click on it ends the run before Limit
    // ticks.
    if (control == "Command3") form_->Unload();
  }
  void KeyDown(int keyCode) override { log.push_back("KeyDown " + std::to_string(keyCode)); }
  void TimerTick(std::string_view timer) override {
    log.push_back("Tick " + std::string(timer));
    // The tick is logged before the hook runs, so a hook that unloads still leaves its tick in the
    // log. A test may leave the hook unset, and calling an empty std::function would throw.
    if (onTick) onTick(*form_, std::string(timer));
    if (timer == "Limit") form_->Unload();
  }
  void CloseCommand(Form& form) override {
    log.push_back("CloseCommand");
    // The default handling must still run: the close test expects it to lead on to CloseRequested.
    FormEvents::CloseCommand(form);
  }
  void CloseRequested(Form& form) override {
    log.push_back("CloseRequested");
    // The default handling is what unloads the form here; the close test has no timer that would
    // end the loop instead.
    FormEvents::CloseRequested(form);
  }

  std::vector<std::string> log;
  std::function<void(Form&, const std::string&)> onTick;

 private:
  // Set at Load, which comes before any click or tick. Not owned.
  Form* form_ = nullptr;
};

class FormContract : public ::testing::Test {
 protected:
  // Declared before platform, which is bound to what the driver returns; members are made in this
  // order. GoogleTest makes a new fixture, and so a new driver, for each test.
  std::unique_ptr<ContractDriver> driver = MakeContractDriver();
  PlatformServices& platform = driver->Platform();
};

TEST_F(FormContract, TimersTickByIntervalAndStartAFreshIntervalWhenSetOrEnabled) {
  // Slow would first tick after a minute; setting its interval starts it
  // afresh, so it comes before Guard, and Idle, enabled later with the
  // shortest interval, comes before Guard too.
  Recorder events;
  int fastTicks = 0;
  events.onTick = [&](Form& form, const std::string& timer) {
    // At the second Fast tick, Slow is cut from 60000 to 40 ms and Guard starts with 5000 ms. If
    // the new interval waited for the old one to run out, Guard would tick first and show in the
    // log.
    if (timer == "Fast" && ++fastTicks == 2) {
      form.Timer("Fast").SetEnabled(false);
      form.Timer("Slow").SetInterval(40);
      form.Timer("Guard").SetEnabled(true);
    } else if (timer == "Slow") {
      // Stopped after one tick, so that a second one cannot slip into the log should Idle's tick
      // come late.
      form.Timer("Slow").SetEnabled(false);
      form.Timer("Idle").SetEnabled(true);
    } else if (timer == "Idle" || timer == "Guard") {
      // Either timer ends the run, so a failure shows as "Tick Guard" in the log and not as a test
      // that hangs.
      form.Unload();
    }
  };
  Form& form = platform.LoadForm(TestForm({TimerRow("Fast", 20, true), TimerRow("Slow", 60000, true),
                                           TimerRow("Idle", 30, false), TimerRow("Guard", 5000, false)}),
                                 events);
  EXPECT_EQ(form.Timer("Slow").Interval(), 60000);
  EXPECT_TRUE(form.Timer("Fast").Enabled());
  EXPECT_FALSE(form.Timer("Idle").Enabled());
  // Zero and a negative interval must raise an error and leave the old interval of 30 in place,
  // which is checked after the loop.
  for (int refused : {0, -5}) {
    try {
      form.Timer("Idle").SetInterval(refused);
      ADD_FAILURE() << "interval " << refused << " accepted";
    } catch (const PlatformError& error) {
      EXPECT_EQ(error.number(), kInvalidProcedureCall);
    }
  }
  EXPECT_EQ(form.Timer("Idle").Interval(), 30);
  form.Show();
  driver->RunUntilUnloaded();
  EXPECT_EQ(events.log,
            (std::vector<std::string>{"Load", "Tick Fast", "Tick Fast", "Tick Slow", "Tick Idle"}));
}

TEST_F(FormContract, EnablingARunningTimerKeepsItsSchedule) {
  // Poke enables Steady again at every tick, three times in each of Steady's
  // intervals: were that a restart, Steady would never tick, and Limit would
  // end the run.
  Recorder events;
  events.onTick = [&](Form& form, const std::string& timer) {
    if (timer == "Poke") form.Timer("Steady").SetEnabled(true);
    if (timer == "Steady") form.Unload();
  };
  platform.LoadForm(TestForm({TimerRow("Steady", 90, true), TimerRow("Poke", 30, true),
                              TimerRow("Limit", 5000, true)}),
                    events)
      .Show();
  driver->RunUntilUnloaded();
  // Only the last event is compared, as the number of Poke ticks before it depends on timing. The
  // log must hold something first, since back() on an empty vector is undefined.
  ASSERT_FALSE(events.log.empty());
  EXPECT_EQ(events.log.back(), "Tick Steady");
}

TEST_F(FormContract, UnloadEndsTheLoopAndNothingComesAfterIt) {
  Recorder events;
  int ticks = 0;
  events.onTick = [&](Form& form, const std::string&) {
    if (++ticks < 3) return;
    form.Unload();
    // The window stays usable until this handler returns.
    EXPECT_EQ(form.Caption(), "Porthaven contract test");
    // Touching the timer after the unload must neither fail nor bring a fourth tick, which the
    // comparison of the whole log would show.
    form.Timer("Timer1").SetEnabled(true);
  };
  platform.LoadForm(TestForm({TimerRow("Timer1", 20, true)}), events).Show();
  driver->RunUntilUnloaded();
  EXPECT_EQ(events.log, (std::vector<std::string>{"Load", "Tick Timer1", "Tick Timer1", "Tick Timer1"}));
  EXPECT_EQ(platform.FindTopLevelWindow("Porthaven contract test"), 0u);
}

// One setup of the form and the whole log that pressing Escape should leave; `what` names the case
// in a failure.
struct EscapeCase {
  const char* what;
  bool keyPreview;
  bool cancelVisible;
  std::vector<std::string> log;
};

TEST_F(FormContract, EscapePressesTheVisibleCancelButton) {
  const EscapeCase cases[] = {
      {"a dialog", false, true, {"Load", "Click Command3"}},
      {"key preview sees it first", true, true, {"Load", "KeyDown 27", "Click Command3"}},
      {"no visible cancel button", false, false, {"Load", "Tick Limit"}},
  };
  for (const EscapeCase& c : cases) {
    SCOPED_TRACE(c.what);
    ControlSpec cancel = Row(ControlKind::Button, "Command3", 3240, 2000, 1335, 375, "&Cancel");
    cancel.cancelButton = true;
    cancel.visible = c.cancelVisible;
    FormSpec design = TestForm({Row(ControlKind::TextBox, "Text1", 120, 1000, 855, 375, "7"),
                                Row(ControlKind::Button, "Command1", 1800, 2000, 1215, 375, "&OK"),
                                cancel, TimerRow("Limit", kLimitMs, true)});
    design.keyPreview = c.keyPreview;
    Recorder events;
    Form& form = platform.LoadForm(design, events);
    form.Show();
    driver->PressKey(form, ContractDriver::Key::Escape);
    driver->RunUntilUnloaded();
    EXPECT_EQ(events.log, c.log);
  }
}

struct EnterCase {
  const char* focused;
  std::vector<std::string> log;
};

// Enter presses the focused button, as the default button of a dialog is
// the focused one while it has the focus, and nothing anywhere else: the
// window has no default button of its own.
TEST_F(FormContract, EnterPressesTheFocusedButtonOnly) {
  const EnterCase cases[] = {
      {"Command1", {"Load", "Click Command1", "Tick Limit"}},
      {"Command2", {"Load", "Click Command2", "Tick Limit"}},
      {"Command3", {"Load", "Click Command3"}},
      {"Text1", {"Load", "Tick Limit"}},
  };
  for (const EnterCase& c : cases) {
    SCOPED_TRACE(c.focused);
    ControlSpec cancel = Row(ControlKind::Button, "Command3", 3240, 4000, 1335, 375, "&Cancel");
    cancel.cancelButton = true;
    Recorder events;
    Form& form = platform.LoadForm(
        TestForm({Row(ControlKind::TextBox, "Text1", 120, 1000, 855, 375, "7"),
                  Row(ControlKind::Button, "Command1", 1800, 4000, 1215, 375, "&OK"),
                  Row(ControlKind::Panel, "Picture2", 6000, 0, 3000, 3000),
                  Inside(Row(ControlKind::Button, "Command2", 120, 2000, 2500, 495, "&Install"),
                         "Picture2"),
                  cancel, TimerRow("Limit", kLimitMs, true)}),
        events);
    form.Show();
    form.Item(c.focused).SetFocus();
    ASSERT_EQ(driver->FocusedControl(form), c.focused);
    driver->PressKey(form, ContractDriver::Key::Enter);
    driver->RunUntilUnloaded();
    EXPECT_EQ(events.log, c.log);
  }
}

struct CloseCase {
  const char* what;
  ContractDriver::Close close;
  std::vector<std::string> log;
};

TEST_F(FormContract, ACloseSentFromAnotherProgramUnloadsAndEndsTheLoop) {
  // A request goes straight to CloseRequested, while the command passes through CloseCommand first
  // and then becomes a request. Both must end with the window gone.
  const CloseCase cases[] = {
      {"a close request", ContractDriver::Close::Request, {"Load", "CloseRequested"}},
      {"the close command", ContractDriver::Close::Command,
       {"Load", "CloseCommand", "CloseRequested"}},
  };
  for (const CloseCase& c : cases) {
    SCOPED_TRACE(c.what);
    Recorder events;
    // With no controls and no Limit timer, the close sent below is the only thing that can end the
    // loop.
    Form& form = platform.LoadForm(TestForm({}), events);
    form.Show();
    driver->SendClose(form, c.close);
    driver->RunUntilUnloaded();
    EXPECT_EQ(events.log, c.log);
    EXPECT_EQ(platform.FindTopLevelWindow("Porthaven contract test"), 0u);
  }
}

// Where the focus starts, what is then hidden, and the log that Escape should leave afterwards.
struct HiddenFocusCase {
  const char* focused;
  const char* hidden;
  const char* after;  // the control with the focus once it is hidden
  std::vector<std::string> log;
};

TEST_F(FormContract, AHiddenControlNeverKeepsTheFocus) {
  // In the Tab order: Text1, Command1, Picture2 and its Command2, Command3.
  const HiddenFocusCase cases[] = {
      {"Command2", "Picture2", "Command3", {"Load", "Click Command3"}},
      {"Command3", "Command3", "Text1", {"Load", "Tick Limit"}},
      {"Command1", "Picture2", "Command1", {"Load", "Click Command3"}},
  };
  for (const HiddenFocusCase& c : cases) {
    SCOPED_TRACE(std::string(c.focused) + " with " + c.hidden + " hidden");
    ControlSpec cancel = Row(ControlKind::Button, "Command3", 3240, 4000, 1335, 375, "&Cancel");
    cancel.cancelButton = true;
    Recorder events;
    Form& form = platform.LoadForm(
        TestForm({Row(ControlKind::TextBox, "Text1", 120, 1000, 855, 375, "7"),
                  Row(ControlKind::Button, "Command1", 1800, 4000, 1215, 375, "&OK"),
                  Row(ControlKind::Panel, "Picture2", 6000, 0, 3000, 3000),
                  Inside(Row(ControlKind::Button, "Command2", 120, 2000, 2500, 495, "&Install"),
                         "Picture2"),
                  cancel, TimerRow("Limit", kLimitMs, true)}),
        events);
    form.Show();
    form.Item(c.focused).SetFocus();
    ASSERT_EQ(driver->FocusedControl(form), c.focused);
    EXPECT_TRUE(form.Item(c.focused).HasFocus());
    form.Item(c.hidden).SetVisible(false);
    EXPECT_EQ(driver->FocusedControl(form), c.after);
    EXPECT_TRUE(form.Item(c.after).HasFocus());
    EXPECT_EQ(form.Item(c.focused).HasFocus(), c.after == std::string(c.focused));
    // A character is looked up among the mnemonics from the focus on.
    driver->TypeCharacter(form, 'x');
    driver->PressKey(form, ContractDriver::Key::Escape);
    driver->RunUntilUnloaded();
    EXPECT_EQ(events.log, c.log);
  }
}

// A label of 12 pt bold Verdana that takes the size of its text.
ControlSpec AutoSizedLabel(std::string name, Twips left, Twips top, std::string caption) {
  // The 100 by 100 twips given here should be replaced by the measured size, which the size test
  // expects to be larger both ways.
  ControlSpec label = Row(ControlKind::Label, std::move(name), left, top, 100, 100, std::move(caption));
  label.autoSize = true;
  label.font = {"Verdana", 12, true, false};
  return label;
}

TEST_F(FormContract, AutoSizedLabelsTakeTheSizeOfTheirText) {
  const ControlSpec one = AutoSizedLabel("One", 120, 240, "Porthaven");
  const ControlSpec two = AutoSizedLabel("Two", 120, 1200, "Porthaven\r\nv Ashmoore Athletic");
  ControlSpec fixed = Row(ControlKind::Label, "Fixed", 1080, 3000, 5415, 735, "Measured in seconds.");
  Recorder events;
  Form& form = platform.LoadForm(TestForm({one, two, fixed}), events);
  Control& first = form.Item("One");
  Control& second = form.Item("Two");

  EXPECT_GT(first.Width(), 100);
  EXPECT_GT(first.Height(), 100);
  EXPECT_GT(second.Width(), first.Width());  // its longer line
  // Two lines should stand twice as high as one, give or take a tenth of a line.
  EXPECT_NEAR(second.Height(), 2 * first.Height(), 0.1f * first.Height());
  // Without autoSize a label keeps the size of its design, whatever its text measures.
  EXPECT_FLOAT_EQ(form.Item("Fixed").Width(), 5415);
  EXPECT_FLOAT_EQ(form.Item("Fixed").Height(), 735);

  // A new text must be measured at once. Two words and a space take a little over twice one word's
  // width, so 1.8 leaves room for rounding.
  const Twips oneWord = first.Width();
  first.SetText("Porthaven Porthaven");
  EXPECT_GT(first.Width(), 1.8f * oneWord);
  const Twips height = first.Height();
  // Going from 12 to 24 points should about double the height; 1.5 allows for fonts that do not
  // scale exactly.
  first.SetFont({"Verdana", 24, true, false});
  EXPECT_GT(first.Height(), 1.5f * height);
  form.Unload();
}

// A line of a megabyte runs off the screen: the label measures wider than
// the screen, keeps its line below it and its whole text.
TEST_F(FormContract, AnAutoSizedLabelOfAVeryLongLineIsWiderThanTheScreen) {
  const ControlSpec shortLines = AutoSizedLabel("Short", 0, 0, "Porthaven\r\nGulls");
  // 1 << 20 is 1048576 characters, followed by a short second line that gives the label the same
  // number of lines as Short.
  const std::string text = std::string(1 << 20, 'W') + "\r\nGulls";
  const ControlSpec longLine = AutoSizedLabel("Long", 0, 3000, text);
  Recorder events;
  Form& form = platform.LoadForm(TestForm({shortLines, longLine}), events);
  Control& label = form.Item("Long");
  EXPECT_GT(label.Width(), platform.ScreenWidth());
  // So it is at the smallest size, a pixel or so high.
  label.SetFont({"Verdana", 1, true, false});
  EXPECT_GT(label.Width(), platform.ScreenWidth());
  // Back at Short's font, both labels have two lines, so the heights must agree however long the
  // first line is.
  label.SetFont(shortLines.font);
  EXPECT_FLOAT_EQ(label.Height(), form.Item("Short").Height());
  EXPECT_EQ(label.Text(), text);

  // A line end is found wherever it stands in the text.
  for (const std::size_t before : {1, 7, 8, 9, 15, 16, 17, 300}) {
    SCOPED_TRACE(testing::Message() << before << " characters before the line ends");
    // Three lines against Short's two make 1.5 times its height. A line end that is missed or
    // counted twice would give two or four lines, far outside the tolerance of a tenth.
    label.SetText(std::string(before, 'W') + "\r\nGulls\r\n" + std::string(before, 'W'));
    EXPECT_NEAR(label.Height(), 1.5f * form.Item("Short").Height(), 0.1f * label.Height());
  }
  form.Unload();
}

// A point of the client area in twips and the name of the control that should get the click, ""
// for the window itself.
struct ClickCase {
  Twips x, y;
  const char* reaches;
};

TEST_F(FormContract, AClickGoesToTheInnermostVisibleControlUnderIt) {
  ControlSpec panel = Row(ControlKind::Panel, "Picture1", 600, 300, 4215, 3135);
  panel.backColour = Colour::Of(192, 192, 192);
  ControlSpec hidden = Row(ControlKind::Label, "Hidden", 6000, 4500, 3000, 900, "not shown");
  hidden.visible = false;
  Recorder events;
  // Label5 stands before its parent Picture1 in the table, so this also shows that a child may be
  // listed ahead of its panel.
  Form& form = platform.LoadForm(
      TestForm({Inside(Row(ControlKind::Label, "Label5", 360, 0, 3615, 615, "presents..."), "Picture1"),
                panel, Row(ControlKind::Label, "Label1", 120, 3600, 3000, 375, "Porthaven"),
                Row(ControlKind::Picture, "PicLogo", 5000, 300, 900, 900),
                Row(ControlKind::Frame, "Frame1", 5000, 1500, 3000, 1500, "Settings"),
                Inside(Row(ControlKind::Label, "Label6", 150, 450, 1500, 450, "seconds"), "Frame1"),
                hidden, TimerRow("Limit", kLimitMs, true)}),
      events);
  form.Show();
  // The sums add the parent's corner, the control's offset and a distance into the control. Label5
  // is clicked at 600 + 360 + 300 = 1260 across and 600 down, inside both the label and its panel,
  // and the label wins. The next point, 900 by 2300, lies below the label, which ends at 915, so
  // the panel gets it. The last lies on the hidden label and falls through to the window.
  const ClickCase clicks[] = {
      {600 + 360 + 300, 300 + 300, "Label5"},  {600 + 300, 300 + 2000, "Picture1"},
      {120 + 300, 3600 + 150, "Label1"},       {5000 + 450, 300 + 450, "PicLogo"},
      {5000 + 150 + 300, 1500 + 450 + 150, "Label6"}, {5000 + 2400, 1500 + 1200, "Frame1"},
      {6000 + 300, 4500 + 300, ""},
  };
  std::vector<std::string> expected{"Load"};
  for (const ClickCase& click : clicks) {
    driver->ClickAt(form, click.x, click.y);
    // The window has no control name, so a click that reaches it is logged as "Click " with
    // nothing after it.
    expected.push_back("Click " + std::string(click.reaches));
  }
  expected.push_back("Tick Limit");
  driver->RunUntilUnloaded();
  EXPECT_EQ(events.log, expected);
}

// A hidden panel of labels and pictures has no window until it is first
// shown. It then stands where it was put in the meantime, above the rows
// after it, with the windows of what shows inside it; what is hidden there
// waits in turn. A hidden panel that holds a button has its window from the
// load on.
TEST_F(FormContract, AHiddenPanelOfPaintedContentGetsItsWindowWhenFirstShown) {
  ControlSpec ad = Row(ControlKind::Panel, "Picture2", 600, 300, 3000, 2400);
  ad.visible = false;
  ControlSpec hiddenSymbol =
      Inside(Row(ControlKind::Picture, "PicHidden", 1500, 1200, 900, 900), "Picture2");
  hiddenSymbol.visible = false;
  ControlSpec withButton = Row(ControlKind::Panel, "Picture3", 6000, 300, 3000, 2400);
  withButton.visible = false;
  Recorder events;
  Form& form = platform.LoadForm(
      TestForm({ad,
                Inside(Row(ControlKind::Label, "Label12", 120, 120, 2000, 300, "Cheap calls!"),
                       "Picture2"),
                Inside(Row(ControlKind::Picture, "PicPhone", 120, 600, 900, 900), "Picture2"),
                hiddenSymbol, Row(ControlKind::Panel, "Picture1", 300, 150, 4200, 3150),
                withButton,
                Inside(Row(ControlKind::Button, "Command1", 120, 120, 1200, 375, "&Install"),
                       "Picture3"),
                TimerRow("Limit", kLimitMs, true)}),
      events);
  form.Show();
  const auto expectWindow = [&](const char* name, std::optional<ContractDriver::WindowPlace> place) {
    SCOPED_TRACE(name);
    const auto made = driver->ControlWindow(form, name);
    ASSERT_EQ(made.has_value(), place.has_value());
    if (!place) return;
    // Within a pixel, which is at most 15 twips.
    EXPECT_NEAR(made->left, place->left, 15);
    EXPECT_NEAR(made->top, place->top, 15);
    EXPECT_NEAR(made->width, place->width, 15);
    EXPECT_NEAR(made->height, place->height, 15);
  };
  for (const char* waiting : {"Picture2", "PicPhone", "PicHidden"}) expectWindow(waiting, {});
  expectWindow("Picture1", {{300, 150, 4200, 3150}});
  expectWindow("Picture3", {{6000, 300, 3000, 2400}});
  expectWindow("Command1", {{120, 120, 1200, 375}});

  // Laid out again while hidden, as after a change of the screen.
  Control& panel = form.Item("Picture2");
  panel.Move(900, 450);
  panel.SetSize(3300, 2550);
  panel.SetVisible(false);
  expectWindow("Picture2", {});
  panel.SetVisible(true);
  expectWindow("Picture2", {{900, 450, 3300, 2550}});
  expectWindow("PicPhone", {{120, 600, 900, 900}});
  expectWindow("PicHidden", {});
  form.Item("PicHidden").SetVisible(true);
  expectWindow("PicHidden", {{1500, 1200, 900, 900}});

  // Over Picture1, which comes after it in the table, on its own, over its
  // picture, its label and its picture shown last.
  const ClickCase clicks[] = {{900 + 2700, 450 + 2250, "Picture2"},
                              {900 + 500, 450 + 1000, "PicPhone"},
                              {900 + 500, 450 + 250, "Label12"},
                              {900 + 1900, 450 + 1600, "PicHidden"}};
  std::vector<std::string> expected{"Load"};
  for (const ClickCase& click : clicks) {
    driver->ClickAt(form, click.x, click.y);
    expected.push_back("Click " + std::string(click.reaches));
  }
  expected.push_back("Tick Limit");
  driver->RunUntilUnloaded();
  EXPECT_EQ(events.log, expected);
}

TEST_F(FormContract, BoundHandlersTakeTheirControlsClicksAndTheirTimersTicks) {
  // Label1 and the Fast timer have handlers of their own; Label2 and the
  // Limit timer are left to the window's Click and TimerTick. Label1's
  // handler starts Fast, whose tick comes after the click queued behind.
  Recorder events;
  Form& form = platform.LoadForm(
      TestForm({Row(ControlKind::Label, "Label1", 120, 120, 3000, 375, "bound"),
                Row(ControlKind::Label, "Label2", 120, 1200, 3000, 375, "unbound"),
                TimerRow("Fast", 20, false), TimerRow("Limit", kLimitMs, true)}),
      events);
  // A bound handler takes the place of the window's Click for this control; if both ran, the log
  // would also hold "Click Label1".
  form.Item("Label1").OnClick([&] {
    events.log.push_back("Label1 handler");
    form.Timer("Fast").SetEnabled(true);
  });
  form.Timer("Fast").OnTick([&] {
    events.log.push_back("Fast handler");
    // Without this Fast would go on logging every 20 ms until Limit ends the run, and the log
    // could not be compared exactly.
    form.Timer("Fast").SetEnabled(false);
  });
  form.Show();
  driver->ClickAt(form, 120 + 300, 120 + 150);
  driver->ClickAt(form, 120 + 300, 1200 + 150);
  driver->RunUntilUnloaded();
  EXPECT_EQ(events.log, (std::vector<std::string>{"Load", "Label1 handler", "Click Label2",
                                                  "Fast handler", "Tick Limit"}));
}

TEST_F(FormContract, AMaximisedBorderlessWindowIsTheScreensSize) {
  FormSpec design = TestForm({TimerRow("Limit", kLimitMs, true)});
  design.border = BorderStyle::None;
  // Maximising must win over the 10000 by 6000 twips that TestForm gives the window.
  design.maximised = true;
  design.showInTaskbar = false;
  Recorder events;
  Form& form = platform.LoadForm(design, events);
  // Checked before Show as well as after it, since the window must have its full size as soon as
  // it is loaded.
  EXPECT_FLOAT_EQ(form.Width(), platform.ScreenWidth());
  EXPECT_FLOAT_EQ(form.Height(), platform.ScreenHeight());
  form.Show();
  EXPECT_FLOAT_EQ(form.Width(), platform.ScreenWidth());
  EXPECT_FLOAT_EQ(form.Height(), platform.ScreenHeight());
  EXPECT_FLOAT_EQ(form.Left(), 0);
  EXPECT_FLOAT_EQ(form.Top(), 0);
  driver->RunUntilUnloaded();
}

// Marks a copy of the row as a link; the faulty designs use it on a button, which may not be one.
ControlSpec AsLink(ControlSpec row) {
  row.link = true;
  return row;
}

// A broken design and the number of the error that LoadForm should raise for it.
struct DesignFault {
  const char* what;
  std::vector<ControlSpec> controls;
  int error;
};

TEST_F(FormContract, AFaultyDesignFailsAtLoadWithNoWindowLeft) {
  const ControlSpec panel = Row(ControlKind::Panel, "Picture1", 600, 300, 4215, 3135);
  const ControlSpec label = Row(ControlKind::Label, "Label1", 120, 120, 1000, 300, "x");
  // A parent missing from the table is a failed lookup, kSubscriptOutOfRange; a parent that is
  // there but cannot hold the control is kInvalidProcedureCall. For the panel's edge, Label2
  // starts at 4000 and is 900 wide, so it ends at 4900, beyond the panel's width of 4215.
  const DesignFault faults[] = {
      {"two controls of one name", {label, panel, Row(ControlKind::Button, "Label1", 0, 0, 900, 300)},
       kInvalidProcedureCall},
      {"a control without a name", {Row(ControlKind::Label, "", 0, 0, 900, 300)}, kInvalidProcedureCall},
      {"a parent not in the table", {Inside(label, "Picture9"), panel}, kSubscriptOutOfRange},
      {"a label as a parent", {label, Inside(Row(ControlKind::Label, "Label2", 0, 0, 90, 90), "Label1")},
       kInvalidProcedureCall},
      {"a timer inside a panel", {panel, Inside(TimerRow("Timer1", 100, true), "Picture1")},
       kInvalidProcedureCall},
      {"a label beyond its panel's edge", {panel, Inside(Row(ControlKind::Label, "Label2", 4000, 0, 900, 300), "Picture1")},
       kInvalidProcedureCall},
      {"a control left of the window", {Row(ControlKind::Button, "Command1", -15, 0, 900, 300)},
       kInvalidProcedureCall},
      {"a panel that is its own parent", {Inside(panel, "Picture1")}, kInvalidProcedureCall},
      {"a button marked as a link", {AsLink(Row(ControlKind::Button, "Command1", 0, 0, 900, 300))},
       kInvalidProcedureCall},
  };
  for (const DesignFault& fault : faults) {
    SCOPED_TRACE(fault.what);
    Recorder events;
    try {
      platform.LoadForm(TestForm(fault.controls), events);
      ADD_FAILURE() << "loaded";
    } catch (const PlatformError& error) {
      EXPECT_EQ(error.number(), fault.error);
    }
    // The design must be refused before the form's events hear anything, so not even "Load" may be
    // logged.
    EXPECT_TRUE(events.log.empty()) << "the load handler ran";
    EXPECT_EQ(platform.FindTopLevelWindow("Porthaven contract test"), 0u);
  }
  // Nothing of the refused windows stays loaded: a sound one loads after
  // them, and the loop ends as soon as it unloads.
  Recorder events;
  platform.LoadForm(TestForm({label, TimerRow("Limit", kLimitMs, true)}), events).Show();
  driver->RunUntilUnloaded();
  EXPECT_EQ(events.log, (std::vector<std::string>{"Load", "Tick Limit"}));
  EXPECT_EQ(platform.FindTopLevelWindow("Porthaven contract test"), 0u);
}

TEST_F(FormContract, AMisspeltNameIsError9) {
  Recorder events;
  Form& form = platform.LoadForm(TestForm({Row(ControlKind::Label, "Label1", 0, 0, 900, 300),
                                           TimerRow("Timer1", 100, false)}),
                                 events);
  // Label2 does not exist. Timer1 and Label1 do, but are looked up as the wrong kind, and timer1
  // differs from Timer1 only in its case, so names must match exactly.
  const std::vector<std::function<void()>> lookups = {
      [&] { form.Item("Label2"); }, [&] { form.Item("Timer1"); }, [&] { form.Timer("Label1"); },
      [&] { form.Timer("timer1"); }};
  for (const auto& lookup : lookups) {
    try {
      lookup();
      ADD_FAILURE() << "found";
    } catch (const PlatformError& error) {
      EXPECT_EQ(error.number(), kSubscriptOutOfRange);
    }
  }
  // The failed lookups leave the form loaded, and no loop runs here, so the test unloads it
  // itself.
  form.Unload();
}

}  // namespace
}  // namespace porthaven
