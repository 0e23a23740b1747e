/*
 * Runs the saver's Main on a simulated platform and checks which mode a command line leads to,
 * what the message boxes say and what a start leaves behind. Whatever a test needs, such as files,
 * a clock, another saver's window or a held lock, goes into the platform before Start, because
 * Main runs inside that call. Afterwards the test reads the platform's records, the loaded forms
 * and the saver state. Tests that loop over inputs build a new SaverStart for each one, so that no
 * window, file or setting carries over.
 */
#include <gtest/gtest.h>

#include "core/identity.h"
#include "saver/launch.h"
#include "saver/launch_messages.h"
#include "saver/saver_state.h"
#include "platform/simulated/simulated_platform.h"
#include "platform/simulated/sim_form.h"

namespace porthaven {
namespace {

// One start of the saver: its platform, its state and its windows.
struct SaverStart {
  // Members are destroyed in reverse order: the windows go first, then the state with the session
  // lock it holds, and the platform under them last. Keep the platform first when adding a member.
  SimulatedPlatform sim;
  SaverState state;
  SaverWindows windows;
  void Start(const std::string& commandLine) {
    // This must come before Run: Main is handed no command line and can only get it from the
    // platform.
    sim.SetCommandLine(commandLine);
    sim.Run([&] { Main(sim, state, windows); });
  }
  // The loaded windows, or nullptr.
  SimForm* SaverForm() { return sim.FindForm("screenSaverWindow"); }
  SimForm* SetupForm() { return sim.FindForm("setupWindow"); }
};

// Lets test bodies use sim, state and Start as plain names. GoogleTest builds a new fixture for
// each test, so every TEST_F begins with an unused platform. The table tests use TEST under the
// suite name Main, because one suite cannot mix TEST and TEST_F.
class MainTest : public testing::Test, protected SaverStart {};

enum class Outcome { Settings, Saver, SilentEnd, Password, InvalidCommand };

struct DispatchCase {
  const char* commandLine;
  const char* switchFile;  // nullptr: no switch file
  Outcome outcome;
};

// Sorts a start into one outcome, and the order of the questions matters: an ended program first,
// then the forms, and the message box only when there is neither. A start that shows its message
// and returns from Main does not count as Ended, so the message rows get as far as the box.
Outcome Observe(SaverStart& start) {
  SimulatedPlatform& sim = start.sim;
  if (sim.Ended()) return Outcome::SilentEnd;
  if (start.SetupForm()) return Outcome::Settings;
  if (start.SaverForm()) return Outcome::Saver;
  EXPECT_EQ(sim.MessageBoxes().size(), 1u);
  // EXPECT_EQ records a failure but carries on, so this return keeps the index below off an empty
  // list. The case has already failed by then, whatever outcome it expected.
  if (sim.MessageBoxes().empty()) return Outcome::SilentEnd;
  // A single box with any other title counts as InvalidCommand; the exact titles and texts are
  // checked by the message tests below.
  return sim.MessageBoxes()[0].title == PasswordMessageTitle() ? Outcome::Password
                                                               : Outcome::InvalidCommand;
}

TEST(Main, PicksTheModeFromTheCommandLineAndTheSwitchFile) {
  // Words are found anywhere in the command line, as "x /p" shows, and settings is tried before
  // the silent end, as "/c /p" shows. Upper case works for /S and /C but not for /P and /A. In a
  // switch file the first field is the saver's word and the second the settings word, parted by a
  // comma or a line end.
  const DispatchCase cases[] = {
      {"", nullptr, Outcome::InvalidCommand},
      {"/s", nullptr, Outcome::Saver},
      {"/S", nullptr, Outcome::Saver},
      {"/s 1234", nullptr, Outcome::Saver},
      {"/c", nullptr, Outcome::Settings},
      {"/C", nullptr, Outcome::Settings},
      {"/c:1234", nullptr, Outcome::Settings},
      {"/c /p", nullptr, Outcome::Settings},
      {"/p 1234", nullptr, Outcome::SilentEnd},
      {"x /p", nullptr, Outcome::SilentEnd},
      {"/P 1234", nullptr, Outcome::InvalidCommand},
      {"/a 1234", nullptr, Outcome::Password},
      {"x /a", nullptr, Outcome::Password},
      {"/A", nullptr, Outcome::InvalidCommand},
      {"/x", nullptr, Outcome::InvalidCommand},
      {"s", nullptr, Outcome::InvalidCommand},
      // The switch file replaces the words.
      {"/x", "/x\r\n/y\r\n", Outcome::Saver},
      {"/y", "/x\r\n/y\r\n", Outcome::Settings},
      {"/s", "/x\r\n/y\r\n", Outcome::InvalidCommand},
      {"/c", "/x,/y\r\n", Outcome::InvalidCommand},
      {"/c", "/x", Outcome::Settings},  // a single field leaves "/c"
      {"/s", "/S,/c\r\n", Outcome::InvalidCommand},  // an upper-case word never matches
      {"/S", "/S,/c\r\n", Outcome::InvalidCommand},
      {"", ",/c\r\n", Outcome::Saver},  // an empty word matches an empty command line
      {"/c", ",/c\r\n", Outcome::Settings},
      {"/s", "/s,/s\r\n", Outcome::Settings},  // equal words: settings is tested first
      {"/s", "/sx,/c\r\n", Outcome::InvalidCommand},
      {"/", "/,/c\r\n", Outcome::Saver},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "command line '" << c.commandLine << "', switch file "
                                    << (c.switchFile ? c.switchFile : "(none)"));
    SaverStart start;
    SimulatedPlatform& sim = start.sim;
    // No file is not the same as a file with an empty first field: an empty command line is
    // invalid without a file, but starts the saver with ",/c".
    if (c.switchFile) sim.WriteFile("C:\\PORTHAVEN\\porthaven_ssargs.ini", c.switchFile);
    start.Start(c.commandLine);
    EXPECT_EQ(Observe(start), c.outcome);
    // A saver runs below normal priority; the settings dialog does not.
    EXPECT_EQ(sim.PriorityLowered(), c.outcome == Outcome::Saver);
  }
}

TEST_F(MainTest, InvalidCommandMessageHasItsNineteenLines) {
  // With an empty command line the quoted part of the message comes out as "()".
  Start("");
  ASSERT_EQ(sim.MessageBoxes().size(), 1u);
  const MessageBoxRecord& box = sim.MessageBoxes()[0];
  EXPECT_EQ(box.style, 48);
  EXPECT_EQ(box.title, "Porthaven Screensaver error!");
  const std::string expected =
      "This is a screensaver. It is not intended to be run as a stand-alone program. \r\n"
      "\r\n"
      "The command line specified () was invalid. \r\n"
      "\r\n"
      "If you are receiving this message instead of the screensaver running as \r\n"
      "intended, you may need to edit the screensaver INI file porthaven_ssargs.ini.\r\n"
      "Please read documentation for more information.\r\n"
      "\r\n"
      "If you require more help, please contact Ashmoore Entertainment UK technical support: \r\n"
      "\r\n"
      "E-mail: " + SupportEmail + "\r\n"
      "Web: " + SiteBase + "/football/\r\n"
      "\r\n"
      "Please make a note of the following information:\r\n"
      "\r\n"
      "App version: 1\r\n"
      "Devname: porthaven\r\n"
      "\r\n"
      "Thank you, and sorry for any inconvenience.";
  EXPECT_EQ(box.text, expected);
  EXPECT_FALSE(sim.Running());  // nothing loaded: the program ends with Main
}

TEST_F(MainTest, InvalidCommandMessageQuotesTheCommandLineUnchanged) {
  // The capitals, the two blanks in a row and the quotes would show any lowering or trimming.
  // Since /S and /C match in either case, the message has to quote the line as given, not a form
  // changed for matching.
  Start("/Q  Mixed Case \"x\"");
  ASSERT_EQ(sim.MessageBoxes().size(), 1u);
  EXPECT_NE(sim.MessageBoxes()[0].text.find(
                "\r\nThe command line specified (/Q  Mixed Case \"x\") was invalid. \r\n"),
            std::string::npos);
}

TEST_F(MainTest, PasswordMessageHasItsSixLines) {
  Start("/a 1234");
  ASSERT_EQ(sim.MessageBoxes().size(), 1u);
  const MessageBoxRecord& box = sim.MessageBoxes()[0];
  EXPECT_EQ(box.style, 64);
  // Observe compares with PasswordMessageTitle(), so it would follow a change of wording; this
  // literal would not.
  EXPECT_EQ(box.title, "Porthaven Screensaver: password protection not supported.");
  EXPECT_EQ(box.text,
            "Unfortunately, the Porthaven Screensaver does not support password protection. \r\n"
            "\r\n"
            "Please visit our site regularly for information on when this feature will be added:\r\n" +
                SiteHome +
                "\r\n"
                "\r\n"
                "Sorry for any inconvenience caused.");
}

TEST_F(MainTest, SaverModeRunsItsStartSequence) {
  sim.WriteFile("C:\\PORTHAVEN\\porthaven_config.ini", "10\r\n");
  // Any value but 1 will do: it proves that Main sets the cursor rather than finding it right.
  state.FixtureCursor = 9;
  Start("/s");
  // The setting counts seconds and the timer milliseconds, so "10" becomes the interval 10000
  // below.
  EXPECT_EQ(state.DelayText, "10");
  // One hide takes the count from 0 to -1; starts that open no saver window leave it at 0.
  EXPECT_EQ(sim.CursorDisplayCount(), -1);
  EXPECT_EQ(state.FixtureCursor, 1);
  SimForm* window = SaverForm();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->Shown());
  // The message timer waits for the splash's end; the label centres its text.
  EXPECT_EQ(window->Timer("Timer1").Interval(), 10000);
  EXPECT_FALSE(window->Timer("Timer1").Enabled());
  EXPECT_EQ(window->Label("jokeLabel").TextAlignment(), Alignment::Centre);
  EXPECT_TRUE(sim.MessageBoxes().empty());
  // With no team database the pools explain that it is missing.
  EXPECT_EQ(state.TeamDatabase.fixturePool.Count(), 1);
  EXPECT_EQ(state.TeamDatabase.triviaPool.Item(1),
            "The Porthaven team information database could not be found.");
}

