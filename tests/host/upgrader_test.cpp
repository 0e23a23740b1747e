#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/simulated/simulated_platform.h"
#include "upgrader/safe_copy.h"
#include "upgrader/upgrader.h"

namespace porthaven {
namespace {

constexpr const char* kDownload = "C:\\Downloads\\porthaven.sdf";
constexpr const char* kInstalled = "C:\\WINDOWS\\porthaven.sdf";
const std::string kFailurePrefix =
    "The Ashmoore upgrader couldn't upgrade your screensaver: \r\n\r\n";

// A file that a copy in text mode, or one that stops at the first line or at
// the end of one buffer, would change: a NUL, a Ctrl-Z, lone CR and LF, no
// line end at the end, and some tens of kilobytes.
std::string DownloadBytes(const std::string& firstLine) {
  // The first line becomes the stem of the installed file's name; the upgrader does not interpret
  // the rest, which only has to arrive unchanged.
  std::string bytes = firstLine + "\r\n2026,1,1,7\r\nPorthaven v Eastwick\n\r\x1a";
  bytes += '\0';
  // Since 7 and 256 have no common factor, the pattern runs through all 256 byte values before it
  // repeats. With the closing "End Ads" the download comes to 40,007 bytes.
  for (int i = 0; bytes.size() < 40'000; ++i) bytes += static_cast<char>(i * 7 % 256);
  return bytes + "End Ads";
}

// An installed database longer than any download here, so that a copy that
// only overwrites its front shows.
const std::string kOlderDatabase = "porthaven\r\n" + std::string(60'000, 'o');

// Requires exactly one box, so a second message after the first error would fail the test. The
// ASSERT returns from this helper only, and the calling test goes on.
void ExpectOnlyBox(const SimulatedPlatform& sim, int style, const std::string& title,
                   const std::string& text) {
  ASSERT_EQ(sim.MessageBoxes().size(), 1u);
  const MessageBoxRecord& box = sim.MessageBoxes()[0];
  EXPECT_EQ(box.style, style);
  EXPECT_EQ(box.title, title);
  EXPECT_EQ(box.text, text);
}

// The command line has to be in place before Run, since UpgraderMain gets nothing but the
// platform. Files, locks and scripted failures must be set up before this call for the same
// reason.
void RunUpgrader(SimulatedPlatform& sim, const std::string& commandLine) {
  sim.SetCommandLine(commandLine);
  sim.Run([&] { UpgraderMain(sim); });
}

TEST(Upgrader, EmptyCommandLineGivesItsMessageAndEndsAtOnce) {
  SimulatedPlatform sim;
  sim.WriteFile(kInstalled, kOlderDatabase);
  RunUpgrader(sim, "");
  // An empty command line has its own title and text and shows style 64, not the style 16 and the
  // error description of the other failures.
  ExpectOnlyBox(sim, 64, "Couldn't upgrade!",
                "The Ashmoore upgrader couldn't upgrade your screensaver.");
  EXPECT_TRUE(sim.Ended());
  EXPECT_EQ(sim.FilesIn("C:\\WINDOWS"), std::vector<std::string>{"porthaven.sdf"});
  EXPECT_EQ(sim.ReadFile(kInstalled), kOlderDatabase);
}

TEST(Upgrader, InstallsTheWholeFileUnderItsFirstLine) {
  struct Case {
    const char* source;
    std::string bytes;
    const char* installedName;
  };
  // The first line may end in CR LF, LF, CR or the end of the file. The contents are not checked
  // for being a team database: the diary is installed under its first line, comma included.
  const Case cases[] = {
      {kDownload, DownloadBytes("porthaven"), "porthaven.sdf"},
      {"C:\\My Downloads\\new team.sdf", DownloadBytes("eastwick"), "eastwick.sdf"},
      {kDownload, "porthaven\nfixtures", "porthaven.sdf"},
      {kDownload, "porthaven\rfixtures", "porthaven.sdf"},
      {kDownload, "porthaven", "porthaven.sdf"},
      {kDownload, "Dear diary,\r\nnothing like a team database.\r\n", "Dear diary,.sdf"},
      // A folder whose name is outside the ANSI code page.
      {"C:\\Загрузки\\team.sdf", DownloadBytes("porthaven"), "porthaven.sdf"},
  };
  for (const auto& c : cases) {
    for (const bool older : {false, true}) {
      SCOPED_TRACE(testing::Message() << "source " << c.source << ", installed as "
                                      << c.installedName << (older ? ", over an older copy" : ""));
      SimulatedPlatform sim;
      sim.WriteFile(c.source, c.bytes);
      const std::string installed = std::string("C:\\WINDOWS\\") + c.installedName;
      // The older copy is longer than the downloads, so leftovers of it would show up in the
      // comparison of the whole file below.
      if (older) sim.WriteFile(installed, kOlderDatabase);
      RunUpgrader(sim, c.source);
      ExpectOnlyBox(sim, 64, "Screensaver upgraded!", "Your screensaver has been upgraded!");
      // The installed file is the only one there, so the temporary copy is gone as well.
      EXPECT_EQ(sim.FilesIn("C:\\WINDOWS"), std::vector<std::string>{c.installedName});
      EXPECT_EQ(sim.ReadFile(installed), c.bytes);
      EXPECT_EQ(sim.ReadFile(c.source), c.bytes);
      EXPECT_FALSE(sim.Running());
    }
  }
}

TEST(Upgrader, InstallingTheInstalledDatabaseAgainKeepsItWhole) {
  SimulatedPlatform sim;
  const std::string bytes = DownloadBytes("porthaven");
  sim.WriteFile(kInstalled, bytes);
  // Source and destination are the same file here. Emptying the destination before reading the
  // source would lose the database.
  RunUpgrader(sim, kInstalled);
  ExpectOnlyBox(sim, 64, "Screensaver upgraded!", "Your screensaver has been upgraded!");
  EXPECT_EQ(sim.FilesIn("C:\\WINDOWS"), std::vector<std::string>{"porthaven.sdf"});
  EXPECT_EQ(sim.ReadFile(kInstalled), bytes);
}

TEST(Upgrader, FailureShowsTheFirstErrorAndLeavesTheOldDatabaseWhole) {
  struct Case {
    const char* what;
    std::string commandLine;
    std::function<void(SimulatedPlatform&)> setUp;
    const char* description;
  };
  const auto download = [](const std::string& firstLine) {
    // The first line is captured by copy, because the returned function runs later, when the
    // parameter of this lambda is gone.
    return [firstLine](SimulatedPlatform& sim) { sim.WriteFile(kDownload, DownloadBytes(firstLine)); };
  };
  const Case cases[] = {
      {"missing file", "C:\\Downloads\\missing.sdf", download("porthaven"), "File not found"},
      {"empty file", kDownload, [](SimulatedPlatform& sim) { sim.WriteFile(kDownload, ""); },
       "Input past end of file"},
      {"quoted path", std::string("\"") + kDownload + "\"", download("porthaven"),
       "Bad file name or number"},
      {"locked file", kDownload,
       [&](SimulatedPlatform& sim) {
         download("porthaven")(sim);
         sim.LockFile(kDownload);
       },
       "Permission denied"},
      {"stem with a backslash", kDownload, download("..\\porthaven"), "Bad file name or number"},
      {"stem with a slash", kDownload, download("../porthaven"), "Bad file name or number"},
      // Refused before the Windows directory is asked for, whose failure
      // would otherwise come first.
      {"stem with a colon", kDownload,
       [&](SimulatedPlatform& sim) {
         download("porthaven:stream")(sim);
         // Two faults at once: the box must show the error for the colon, not the "Path not found"
         // that the missing directory gives in the next case.
         sim.SetWindowsDirectoryText("");
       },
       "Bad file name or number"},
      {"no Windows directory", kDownload,
       [&](SimulatedPlatform& sim) {
         download("porthaven")(sim);
         sim.SetWindowsDirectoryText("");
       },
       "Path not found"},
      {"Windows directory too long for the buffer", kDownload,
       [&](SimulatedPlatform& sim) {
         download("porthaven")(sim);
         // The path has 256 characters, one more than the 255 that fill the buffer.
         sim.SetWindowsDirectoryText("C:\\" + std::string(253, 'W'));
       },
       "Path not found"},
      {"Windows directory missing", kDownload,
       [&](SimulatedPlatform& sim) {
         download("porthaven")(sim);
         sim.SetWindowsDirectoryText("C:\\NOWHERE");
       },
       "Path not found"},
      {"destination cannot be written", kDownload,
       [&](SimulatedPlatform& sim) {
         download("porthaven")(sim);
         sim.DenyWriting(kInstalled);
       },
       "Path/File access error"},
      // The clean-up then finds no temporary file to remove: that must not
      // become the error shown.
      {"temporary file cannot be made", kDownload,
       [&](SimulatedPlatform& sim) {
         download("porthaven")(sim);
         // A draw of 0 makes number 0 the first temporary name tried, which is the name denied on
         // the next line.
         sim.ScriptRandom({0.0f});
         sim.DenyWriting(TemporaryCopyPath(kInstalled, 0));
       },
       "Path/File access error"},
      // Neither is read: a port would wait for input for ever.
      {"source is a device", kDownload,
       [&](SimulatedPlatform& sim) {
         download("porthaven")(sim);
         sim.AddDevice(kDownload);
       },
       "Bad file name or number"},
      {"source is a directory", "C:\\Downloads\\folder.sdf",
       [&](SimulatedPlatform& sim) {
         download("porthaven")(sim);
         // Made through the host's file system, so that the download's path names a directory and
         // not a file.
         std::filesystem::create_directories(sim.HostPath("C:\\Downloads\\folder.sdf"));
       },
       "Path/File access error"},
      {"another upgrade holds the lock", kDownload,
       [&](SimulatedPlatform& sim) {
         download("porthaven")(sim);
         sim.HoldSessionLockElsewhere(kUpgradeLockName);
       },
       "Permission denied"},
      {"copy fails part-way", kDownload,
       [&](SimulatedPlatform& sim) {
         download("porthaven")(sim);
         // The download is some 40 times longer than this, so the copy breaks off with a partly
         // written temporary file that has to be removed.
         sim.FailWritesAfter(1000);
       },
       "Disk full"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SimulatedPlatform sim;
    // Each case gets a fresh platform with an older database in place before its own set-up runs.
    sim.WriteFile(kInstalled, kOlderDatabase);
    c.setUp(sim);
    // Taken after the set-up, which may have written an empty file, and compared again after the
    // run to show that the source is untouched.
    const std::string download = sim.ReadFile(kDownload);
    RunUpgrader(sim, c.commandLine);
    ExpectOnlyBox(sim, 16, "Screensaver upgrade", kFailurePrefix + c.description);
    EXPECT_EQ(sim.FilesIn("C:\\WINDOWS"), std::vector<std::string>{"porthaven.sdf"});
    EXPECT_EQ(sim.ReadFile(kInstalled), kOlderDatabase);
    // Nothing lands beside the Windows directory, nor where a path that
    // starts with "\" would put it.
    EXPECT_EQ(sim.FilesIn("C:\\"), (std::vector<std::string>{"Downloads", "PORTHAVEN", "WINDOWS"}));
    // This is the program's directory, where a relative path would have put a file.
    EXPECT_TRUE(sim.FilesIn("C:\\PORTHAVEN").empty());
    EXPECT_EQ(sim.ReadFile(kDownload), download);
    EXPECT_FALSE(sim.Running());
  }
}

// Another program's file in the Windows directory.
constexpr const char* kOtherProgramsFile = "C:\\WINDOWS\\otherclub_fixtures.sdf";
constexpr const char* kOtherProgramsBytes = "otherclub\r\nanother program's fixtures";

// Each file of the Windows directory by its name, with its bytes ("<dir>"
// for a directory).
std::map<std::string, std::string> WindowsDirectoryFiles(const SimulatedPlatform& sim) {
  std::map<std::string, std::string> files;
  for (const std::string& name : sim.FilesIn("C:\\WINDOWS")) {
    const std::string path = "C:\\WINDOWS\\" + name;
    files[name] = std::filesystem::is_directory(sim.HostPath(path)) ? "<dir>" : sim.ReadFile(path);
  }
  return files;
}

// The Windows directory holds only the older database, whole: nothing was
// written there, no temporary file either.
void ExpectOlderDatabaseAlone(const SimulatedPlatform& sim) {
  EXPECT_EQ(sim.FilesIn("C:\\WINDOWS"), std::vector<std::string>{"porthaven.sdf"});
  EXPECT_EQ(sim.ReadFile(kInstalled), kOlderDatabase);
}

TEST(Upgrader, JudgesTheStemBeforeAnythingIsWritten) {
  struct Case {
    std::string firstLine;
    const char* installedName;  // nullptr: refused with error 52
  };
  const Case cases[] = {
      {"", nullptr},
      {" ", nullptr},
      {"porthaven ", nullptr},
      {"porthaven.", nullptr},
      {"..", nullptr},
      {std::string("porthaven\0.sdf", 14), nullptr},
      {"port\thaven", nullptr},
      {"port\x1fhaven", nullptr},
      {"port\x01haven", nullptr},
      {"<porthaven", nullptr},
      {"porthaven>", nullptr},
      {"\"porthaven\"", nullptr},
      {"port|haven", nullptr},
      {"porthaven?", nullptr},
      {"porthaven*", nullptr},
      {"..\\porthaven", nullptr},
      {"../porthaven", nullptr},
      {"C:porthaven", nullptr},
      {"CON", nullptr},
      {"prn", nullptr},
      {"Aux", nullptr},
      {"nUL", nullptr},
      {"com0", nullptr},
      {"COM9", nullptr},
      {"lpt1", nullptr},
      {"LPT9", nullptr},
      {"com\xB9", nullptr},  // superscripts one, two, three in ISO 8859-1
      {"LPT\xB2", nullptr},
      {"Com\xB3", nullptr},
      {"nul.backup", nullptr},
      {"aux .fc", nullptr},
      {"CON.sdf", nullptr},
      // A first line of UTF-16 holds NULs; an empty one is an empty stem,
      // also behind a byte-order mark.
      {std::string("\xFF\xFEp\0o\0r\0t\0", 10), nullptr},
      {"\xEF\xBB\xBF", nullptr},
      {"porthaven", "porthaven.sdf"},
      {"\xEF\xBB\xBFporthaven", "porthaven.sdf"},
      {" porthaven", " porthaven.sdf"},
      {"porthaven.2027", "porthaven.2027.sdf"},
      {"COM10", "COM10.sdf"},
      {"lpt", "lpt.sdf"},
      {"console", "console.sdf"},
      {"nul-fc", "nul-fc.sdf"},
      {"com\xB4", "com\xC2\xB4.sdf"},
      // Text in the ANSI code page, Windows' Western one on the simulated
      // system.
      {"caf\xE9", "caf\xC3\xA9.sdf"},
      {"porthaven\x80", "porthaven\xE2\x82\xAC.sdf"},
      {"porthaven\x9F", "porthaven\xC5\xB8.sdf"},
      // The bytes that code page leaves undefined are control characters.
      {"porthaven\x81", nullptr},
      {"porthaven\x8D", nullptr},
      {"porthaven\x8F", nullptr},
      {"\x90porthaven", nullptr},
      {"port\x9Dhaven", nullptr},
      // Short names of the files there, in any case: each is another file.
      {"PORTHA~1", nullptr},
      {"portha~1", nullptr},
      {"OTHE~1K1", nullptr},
      {"Othe~1k1", nullptr},
      {"PORTHA~2", "PORTHA~2.sdf"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "first line \"" << c.firstLine << "\" (" << c.firstLine.size()
                                    << " bytes)");
    SimulatedPlatform sim;
    sim.WriteFile(kInstalled, kOlderDatabase);
    sim.GiveShortName(kInstalled, "PORTHA~1.SDF");
    sim.WriteFile(kOtherProgramsFile, kOtherProgramsBytes);
    sim.GiveShortName(kOtherProgramsFile, "OTHE~1K1.SDF");
    std::map<std::string, std::string> expected = WindowsDirectoryFiles(sim);
    const std::string bytes = c.firstLine + "\r\n2026,1,1,7\r\nEnd Ads";
    sim.WriteFile(kDownload, bytes);
    RunUpgrader(sim, kDownload);
    if (!c.installedName) {
      ExpectOnlyBox(sim, 16, "Screensaver upgrade", kFailurePrefix + "Bad file name or number");
    } else {
      ExpectOnlyBox(sim, 64, "Screensaver upgraded!", "Your screensaver has been upgraded!");
      expected[c.installedName] = bytes;
    }
    EXPECT_EQ(WindowsDirectoryFiles(sim), expected);
  }
}

// Every destination within the system's path length installs; a longer one,
// or one whose temporary name would be longer, is refused before anything
// is written.
TEST(Upgrader, InstallsEveryDestinationWithinThePathLength) {
  struct Case {
    std::size_t directoryLength;
    std::size_t stemLength;
    bool installs;
  };
  // The installed path is the directory, a backslash, the stem and ".sdf": 10 + 1 + 244 + 4 = 259,
  // the longest that installs. The temporary name adds 12 characters to the directory, so 247
  // gives 259 and fits, while 248 gives 260 and is refused although the final path would fit.
  const Case cases[] = {
      {10, 244, true},   // C:\WINDOWS\ + stem + .sdf: 259 characters
      {10, 245, false},  // 260
      {247, 7, true},    // 259, and "\~ph0000.tmp" (12 characters) fits too
      {248, 6, false},   // 259, but the temporary name does not
      {255, 1, false},   // a directory that fills the Windows directory's buffer
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.directoryLength << "-character directory, "
                                    << c.stemLength << "-character stem");
    // The three characters of "C:\" count towards the directory's length.
    const std::string directory = "C:\\" + std::string(c.directoryLength - 3, 'W');
    const std::string stem(c.stemLength, 's');
    SimulatedPlatform sim;
    std::filesystem::create_directories(sim.HostPath(directory));
    sim.SetWindowsDirectoryText(directory);
    const std::string bytes = DownloadBytes(stem);
    sim.WriteFile(kDownload, bytes);
    RunUpgrader(sim, kDownload);
    if (c.installs) {
      ExpectOnlyBox(sim, 64, "Screensaver upgraded!", "Your screensaver has been upgraded!");
      EXPECT_EQ(sim.ReadFile(directory + "\\" + stem + ".sdf"), bytes);
    } else {
      ExpectOnlyBox(sim, 16, "Screensaver upgrade", kFailurePrefix + "Bad file name or number");
    }
    // A refused destination leaves the directory empty, so no temporary file was left behind.
    EXPECT_EQ(sim.FilesIn(directory).size(), c.installs ? 1u : 0u);
  }
}

TEST(Upgrader, LeavesADestinationThatIsNoRegularFileWhereItIs) {
  const std::string inside = std::string(kInstalled) + "\\inside.txt";
  for (const bool directory : {true, false}) {
    SCOPED_TRACE(directory ? "a directory" : "a device");
    SimulatedPlatform sim;
    sim.WriteFile(kDownload, DownloadBytes("porthaven"));
    if (directory) {
      // Writing a file below the destination's path turns porthaven.sdf into a directory, whose
      // contents must survive.
      sim.WriteFile(inside, "kept");
    } else {
      sim.AddDevice(kInstalled);
    }
    RunUpgrader(sim, kDownload);
    ExpectOnlyBox(sim, 16, "Screensaver upgrade",
                  kFailurePrefix + (directory ? "Path/File access error" : "Bad file name or number"));
    // The directory is listed like a file, but the simulated device is not, so the list is empty
    // in that case.
    EXPECT_EQ(sim.FilesIn("C:\\WINDOWS"),
              directory ? std::vector<std::string>{"porthaven.sdf"} : std::vector<std::string>{});
    if (directory) {
      EXPECT_EQ(sim.ReadFile(inside), "kept");
    }
  }
}

TEST(Upgrader, ADownloadCutShortWhileItIsCopiedIsNotInstalled) {
  SimulatedPlatform sim;
  sim.WriteFile(kInstalled, kOlderDatabase);
  sim.WriteFile(kDownload, DownloadBytes("porthaven"));
  // The first line can still be read, and the held file reports its full size, but reading stops
  // after 20,000 of the 40,007 bytes. The copy has to notice the shortfall instead of installing
  // what it got.
  sim.CutWhenHeld(kDownload, 20'000);
  RunUpgrader(sim, kDownload);
  ExpectOnlyBox(sim, 16, "Screensaver upgrade", kFailurePrefix + "Input past end of file");
  ExpectOlderDatabaseAlone(sim);
}

TEST(Upgrader, PassesOverTemporaryNamesThatAreTakenAndLeavesThemAlone) {
  // The first name tried is number 0x8000 for a draw of one half.
  const std::string taken = TemporaryCopyPath(kInstalled, 0x8000);
  for (const bool directory : {false, true}) {
    SCOPED_TRACE(directory ? "a directory has the name" : "a file that cannot be removed has the name");
    SimulatedPlatform sim;
    sim.WriteFile(kInstalled, kOlderDatabase);
    if (directory) {
      std::filesystem::create_directories(sim.HostPath(taken));
    } else {
      sim.WriteFile(taken, "another run's copy");
      sim.MakeReadOnly(taken);
    }
    const std::string bytes = DownloadBytes("porthaven");
    sim.WriteFile(kDownload, bytes);
    sim.ScriptRandom({0.5f});
    RunUpgrader(sim, kDownload);
    ExpectOnlyBox(sim, 64, "Screensaver upgraded!", "Your screensaver has been upgraded!");
    EXPECT_EQ(sim.ReadFile(kInstalled), bytes);
    EXPECT_EQ(sim.FilesIn("C:\\WINDOWS"), (std::vector<std::string>{"porthaven.sdf", "~ph8000.tmp"}));
    if (!directory) {
      EXPECT_EQ(sim.ReadFile(taken), "another run's copy");
    }
  }
}

TEST(Upgrader, GivesUpWithError52WhenEveryTemporaryNameIsTaken) {
  SimulatedPlatform sim;
  sim.WriteFile(kInstalled, kOlderDatabase);
  sim.WriteFile(kDownload, DownloadBytes("porthaven"));
  // The names tried wrap round from the last number to the first. Files
  // that cannot be removed hold them.
  const unsigned first = 0xFFFF - kTemporaryNameTries / 2;
  for (unsigned i = 0; i < kTemporaryNameTries; ++i) {
    const std::string taken = TemporaryCopyPath(kInstalled, (first + i) & 0xFFFF);
    sim.WriteFile(taken, "taken");
    sim.MakeReadOnly(taken);
  }
  sim.ScriptRandom({static_cast<float>(first) / 0x10000});
  RunUpgrader(sim, kDownload);
  ExpectOnlyBox(sim, 16, "Screensaver upgrade", kFailurePrefix + "Bad file name or number");
  EXPECT_EQ(sim.ReadFile(kInstalled), kOlderDatabase);
  EXPECT_EQ(sim.FilesIn("C:\\WINDOWS").size(), kTemporaryNameTries + 1);
  for (unsigned i = 0; i < kTemporaryNameTries; ++i)
    EXPECT_EQ(sim.ReadFile(TemporaryCopyPath(kInstalled, (first + i) & 0xFFFF)), "taken");
}

TEST(Upgrader, InstallsAReadOnlyDownloadAsAWritableFile) {
  for (const bool olderReadOnly : {false, true}) {
    SCOPED_TRACE(olderReadOnly ? "over a read-only older copy" : "over a writable older copy");
    SimulatedPlatform sim;
    sim.WriteFile(kInstalled, kOlderDatabase);
    // A read-only older copy must not stop the upgrade.
    if (olderReadOnly) sim.MakeReadOnly(kInstalled);
    const std::string bytes = DownloadBytes("porthaven");
    sim.WriteFile(kDownload, bytes);
    sim.MakeReadOnly(kDownload);
    RunUpgrader(sim, kDownload);
    ExpectOnlyBox(sim, 64, "Screensaver upgraded!", "Your screensaver has been upgraded!");
    EXPECT_EQ(sim.ReadFile(kInstalled), bytes);
    // The read-only attribute comes over neither from the download nor from the older copy, and
    // the download keeps its own.
    EXPECT_FALSE(sim.IsReadOnly(kInstalled));
    EXPECT_TRUE(sim.IsReadOnly(kDownload));
  }
}

// A first line longer than any stem can be is refused as soon as that much
// of it is read, however long the file: neither the rest of the line nor
// what may follow it is read.
TEST(Upgrader, RefusesAFirstLineTooLongForAnyStemWithoutReadingItWhole) {
  const std::string longLine(20'000'000, 's');
  for (const std::string& rest : {std::string(), std::string("\r\n2026,1,1,7\r\nEnd Ads")}) {
    SCOPED_TRACE(rest.empty() ? "no line end" : "a line end after it");
    SimulatedPlatform sim;
    sim.WriteFile(kInstalled, kOlderDatabase);
    sim.WriteFile(kDownload, longLine + rest);
    RunUpgrader(sim, kDownload);
    ExpectOnlyBox(sim, 16, "Screensaver upgrade", kFailurePrefix + "Bad file name or number");
    ExpectOlderDatabaseAlone(sim);
    EXPECT_LT(sim.BytesReadWhileHeld(kDownload), 64u * 1024);
  }
}

// Notes, for each file removed, whether the upgrade lock was held then.
class RemovalWatchingPlatform : public SimulatedPlatform {
 public:
  void RemoveUnicodeFile(const std::string& path) override {
    removals.emplace_back(path, SessionLockHeld(kUpgradeLockName));
    SimulatedPlatform::RemoveUnicodeFile(path);
  }
  std::vector<std::pair<std::string, bool>> removals;
};

// Runs that were stopped half-way (killed, or ended with the session) left
// their temporary files; the next upgrade removes them while it holds the
// lock, when no other run can be copying, and leaves every other file,
// whatever its name, where it is.
TEST(Upgrader, RemovesTheTemporaryFilesOfStoppedRunsAndNothingElse) {
  const std::vector<std::string> leftovers = {"~ph0000.tmp", "~ph8001.tmp", "~phbeef.tmp", "~phffff.tmp"};
  const std::vector<std::string> others = {
      "~PH8002.TMP", "~ph8002.TMP", "~ph12345.tmp", "~ph123.tmp", "~ph12g4.tmp", "~ph1234.tmp.bak",
      "~ph1234.tm", "x~ph1234.tmp", "ph1234.tmp", "~ph 1234.tmp", "~phBEEF.tmp", "otherclub.tmp"};
  RemovalWatchingPlatform sim;
  sim.WriteFile(kInstalled, kOlderDatabase);
  for (const std::string& name : leftovers) sim.WriteFile("C:\\WINDOWS\\" + name, "half a copy");
  for (const std::string& name : others) sim.WriteFile("C:\\WINDOWS\\" + name, "another program's");
  // One of the names, but no regular file, or one that cannot be removed.
  sim.WriteFile("C:\\WINDOWS\\~ph4444.tmp\\inside.txt", "kept");
  sim.WriteFile("C:\\WINDOWS\\~ph5555.tmp", "read-only");
  sim.MakeReadOnly("C:\\WINDOWS\\~ph5555.tmp");
  // Beside no destination of this run.
  sim.WriteFile("C:\\PORTHAVEN\\~ph6666.tmp", "elsewhere");
  std::map<std::string, std::string> kept = WindowsDirectoryFiles(sim);
  for (const std::string& name : leftovers) kept.erase(name);
  const std::string bytes = DownloadBytes("porthaven");
  sim.WriteFile(kDownload, bytes);
  sim.ScriptRandom({0.5f});  // its own temporary file would be ~ph8000.tmp
  RunUpgrader(sim, kDownload);

  ExpectOnlyBox(sim, 64, "Screensaver upgraded!", "Your screensaver has been upgraded!");
  kept["porthaven.sdf"] = bytes;
  EXPECT_EQ(WindowsDirectoryFiles(sim), kept);
  EXPECT_EQ(sim.ReadFile("C:\\WINDOWS\\~ph4444.tmp\\inside.txt"), "kept");
  EXPECT_EQ(sim.ReadFile("C:\\PORTHAVEN\\~ph6666.tmp"), "elsewhere");
  std::vector<std::string> removed;
  for (const auto& [path, underLock] : sim.removals) {
    EXPECT_TRUE(underLock) << path;
    removed.push_back(path.substr(path.find_last_of('\\') + 1));
  }
  std::sort(removed.begin(), removed.end());
  // The read-only one was tried, and stays.
  std::vector<std::string> tried = leftovers;
  tried.push_back("~ph5555.tmp");
  std::sort(tried.begin(), tried.end());
  EXPECT_EQ(removed, tried);
}

// Without the lock another run may be copying into any of those files: a
// run that does not get it, or stops before it takes it, removes none.
TEST(Upgrader, RemovesNoTemporaryFileWithoutTheLock) {
  for (const bool lockHeldElsewhere : {true, false}) {
    SCOPED_TRACE(lockHeldElsewhere ? "another run holds the lock" : "the stem is refused");
    SimulatedPlatform sim;
    sim.WriteFile(kInstalled, kOlderDatabase);
    const std::string copying = TemporaryCopyPath(kInstalled, 0x1234);
    sim.WriteFile(copying, "another run's copy so far");
    if (lockHeldElsewhere) sim.HoldSessionLockElsewhere(kUpgradeLockName);
    sim.WriteFile(kDownload, DownloadBytes(lockHeldElsewhere ? "porthaven" : "porthaven."));
    RunUpgrader(sim, kDownload);
    ExpectOnlyBox(sim, 16, "Screensaver upgrade",
                  kFailurePrefix + (lockHeldElsewhere ? "Permission denied" : "Bad file name or number"));
    EXPECT_EQ(sim.ReadFile(copying), "another run's copy so far");
    EXPECT_EQ(sim.ReadFile(kInstalled), kOlderDatabase);
  }
}

}  // namespace
}  // namespace porthaven
