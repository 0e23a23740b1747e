#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/text_file.h"

namespace porthaven {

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

// Installing a downloaded file: the upgrader's file services. Paths and
// texts here are UTF-8, so that a file in any folder can be named; the
// system's files still hold text in the ANSI code page.
class FileInstalling {
 public:
  virtual ~FileInstalling() = default;
  // Writes the Windows directory, in the ANSI code page, into `buffer` (not
  // beyond `size`) and gives the length of the path; 0 on failure, more than
  // `size` when it does not fit.
  virtual unsigned ReadWindowsDirectory(char* buffer, unsigned size) = 0;
  // The command line's argument text (as CommandLine), read as Unicode.
  virtual std::string UnicodeCommandLine() = 0;
  // Text in the ANSI code page as UTF-8; error 52 when the bytes are not
  // text of that code page.
  virtual std::string UnicodeOfAnsi(const std::string& ansiText) = 0;
  // The absolute path the system makes of `path` when it opens it.
  virtual std::string FullPathOf(const std::string& path) = 0;
  virtual FileKind KindOfFile(const std::string& path) = 0;
  // Whether an existing file answers to `path` only through its short (8.3)
  // name: its own name, as its directory holds it, is another than the
  // path's last part, case aside. False when nothing has that name.
  virtual bool NamedByItsShortName(const std::string& path) = 0;
  // The names of the regular files in `directory`, as it holds them: no
  // directory, device or link among them.
  virtual std::vector<std::string> RegularFilesIn(const std::string& directory) = 0;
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
  // Error 75 for a read-only file, which stays.
  virtual void RemoveUnicodeFile(const std::string& path) = 0;
};

}  // namespace porthaven