TEST_F(MainTest, SaverModeLoadsTheTeamDatabaseFromTheProgramDirectory) {
  // The fixture is dated 19/12/2026, one day after this clock, so it stays a coming fixture
  // whenever the test is run.
  sim.SetClock(Date{2026, 12, 18}, TimeOfDay{12 * 3600});
  sim.WriteFile("C:\\PORTHAVEN\\porthaven.sdf",
                "porthaven\r\nx\r\ny\r\n12\r\nz\r\n1\r\nSpecial fixtures\r\nEnd special fixtures\r\n"
                "Fixtures\r\n19/12/2026\r\nCoastal League\r\nPorthaven vs Kelverton\r\n15:00\r\nHome\r\n"
                "End Fixtures\r\nTrivia\r\nEnd Trivia\r\nAds\r\nAd\r\nEnd Ads\r\n");
  Start("/s");
  EXPECT_EQ(state.TeamDatabase.fixturePool.Count(), 1);
  // The end line is stored as the last item, so "Ad" and "End Ads" make 2. The fixture count of 1
  // alone would prove little, as a missing database gives 1 as well.
  EXPECT_EQ(state.TeamDatabase.adPool.Count(), 2);
  ASSERT_NE(SaverForm(), nullptr);
  EXPECT_TRUE(SaverForm()->Shown());
}

