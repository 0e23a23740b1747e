#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/platform_services.h"
#include "runtime/random_source.h"
#include "platform/host/regional_dates.h"

namespace porthaven {

class SimForm;

// Thrown by End() so that a test can see the program end without its own
// process ending; the simulation's delivery of events catches it.
struct ProgramEnded {};

struct MessageBoxRecord {
  std::string text;
  std::string title;
  int style = 0;
  int answer = 0;
};

struct ShellRecord {
  WindowHandle owner = 0;
  std::string operation, file, parameters, directory;
  int showCommand = 0;
};

struct StartRecord {
  std::string path;
  int windowStyle = 0;
};

// The platform for tests on the host: a virtual clock that runs timers in
// due order, a settable calendar and regional settings, files in a temporary
// folder standing for the drive, scripted message-box answers and recorded
// calls. One instance is one run of a program.
class SimulatedPlatform : public PlatformServices {
 public:
  static constexpr const char* kProgramDirectory = "C:\\PORTHAVEN";
  static constexpr const char* kWindowsDirectory = "C:\\WINDOWS";
  static constexpr Twips kScreenWidth = 1024 * 15.0f;  // 1024 x 768 pixels at 96 dpi
  static constexpr Twips kScreenHeight = 768 * 15.0f;

  SimulatedPlatform();
  ~SimulatedPlatform() override;
  SimulatedPlatform(const SimulatedPlatform&) = delete;
  SimulatedPlatform& operator=(const SimulatedPlatform&) = delete;

  // --- Scripting the run ---
  void SetCommandLine(std::string commandLine) { commandLine_ = std::move(commandLine); }
  // What ReadWindowsDirectory reports ("" when it cannot be determined).
  void SetWindowsDirectoryText(std::string text) { windowsDirectoryText_ = std::move(text); }
  void SetRegional(Regional regional) { regional_ = regional; }
  void SetDecimalSeparator(char separator) { decimalSeparator_ = separator; }
  // The screen's logical resolution in dots per inch, 96 unless a test sets
  // another before it loads windows: the one place where the simulation
  // decides how large a pixel is. The font engine gives whole-pixel sizes at
  // this resolution, as GDI does; the screen's size in twips stays the same.
  void SetDpi(int dotsPerInch) { dpi_ = dotsPerInch; }
  int Dpi() const { return dpi_; }
  // Sets the virtual clock; it then moves only with AdvanceBy.
  void SetClock(const Date& today, const TimeOfDay& now);
  // Draws that Rnd gives before the generator's own.
  void ScriptRandom(std::vector<float> draws);
  // Answers for the next message boxes, in order; without one a box gets
  // its first button (OK, or Yes for a Yes/No box).
  void AnswerMessageBoxes(std::initializer_list<int> answers);
  // The desktop's screens; one primary screen of kScreenWidth x kScreenHeight
  // until a test sets others. The primary one gives the screen's size.
  void SetScreens(std::vector<ScreenArea> screens) { screens_ = std::move(screens); }
  // Another program of the session holds the lock of this name for the rest
  // of the run: TakeSessionLock gives nullptr for it.
  void HoldSessionLockElsewhere(std::string name) { locksHeld_.insert(std::move(name)); }
  // Another program of the session holds the lock of this name until
  // `milliseconds` more of virtual time have passed, then does `lettingGo` (what
  // it leaves on the drive as it finishes) and lets the lock go. A run that
  // waits for the lock that long takes it then, its clock moved on to that
  // moment; the other program's end is played when the run asks for the lock.
  void HoldSessionLockElsewhereFor(const std::string& name, int milliseconds,
                                   std::function<void()> lettingGo);
  // Whether the lock of this name is held, by this run or by another program.
  bool SessionLockHeld(const std::string& name) const { return locksHeld_.count(name) > 0; }
  // A top-level window of another program, as FindTopLevelWindow sees it.
  void AddTopLevelWindow(std::string caption) { otherWindows_.push_back(std::move(caption)); }

