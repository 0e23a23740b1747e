/*
 * Checks the simulated platform by itself: timers and clock, the end of a program, font measuring,
 * file errors and permissions, session locks and short names. Each test builds its own
 * SimulatedPlatform, so no files, locks or elapsed time carry over between tests. The window tests
 * load the design from TimedWindow with a LoggingEvents as its handler, then drive it from outside
 * with clicks and clock steps, while the handlers act back on the platform and leave a log to
 * compare. Time is virtual: it moves when a test advances or pauses the clock or waits for a lock,
 * so due times can be stated to the millisecond.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/platform_error.h"
#include "tests/common/raised_error.h"
#include "platform/simulated/sim_form.h"
#include "platform/simulated/simulated_platform.h"

namespace porthaven {
namespace {

// A window whose handlers log what they see, and can be told to fail.
class LoggingEvents : public FormEvents {
 public:
  std::vector<std::string> log;
  // Must be set before the first tick or a click on Quit, as both handlers use it unchecked.
  SimulatedPlatform* sim = nullptr;
  int failOnTick = 0;  // raise this error number on the next tick
  // Filled in by Load, which therefore has to run before a handler that reaches for a timer.
  Form* form = nullptr;

  void Load(Form& loaded) override {
    form = &loaded;
    log.push_back("load");
  }
  void TimerTick(std::string_view timer) override {
    log.push_back(std::string(timer) + "@" + std::to_string(sim->ElapsedMilliseconds()));
    // Raised after the log entry is made, so a failing tick still shows in the log.
    if (failOnTick) RaiseError(failOnTick, "tick");
    // Switches itself off from inside its own tick, which is why it appears at 3600 and not again
    // at 7200.
    if (timer == "Once") form->Timer("Once").SetEnabled(false);
  }
  void Click(std::string_view control) override {
    log.push_back("click " + std::string(control));
    if (control == "Restart") form->Timer("Slow").SetEnabled(true);
    if (control == "Stop") form->Timer("Slow").SetEnabled(false);
    if (control == "Quit") sim->End();
  }
};

// The window shared by the timer, program and label tests. Slow starts disabled so that a click
// can start it at a chosen moment. The label stays last in the list, because the font size test
// reaches it through controls.back().
FormSpec TimedWindow() {
  FormSpec design;
  design.name = "timedWindow";
  design.caption = "Timed";
  design.controls = {
      {.kind = ControlKind::Timer, .name = "Fast", .interval = 1500},
      {.kind = ControlKind::Timer, .name = "Once", .interval = 3600},
      {.kind = ControlKind::Timer, .name = "Slow", .interval = 5000, .enabled = false},
      {.kind = ControlKind::Button, .name = "Restart"},
      {.kind = ControlKind::Button, .name = "Stop"},
      {.kind = ControlKind::Button, .name = "Quit"},
      {.kind = ControlKind::Label, .name = "Text", .caption = "hello", .autoSize = true},
  };
  return design;
}

TEST(SimulatedTimers, FireInDueOrderOnTheVirtualClock) {
  SimulatedPlatform sim;
  LoggingEvents events;
  events.sim = &sim;
  const FormSpec design = TimedWindow();
  // Loading runs the Load handler, so "load" comes first in the log, before any time has passed.
  sim.Run([&] { sim.LoadForm(design, events).Show(); });
  sim.AdvanceBy(2000);
  // The clock stands at 2000 here, so Slow is due at 2000 + 5000 = 7000.
  sim.Click("timedWindow", "Restart");  // a stopped timer starts a fresh interval
  // Runs from 2000 to 8000 in one step. Ticks of different timers still come in order of their due
  // times, and each handler sees the clock at its own due time, not at the end of the step.
  sim.AdvanceBy(6000);
  sim.Click("timedWindow", "Stop");
  // Ends exactly on Fast's sixth due time, 6 * 1500 = 9000: a timer due at the last millisecond of
  // a step fires within it.
  sim.AdvanceBy(1000);
  EXPECT_EQ(events.log,
            (std::vector<std::string>{"load", "Fast@1500", "click Restart", "Fast@3000",
                                      "Once@3600", "Fast@4500", "Fast@6000", "Slow@7000",
                                      "Fast@7500", "click Stop", "Fast@9000"}));
  EXPECT_EQ(sim.ElapsedMilliseconds(), 9000);
}

TEST(SimulatedTimers, TheClockCarriesTheDateAcrossMidnight) {
  SimulatedPlatform sim;
  // One second before midnight. The 1500 ms below use up that second and leave half a second in
  // the new day, which also rolls over the month and the year.
  sim.SetClock(Date{2026, 12, 31}, TimeOfDay{23 * 3600 + 59 * 60 + 59});
  EXPECT_EQ(sim.Today(), (Date{2026, 12, 31}));
  sim.AdvanceBy(1500);
  EXPECT_EQ(sim.Today(), (Date{2027, 1, 1}));
  // TimeNow counts whole seconds and drops the half that SecondsSinceMidnight keeps.
  EXPECT_EQ(sim.TimeNow().secondsSinceMidnight, 0);
  EXPECT_DOUBLE_EQ(sim.SecondsSinceMidnight(), 0.5);
}

TEST(SimulatedProgram, AnUnhandledErrorShowsTheReportAndEndsTheProgram) {
  SimulatedPlatform sim;
  LoggingEvents events;
  events.sim = &sim;
  const FormSpec design = TimedWindow();
  sim.Run([&] { sim.LoadForm(design, events).Show(); });
  // Set once the window is up, so the first tick of Fast at 1500 is the one that fails.
  events.failOnTick = kTypeMismatch;
  // Without the error this step would also reach Fast at 3000 and 4500 and Once at 3600; their
  // absence from the log shows that the rest of the step is dropped. The error does not come out
  // of AdvanceBy but ends in the message box.
  sim.AdvanceBy(5000);
  EXPECT_TRUE(sim.Ended());
  EXPECT_FALSE(sim.Running());
  ASSERT_EQ(sim.MessageBoxes().size(), 1u);
  EXPECT_EQ(sim.MessageBoxes()[0].text, "Run-time error '13':\r\n\r\nType mismatch");
  EXPECT_EQ(sim.MessageBoxes()[0].style, 16);
  // Nothing runs after the end.
  EXPECT_EQ(events.log, (std::vector<std::string>{"load", "Fast@1500"}));
}

TEST(SimulatedProgram, EndStopsAtOnceAndTheWindowSearchSeesLoadedWindows) {
  SimulatedPlatform sim;
  LoggingEvents events;
  events.sim = &sim;
  const FormSpec design = TimedWindow();
  // Loaded but not shown: the window can already be found by its caption, and it keeps the program
  // running.
  sim.Run([&] { sim.LoadForm(design, events); });
  EXPECT_NE(sim.FindTopLevelWindow("Timed"), 0u);
  // The caption is matched with regard to case.
  EXPECT_EQ(sim.FindTopLevelWindow("timed"), 0u);
  EXPECT_TRUE(sim.Running());
  // The handler calls End from within the click. Unlike an unhandled error, this leaves no message
  // box.
  sim.Click("timedWindow", "Quit");
  EXPECT_TRUE(sim.Ended());
  EXPECT_EQ(sim.FindTopLevelWindow("Timed"), 0u);
  EXPECT_TRUE(sim.MessageBoxes().empty());
}

TEST(SimulatedWindows, AutoSizedLabelsMeasureTheirTextInWholePixels) {
  SimulatedPlatform sim;
  LoggingEvents events;
  events.sim = &sim;
  const FormSpec design = TimedWindow();
  sim.Run([&] { sim.LoadForm(design, events); });
  Control& label = sim.FindForm("timedWindow")->Item("Text");
  // At 96 dpi a point is 96/72 pixels, so 26 points are 34.67 pixels, rounded to 35, and 35 *
  // 72/96 gives 26.25 points.
  label.SetFont({.name = "Arial", .size = 26});
  EXPECT_FLOAT_EQ(label.Font().size, 26.25f);  // 35 pixels
  const Twips wide = label.Width();
  label.SetText("hello\r\nhi");
  // The widest line sets the width, and that is still "hello"; the line end itself adds nothing.
  EXPECT_FLOAT_EQ(label.Width(), wide);
  // Two lines, each 1.2 times the font size, with 20 twips to the point: 1260 twips.
  EXPECT_FLOAT_EQ(label.Height(), 2 * 26.25f * 20 * 1.2f);
  // 25.25 points are 33.67 pixels, so 34, one pixel less than before; a reduction too small to
  // change the pixel count would leave the width as it was.
  label.SetFont({.name = "Arial", .size = label.Font().size - 1});
  EXPECT_LT(label.Width(), wide);
}

TEST(SimulatedWindows, FontSizesFallOnWholePixelsAtTheScreensResolution) {
  struct Case {
    int dpi;
    // Both in points: what is asked for, and what remains after rounding to whole pixels and
    // converting back.
    float requested, inEffect;
  };
  // The pixel count is points * dpi / 72, rounded, with one as the least. For 13 points at 120 dpi
  // that is 21.67, so 22, and 22 * 72 / 120 = 13.2 points.
  const Case cases[] = {
      {96, 13, 12.75f},   // 17 pixels
      {96, 0.25f, 0.75f},  // never below one pixel
      {120, 13, 13.2f},   // 22 pixels
      {120, 1, 1.2f},     // 2 pixels
      {144, 13.25f, 13.5f},  // 26.5 pixels round up to 27
      {192, 1, 1.125f},   // 3 pixels
  };
  SimulatedPlatform sim;
  LoggingEvents events;
  events.sim = &sim;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dpi << " dpi, " << c.requested << " points");
    // Comes before the load, since the font in the design is rounded as the window is loaded.
    sim.SetDpi(c.dpi);
    FormSpec design = TimedWindow();
    design.controls.back().font = {.name = "Arial", .size = c.requested};
    sim.Run([&] { sim.LoadForm(design, events); });
    SimForm& window = *sim.FindForm("timedWindow");
    Control& label = window.Item("Text");
    EXPECT_FLOAT_EQ(label.Font().size, c.inEffect) << "as loaded";
    // A different size in between, so that the next call has to bring about the size in effect and
    // can't pass on what the load left behind.
    label.SetFont({.name = "Arial", .size = 20});
    label.SetFont({.name = "Arial", .size = c.requested});
    EXPECT_FLOAT_EQ(label.Font().size, c.inEffect) << "as set";
    // Five characters, each half the font size wide, which is 10 twips per point: at 12.75 points
    // the label is 637.5 twips wide.
    EXPECT_FLOAT_EQ(label.Width(), 5 * c.inEffect * 10) << "measured in the size in effect";
    // The platform is reused for the next case, which loads a window of the same name and looks it
    // up by that name.
    window.Unload();
  }
}

TEST(SimulatedFiles, RaiseTheErrorsOfAWindowsFileSystem) {
  SimulatedPlatform sim;
  sim.WriteFile("C:\\PORTHAVEN\\here.txt", "x");
  struct Case {
    const char* path;
    int error;
  };
  // A missing file and a missing directory give different errors. Quotes or a second colon make
  // the name itself bad, and a directory opened as a file is refused as an access error.
  const Case cases[] = {
      {"C:\\PORTHAVEN\\missing.txt", kFileNotFound},
      {"C:\\NOWHERE\\file.txt", kPathNotFound},
      {"\"C:\\PORTHAVEN\\here.txt\"", kBadFileNameOrNumber},
      {"C:\\PORTHAVEN\\a:b", kBadFileNameOrNumber},
      {"", kBadFileNameOrNumber},
      {"C:\\PORTHAVEN", kPathFileAccessError},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    try {
      sim.OpenFileForReading(c.path);
      // Reached when the call returns normally; without it a missing error would pass unnoticed.
      ADD_FAILURE() << "no error";
    } catch (const PlatformError& error) {
      EXPECT_EQ(error.number(), c.error);
    }
  }
  // Relative paths start in the program's directory.
  EXPECT_EQ(sim.OpenForInput("here.txt").ReadLine(), "x");
}

TEST(SimulatedFiles, AClosedDirectoryTakesNoNewFilesButAnAllowedOneIsWritable) {
  SimulatedPlatform sim;
  sim.WriteFile("C:\\WINDOWS\\granted.ini", "old");
  sim.WriteFile("C:\\WINDOWS\\other.ini", "old");
  sim.WriteFile("C:\\PORTHAVEN\\outside.ini", "x");
  // The files are put in place first; from here on the directory refuses changes unless a file in
  // it has been allowed.
  sim.CloseDirectory("C:\\WINDOWS");
  sim.AllowWriting("C:\\WINDOWS\\granted.ini");
  // The permission is for a name with no file behind it, and the "create an allowed name" case
  // shows that it does not let the file be created.
  sim.AllowWriting("C:\\WINDOWS\\not yet there.ini");
  struct Case {
    const char* what;
    // A plain function pointer is enough, as the lambdas capture nothing and get the platform as
    // an argument.
    void (*act)(SimulatedPlatform&);
  };
  const Case refused[] = {
      {"create", [](SimulatedPlatform& s) { s.OpenFileForWriting("C:\\WINDOWS\\new.ini"); }},
      {"create an allowed name",
       [](SimulatedPlatform& s) { s.OpenFileForWriting("C:\\WINDOWS\\not yet there.ini"); }},
      {"write", [](SimulatedPlatform& s) { s.OpenFileForWriting("C:\\WINDOWS\\other.ini"); }},
      {"delete", [](SimulatedPlatform& s) { s.RemoveFile("C:\\WINDOWS\\other.ini"); }},
      {"move in",
       [](SimulatedPlatform& s) {
         // The target may be written to, yet replacing it by a move changes the directory and is
         // refused.
         s.MoveFileReplacing("C:\\PORTHAVEN\\outside.ini", "C:\\WINDOWS\\granted.ini");
       }},
      {"move out",
       [](SimulatedPlatform& s) {
         // Likewise for moving the allowed file away, although its new directory is open.
         s.MoveFileReplacing("C:\\WINDOWS\\granted.ini", "C:\\PORTHAVEN\\moved.ini");
       }},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.what);
    try {
      c.act(sim);
      ADD_FAILURE() << "no error";
    } catch (const PlatformError& error) {
      EXPECT_EQ(error.number(), kPathFileAccessError);
    }
  }
  // The refused calls left no trace: no new name is listed, and neither file was removed.
  EXPECT_EQ(sim.FilesIn("C:\\WINDOWS"), (std::vector<std::string>{"granted.ini", "other.ini"}));
  EXPECT_EQ(sim.ReadFile("C:\\WINDOWS\\other.ini"), "old");

  // Opening for output replaces the old text, so just the new line and its CR LF remain.
  TextOutput granted = sim.OpenForOutput("C:\\WINDOWS\\granted.ini");
  granted.WriteLine("new");
  granted.Close();
  EXPECT_EQ(sim.ReadFile("C:\\WINDOWS\\granted.ini"), "new\r\n");
  // Other directories are as before.
  sim.OpenForOutput("C:\\PORTHAVEN\\new.ini").Close();
  EXPECT_TRUE(sim.FileExists("C:\\PORTHAVEN\\new.ini"));
}

TEST(SimulatedFiles, WindowsDirectoryFollowsTheBufferRules) {
  SimulatedPlatform sim;
  char buffer[256];
  // On success the result is the length without the terminating null: ten characters.
  EXPECT_EQ(sim.ReadWindowsDirectory(buffer, sizeof buffer), 10u);
  EXPECT_STREQ(buffer, "C:\\WINDOWS");
  // Ten characters and the terminating null make 11, so a caller can tell failure by a result
  // larger than its buffer.
  EXPECT_EQ(sim.ReadWindowsDirectory(buffer, 5), 11u);  // too small: the size it needs
  sim.SetWindowsDirectoryText("");
  EXPECT_EQ(sim.ReadWindowsDirectory(buffer, sizeof buffer), 0u);
}

TEST(SimulatedSessionLocks, OneHolderAtATimeUntilItLetsGo) {
  SimulatedPlatform sim;
  // The returned object is the lock: it is held as long as the object lives.
  auto first = sim.TakeSessionLock("a", 0);
  ASSERT_NE(first, nullptr);
  // Nothing lets the lock go during the wait, so even five seconds end in null.
  EXPECT_EQ(sim.TakeSessionLock("a", 5000), nullptr);
  // The lock taken here is a temporary and is released again at the end of the statement.
  EXPECT_NE(sim.TakeSessionLock("b", 0), nullptr);  // names are apart
  first.reset();
  EXPECT_FALSE(sim.SessionLockHeld("a"));
  EXPECT_NE(sim.TakeSessionLock("a", 0), nullptr);

  sim.HoldSessionLockElsewhere("c");
  EXPECT_EQ(sim.TakeSessionLock("c", 0), nullptr);
}

// Another program that lets its lock go after a while: a wait that is too
// short passes in vain, a long enough one takes the lock once that program
// has done what it does as it finishes.
TEST(SimulatedSessionLocks, AWaitEndsWhenTheOtherProgramLetsGo) {
  SimulatedPlatform sim;
  bool finished = false;
  sim.HoldSessionLockElsewhereFor("a", 300, [&] { finished = true; });
  // The wait moves the virtual clock by its full 100 ms, leaving 200 until the other program lets
  // go.
  EXPECT_EQ(sim.TakeSessionLock("a", 100), nullptr);
  EXPECT_EQ(sim.ElapsedMilliseconds(), 100);
  EXPECT_FALSE(finished);
  // The wait ends as soon as the lock is free, at 300 and not at 100 + 1000, and the callback has
  // run by then.
  auto taken = sim.TakeSessionLock("a", 1000);
  ASSERT_NE(taken, nullptr);
  EXPECT_TRUE(finished);
  EXPECT_EQ(sim.ElapsedMilliseconds(), 300);
  EXPECT_EQ(sim.TakeSessionLock("a", 0), nullptr);  // held by this run now
}

// A file another program is writing can be read, not written, moved or removed.
TEST(SimulatedFiles, AFileOpenElsewhereForWritingIsOnlyRead) {
  SimulatedPlatform sim;
  const std::string path = "C:\\PORTHAVEN\\a.txt";
  const std::string other = "C:\\PORTHAVEN\\b.txt";
  sim.WriteFile(path, "theirs");
  sim.WriteFile(other, "ours");
  sim.OpenElsewhereForWriting(path);
  EXPECT_EQ(sim.OpenForInput(path).ReadLine(), "theirs");
  EXPECT_EQ(RaisedError([&] { sim.OpenFileForWriting(path); }), kPermissionDenied);
  EXPECT_EQ(RaisedError([&] { sim.OpenFileForRewriting(path); }), kPermissionDenied);
  // A move is refused whether the open file is the one replaced or, as in the next check, the one
  // moved.
  EXPECT_EQ(RaisedError([&] { sim.MoveFileReplacing(other, path); }), kPermissionDenied);
  EXPECT_EQ(RaisedError([&] { sim.MoveFileReplacing(path, other); }), kPermissionDenied);
  EXPECT_EQ(RaisedError([&] { sim.RemoveFile(path); }), kPermissionDenied);
  // The refused calls must not have emptied or replaced either file.
  EXPECT_EQ(sim.ReadFile(path), "theirs");
  EXPECT_EQ(sim.ReadFile(other), "ours");
  sim.LetGoElsewhere(path);
  sim.MoveFileReplacing(other, path);
  EXPECT_EQ(sim.ReadFile(path), "ours");
}

// A file another program reads, sharing all but its deletion, can be read
// and written but not moved or removed, until that program lets it go; a
// pause moves the clock on to that moment.
TEST(SimulatedFiles, AFileReadElsewhereIsNotMovedUntilItIsLetGo) {
  SimulatedPlatform sim;
  const std::string path = "C:\\PORTHAVEN\\a.txt";
  const std::string other = "C:\\PORTHAVEN\\b.txt";
  sim.WriteFile(path, "theirs");
  sim.WriteFile(other, "ours");
  sim.ReadElsewhereFor(path, 300);
  EXPECT_EQ(sim.OpenForInput(path).ReadLine(), "theirs");
  EXPECT_EQ(RaisedError([&] { sim.MoveFileReplacing(other, path); }), kPermissionDenied);
  EXPECT_EQ(RaisedError([&] { sim.MoveFileReplacing(path, other); }), kPermissionDenied);
  EXPECT_EQ(RaisedError([&] { sim.RemoveFile(path); }), kPermissionDenied);
  EXPECT_EQ(sim.ReadFile(other), "ours");
  {
    // Writing is allowed while the other program reads. The text differs from "ours", so the last
    // check can tell that the move really replaced it.
    TextOutput written = sim.OpenForOutput(path);
    written.WriteLine("changed");
    written.Close();
  }
  // One millisecond short of the 300, so the file is still held; the next pause lands exactly on
  // the moment it is let go.
  sim.Pause(299);
  EXPECT_EQ(RaisedError([&] { sim.MoveFileReplacing(other, path); }), kPermissionDenied);
  sim.Pause(1);
  EXPECT_EQ(sim.ElapsedMilliseconds(), 300);
  sim.MoveFileReplacing(other, path);
  EXPECT_EQ(sim.ReadFile(path), "ours");
}

// The same foldings as the Windows platform's full paths.
TEST(SimulatedFiles, FullPathsFoldAsTheSystemDoes) {
  SimulatedPlatform sim;
  // Trailing dots and spaces are dropped, "." and ".." are resolved, and a bare name is placed in
  // the program's directory.
  const std::pair<const char*, const char*> cases[] = {
      {"C:\\WINDOWS\\porthaven.sdf", "C:\\WINDOWS\\porthaven.sdf"},
      {"C:\\WINDOWS\\porthaven.sdf.", "C:\\WINDOWS\\porthaven.sdf"},
      {"C:\\WINDOWS\\porthaven.sdf  ", "C:\\WINDOWS\\porthaven.sdf"},
      {"C:\\WINDOWS\\..\\porthaven.sdf", "C:\\porthaven.sdf"},
      {"C:\\WINDOWS\\.\\a\\..\\porthaven.sdf", "C:\\WINDOWS\\porthaven.sdf"},
      {"porthaven.sdf", "C:\\PORTHAVEN\\porthaven.sdf"},
  };
  for (const auto& [path, full] : cases) EXPECT_EQ(sim.FullPathOf(path), full) << path;
}

TEST(SimulatedFiles, NewFilesHeldFilesAndMovesAsTheUpgraderMeetsThem) {
  SimulatedPlatform sim;
  sim.WriteFile("C:\\WINDOWS\\a.sdf", "older");
  sim.MakeReadOnly("C:\\WINDOWS\\a.sdf");
  EXPECT_EQ(RaisedError([&] { sim.CreateNewFile("C:\\WINDOWS\\a.sdf"); }), kFileAlreadyExists);
  auto created = sim.CreateNewFile("C:\\WINDOWS\\b.sdf");
  created->Write("newer", 5);
  created->Finish();
  // Replaces the target even though it is read-only; the mark belonged to the old file and goes
  // with it.
  sim.MoveOver("C:\\WINDOWS\\b.sdf", "C:\\WINDOWS\\a.sdf");
  EXPECT_EQ(sim.ReadFile("C:\\WINDOWS\\a.sdf"), "newer");
  EXPECT_FALSE(sim.IsReadOnly("C:\\WINDOWS\\a.sdf"));

  // The held file still reports its full size of 5 but yields 2 bytes, so a reader can meet a file
  // that ends sooner than its size says.
  sim.CutWhenHeld("C:\\WINDOWS\\a.sdf", 2);
  auto held = sim.OpenHeldFile("C:\\WINDOWS\\a.sdf");
  EXPECT_EQ(held->Size(), 5);
  char buffer[8];
  EXPECT_EQ(held->Read(buffer, sizeof buffer), 2u);
  // Back to the start, and the same cut applies again.
  held->Rewind();
  EXPECT_EQ(held->Read(buffer, sizeof buffer), 2u);

  sim.AddDevice("C:\\COM1");
  // Asking for the kind does not open the device; opening it is what raises the error.
  EXPECT_EQ(sim.KindOfFile("C:\\COM1"), FileKind::kDevice);
  EXPECT_EQ(RaisedError([&] { sim.OpenHeldFile("C:\\COM1"); }), kBadFileNameOrNumber);
  EXPECT_EQ(sim.KindOfFile("C:\\WINDOWS"), FileKind::kDirectory);
  EXPECT_EQ(sim.KindOfFile("C:\\WINDOWS\\none.sdf"), FileKind::kNone);
  // A missing file is an ordinary answer, but a missing directory on the way to it is an error.
  EXPECT_EQ(RaisedError([&] { sim.KindOfFile("C:\\NOWHERE\\none.sdf"); }), kPathNotFound);
}

// As the Windows platform's files: a short name opens its file while the
// file exists, and only the file's own name is listed.
TEST(SimulatedFiles, AShortNameAnswersForItsFileWhileTheFileExists) {
  SimulatedPlatform sim;
  sim.WriteFile("C:\\WINDOWS\\otherclub_fixtures.sdf", "another program's");
  sim.GiveShortName("C:\\WINDOWS\\otherclub_fixtures.sdf", "OTHE~1K1.SDF");
  // The short name was given in capitals and is found in small letters too.
  EXPECT_EQ(sim.OpenForInput("C:\\WINDOWS\\othe~1k1.sdf").ReadLine(), "another program's");
  EXPECT_TRUE(sim.NamedByItsShortName("C:\\WINDOWS\\OTHE~1K1.SDF"));
  EXPECT_FALSE(sim.NamedByItsShortName("C:\\WINDOWS\\otherclub_fixtures.sdf"));
  // Looks like a short name, but was given to no file.
  EXPECT_FALSE(sim.NamedByItsShortName("C:\\WINDOWS\\OTHE~2K1.SDF"));
  EXPECT_EQ(sim.RegularFilesIn("C:\\WINDOWS"), std::vector<std::string>{"otherclub_fixtures.sdf"});
  // Removed by its long name, and the short name stops answering with it.
  sim.RemoveUnicodeFile("C:\\WINDOWS\\otherclub_fixtures.sdf");
  EXPECT_FALSE(sim.NamedByItsShortName("C:\\WINDOWS\\OTHE~1K1.SDF"));
  EXPECT_EQ(sim.KindOfFile("C:\\WINDOWS\\OTHE~1K1.SDF"), FileKind::kNone);
}

}  // namespace
}  // namespace porthaven