TEST_F(MainTest, SecondSaverEndsAfterReadingOnlyTheSwitchFile) {
  // Stands for a saver already on the screen, which a new start recognises by this window title.
  sim.AddTopLevelWindow("Screensaver Main Form");
  // A settings file that cannot be read would make the delay "7"; it stays
  // untouched because it is never opened.
  sim.WriteFile("C:\\PORTHAVEN\\porthaven_config.ini", "12\r\n");
  state.DelayText = "unchanged";
  Start("/s");
  EXPECT_EQ(SaverForm(), nullptr);
  EXPECT_EQ(state.DelayText, "unchanged");
  EXPECT_EQ(sim.CursorDisplayCount(), 0);
  EXPECT_TRUE(sim.MessageBoxes().empty());
  EXPECT_EQ(state.TeamDatabase.fixturePool.Count(), 0);  // the database is not read either
}

TEST_F(MainTest, ASaverHoldsTheLockForItsWholeRun) {
  Start("/s");
  ASSERT_NE(SaverForm(), nullptr);
  EXPECT_TRUE(sim.SessionLockHeld(kSaverLockName));
  // Lets simulated time pass after Main has returned, to show that the lock does not end with
  // Main.
  sim.AdvanceBy(70000);
  EXPECT_TRUE(sim.SessionLockHeld(kSaverLockName));
  // The state owns the lock, and dropping it is what releases it. Code that clears SaverLock early
  // would let a second saver in.
  state.SaverLock.reset();
  EXPECT_FALSE(sim.SessionLockHeld(kSaverLockName));
}