  // --- Files: Windows paths mapped into a temporary folder ---
  std::filesystem::path HostPath(const std::string& windowsPath) const;
  void WriteFile(const std::string& windowsPath, std::string_view bytes);
  std::string ReadFile(const std::string& windowsPath) const;
  bool FileExists(const std::string& windowsPath) const;
  std::vector<std::string> FilesIn(const std::string& windowsDirectory) const;
  // Opening this file for writing, or moving a file over it, raises 75.
  void DenyWriting(const std::string& windowsPath);
  // The directory takes no new files, as Windows' own directory for a
  // standard user: creating, deleting or writing a file there, or moving one
  // into or out of it, raises 75; only the files given to AllowWriting may be
  // written (emptied and rewritten where they stand).
  void CloseDirectory(const std::string& windowsDirectory);
  // As a grant of modify rights on this one file of a closed directory.
  void AllowWriting(const std::string& windowsPath);
  // Opening files for reading raises 70, as for a file another program locks.
  void LockFile(const std::string& windowsPath);
  // Another program has the file open for writing and shares only its
  // reading: opening it to write, moving it or a file over it, or removing it
  // raises 70 until that program lets it go.
  void OpenElsewhereForWriting(const std::string& windowsPath);
  void LetGoElsewhere(const std::string& windowsPath);
  // Another program reads the file for `milliseconds` more of virtual time,
  // sharing its reading and writing but not its deletion, as the program's
  // own readers do: moving it or a file over it, or removing it, raises 70
  // until then; it can be opened to be written.
  void ReadElsewhereFor(const std::string& windowsPath, int milliseconds);
  // After this many more bytes are written, writes fail with error 61.
  void FailWritesAfter(long bytes) { writeBudget_ = bytes; }
  // --- Rewriting a file where it stands ---
  // The next file written fails with error 57 at this step, once what was
  // written before it is on the disk: a cut that does not happen leaves the
  // new bytes over the old ones and the old length.
  enum class FileStep { Cut, Finish };
  void FailNextFileAt(FileStep step) { failingStep_ = step; }
  // --- end of rewriting a file where it stands ---

  // --- Files as the upgrader meets them ---
  // The path names a device, as a serial port: it is no file to read.
  void AddDevice(const std::string& windowsPath);
  // The file's read-only attribute, which copying a file carries over.
  void MakeReadOnly(const std::string& windowsPath);
  bool IsReadOnly(const std::string& windowsPath) const;
  // When the file is next held open, it is cut to this many bytes at once, as
  // by a writer on a drive that does not keep writers out: the holder has
  // seen its full size.
  void CutWhenHeld(const std::string& windowsPath, std::uintmax_t bytes);
  // How many bytes the program has read of this file through held files.
  std::uintmax_t BytesReadWhileHeld(const std::string& windowsPath) const;
  // The file answers to this short (8.3) name too, in any case, in its
  // directory, for as long as it exists, as the system gives one to a long
  // name; only the file's own name is listed.
  void GiveShortName(const std::string& windowsPath, const std::string& shortName);

  // StartProgram starts any program whose file exists on the simulated drive
  // and raises error 53 for any other.

  // --- Running ---
  // Runs a start procedure the way the program would, with the error report
  // for an unhandled error. The test then drives events and time.
  void Run(const std::function<void()>& start);
  // Moves the virtual clock on, firing due timers in order of due time.
  void AdvanceBy(int milliseconds);
  bool Ended() const { return ended_; }
  // True while the program lives: not ended, and a window is loaded.
  bool Running() const;

