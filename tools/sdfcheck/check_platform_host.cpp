// On the host, sdfcheck has a small platform of its own: the host's files by
// the path as given, the UK or US date and time parser, and a clock that
// stands still at the chosen (or the real) date and time for the whole
// check. It only reads: it has no screen, shell or programs to start, and
// writes nothing, so those services raise error 68 (device unavailable).
#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <iostream>

#include "check_platform.h"
#include "platform/host/host_file_source.h"
#include "platform/host/regional_dates.h"
#include "platform/platform_services.h"
#include "runtime/platform_error.h"
#include "runtime/random_source.h"

namespace porthaven {

namespace {

[[noreturn]] void Unavailable(const char* operation) { RaiseError(kDeviceUnavailable, operation); }

class HostCheckPlatform : public PlatformServices {
 public:
  HostCheckPlatform(Regional regional, const Date& today, const TimeOfDay& now)
      : regional_(regional), today_(today), now_(now) {}

  std::string CommandLine() override { return {}; }
  std::string ProgramDirectory() override { return "."; }
  std::string ProgramTitle() override { return "sdfcheck"; }
  void LowerPriority() override { Unavailable("LowerPriority"); }
  // The error report of an error nothing handled goes to standard error.
  int MessageBox(const std::string& text, const std::string& title, int style) override {
    std::cerr << title << ": " << text << '\n';
    return (style & 0xF) == 4 ? kAnswerYes : kAnswerOk;
  }

  WindowHandle FindWindowA(const std::string&) override { Unavailable("FindWindowA"); }
  void ShowCursor(bool) override { Unavailable("ShowCursor"); }
  void ShellExecuteA(WindowHandle, const std::string&, const std::string&, const std::string&,
                     const std::string&, int) override {
    Unavailable("ShellExecuteA");
  }
  unsigned GetWindowsDirectoryA(char*, unsigned) override { return 0; }

  long StartProgram(const std::string&, int) override { Unavailable("Shell"); }
  void CopyFile(const std::string&, const std::string&) override { Unavailable("FileCopy"); }
  void MoveFileReplacing(const std::string&, const std::string&) override { Unavailable("MoveFile"); }
  void DeleteFile(const std::string&) override { Unavailable("Kill"); }
  std::unique_ptr<ByteSource> OpenFileForReading(const std::string& path) override {
    return OpenHostFileForReading(path);
  }
  std::unique_ptr<ByteSink> OpenFileForWriting(const std::string&) override { Unavailable("Open"); }
  std::unique_ptr<FileRewrite> OpenFileForRewriting(const std::string&) override {
    Unavailable("Open");
  }
  std::unique_ptr<SessionLock> TakeSessionLock(const std::string&, int) override {
    Unavailable("TakeSessionLock");
  }
  // --- The upgrader's file services: sdfcheck installs nothing ---
  std::string UnicodeCommandLine() override { return {}; }
  std::string UnicodeOfAnsi(const std::string&) override { Unavailable("UnicodeOfAnsi"); }
  std::string FullPathOf(const std::string&) override { Unavailable("FullPathOf"); }
  FileKind KindOfFile(const std::string&) override { Unavailable("KindOfFile"); }
  std::unique_ptr<HeldFile> OpenHeldFile(const std::string&) override { Unavailable("Open"); }
  std::unique_ptr<ByteSink> CreateNewFile(const std::string&) override { Unavailable("Open"); }
  void MoveOver(const std::string&, const std::string&) override { Unavailable("MoveFile"); }
  void RemoveFile(const std::string&) override { Unavailable("Kill"); }
  // --- End of the upgrader's file services ---

  Date Today() override { return today_; }
  TimeOfDay TimeNow() override { return now_; }
  double SecondsSinceMidnight() override { return now_.secondsSinceMidnight; }
  Date ParseDate(const std::string& text) override {
    return ParseRegionalDate(text, regional_, today_.year);
  }
  TimeOfDay ParseTime(const std::string& text) override {
    return ParseRegionalTime(text, regional_, today_.year);
  }
  int Weekday(const Date& date) override { return WeekdayOf(date); }
  char DecimalSeparator() override { return '.'; }
  void Randomize() override { random_.Reseed(SecondsSinceMidnight()); }
  float Rnd() override { return random_.Draw(); }

  Twips ScreenWidth() override { Unavailable("Screen.Width"); }
  Twips ScreenHeight() override { Unavailable("Screen.Height"); }
  std::vector<ScreenArea> Screens() override { Unavailable("Screens"); }
  Form& LoadForm(const FormSpec&, FormEvents&) override { Unavailable("Load"); }
  // No window is ever loaded, so the loop has nothing to deliver.
  void RunEventLoop() override {}

 protected:
  void EndProgram() override { std::exit(EXIT_FAILURE); }

 private:
  Regional regional_;
  Date today_;
  TimeOfDay now_;
  RandomSource random_;
};

}  // namespace

std::unique_ptr<PlatformServices> MakeCheckPlatform(const CheckOptions& options) {
  const std::time_t seconds = std::time(nullptr);
  std::tm local{};
  localtime_r(&seconds, &local);
  const Date realToday{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
  // A leap second reads as the last second of its minute.
  const TimeOfDay realNow{local.tm_hour * 3600 + local.tm_min * 60 + std::min(local.tm_sec, 59)};
  return std::make_unique<HostCheckPlatform>(
      options.region == CheckRegion::UK ? Regional::UK : Regional::US,
      options.today.value_or(realToday), options.now.value_or(realNow));
}

}  // namespace porthaven
