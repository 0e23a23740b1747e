// The settings file saved on the real file system while a reader has it
// open: a saver starting, or a settings window opening, holds it for a
// moment, with the sharing that the program's readers use, which leaves out
// its deletion. A save then waits for it a while, and fails only when the
// reader keeps it longer.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <future>
#include <iterator>
#include <string>
#include <thread>

#include "core/settings_files.h"
#include "platform/win32/win32_platform.h"

namespace porthaven {
namespace {

// The saver run from a fresh folder of its own.
class InFolderPlatform : public Win32Platform {
 public:
  InFolderPlatform() {
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    folder_ = std::string(temp) + "settings_save" + std::to_string(GetCurrentProcessId());
    CreateDirectoryA(folder_.c_str(), nullptr);
  }
  ~InFolderPlatform() override {
    DeleteFileA(SettingsFile().c_str());
    DeleteFileA((SettingsFile() + ".new").c_str());
    RemoveDirectoryA(folder_.c_str());
  }
  std::string ProgramDirectory() override { return folder_; }
  std::string SettingsFile() const { return folder_ + "\\" + kSettingsFileName; }
  std::string Saved() const {
    std::ifstream file(SettingsFile(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
  }
  // The names in the folder.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    WIN32_FIND_DATAA found{};
    HANDLE search = FindFirstFileA((folder_ + "\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
      const std::string name = found.cFileName;
      if (name != "." && name != "..") names.push_back(name);
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return names;
  }

 private:
  std::string folder_;
};

TEST(SettingsSave, AReaderHoldingTheFileForAMomentIsWaitedFor) {
  struct Case {
    int holdMilliseconds;
    bool saved;
    const char* after;
  } cases[] = {
      {200, true, "12\r\n"},
      // A reader that keeps it: the save gives up, the old file whole.
      {3000, false, "10\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.holdMilliseconds) + " ms");
    InFolderPlatform platform;
    {
      TextOutput file = platform.OpenForOutput(platform.SettingsFile());
      file.WriteLine("10");
      file.Close();
    }
    std::promise<void> opened;
    std::thread reader([&] {
      const auto held = platform.OpenFileForReading(platform.SettingsFile());
      opened.set_value();
      std::this_thread::sleep_for(std::chrono::milliseconds(c.holdMilliseconds));
    });
    opened.get_future().wait();
    const bool saved = SaveSettings(platform, platform, "12");
    reader.join();
    EXPECT_EQ(saved, c.saved);
    EXPECT_EQ(platform.Saved(), c.after);
    EXPECT_EQ(platform.Names(), std::vector<std::string>{kSettingsFileName});
  }
}

}  // namespace
}  // namespace porthaven