  // --- Input to a loaded window (by its FormSpec name) ---
  static constexpr int kEscapeKey = 27;
  static constexpr int kEnterKey = 13;
  void Click(const std::string& form, const std::string& control = "");
  // A click at x, y of the window's client area, delivered to the control
  // there (SimForm::ControlAt).
  void ClickAt(const std::string& form, Twips x, Twips y);
  // A key goes to the control with the focus, which does nothing with it;
  // the window sees it when it has key preview or the focus itself. As the
  // dialog manager does, Escape then presses the visible cancel button, and
  // Enter the focused button.
  void KeyDown(const std::string& form, int keyCode);
  void KeyPress(const std::string& form, char character);
  void MouseMove(const std::string& form, Twips x, Twips y, const std::string& control = "");
  // The close box (or Alt+F4): the window's close command.
  void PressCloseBox(const std::string& form);
  // A close request that another program sends to the window.
  void SendClose(const std::string& form);
  // A window of another program takes the foreground: every loaded window
  // of the program is told.
  void ActivateOtherProgram();
  // The desktop's screens change to these; every loaded window is told.
  void ChangeScreens(std::vector<ScreenArea> screens);
  // A loaded window, or nullptr.
  SimForm* FindForm(const std::string& name);

  // --- What happened ---
  const std::vector<MessageBoxRecord>& MessageBoxes() const { return messageBoxes_; }
  const std::vector<ShellRecord>& ShellCalls() const { return shellCalls_; }
  const std::vector<StartRecord>& StartedPrograms() const { return started_; }
  // The pointer's display count: 0 at start, -1 after one hide.
  int CursorDisplayCount() const { return cursorCount_; }
  // Whether the program has lowered its priority.
  bool PriorityLowered() const { return priorityLowered_; }
  // Milliseconds of virtual time since the run began.
  long ElapsedMilliseconds() const { return elapsedMs_; }

  // --- PlatformServices ---
  std::string CommandLine() override { return commandLine_; }
  std::string ProgramDirectory() override { return kProgramDirectory; }
  std::string ProgramTitle() override { return "porthaven"; }
  void LowerPriority() override { priorityLowered_ = true; }
  // Nothing of the program runs while it pauses, no timer fires: its clock
  // moves on.
  void Pause(int milliseconds) override { elapsedMs_ += milliseconds; }
  int ShowMessage(const std::string& text, const std::string& title, int style) override;
  WindowHandle FindTopLevelWindow(const std::string& caption) override;
  void ShowPointer(bool show) override { cursorCount_ += show ? 1 : -1; }
  void OpenInShell(WindowHandle owner, const std::string& operation, const std::string& file,
                   const std::string& parameters, const std::string& directory,
                   int showCommand) override;
  unsigned ReadWindowsDirectory(char* buffer, unsigned size) override;
  long StartProgram(const std::string& path, int windowStyle) override;
  void MoveFileReplacing(const std::string& from, const std::string& to) override;
  void RemoveFile(const std::string& path) override;
  std::unique_ptr<ByteSource> OpenFileForReading(const std::string& path) override;
  std::unique_ptr<ByteSink> OpenFileForWriting(const std::string& path) override;
  std::unique_ptr<FileRewrite> OpenFileForRewriting(const std::string& path) override;
  std::unique_ptr<SessionLock> TakeSessionLock(const std::string& name,
                                               int waitMilliseconds) override;
  // The simulated system's ANSI code page is Windows' Western one (1252).
  std::string UnicodeCommandLine() override { return commandLine_; }
  std::string UnicodeOfAnsi(const std::string& ansiText) override;
  std::string FullPathOf(const std::string& path) override;
  FileKind KindOfFile(const std::string& path) override;
  bool NamedByItsShortName(const std::string& path) override;
  std::vector<std::string> RegularFilesIn(const std::string& directory) override;
  std::unique_ptr<HeldFile> OpenHeldFile(const std::string& path) override;
  std::unique_ptr<ByteSink> CreateNewFile(const std::string& path) override;
  void MoveOver(const std::string& from, const std::string& to) override;
  void RemoveUnicodeFile(const std::string& path) override;
  Date Today() override;
  TimeOfDay TimeNow() override;
  double SecondsSinceMidnight() override;
  Date ParseDate(const std::string& text) override;
  TimeOfDay ParseTime(const std::string& text) override;
  int Weekday(const Date& date) override { return WeekdayOf(date); }
  char DecimalSeparator() override { return decimalSeparator_; }
  void Randomize() override { random_.Reseed(SecondsSinceMidnight()); }
  float Rnd() override;
  Twips ScreenWidth() override { return PrimaryScreen().width; }
  Twips ScreenHeight() override { return PrimaryScreen().height; }
  std::vector<ScreenArea> Screens() override { return screens_; }
  Form& LoadForm(const FormSpec& design, FormEvents& events) override;
  // The test drives events itself, so the loop has nothing to wait for.
  void RunEventLoop() override {}

