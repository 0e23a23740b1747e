#pragma once

#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform_services.h"
#include "runtime/random_source.h"
#include "win32_colours.h"
#include "win32_paint.h"
#include "win32_windows.h"

namespace porthaven {

class Win32Form;

// The argument text of a command line: the program's name (quoted or not)
// and the blanks after it removed, case kept; "" when there is none.
std::string ArgumentsOfCommandLine(std::string_view commandLine);

// PlatformServices on Win32 and GDI: the real operating system, the real
// window run time. One per program, on the program's one thread.
class Win32Platform : public PlatformServices {
 public:
  // `locale` rules date and time parsing and the decimal separator.
  explicit Win32Platform(LCID locale = LOCALE_USER_DEFAULT);
  ~Win32Platform() override;
  Win32Platform(const Win32Platform&) = delete;
  Win32Platform& operator=(const Win32Platform&) = delete;

  // --- The program (win32_platform.cpp) ---
  std::string CommandLine() override;
  std::string ProgramDirectory() override;
  std::string ProgramTitle() override;
  void LowerPriority() override;
  void Pause(int milliseconds) override;

  int ShowMessage(const std::string& text, const std::string& title, int style) override;
  WindowHandle FindTopLevelWindow(const std::string& caption) override;
  void ShowPointer(bool show) override;
  void OpenInShell(WindowHandle owner, const std::string& operation, const std::string& file,
                   const std::string& parameters, const std::string& directory,
                   int showCommand) override;
  unsigned ReadWindowsDirectory(char* buffer, unsigned size) override;
  long StartProgram(const std::string& path, int windowStyle) override;

  // --- Files (win32_files.cpp) ---
  void MoveFileReplacing(const std::string& from, const std::string& to) override;
  void RemoveFile(const std::string& path) override;
  std::unique_ptr<ByteSource> OpenFileForReading(const std::string& path) override;
  std::unique_ptr<ByteSink> OpenFileForWriting(const std::string& path) override;
  // --- Rewriting a file where it stands ---
  std::unique_ptr<FileRewrite> OpenFileForRewriting(const std::string& path) override;
  // --- end of rewriting a file where it stands ---

  // --- Locks between programs (win32_session_lock.cpp) ---
  std::unique_ptr<SessionLock> TakeSessionLock(const std::string& name,
                                               int waitMilliseconds) override;

  // --- The upgrader's file services (win32_upgrade_files.cpp) ---
  std::string UnicodeCommandLine() override;
  std::string UnicodeOfAnsi(const std::string& ansiText) override;
  std::string FullPathOf(const std::string& path) override;
  FileKind KindOfFile(const std::string& path) override;
  bool NamedByItsShortName(const std::string& path) override;
  std::vector<std::string> RegularFilesIn(const std::string& directory) override;
  std::unique_ptr<HeldFile> OpenHeldFile(const std::string& path) override;
  std::unique_ptr<ByteSink> CreateNewFile(const std::string& path) override;
  void MoveOver(const std::string& from, const std::string& to) override;
  void RemoveUnicodeFile(const std::string& path) override;
  // Whether the system takes the path (UTF-8) for a device by its name
  // alone, without its being opened.
  bool NamesADevice(const std::string& path);

  // --- Time, regional settings, random numbers (win32_dates.cpp) ---
  Date Today() override;
  TimeOfDay TimeNow() override;
  double SecondsSinceMidnight() override;
  Date ParseDate(const std::string& text) override;
  TimeOfDay ParseTime(const std::string& text) override;
  int Weekday(const Date& date) override;
  char DecimalSeparator() override;
  void Randomize() override;
  float Rnd() override;

  // --- Windows (win32_event_loop.cpp) ---
  Twips ScreenWidth() override;
  Twips ScreenHeight() override;
  std::vector<ScreenArea> Screens() override;
  Form& LoadForm(const FormSpec& design, FormEvents& events) override;
  void RunEventLoop() override;

  // Runs an event handler (or any code called back by Windows): an exception
  // that escapes it shows the error report and ends the program.
  template <class Handler>
  void Guarded(Handler&& handler) noexcept {
    if (reporting_) return;  // the error report is up: nothing else runs
    try {
      handler();
    } catch (...) {
      ReportEscaped(std::current_exception());
    }
  }

  // Called by a form as it unloads: it leaves the loaded forms and is deleted
  // once the event being handled is over.
  void FormUnloaded(Win32Form& form);

  DrawingContexts& Drawing() { return drawing_; }
  // The colour scheme the forms paint with: the system's, unless a test
  // stands in another (kept by the caller for as long as forms are loaded).
  const ColourScheme& Colours() const { return *colours_; }
  void UseColourScheme(const ColourScheme& scheme) { colours_ = &scheme; }

 protected:
  // End(): ExitProcess(0).
  void EndProgram() override;

 private:
  [[noreturn]] void ReportEscaped(std::exception_ptr escaped) noexcept;
  // Gives a key to a form before its focused control when the form previews
  // keys (or has the focus itself); false when the message went away with it.
  bool PreviewKey(const MSG& message);
  void DeleteUnloadedForms();

  LCID locale_;
  bool reporting_ = false;
  RandomSource random_;
  const ColourScheme* colours_ = &SystemColourScheme();
  DrawingContexts drawing_;  // outlives the forms that draw through it
  std::vector<std::unique_ptr<Win32Form>> forms_;     // loaded
  std::vector<std::unique_ptr<Win32Form>> unloaded_;  // waiting for deletion
};

}  // namespace porthaven
