/*
 * Runs the saver's Main in settings mode on a simulated platform, then plays the user at the
 * settings window: types a delay, clicks, presses keys, moves the clock on. The command line, the
 * settings file and the decimal separator have to be in place before Run, which comes back with
 * the window still open. The clicks follow, and their outcome is read from what the platform
 * recorded (message boxes, shell calls, started programs, files) and from the delay in the
 * SaverState handed to Main. The last two tests look at the window designs instead: whether the
 * controls fit, and what a missing row does to loading.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/identity.h"
#include "saver/launch.h"
#include "saver/saver_state.h"
#include "saver/screen_saver/screen_saver_design.h"
#include "saver/setup/setup_design.h"
#include "platform/simulated/sim_form.h"
#include "platform/simulated/simulated_platform.h"

namespace porthaven {
namespace {

constexpr const char* kSettingsFile = "C:\\PORTHAVEN\\porthaven_config.ini";
constexpr const char* kDatabase = "C:\\PORTHAVEN\\porthaven.sdf";
constexpr const char* kInstaller = "C:\\PORTHAVEN\\setup_ashmoore_internet_access.exe";
constexpr const char* kWindow = "setupWindow";

const std::string kOutOfRange =
    "The delay you entered was invalid. Please enter a delay between 2 and 30 seconds.";

// Four lines, the version on the last: DatabaseOfVersion(12) ends in "12\r\n", and the upgrade
// address then carries db=12.
std::string DatabaseOfVersion(int version) {
  return "porthaven\r\nPorthaven\r\nSettings tests\r\n" + std::to_string(version) + "\r\n";
}

// One run of the saver in settings mode, started as the control panel does.
class SetupWindowTest : public testing::Test {
 protected:
  // Members are destroyed in reverse order, so the windows go first, while the state and the
  // platform that Main got along with them still exist.
  SimulatedPlatform sim;
  SaverState state;
  // Empty until Open fills it. Tests that need a new run for each case leave it empty and build
  // their own platform, state and windows.
  std::optional<SaverWindows> windows;

  // Starts with this settings file (nullopt: none).
  void Open(const std::optional<std::string>& settingsFile = "9\r\n") {
    // No file and an empty file are different cases: nullopt writes nothing, "" creates a file
    // without a line. The default of 9 lies in the valid range and differs from the fallback of 7,
    // so a test can tell a delay that was read from one that was made up.
    if (settingsFile) sim.WriteFile(kSettingsFile, *settingsFile);
    windows.emplace();
    // With no switches file present, "/c" is the word for settings mode. It has to be set before
    // Run, since Main picks the mode while it runs.
    sim.SetCommandLine("/c");
    sim.Run([&] { Main(sim, state, *windows); });
    // A fatal assertion returns from the function it stands in, so Open has to be void; it ends
    // Open, not the test that called it.
    ASSERT_NE(Window(), nullptr);
  }
  // Looked up anew at each call, so it turns null once the window has closed, which the tests use
  // as the sign of closing. Item, Type and Shows go through this pointer and need an open window.
  SimForm* Window() { return sim.FindForm(kWindow); }
  Control& Item(const char* name) { return Window()->Item(name); }
  void Type(const std::string& text) { Item("Text1").SetText(text); }
  void Press(const char* control) { sim.Click(kWindow, control); }
  bool Shows(const char* panel) { return Window()->Item(panel).Visible(); }
};

// The quoted case shows that only the first field counts and loses its quotes: "2.5" with a second
// line after it gives 2.5 in the box.
TEST_F(SetupWindowTest, OpensAtTheCornerShowingTheStoredDelay) {
  const std::pair<std::optional<std::string>, const char*> cases[] = {
      {std::nullopt, "7"},
      {"", "7"},
      {"12\r\n", "12"},
      {"\"2.5\"\r\nmore\r\n", "2.5"},
      {"abc", "abc"},  // shown as stored; only OK examines it
  };
  for (const auto& [file, shown] : cases) {
    SCOPED_TRACE(file.value_or("(no settings file)"));
    // A new platform for each case, so that no file, window or message box of one case is seen by
    // the next.
    SimulatedPlatform fresh;
    SaverState freshState;
    SaverWindows freshWindows;
    if (file) fresh.WriteFile(kSettingsFile, *file);
    fresh.SetCommandLine("/c");
    fresh.Run([&] { Main(fresh, freshState, freshWindows); });
    SimForm* window = fresh.FindForm(kWindow);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->Shown());
    EXPECT_EQ(window->Item("Text1").Text(), shown);
    // The delay box has the focus and its text is selected: typing replaces it.
    EXPECT_EQ(window->Focused(), "Text1");
    EXPECT_EQ(window->Label("Text1").SelectionStart(), 0u);
    EXPECT_EQ(window->Label("Text1").SelectionLength(), std::string(shown).size());
    EXPECT_EQ(window->Left(), 0);
    EXPECT_EQ(window->Top(), 0);
    EXPECT_EQ(window->Caption(), "Porthaven Screensaver Setup");
    EXPECT_EQ(window->Item("Label1").Text(), "Porthaven Screensaver");
    EXPECT_EQ(window->Item("Label2").Text(), "1");
    EXPECT_TRUE(fresh.MessageBoxes().empty());
  }
}


// A settings file of one long line: the box shows its first 32 characters,
// and OK judges those as any text typed.
TEST(SetupWindow, TheBoxTakesTheFirst32CharactersOfALongDelay) {
  // 10,485,760 characters on one line, so that reading and showing the delay meets far more text
  // than the box can take.
  const std::string tenMegabytes(10 * 1024 * 1024, 'x');
  // The first text is 1 + 30 + 1 = 32 characters, so its 5 is the last one to fit; blanks inside a
  // number are skipped, which gives 25. In the second the 5 is character 33 and is cut off,
  // leaving 1, which is too small; a box one character longer would have made it 15 and saved it.
  // In the third the number stops at the first x and gives 12.
  const struct {
    std::string stored;
    std::string shown;
    const char* saved;  // null: out of range
  } cases[] = {
      {"2" + std::string(30, ' ') + "5" + tenMegabytes, "2" + std::string(30, ' ') + "5", "25"},
      {"1" + std::string(31, ' ') + "5", "1" + std::string(31, ' '), nullptr},
      {"12" + tenMegabytes, "12" + std::string(30, 'x'), "12"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    SimulatedPlatform sim;
    SaverState state;
    SaverWindows windows;
    sim.WriteFile(kSettingsFile, c.stored + "\r\n");
    sim.SetCommandLine("/c");
    sim.Run([&] { Main(sim, state, windows); });
    SimForm* window = sim.FindForm(kWindow);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Item("Text1").Text(), c.shown);
    sim.Click(kWindow, "Command1");
    if (c.saved) {
      EXPECT_TRUE(sim.MessageBoxes().empty());
      // The whole file is compared, so nothing of the long old line may be left behind the new
      // one.
      EXPECT_EQ(sim.ReadFile(kSettingsFile), std::string(c.saved) + "\r\n");
    } else {
      ASSERT_EQ(sim.MessageBoxes().size(), 1u);
      EXPECT_EQ(sim.MessageBoxes()[0].text, kOutOfRange);
    }
  }
}
// What is kept is the number as it was understood, not the text as typed: "12abc" stops at the a,
// "1 5" becomes 15, "3E1" becomes 30, and "7.0" and "2.50" lose their last zero.
TEST_F(SetupWindowTest, OkStoresAndSavesADelayFromTwoToThirtyAndCloses) {
  struct Case {
    const char* typed;
    const char* stored;
    // Set before Main runs, so that the window works under it from the start. With a comma in the
    // file, "2,5" would be read back only up to the comma, as 2.
    char decimalSeparator;
  };
  const Case cases[] = {
      {"2", "2", '.'},       {"30", "30", '.'},    {"2.5", "2.5", '.'},  {"7", "7", '.'},
      {"12abc", "12", '.'},  {"1 5", "15", '.'},   {"7.0", "7", '.'},    {"2.50", "2.5", '.'},
      {" 8 ", "8", '.'},     {"+4", "4", '.'},     {"3E1", "30", '.'},   {"29.999", "29.999", '.'},
      // A comma user's fraction is still written with ".", so it reads back whole.
      {"2.5", "2.5", ','},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "'" << c.typed << "' with '" << c.decimalSeparator << "'");
    SimulatedPlatform fresh;
    SaverState freshState;
    SaverWindows freshWindows;
    fresh.SetDecimalSeparator(c.decimalSeparator);
    fresh.WriteFile(kSettingsFile, "9\r\n");
    fresh.SetCommandLine("/c");
    fresh.Run([&] { Main(fresh, freshState, freshWindows); });
    fresh.FindForm(kWindow)->Item("Text1").SetText(c.typed);
    fresh.Click(kWindow, "Command1");
    // The state and the file have to agree: both hold the tidied number, the file with CR LF after
    // it.
    EXPECT_EQ(freshState.DelayText, c.stored);
    EXPECT_EQ(fresh.ReadFile(kSettingsFile), std::string(c.stored) + "\r\n");
    EXPECT_EQ(fresh.FindForm(kWindow), nullptr);
    // Closing the settings window also ends the program, as no other window keeps it running.
    EXPECT_FALSE(fresh.Running());
    EXPECT_TRUE(fresh.MessageBoxes().empty());
  }
}

TEST_F(SetupWindowTest, OkWithADelayOutOfRangeWarnsAndKeepsEverything) {
  Open("9\r\n");
  // Several of these would pass if read in another way: "0x10" as hexadecimal is 16, "x12" without
  // its x is 12, and "1,9e1" with a decimal comma is 19. "1e0" and "3E2" are proper numbers, 1 and
  // 300, outside the range, and "1E400" is beyond what a double can hold.
  const char* rejected[] = {"1",  "31", "0",   "",     "abc", "1.99", "30.01", "-5",
                            "-", ".",  "0x10", "1E400", "x12", "1e0", "3E2", "1,9e1"};
  // One window goes through all the rounds and the platform's list of boxes keeps growing, so the
  // count must rise by exactly one for each rejected text.
  std::size_t boxes = 0;
  for (const char* typed : rejected) {
    SCOPED_TRACE(std::string("'") + typed + "'");
    Type(typed);
    // Without this the focus could still be in Text1 from before, and the check further down would
    // pass even if the warning did not bring it back.
    Window()->Focus("Command1");  // as a click on OK leaves it
    Press("Command1");
    ASSERT_EQ(sim.MessageBoxes().size(), ++boxes);
    const MessageBoxRecord& box = sim.MessageBoxes().back();
    EXPECT_EQ(box.text, kOutOfRange);
    EXPECT_EQ(box.title, "Porthaven Screensaver");
    EXPECT_EQ(box.style, 48);
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Item("Text1").Text(), typed);
    // The focus is back in the box, all its text selected for typing anew.
    EXPECT_EQ(Window()->Focused(), "Text1");
    EXPECT_EQ(Window()->Label("Text1").SelectionStart(), 0u);
    EXPECT_EQ(Window()->Label("Text1").SelectionLength(), std::string(typed).size());
    // The rejected text stays in the box only; the delay loaded at the start is neither replaced
    // in the state nor in the file.
    EXPECT_EQ(state.DelayText, "9");
    EXPECT_EQ(sim.ReadFile(kSettingsFile), "9\r\n");
  }
  // The window is still there for another try.
  Type("10");
  Press("Command1");
  EXPECT_EQ(sim.ReadFile(kSettingsFile), "10\r\n");
  EXPECT_FALSE(sim.Running());
}

TEST_F(SetupWindowTest, ASettingsFileThatCannotBeWrittenIsReportedAndTheWindowCloses) {
  Open("9\r\n");
  // Denied only after Open, which has to write the file first. The window has thus already read 9,
  // and the save is the one step that fails.
  sim.DenyWriting(kSettingsFile);
  Type("12");
  Press("Command1");
  ASSERT_EQ(sim.MessageBoxes().size(), 1u);
  const MessageBoxRecord& box = sim.MessageBoxes()[0];
  EXPECT_EQ(box.title, "Porthaven Screensaver: couldn't open file!");
  EXPECT_EQ(box.style, 48);
  EXPECT_EQ(box.text,
            "Porthaven Screensaver could not write to the settings file porthaven_config.ini."
            "\r\n\r\nPlease contact Ashmoore Entertainment UK for support: \r\n\r\nWeb: " +
                SiteHome + "\r\nE-mail: " + SupportEmail);
  // The state takes the new delay even though the file keeps the old one, so the two differ after
  // a failed save: 12 here, 9 on disk.
  EXPECT_EQ(state.DelayText, "12");
  EXPECT_EQ(sim.ReadFile(kSettingsFile), "9\r\n");
  EXPECT_EQ(Window(), nullptr);
  EXPECT_FALSE(sim.Running());
}

TEST_F(SetupWindowTest, CancelEscapeAndTheCloseBoxSaveNothing) {
  // Each way reaches the window by its own route: a button click, a key, the close box, and a
  // close message sent from outside.
  enum class Way { Cancel, Escape, CloseBox, SentClose };
  for (Way way : {Way::Cancel, Way::Escape, Way::CloseBox, Way::SentClose}) {
    SCOPED_TRACE(static_cast<int>(way));
    SimulatedPlatform fresh;
    SaverState freshState;
    SaverWindows freshWindows;
    fresh.WriteFile(kSettingsFile, "9\r\n");
    fresh.SetCommandLine("/c");
    fresh.Run([&] { Main(fresh, freshState, freshWindows); });
    // 25 is a valid delay, so if one of these ways went through the same path as OK, it would be
    // saved and the checks below would notice.
    fresh.FindForm(kWindow)->Item("Text1").SetText("25");
    switch (way) {
      case Way::Cancel: fresh.Click(kWindow, "Command3"); break;
      case Way::Escape: fresh.KeyDown(kWindow, SimulatedPlatform::kEscapeKey); break;
      case Way::CloseBox: fresh.PressCloseBox(kWindow); break;
      case Way::SentClose: fresh.SendClose(kWindow); break;
    }
    EXPECT_EQ(fresh.FindForm(kWindow), nullptr);
    EXPECT_FALSE(fresh.Running());
    EXPECT_EQ(freshState.DelayText, "9");
    EXPECT_EQ(fresh.ReadFile(kSettingsFile), "9\r\n");
    // The listing also shows that no draft of the settings file was started and left behind.
    EXPECT_EQ(fresh.FilesIn(SimulatedPlatform::kProgramDirectory),
              (std::vector<std::string>{"porthaven_config.ini"}));
    EXPECT_TRUE(fresh.MessageBoxes().empty());
  }
}

TEST_F(SetupWindowTest, TheInstallerStartsOnlyAfterYes) {
  const std::string question =
      "Only switch to Ashmoore Internet if you are using pay-as-you-go Internet access i.e. "
      "*NOT* any of the following: \r\n- BT Anytime \r\n- Freeserve Anytime \r\n- AOL Dialup "
      "(with 'no internet call charges')\r\nor any 'anytime', 'unlimited' or 'unmetered' "
      "package.\r\n\r\nAshmoore Internet (Dialwise) will be automatically used in future if you "
      "install it. \r\n\r\nDo you want to set up Ashmoore Internet on this computer? \r\n"
      "Installing Ashmoore Internet will take about 20 seconds.";
  const std::string notFound = "Could not find the Ashmoore Internet installer file. \r\n\r\n"
                               "Please go to " + SiteBase + "/uk/ and download it. ";
  struct Case {
    const char* name;
    int answer;
    bool installerThere;
    bool started;
    bool notFoundShown;
  };
  // In the "No" case the installer is there, so the answer alone keeps it from starting. In the
  // second case the answer is yes, so only the missing file does.
  const Case cases[] = {
      {"No", kAnswerNo, true, false, false},
      {"Yes without the installer", kAnswerYes, false, false, true},
      {"Yes with the installer", kAnswerYes, true, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SimulatedPlatform fresh;
    SaverState freshState;
    SaverWindows freshWindows;
    if (c.installerThere) fresh.WriteFile(kInstaller, "MZ");
    fresh.SetCommandLine("/c");
    fresh.Run([&] { Main(fresh, freshState, freshWindows); });
    // Queued before the click, because the question is asked and answered while Click runs. There
    // is one answer even where a second box follows, as that one only informs.
    fresh.AnswerMessageBoxes({c.answer});
    fresh.Click(kWindow, "Command2");

    const auto& boxes = fresh.MessageBoxes();
    // Fatal, because the lines below index into the list, up to boxes[1] when the installer is
    // missing.
    ASSERT_EQ(boxes.size(), c.notFoundShown ? 2u : 1u);
    EXPECT_EQ(boxes[0].title, "Install Ashmoore Internet?");
    EXPECT_EQ(boxes[0].text, question);
    EXPECT_EQ(boxes[0].style, 65572);
    if (c.notFoundShown) {
      EXPECT_EQ(boxes[1].title, "Couldn't find the Ashmoore Internet Installer file.");
      EXPECT_EQ(boxes[1].text, notFound);
      EXPECT_EQ(boxes[1].style, 64);
    }
    ASSERT_EQ(fresh.StartedPrograms().size(), c.started ? 1u : 0u);
    if (c.started) {
      EXPECT_EQ(fresh.StartedPrograms()[0].path, kInstaller);
      EXPECT_EQ(fresh.StartedPrograms()[0].windowStyle, 1);
    }
    // The settings window stays open whatever the answer, even when the installer has been
    // started.
    EXPECT_NE(fresh.FindForm(kWindow), nullptr);
  }
}

TEST_F(SetupWindowTest, WebButtonsAndLinksOpenTheirAddressesOwnedByTheWindow) {
  Open();
  // Written after the window has opened; the upgrade address still gets version 12, as the
  // database is read at the click.
  sim.WriteFile(kDatabase, DatabaseOfVersion(12));
  const std::pair<const char*, std::string> cases[] = {
      {"Command4", SiteBase + "/football/upgrade.cgi?db=12&ss=1&dn=porthaven"},
      {"Command5", SiteBase + "/uk/bounce.cgi?loc=uk&dn=porthaven"},
      {"Label15", SiteBase + "/football/bounce.cgi?devname=porthaven&v=1&where=cheapcalls"},
      {"Label18", SiteBase + "/football/bounce.cgi?devname=porthaven&v=1&where=internet"},
  };
  std::size_t calls = 0;
  for (const auto& [control, address] : cases) {
    SCOPED_TRACE(control);
    Type("25");  // an unconfirmed edit stays as it is
    Press(control);
    ASSERT_EQ(sim.ShellCalls().size(), ++calls);
    const ShellRecord& call = sim.ShellCalls().back();
    EXPECT_EQ(call.owner, Window()->Handle());
    // Equal handles alone would prove little, since two zeros are equal too; a call without an
    // owner must not pass.
    EXPECT_NE(call.owner, 0u);
    EXPECT_EQ(call.operation, "Open");
    EXPECT_EQ(call.file, address);
    EXPECT_EQ(call.parameters, "");
    EXPECT_EQ(call.directory, "C:\\PORTHAVEN");
    EXPECT_EQ(call.showCommand, 1);
    EXPECT_EQ(Item("Text1").Text(), "25");
  }
  EXPECT_TRUE(sim.MessageBoxes().empty());
  // The 25 typed in each round was never confirmed with OK, so following a link must not save it.
  EXPECT_EQ(sim.ReadFile(kSettingsFile), "9\r\n");
  EXPECT_TRUE(sim.Running());
}

TEST_F(SetupWindowTest, TheUpgradeCheckReadsTheVersionAtTheClick) {
  Open();
  // The last step takes the file away again after version 12 was read: the answer must go back to
  // -1, so a version kept from an earlier click would be caught.
  const std::pair<std::optional<int>, const char*> steps[] = {
      {std::nullopt, "db=-1&"}, {7, "db=7&"}, {12, "db=12&"}, {std::nullopt, "db=-1&"}};
  for (const auto& [version, expected] : steps) {
    SCOPED_TRACE(expected);
    if (version) {
      // Replaces the file of the step before. The branch below asks first whether there is one, as
      // the first step starts without a database.
      sim.WriteFile(kDatabase, DatabaseOfVersion(*version));
    } else if (sim.FileExists(kDatabase)) {
      sim.RemoveFile(kDatabase);
    }
    Press("Command4");
    ASSERT_FALSE(sim.ShellCalls().empty());
    // The "?" in front and the "&" at the end of the expected text pin down the whole value:
    // "?db=7&" does not match db=77 or a parameter further on.
    EXPECT_NE(sim.ShellCalls().back().file.find(std::string("?") + expected), std::string::npos)
        << sim.ShellCalls().back().file;
  }
}

TEST_F(SetupWindowTest, TheOfferPanelsTakeTurnsEveryTwentySeconds) {
  Open();
  struct Step {
    int advance;
    bool calls;  // the calls offer shows, the ISP offer not; otherwise the reverse
  };
  // Each advance counts from the step before, so the checks fall at 0, 19999, 20000, 39999, 40000,
  // 60000 and 80000 ms. The pairs around 20000 and 40000 show that the swap comes neither a
  // millisecond early nor late.
  const Step steps[] = {{0, true},      {19999, true}, {1, false},    {19999, false},
                        {1, true},      {20000, false}, {20000, true}};
  long at = 0;
  for (const Step& step : steps) {
    sim.AdvanceBy(step.advance);
    at += step.advance;
    SCOPED_TRACE(at);
    EXPECT_EQ(Shows("Picture1"), step.calls);
    EXPECT_EQ(Shows("Picture2"), !step.calls);
  }
  EXPECT_TRUE(sim.MessageBoxes().empty());
}

// The focus on an offer's link or button goes, as the offers swap, to the
// same place in the offer coming in: a link to the link, the Install button
// to the calls offer's link (it has no button), and from there to the
// Internet offer's link. Anywhere else it stays through every swap.
TEST_F(SetupWindowTest, TheFocusInAnOfferGoesToTheSamePlaceInTheOtherAsTheyTakeTurns) {
  struct Case {
    int focusedAt;                   // ms after opening (the swaps come at 20 s and 40 s)
    const char* focused;
    std::vector<std::string> after;  // the focus after each swap that follows
  };
  // The cases that start at 20000 ms see their swaps at 40 and 60 s. For Command2 that means the
  // calls offer's link first, and then the Internet offer's link rather than the button it started
  // from.
  const Case cases[] = {
      {0, "Label15", {"Label18", "Label15"}},
      {20000, "Label18", {"Label15", "Label18"}},
      {20000, "Command2", {"Label15", "Label18"}},
      {0, "Text1", {"Text1", "Text1"}},
      {0, "Command1", {"Command1", "Command1"}},
      {20000, "Command5", {"Command5", "Command5"}},
  };
  const std::string bounce = SiteBase + "/football/bounce.cgi?devname=porthaven&v=1&where=";
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.focused << " at " << c.focusedAt << " ms");
    SimulatedPlatform fresh;
    SaverState freshState;
    SaverWindows freshWindows;
    fresh.SetCommandLine("/c");
    fresh.Run([&] { Main(fresh, freshState, freshWindows); });
    SimForm& window = *fresh.FindForm(kWindow);
    // An advance of 20000 ms ends right on the first swap, so the Internet offer is already
    // showing when its link or button is given the focus below.
    fresh.AdvanceBy(c.focusedAt);
    window.Item(c.focused).SetFocus();
    std::vector<std::string> after;
    for (std::size_t swap = 0; swap < c.after.size(); ++swap) {
      fresh.AdvanceBy(20000);
      after.push_back(window.Focused());
    }
    EXPECT_EQ(after, c.after);
    // A link that has the focus is its own offer's, the one shown.
    const std::string focused = window.Focused();
    // The cases with the focus outside the offers end here; the others, Command2 among them, have
    // ended up on a link, which is then clicked.
    if (focused != "Label15" && focused != "Label18") continue;
    ASSERT_TRUE(window.Item(focused == "Label15" ? "Picture1" : "Picture2").Visible());
    fresh.Click(kWindow, focused);
    ASSERT_EQ(fresh.ShellCalls().size(), 1u);
    EXPECT_EQ(fresh.ShellCalls()[0].file,
              bounce + (focused == "Label15" ? "cheapcalls" : "internet"));
  }
}

// Every control lies inside the part of its container that can be seen, so
// nothing of a caption or button is cut off.
TEST_F(SetupWindowTest, EveryControlFitsInsideWhatHoldsIt) {
  Open();
  const FormSpec& design = Window()->Design();
  struct Extent {
    Twips width, height;
  };
  // Works out how much of a container can be seen, going outwards until it reaches the form. The
  // lambda is handed itself as self, because it cannot name itself while its auto type is still
  // being deduced.
  auto visibleExtent = [&](const std::string& name, auto& self) -> Extent {
    // Controls that lie directly on the form have an empty parent name; this is where the
    // recursion ends.
    if (name.empty()) return {design.width, design.height};
    for (const ControlSpec& control : design.controls) {
      if (control.name != name) continue;
      const Extent outer = self(control.parent, self);
      // A container shows no more than its parent leaves to the right of its left edge: one 4000
      // wide at left 3000, in a parent of which 6000 can be seen, shows min(4000, 3000) = 3000.
      // The height goes the same way.
      return {std::min(control.width, outer.width - control.left),
              std::min(control.height, outer.height - control.top)};
    }
    // The zero size ends the search, and the failure names the parent that the design lacks.
    ADD_FAILURE() << "no container " << name;
    return {0, 0};
  };
  for (const ControlSpec& control : design.controls) {
    // A timer takes up no room on the window, so its position means nothing.
    if (control.kind == ControlKind::Timer) continue;
    SCOPED_TRACE(control.name);
    const Extent inside = visibleExtent(control.parent, visibleExtent);
    EXPECT_LE(control.left + control.width, inside.width);
    // Only the panels themselves are let off. What lies in them is still measured against the part
    // above the window's foot, since visibleExtent has cut the panel down to that.
    if (control.kind != ControlKind::Picture) {  // the panels run past the window's foot
      EXPECT_LE(control.top + control.height, inside.height);
    }
  }
}

// A design row that a window's code binds, missing or misspelt, fails when
// the window loads: with the run-time error report of error 9, and no window.
TEST(SaverWindows, ADesignWithoutANameTheirCodeBindsFailsAtLoad) {
  struct Case {
    FormSpec design;
    const char* missing;
  };
  const Case cases[] = {{SetupWindowDesign(), "Command4"}, {ScreenSaverDesign(), "HideBigAd"}};
  // Taken by value, because the row is erased from this case's own copy of the design.
  for (Case c : cases) {
    SCOPED_TRACE(c.missing);
    std::erase_if(c.design.controls, [&](const ControlSpec& row) { return row.name == c.missing; });
    SimulatedPlatform sim;
    SaverState state;
    SetupWindow setup(sim, state);
    ScreenSaverWindow saver(sim, state);
    // The cast gives both arms of the conditional a common type; two unrelated window classes
    // would not compile there. The design's name decides which window's code gets the load.
    FormEvents& events = c.design.name == "setupWindow" ? static_cast<FormEvents&>(setup) : saver;
    // Loaded inside Run, so that the error raised while the names are bound is turned into the
    // report checked below.
    sim.Run([&] { sim.LoadForm(c.design, events); });
    ASSERT_EQ(sim.MessageBoxes().size(), 1u);
    EXPECT_NE(sim.MessageBoxes()[0].text.find("9"), std::string::npos) << sim.MessageBoxes()[0].text;
    EXPECT_TRUE(sim.Ended());
  }
}

}  // namespace
}  // namespace porthaven
