#include <gtest/gtest.h>

#include "saver/saver_state.h"
#include "core/settings_files.h"
#include "platform/simulated/simulated_platform.h"

namespace porthaven {
namespace {

constexpr const char* kSettings = "C:\\PORTHAVEN\\porthaven_config.ini";
constexpr const char* kSwitches = "C:\\PORTHAVEN\\porthaven_ssargs.ini";

TEST(LoadSwitches, TakesTheWordsThatTheFileHolds) {
  struct Case {
    const char* file;  // nullptr: no file
    const char* saver;
    const char* settings;
  };
  const Case cases[] = {
      {nullptr, "/s", "/c"},
      {"", "/s", "/c"},
      {"/k", "/k", "/c"},
      {"/k\r\n", "/k", "/c"},
      {"/x\r\n/y\r\n", "/x", "/y"},
      {"/x,/y", "/x", "/y"},
      {"\"/x\",\"/y\",extra\r\nmore", "/x", "/y"},
      {",/z\r\n", "", "/z"},
      {"/S,/C\r\n", "/S", "/C"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file ? c.file : "(no file)");
    SimulatedPlatform sim;
    if (c.file) sim.WriteFile(kSwitches, c.file);
    SaverSwitches switches;
    LoadSwitches(sim, switches);
    EXPECT_EQ(switches.saverSwitch, c.saver);
    EXPECT_EQ(switches.settingsSwitch, c.settings);
  }
}

TEST(LoadSettings, ReadsTheFirstFieldOrFallsBackToSeven) {
  struct Case {
    const char* file;  // nullptr: no file
    const char* delay;
  };
  const Case cases[] = {
      {nullptr, "7"},          {"", "7"},           {"10\r\n20\r\n", "10"},
      {"10,20\r\n", "10"},     {"\"12\"\r\n", "12"}, {"\"1,5\"", "1,5"},
      {"soon\r\n", "soon"},    {"  9", "9"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file ? c.file : "(no file)");
    SimulatedPlatform sim;
    if (c.file) sim.WriteFile(kSettings, c.file);
    std::string delay = "unset";
    LoadSettings(sim, delay);
    EXPECT_EQ(delay, c.delay);
  }
}

TEST(LoadSettings, ALockedFileGivesSeven) {
  SimulatedPlatform sim;
  sim.WriteFile(kSettings, "12\r\n");
  sim.LockFile(kSettings);
  std::string delay;
  LoadSettings(sim, delay);
  EXPECT_EQ(delay, "7");
}

TEST(SaveSettings, WritesTheTextAndCrLfAndReadsBack) {
  SimulatedPlatform sim;
  ASSERT_TRUE(SaveSettings(sim, sim, "12"));
  EXPECT_EQ(sim.ReadFile(kSettings), "12\r\n");
  std::string delay;
  LoadSettings(sim, delay);
  EXPECT_EQ(delay, "12");

  // A delay with a comma is written whole but read back up to the comma.
  ASSERT_TRUE(SaveSettings(sim, sim, "2,5"));
  EXPECT_EQ(sim.ReadFile(kSettings), "2,5\r\n");
  LoadSettings(sim, delay);
  EXPECT_EQ(delay, "2");
  EXPECT_EQ(sim.FilesIn("C:\\PORTHAVEN"), std::vector<std::string>{"porthaven_config.ini"});
}

TEST(SaveSettings, AfterAnEmptyFileTheSaveSucceeds) {
  SimulatedPlatform sim;
  sim.WriteFile(kSettings, "");
  std::string delay;
  LoadSettings(sim, delay);
  EXPECT_EQ(delay, "7");
  EXPECT_TRUE(SaveSettings(sim, sim, "9"));
  EXPECT_EQ(sim.ReadFile(kSettings), "9\r\n");
}

TEST(SaveSettings, AFailedSaveLeavesTheOldFileWholeAndNoDraftBehind) {
  struct Case {
    const char* what;
    void (*arrange)(SimulatedPlatform&);
  };
  const Case cases[] = {
      {"read-only settings file", [](SimulatedPlatform& sim) { sim.DenyWriting(kSettings); }},
      {"disk fills up while writing", [](SimulatedPlatform& sim) { sim.FailWritesAfter(1); }},
      {"disk already full", [](SimulatedPlatform& sim) { sim.FailWritesAfter(0); }},
      {"the new file cannot be closed",
       [](SimulatedPlatform& sim) { sim.FailNextFileAt(SimulatedPlatform::FileStep::Finish); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SimulatedPlatform sim;
    sim.WriteFile(kSettings, "10\r\n");
    c.arrange(sim);
    EXPECT_FALSE(SaveSettings(sim, sim, "25"));
    EXPECT_EQ(sim.ReadFile(kSettings), "10\r\n");
    EXPECT_EQ(sim.FilesIn("C:\\PORTHAVEN"), std::vector<std::string>{"porthaven_config.ini"});
  }
}

// The saver in a directory that takes no new files, where setup has let
// users change the settings file alone (the Windows directory, for a user
// without administrator rights).
TEST(SaveSettings, InAClosedDirectoryTheAllowedFileIsRewrittenInPlace) {
  struct Case {
    const char* what;
    const char* before;  // the settings file before the save; null: none
    bool allowed;        // users may change the settings file
    long writeBudget;    // bytes the disk takes; -1: no limit
    bool saved;
    const char* after;  // null: no file
  };
  const Case cases[] = {
      {"a longer file is replaced whole", "30\r\nand a second line\r\n", true, -1, true, "12\r\n"},
      {"an empty file", "", true, -1, true, "12\r\n"},
      {"no settings file to rewrite", nullptr, true, -1, false, nullptr},
      {"the file is not allowed either", "10\r\n", false, -1, false, "10\r\n"},
      {"the disk is full", "10\r\n", true, 0, false, "10\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SimulatedPlatform sim;
    if (c.before) sim.WriteFile(kSettings, c.before);
    sim.CloseDirectory("C:\\PORTHAVEN");
    if (c.allowed) sim.AllowWriting(kSettings);
    sim.FailWritesAfter(c.writeBudget);
    EXPECT_EQ(SaveSettings(sim, sim, "12"), c.saved);
    if (c.after) {
      EXPECT_EQ(sim.ReadFile(kSettings), c.after);
      EXPECT_EQ(sim.FilesIn("C:\\PORTHAVEN"), std::vector<std::string>{"porthaven_config.ini"});
    } else {
      EXPECT_TRUE(sim.FilesIn("C:\\PORTHAVEN").empty());
    }
  }
}

// The rewrite in place stopped after it wrote the new line: the file keeps
// its old length until it is cut, and the delay read back is the new one.
TEST(SaveSettings, ARewriteInPlaceStoppedAfterItsWriteKeepsTheNewDelay) {
  struct Case {
    const char* what;
    SimulatedPlatform::FileStep failingStep;
    const char* after;
  };
  const Case cases[] = {
      {"before the cut", SimulatedPlatform::FileStep::Cut, "12\r\n5\r\nand a second line\r\n"},
      {"at the flush and close", SimulatedPlatform::FileStep::Finish, "12\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SimulatedPlatform sim;
    sim.WriteFile(kSettings, "30.25\r\nand a second line\r\n");
    sim.CloseDirectory("C:\\PORTHAVEN");
    sim.AllowWriting(kSettings);
    sim.FailNextFileAt(c.failingStep);
    EXPECT_FALSE(SaveSettings(sim, sim, "12"));  // the failure is reported
    EXPECT_EQ(sim.ReadFile(kSettings), c.after);
    std::string delay;
    LoadSettings(sim, delay);
    EXPECT_EQ(delay, "12");
    EXPECT_EQ(sim.FilesIn("C:\\PORTHAVEN"), std::vector<std::string>{"porthaven_config.ini"});
  }
}

// A directory under the settings file's name is never moved or replaced,
// whether the save would replace the file or rewrite it in place.
TEST(SaveSettings, ADirectoryInPlaceOfTheFileIsLeftAsItIs) {
  for (const bool closedDirectory : {false, true}) {
    SCOPED_TRACE(closedDirectory ? "closed directory" : "open directory");
    SimulatedPlatform sim;
    sim.WriteFile(std::string(kSettings) + "\\inside.txt", "kept");
    if (closedDirectory) sim.CloseDirectory("C:\\PORTHAVEN");
    EXPECT_FALSE(SaveSettings(sim, sim, "12"));
    EXPECT_EQ(sim.FilesIn("C:\\PORTHAVEN"), std::vector<std::string>{"porthaven_config.ini"});
    EXPECT_EQ(sim.FilesIn(kSettings), std::vector<std::string>{"inside.txt"});
    EXPECT_EQ(sim.ReadFile(std::string(kSettings) + "\\inside.txt"), "kept");
  }
}

// Another saver's settings window confirmed at the same moment: its save
// holds the settings lock and has its file open (its draft, or in a directory
// that takes no new files the settings file itself) until it has saved 25.
// This save waits for it, then saves, and the file holds the last delay.
TEST(SaveSettings, TwoSavesAtOnceTakeTurnsAndBothHold) {
  for (const bool closedDirectory : {false, true}) {
    SCOPED_TRACE(closedDirectory ? "rewritten in place" : "replaced by a draft");
    SimulatedPlatform sim;
    sim.WriteFile(kSettings, "10\r\n");
    if (closedDirectory) {
      sim.CloseDirectory("C:\\PORTHAVEN");
      sim.AllowWriting(kSettings);
    }
    const std::string draft = std::string(kSettings) + ".new";
    const std::string itsFile = closedDirectory ? kSettings : draft;
    if (!closedDirectory) sim.WriteFile(draft, "2");
    sim.OpenElsewhereForWriting(itsFile);
    sim.HoldSessionLockElsewhereFor(kSettingsLockName, 250, [&] {
      sim.WriteFile(itsFile, "25\r\n");
      sim.LetGoElsewhere(itsFile);
      if (!closedDirectory) sim.MoveFileReplacing(draft, kSettings);
    });
    EXPECT_TRUE(SaveSettings(sim, sim, "12"));
    EXPECT_EQ(sim.ElapsedMilliseconds(), 250);
    EXPECT_EQ(sim.ReadFile(kSettings), "12\r\n");
    EXPECT_EQ(sim.FilesIn("C:\\PORTHAVEN"), std::vector<std::string>{"porthaven_config.ini"});
    EXPECT_FALSE(sim.SessionLockHeld(kSettingsLockName));
  }
}

// A saver starting (or a settings window opening) reads the settings file
// just as it is saved, and holds it for a moment without sharing its
// deletion. The replace waits for that reader in small steps, and gives up
// on one that keeps the file past a while: the old file stays whole, and no
// draft is left. A rewrite in place only writes, which the reader shares.
TEST(SaveSettings, AReaderOfTheFileIsWaitedForAWhile) {
  struct Case {
    const char* what;
    bool closedDirectory;
    int readMilliseconds;
    bool saved;
    const char* after;
    long elapsed;
  };
  const Case cases[] = {
      {"a reader for 200 ms", false, 200, true, "12\r\n", 200},
      {"a reader for 1 s", false, kSettingsHeldWaitMilliseconds, true, "12\r\n",
       kSettingsHeldWaitMilliseconds},
      {"a reader that keeps it", false, 60000, false, "10\r\n", kSettingsHeldWaitMilliseconds},
      {"rewritten in place beside a reader", true, 60000, true, "12\r\n", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SimulatedPlatform sim;
    sim.WriteFile(kSettings, "10\r\n");
    if (c.closedDirectory) {
      sim.CloseDirectory("C:\\PORTHAVEN");
      sim.AllowWriting(kSettings);
    }
    sim.ReadElsewhereFor(kSettings, c.readMilliseconds);
    EXPECT_EQ(SaveSettings(sim, sim, "12"), c.saved);
    EXPECT_EQ(sim.ReadFile(kSettings), c.after);
    EXPECT_EQ(sim.ElapsedMilliseconds(), c.elapsed);
    EXPECT_EQ(sim.FilesIn("C:\\PORTHAVEN"), std::vector<std::string>{"porthaven_config.ini"});
  }
}

// A save under way that never ends (its program hangs while it holds the
// lock) keeps this one waiting for a while, not for ever: it then saves, or,
// when the other still has the draft open, fails and leaves that draft be.
TEST(SaveSettings, ASaveThatWaitedInVainGoesAhead) {
  for (const bool draftHeld : {false, true}) {
    SCOPED_TRACE(draftHeld ? "the other's draft open" : "no file open");
    SimulatedPlatform sim;
    sim.WriteFile(kSettings, "10\r\n");
    const std::string draft = std::string(kSettings) + ".new";
    if (draftHeld) {
      sim.WriteFile(draft, "2");
      sim.OpenElsewhereForWriting(draft);
    }
    sim.HoldSessionLockElsewhere(kSettingsLockName);
    EXPECT_EQ(SaveSettings(sim, sim, "12"), !draftHeld);
    EXPECT_EQ(sim.ElapsedMilliseconds(), kSettingsLockWaitMilliseconds);
    EXPECT_EQ(sim.ReadFile(kSettings), draftHeld ? "10\r\n" : "12\r\n");
    if (draftHeld) EXPECT_EQ(sim.ReadFile(draft), "2");
  }
}

}  // namespace
}  // namespace porthaven