 protected:
  void EndProgram() override;

 public:
  // Used by the simulated windows: delivers one event with the program's
  // handling of an end or an unhandled error.
  void Deliver(const std::function<void()>& event);
  long NowMs() const { return elapsedMs_; }

 private:
  std::filesystem::path MapPath(const std::string& windowsPath, const char* operation) const;
  // The host path as written, each name taken as the file's own.
  std::filesystem::path MapPathAsWritten(const std::string& windowsPath, const char* operation) const;
  // The file's own path when the last name of `hostPath` is a short one.
  std::filesystem::path WithOwnName(const std::filesystem::path& hostPath) const;
  bool InClosedDirectory(const std::filesystem::path& hostPath) const;
  // In a closed directory and not an existing file allowed to be written.
  bool ClosedToChange(const std::filesystem::path& hostPath) const;
  void CheckWritable(const std::filesystem::path& hostPath, const char* operation) const;
  void CheckNotOpenElsewhere(const std::filesystem::path& hostPath, const char* operation) const;
  // Raises 70 while another program reads the file without sharing its deletion.
  void CheckNotReadElsewhere(const std::filesystem::path& hostPath, const char* operation) const;
  ScreenArea PrimaryScreen() const;
  // Delivers an event to each window loaded now, in the order they loaded;
  // windows that its handlers load or unload on the way change nothing.
  void DeliverToLoadedForms(const std::function<void(SimForm&)>& event);

  friend class SimByteSink;
  std::filesystem::path root_;
  std::string commandLine_;
  std::string windowsDirectoryText_ = kWindowsDirectory;
  Regional regional_ = Regional::UK;
  char decimalSeparator_ = '.';
  int dpi_ = 96;
  long startDaySerial_ = 0;
  int startSecond_ = 12 * 3600;
  long elapsedMs_ = 0;
  RandomSource random_;
  std::deque<float> scriptedDraws_;
  std::deque<int> answers_;
  std::vector<ScreenArea> screens_{{0, 0, kScreenWidth, kScreenHeight, true}};
  std::vector<std::string> otherWindows_;
  std::set<std::string> locksHeld_;
  struct TimedHold {
    long freeAtMs;
    std::function<void()> lettingGo;
  };
  std::map<std::string, TimedHold> timedHolds_;
  std::vector<std::filesystem::path> deniedWrites_;
  std::vector<std::filesystem::path> locked_;
  std::set<std::filesystem::path> openElsewhere_;
  // By file, the moment of virtual time when its reader elsewhere lets it go.
  std::map<std::filesystem::path, long> readElsewhereUntil_;
  std::vector<std::filesystem::path> closedDirectories_;
  std::vector<std::filesystem::path> allowedWrites_;
  long writeBudget_ = -1;  // -1: unlimited
  std::set<std::filesystem::path> devices_;
  std::set<std::filesystem::path> readOnly_;
  std::map<std::filesystem::path, std::uintmax_t> cutWhenHeld_;
  std::map<std::filesystem::path, std::uintmax_t> bytesReadWhileHeld_;
  // By directory and short name in capitals, the file's own path.
  std::map<std::filesystem::path, std::filesystem::path> shortNames_;
  std::optional<FileStep> failingStep_;
  std::vector<MessageBoxRecord> messageBoxes_;
  std::vector<ShellRecord> shellCalls_;
  std::vector<StartRecord> started_;
  int cursorCount_ = 0;
  bool priorityLowered_ = false;
  long nextTask_ = 100;
  bool ended_ = false;
  std::vector<std::unique_ptr<SimForm>> forms_;
};

}  // namespace porthaven