// A first saver that holds the lock but is still loading its files has no
// window yet, so only the lock keeps a second start out.
TEST_F(MainTest, ASaverHeldElsewhereEndsTheStartAtOnce) {
  // No window is added here, so the early end can only come from the lock.
  sim.HoldSessionLockElsewhere(kSaverLockName);
  state.DelayText = "unchanged";
  Start("/s");
  EXPECT_EQ(SaverForm(), nullptr);
  EXPECT_EQ(state.TeamDatabase.fixturePool.Count(), 0);
  EXPECT_EQ(sim.CursorDisplayCount(), 0);
  EXPECT_EQ(state.DelayText, "unchanged");
  EXPECT_TRUE(sim.MessageBoxes().empty());
}

TEST_F(MainTest, ASaverFoundByItsWindowLeavesTheLockFree) {
  sim.AddTopLevelWindow("Screensaver Main Form");
  Start("/s");
  EXPECT_EQ(SaverForm(), nullptr);
  // A start that gives way must not keep the lock, whether it never took it or gave it back.
  EXPECT_FALSE(sim.SessionLockHeld(kSaverLockName));
}

TEST(Main, ARunningSaverLeavesTheOtherModesAlone) {
  const struct {
    const char* commandLine;
    Outcome outcome;
  } cases[] = {{"/c", Outcome::Settings}, {"/a", Outcome::Password}, {"", Outcome::InvalidCommand}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.commandLine);
    SaverStart start;
    // Only saver mode gives way to a held lock; settings and both messages must appear all the
    // same.
    start.sim.HoldSessionLockElsewhere(kSaverLockName);
    start.Start(c.commandLine);
    EXPECT_EQ(Observe(start), c.outcome);
  }
}

TEST_F(MainTest, SettingsModeLoadsTheDelayAndShowsTheDialog) {
  sim.AddTopLevelWindow("Screensaver Main Form");  // only saver mode looks for it
  // The quotes belong to the file's field syntax and are stripped, so the delay is read as 12.
  sim.WriteFile("C:\\PORTHAVEN\\porthaven_config.ini", "\"12\"\r\n");
  Start("/c:4321");
  EXPECT_EQ(state.DelayText, "12");
  ASSERT_NE(SetupForm(), nullptr);
  EXPECT_TRUE(SetupForm()->Shown());
  EXPECT_EQ(SaverForm(), nullptr);
  EXPECT_EQ(sim.CursorDisplayCount(), 0);
}

TEST(Main, AnIntervalTheTimerRefusesFallsBackToSevenSeconds) {
  // In milliseconds these are 0, -5000 and 0.4, none of them a usable whole interval, and "junk"
  // is no number at all.
  for (const char* delay : {"0", "-5", "0.0004", "junk"}) {
    SCOPED_TRACE(delay);
    SaverStart start;
    SimulatedPlatform& sim = start.sim;
    sim.WriteFile("C:\\PORTHAVEN\\porthaven_config.ini", std::string(delay) + "\r\n");
    start.Start("/s");
    ASSERT_NE(start.SaverForm(), nullptr);
    EXPECT_EQ(start.SaverForm()->Timer("Timer1").Interval(), 7000);
    EXPECT_TRUE(start.SaverForm()->Shown());
    EXPECT_TRUE(sim.MessageBoxes().empty());  // no error report
  }
}

}  // namespace
}  // namespace porthaven
