#pragma once

#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/calendar.h"
#include "runtime/error_report.h"
#include "form.h"
#include "runtime/palette.h"
#include "runtime/text_file.h"

namespace porthaven {

// Message box styles: the numbers passed to the platform.
enum MessageBoxStyle : int {
  kMessageBoxError = 16,
  kMessageBoxWarning = 48,
  kMessageBoxInformation = 64,
  kMessageBoxQuestionYesNoToFront = 65572,  // 65536 to front + 32 question + 4 Yes/No
};

enum MessageBoxAnswer : int { kAnswerOk = 1, kAnswerYes = 6, kAnswerNo = 7 };

inline constexpr int kShowNormal = 1;  // window style / show state "normal, focused"

// A screen of the desktop, placed in twips from the primary screen's top
// left corner (a screen to its left or above has negative co-ordinates).
struct ScreenArea {
  Twips left = 0, top = 0, width = 0, height = 0;
  bool primary = false;
  bool operator==(const ScreenArea&) const = default;
};

// A lock that one program of the user's session holds at a time: it is let
// go when this object goes, or when the program that holds it ends.
class SessionLock {
 public:
  virtual ~SessionLock() = default;
};

// --- Installing a file (the upgrader's file services) ---
// What a path names, as the system sees it without reading it.
enum class FileKind {
  kNone,         // nothing has that name
  kRegularFile,  // a file on a disk
  kDirectory,
  kDevice,       // a port, a console, a pipe: anything that is not stored
};

// A regular file opened for reading that nobody may write to, change the size
// of or delete while it is open; it closes when the object goes.
class HeldFile : public ByteSource {
 public:
  // Its size in bytes when it was opened.
  virtual long long Size() const = 0;
  // Reading starts again from the first byte.
  virtual void Rewind() = 0;
};
// --- End of the upgrader's file types ---

// --- Rewriting a file where it stands (the settings file) ---
// A file open for writing that was not emptied: the bytes written replace
// the old ones from the file's start, Cut ends the file where the writing
// stands, and Finish flushes and closes. Each raises a PlatformError when the
// device fails.
class FileRewrite : public ByteSink {
 public:
  virtual void Cut() = 0;
};
// --- end of rewriting a file where it stands ---

// The one door of both programs to the operating system and the window run
// time. Every operation that can fail raises a PlatformError with its number.
class PlatformServices {
 public:
  virtual ~PlatformServices() = default;

  // --- The program ---
  // The argument text after the program's name, leading blanks removed.
  virtual std::string CommandLine() = 0;
  // The running program's folder, without a closing backslash.
  virtual std::string ProgramDirectory() = 0;
  // The program's name, as the title of its error report.
  virtual std::string ProgramTitle() = 0;
  // Runs the program below normal priority from now on, so that it never
  // competes with the work that goes on behind it.
  virtual void LowerPriority() = 0;
  // Ends the program at once; never returns.
  [[noreturn]] void End() {
    EndProgram();
    std::abort();  // an implementation must not return from EndProgram
  }
  // The run-time error report of an error that nothing handled, then End.
  [[noreturn]] void ReportUnhandled(std::exception_ptr escaped) {
    MessageBox(ErrorReportText(ErrorOfEscaped(escaped)), ProgramTitle(), kMessageBoxError);
    End();
  }

  // --- The user ---
  // Modal; gives the button pressed (kAnswerOk, kAnswerYes, kAnswerNo).
  virtual int MessageBox(const std::string& text, const std::string& title, int style) = 0;

  // --- Windows API entry points, as the system calls them ---
  // A top-level window with this caption (no class), 0 when none.
  virtual WindowHandle FindWindowA(const std::string& caption) = 0;
  // Shows (true) or hides (false) the mouse pointer; calls are counted.
  virtual void ShowCursor(bool show) = 0;
  // Hands a file or address to the shell; the result is not reported.
  virtual void ShellExecuteA(WindowHandle owner, const std::string& operation,
                             const std::string& file, const std::string& parameters,
                             const std::string& directory, int showCommand) = 0;
  // Writes the Windows directory into `buffer` (not beyond `size`) and gives
  // the length of the path; 0 on failure, more than `size` when it does not fit.
  virtual unsigned GetWindowsDirectoryA(char* buffer, unsigned size) = 0;

