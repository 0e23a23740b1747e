// The program's own services: its command line, folder and title, message
// boxes, the Windows pass-throughs and starting other programs.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>

#include "runtime/platform_error.h"
#include "platform/win32/win32_platform.h"
#include "platform/win32/win32_unicode.h"

namespace porthaven {
namespace {

struct CommandLineCase {
  const char* line;
  const char* arguments;
};

class CommandLineTest : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLineTest, DropsTheProgramNameAndLeadingBlanks) {
  EXPECT_EQ(ArgumentsOfCommandLine(GetParam().line), GetParam().arguments) << GetParam().line;
}

INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineTest,
    ::testing::Values(
        CommandLineCase{"\"C:\\Program Files\\Porthaven\\porthaven.scr\" /S", "/S"},
        CommandLineCase{"\"C:\\saver.scr\"   /c:1234 ", "/c:1234 "},
        CommandLineCase{"C:\\WINDOWS\\porthaven.scr /p 4567", "/p 4567"},
        CommandLineCase{"porthaven.scr\t\t/a", "/a"},
        CommandLineCase{"upgrader.exe C:\\Downloads\\New Teams.sdf", "C:\\Downloads\\New Teams.sdf"},
        CommandLineCase{"\"upgrader.exe\"\"quoted\"", "\"quoted\""},
        CommandLineCase{"  \"C:\\saver.scr\" MiXeD CaSe", "MiXeD CaSe"},
        CommandLineCase{"\"C:\\saver.scr\"", ""},
        CommandLineCase{"\"C:\\saver.scr\"    ", ""},
        CommandLineCase{"saver.scr", ""},
        CommandLineCase{"\"C:\\unterminated /s", ""},
        CommandLineCase{"", ""}));

// The arguments this program was started with, joined as Windows joins them.
std::string OwnArguments() {
  std::string joined;
  for (int i = 1; i < __argc; ++i) {
    if (i > 1) joined += ' ';
    joined += __argv[i];
  }
  return joined;
}

TEST(Program, CommandLineIsTheArgumentText) {
  Win32Platform platform;
  EXPECT_EQ(platform.CommandLine(), OwnArguments());
  EXPECT_EQ(platform.UnicodeCommandLine(), OwnArguments());
  EXPECT_EQ(platform.CommandLine().find(".exe"), std::string::npos);
}

std::wstring Wide(const std::string& utf8) { return WideOf(utf8, CP_UTF8); }

TEST(Program, DirectoryAndTitleComeFromTheProgramFile) {
  Win32Platform platform;
  const std::string folder = platform.ProgramDirectory();
  ASSERT_FALSE(folder.empty());
  EXPECT_NE(folder.back(), '\\');
  EXPECT_EQ(platform.ProgramTitle(), "win32_program_test");
  const DWORD attributes = GetFileAttributesW(Wide(folder + "\\win32_program_test.exe").c_str());
  ASSERT_NE(attributes, INVALID_FILE_ATTRIBUTES) << folder;
}

// The program copied into a folder whose name the ANSI code page cannot
// write passes the test above there.
TEST(Program, DirectoryOutsideTheAnsiCodePageIsFound) {
  Win32Platform platform;
  const std::wstring folder = Wide(platform.ProgramDirectory() + "\\program folder Жук");
  const std::wstring copy = folder + L"\\win32_program_test.exe";
  CreateDirectoryW(folder.c_str(), nullptr);
  ASSERT_TRUE(CopyFileW(Wide(platform.ProgramDirectory() + "\\win32_program_test.exe").c_str(),
                        copy.c_str(), FALSE));
  std::wstring commandLine =
      L"\"" + copy + L"\" --gtest_filter=Program.DirectoryAndTitleComeFromTheProgramFile";
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION process{};
  ASSERT_TRUE(CreateProcessW(copy.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                             nullptr, &startup, &process));
  CloseHandle(process.hThread);
  EXPECT_EQ(WaitForSingleObject(process.hProcess, 60000), WAIT_OBJECT_0);
  DWORD exitCode = 1;
  GetExitCodeProcess(process.hProcess, &exitCode);
  CloseHandle(process.hProcess);
  EXPECT_EQ(exitCode, 0u) << "the copy did not find its folder";
  DeleteFileW(copy.c_str());
  RemoveDirectoryW(folder.c_str());
}

TEST(Program, WindowsDirectoryIsPassedThrough) {
  Win32Platform platform;
  char buffer[256] = {};
  const unsigned length = platform.ReadWindowsDirectory(buffer, sizeof(buffer));
  ASSERT_GT(length, 0u);
  EXPECT_EQ(std::string(buffer).size(), length);
  EXPECT_EQ(_stricmp(buffer, "C:\\windows"), 0) << buffer;
}

