#include <gtest/gtest.h>

#include <functional>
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
  std::string bytes = firstLine + "\r\n2026,1,1,7\r\nPorthaven v Eastwick\n\r\x1a";
  bytes += '\0';
  for (int i = 0; bytes.size() < 40'000; ++i) bytes += static_cast<char>(i * 7 % 256);
  return bytes + "End Ads";
}

// An installed database longer than any download here, so that a copy that
// only overwrites its front shows.
const std::string kOlderDatabase = "porthaven\r\n" + std::string(60'000, 'o');

void ExpectOnlyBox(const SimulatedPlatform& sim, int style, const std::string& title,
                   const std::string& text) {
  ASSERT_EQ(sim.MessageBoxes().size(), 1u);
  const MessageBoxRecord& box = sim.MessageBoxes()[0];
  EXPECT_EQ(box.style, style);
  EXPECT_EQ(box.title, title);
  EXPECT_EQ(box.text, text);
}

void RunUpgrader(SimulatedPlatform& sim, const std::string& commandLine) {
  sim.SetCommandLine(commandLine);
  sim.Run([&] { UpgraderMain(sim); });
}

TEST(Upgrader, EmptyCommandLineGivesItsMessageAndEndsAtOnce) {
  SimulatedPlatform sim;
  sim.WriteFile(kInstalled, kOlderDatabase);
  RunUpgrader(sim, "");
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
  const Case cases[] = {
      {kDownload, DownloadBytes("porthaven"), "porthaven.sdf"},
      {"C:\\My Downloads\\new team.sdf", DownloadBytes("eastwick"), "eastwick.sdf"},
      {kDownload, DownloadBytes("porthaven "), "porthaven .sdf"},
      {kDownload, "porthaven\nfixtures", "porthaven.sdf"},
      {kDownload, "porthaven\rfixtures", "porthaven.sdf"},
      {kDownload, "porthaven", "porthaven.sdf"},
      {kDownload, "\r\nporthaven\r\n", ".sdf"},
      {kDownload, "Dear diary,\r\nnothing like a team database.\r\n", "Dear diary,.sdf"},
  };
  for (const auto& c : cases) {
    for (const bool older : {false, true}) {
      SCOPED_TRACE(testing::Message() << "source " << c.source << ", installed as "
                                      << c.installedName << (older ? ", over an older copy" : ""));
      SimulatedPlatform sim;
      sim.WriteFile(c.source, c.bytes);
      const std::string installed = std::string("C:\\WINDOWS\\") + c.installedName;
      if (older) sim.WriteFile(installed, kOlderDatabase);
      RunUpgrader(sim, c.source);
      ExpectOnlyBox(sim, 64, "Screensaver upgraded!", "Your screensaver has been upgraded!");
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
  RunUpgrader(sim, kInstalled);
  ExpectOnlyBox(sim, 64, "Screensaver upgraded!", "Your screensaver has been upgraded!");
  EXPECT_EQ(sim.FilesIn("C:\\WINDOWS"), std::vector<std::string>{"porthaven.sdf"});
  EXPECT_EQ(sim.ReadFile(kInstalled), bytes);
}

TEST(Upgrader, UsesAWindowsDirectoryThatFillsTheBuffer) {
  // 255 characters and the terminating NUL fill the 256-character buffer.
  const std::string directory = "C:\\" + std::string(252, 'W');
  ASSERT_EQ(directory.size(), 255u);
  SimulatedPlatform sim;
  std::filesystem::create_directories(sim.HostPath(directory));
  sim.SetWindowsDirectoryText(directory);
  const std::string bytes = DownloadBytes("porthaven");
  sim.WriteFile(kDownload, bytes);
  RunUpgrader(sim, kDownload);
  ExpectOnlyBox(sim, 64, "Screensaver upgraded!", "Your screensaver has been upgraded!");
  EXPECT_EQ(sim.ReadFile(directory + "\\porthaven.sdf"), bytes);
}

TEST(Upgrader, FailureShowsTheFirstErrorAndLeavesTheOldDatabaseWhole) {
  struct Case {
    const char* what;
    std::string commandLine;
    std::function<void(SimulatedPlatform&)> setUp;
    const char* description;
  };
  const auto download = [](const std::string& firstLine) {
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
         sim.DenyWriting(TemporaryCopyPath(kInstalled));
       },
       "Path/File access error"},
      {"copy fails part-way", kDownload,
       [&](SimulatedPlatform& sim) {
         download("porthaven")(sim);
         sim.FailWritesAfter(1000);
       },
       "Disk full"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SimulatedPlatform sim;
    sim.WriteFile(kInstalled, kOlderDatabase);
    c.setUp(sim);
    const std::string download = sim.ReadFile(kDownload);
    RunUpgrader(sim, c.commandLine);
    ExpectOnlyBox(sim, 16, "Screensaver upgrade", kFailurePrefix + c.description);
    EXPECT_EQ(sim.FilesIn("C:\\WINDOWS"), std::vector<std::string>{"porthaven.sdf"});
    EXPECT_EQ(sim.ReadFile(kInstalled), kOlderDatabase);
    // Nothing lands beside the Windows directory, nor where a path that
    // starts with "\" would put it.
    EXPECT_EQ(sim.FilesIn("C:\\"), (std::vector<std::string>{"Downloads", "PORTHAVEN", "WINDOWS"}));
    EXPECT_TRUE(sim.FilesIn("C:\\PORTHAVEN").empty());
    EXPECT_EQ(sim.ReadFile(kDownload), download);
    EXPECT_FALSE(sim.Running());
  }
}

}  // namespace
}  // namespace porthaven