  // --- Processes and files ---
  // Starts the program file that `path` names, without waiting; gives its
  // task number. Raises error 53 when no file has that path (nothing else is
  // started in its place) or the file cannot be started.
  virtual long StartProgram(const std::string& path, int windowStyle) = 0;
  // Copies a file whole; the destination is created or replaced.
  virtual void CopyFile(const std::string& source, const std::string& destination) = 0;
  // Moves `from` over `to` in one step, replacing `to` when it exists. Raises
  // 75 when `to` is not a file (a directory, a device) and 70 when another
  // program holds it open, leaving it as it was and nothing beside it.
  virtual void MoveFileReplacing(const std::string& from, const std::string& to) = 0;
  virtual void DeleteFile(const std::string& path) = 0;
  virtual std::unique_ptr<ByteSource> OpenFileForReading(const std::string& path) = 0;
  // Creates the file, or empties it when it exists.
  virtual std::unique_ptr<ByteSink> OpenFileForWriting(const std::string& path) = 0;

  // --- Rewriting a file where it stands (the settings file) ---
  // Opens the file for writing from its start without emptying it, or
  // creates it when there is none. Raises 75 when it is not a file (a
  // directory, a device).
  virtual std::unique_ptr<FileRewrite> OpenFileForRewriting(const std::string& path) = 0;
  // --- end of rewriting a file where it stands ---

  // Takes the session-wide lock of this name, waiting up to `waitMilliseconds`
  // for its holder to let it go; nullptr when it is still held then.
  virtual std::unique_ptr<SessionLock> TakeSessionLock(const std::string& name,
                                                       int waitMilliseconds) = 0;

  // --- Installing a file (the upgrader's file services) ---
  // Paths and texts here are UTF-8, so that a file in any folder can be
  // named; the system's files still hold text in the ANSI code page.
  // The command line's argument text (as CommandLine), read as Unicode.
  virtual std::string UnicodeCommandLine() = 0;
  // Text in the ANSI code page as UTF-8; error 52 when the bytes are not
  // text of that code page.
  virtual std::string UnicodeOfAnsi(const std::string& ansiText) = 0;
  // The absolute path the system makes of `path` when it opens it.
  virtual std::string FullPathOf(const std::string& path) = 0;
  virtual FileKind KindOfFile(const std::string& path) = 0;
  // Opens a regular file to read and holds it against writers. Error 75 for
  // a directory, 52 for a device (which is not read), 70 when another
  // program is writing to the file.
  virtual std::unique_ptr<HeldFile> OpenHeldFile(const std::string& path) = 0;
  // Creates a new, normal file (not read-only); error 58 when something of
  // that name exists already, which is left as it is.
  virtual std::unique_ptr<ByteSink> CreateNewFile(const std::string& path) = 0;
  // Renames the file `from` to `to` in one step, replacing a regular file
  // there even when it is read-only; anything else at `to` is an error and
  // stays.
  virtual void MoveOver(const std::string& from, const std::string& to) = 0;
  virtual void RemoveFile(const std::string& path) = 0;
  // --- End of the upgrader's file services ---

  TextInput OpenForInput(const std::string& path) { return TextInput(OpenFileForReading(path)); }
  TextOutput OpenForOutput(const std::string& path) { return TextOutput(OpenFileForWriting(path)); }

  // --- Time, regional settings, random numbers ---
  virtual Date Today() = 0;
  virtual TimeOfDay TimeNow() = 0;
  // Seconds since midnight with their fraction: the seed of Randomize.
  virtual double SecondsSinceMidnight() = 0;
  // Date and time texts read under the user's regional settings; error 13
  // when the text is not a date (or not a time).
  virtual Date ParseDate(const std::string& text) = 0;
  virtual TimeOfDay ParseTime(const std::string& text) = 0;
  // Sunday = 1.
  virtual int Weekday(const Date& date) = 0;
  // The decimal separator of the user's regional settings.
  virtual char DecimalSeparator() = 0;
  // Reseeds the random source from the time of day.
  virtual void Randomize() = 0;
  // A uniform draw in [0, 1).
  virtual float Rnd() = 0;
  Rgb Palette(int index) { return ConsoleColour(index); }

  // --- Windows of the program ---
  // The primary screen's size.
  virtual Twips ScreenWidth() = 0;
  virtual Twips ScreenHeight() = 0;
  // Every screen of the desktop, the primary one among them.
  virtual std::vector<ScreenArea> Screens() = 0;
  // Creates the window from its table and runs its Load handler before
  // returning. The platform owns the window; it is not shown yet.
  virtual Form& LoadForm(const FormSpec& design, FormEvents& events) = 0;
  // Delivers events one at a time until no window is loaded.
  virtual void RunEventLoop() = 0;

 protected:
  // Ends the program (for a test: the simulated run) without returning.
  virtual void EndProgram() = 0;
};

}  // namespace porthaven