TEST(Program, FindWindowFindsATopLevelWindowByItsCaption) {
  Win32Platform platform;
  EXPECT_EQ(platform.FindTopLevelWindow("No window has this caption 7f3e"), 0u);
  HWND window = CreateWindowExA(0, "STATIC", "Screensaver Main Form", WS_POPUP, 0, 0, 10, 10,
                                nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(platform.FindTopLevelWindow("Screensaver Main Form"),
            reinterpret_cast<WindowHandle>(window));
  DestroyWindow(window);
}

// A folder of the test's own beside this program, named by the parameter,
// with blanks in its names as in "C:\\Trap Folder\\saver", holding copies of
// the marker program. Paths are UTF-8.
class StartProgramTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    root_ = platform_.ProgramDirectory() + "\\" + GetParam();
    RemoveAll();
    ASSERT_TRUE(CreateDirectoryW(Wide(root_).c_str(), nullptr));
    ASSERT_TRUE(CreateDirectoryW(Wide(root_ + "\\Trap Folder").c_str(), nullptr));
    ASSERT_TRUE(CreateDirectoryW(Wide(SaverFolder()).c_str(), nullptr));
  }
  void TearDown() override { RemoveAll(); }

  std::string SaverFolder() const { return root_ + "\\Trap Folder\\saver"; }
  // Plants the marker program at `path`.
  void Plant(const std::string& path) {
    const std::string marker = platform_.ProgramDirectory() + "\\marker_program.exe";
    ASSERT_TRUE(::CopyFileW(Wide(marker).c_str(), Wide(path).c_str(), FALSE)) << path;
  }
  static bool Ran(const std::string& path) {
    return GetFileAttributesW(Wide(path + ".ran").c_str()) != INVALID_FILE_ATTRIBUTES;
  }
  // The command line that the marker program at `path`, started as `task`,
  // was given. Its mark is read once it has ended: until then it holds the
  // file open and unshared, and may not have written it all.
  static std::string CommandLineItGot(const std::string& path, long task) {
    if (HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(task))) {
      EXPECT_EQ(WaitForSingleObject(process, 10000), WAIT_OBJECT_0) << "the marker did not end";
      CloseHandle(process);
    }  // else it has ended and gone already
    HANDLE file = CreateFileW(Wide(path + ".ran").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return "";
    char buffer[4 * MAX_PATH];
    DWORD read = 0;
    const bool done = ReadFile(file, buffer, sizeof buffer, &read, nullptr);
    CloseHandle(file);
    return done ? std::string(buffer, read) : "";
  }

  Win32Platform platform_;
  std::string root_;

 private:
  void RemoveAll() {
    for (const char* name :
         {"\\Trap.exe", "\\Trap.exe.ran", "\\Trap Folder\\saver\\installer.exe",
          "\\Trap Folder\\saver\\installer.exe.ran"}) {
      const std::string path = root_ + name;
      for (int tries = 0;
           tries < 100 && GetFileAttributesW(Wide(path).c_str()) != INVALID_FILE_ATTRIBUTES; ++tries) {
        if (!DeleteFileW(Wide(path).c_str())) Sleep(20);  // a marker may still be ending
      }
    }
    RemoveDirectoryW(Wide(SaverFolder()).c_str());
    RemoveDirectoryW(Wide(root_ + "\\Trap Folder").c_str());
    RemoveDirectoryW(Wide(root_).c_str());
  }
};

TEST_P(StartProgramTest, StartsTheFileItsPathNamesWithoutWaiting) {
  const std::string installer = SaverFolder() + "\\installer.exe";
  Plant(installer);
  const long task = platform_.StartProgram(installer, kShowNormal);
  EXPECT_GT(task, 0);
  EXPECT_EQ(CommandLineItGot(installer, task), "\"" + installer + "\"");
}

TEST_P(StartProgramTest, AMissingFileStartsNothingInItsPlace) {
  // Windows would take "<root>\\Trap" as the program of a bare command line.
  Plant(root_ + "\\Trap.exe");
  const std::string missing = SaverFolder() + "\\installer.exe";
  try {
    platform_.StartProgram(missing, kShowNormal);
    ADD_FAILURE() << "no error";
  } catch (const PlatformError& error) {
    EXPECT_EQ(error.number(), kFileNotFound);
  }
  // A program started afterwards has run by the time its mark is there; the
  // trap, had it been started, would have run before it.
  Plant(missing);
  const long task = platform_.StartProgram(missing, kShowNormal);
  EXPECT_FALSE(CommandLineItGot(missing, task).empty());
  EXPECT_FALSE(Ran(root_ + "\\Trap.exe"));
}

INSTANTIATE_TEST_SUITE_P(Folders, StartProgramTest,
                         ::testing::Values("start program test", "start program test Жук"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return info.index == 0 ? std::string("AnsiName") : std::string("NameOutsideAnsi");
                         });

TEST(Program, StartProgramRaises53WhenItCannotStart) {
  Win32Platform platform;
  try {
    platform.StartProgram("C:\\no such folder\\setup_ashmoore_internet_access.exe", kShowNormal);
    ADD_FAILURE() << "no error";
  } catch (const PlatformError& error) {
    EXPECT_EQ(error.number(), kFileNotFound);
  }
}

// Presses a button of the message box titled `title` once it is up.
std::thread PressWhenShown(const char* title, int button, std::atomic<bool>& found) {
  return std::thread([title, button, &found] {
    for (int tries = 0; tries < 500; ++tries) {
      if (HWND box = ::FindWindowA("#32770", title)) {
        found = true;
        PostMessageA(box, WM_COMMAND, button, 0);
        return;
      }
      Sleep(20);
    }
  });
}

TEST(Program, MessageBoxWorksWithoutAnyWindowAndGivesTheButton) {
  Win32Platform platform;
  std::atomic<bool> found{false};
  std::thread presser = PressWhenShown("Install Ashmoore Internet?", IDYES, found);
  const int answer =
      platform.ShowMessage("Do you want to set up Ashmoore Internet?", "Install Ashmoore Internet?",
                           kMessageBoxQuestionYesNoToFront);
  presser.join();
  EXPECT_TRUE(found);
  EXPECT_EQ(answer, kAnswerYes);

  std::thread okPresser = PressWhenShown("Porthaven Screensaver", IDOK, found);
  EXPECT_EQ(platform.ShowMessage("The delay you entered was invalid.", "Porthaven Screensaver",
                                 kMessageBoxWarning),
            kAnswerOk);
  okPresser.join();
}

}  // namespace
}  // namespace porthaven
