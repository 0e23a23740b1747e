#pragma once

#include <memory>
#include <string>

#include "runtime/text_file.h"

namespace porthaven {

// Reading files, and the program's own folder where its files are: all that
// a reader of the team database needs. Paths are UTF-8, so that a folder of
// any name can hold the files; what the files hold are bytes (the system's
// text in the ANSI code page), read and written as they are.
class FileReading {
 public:
  virtual ~FileReading() = default;
  // The running program's folder, without a closing backslash.
  virtual std::string ProgramDirectory() = 0;
  virtual std::unique_ptr<ByteSource> OpenFileForReading(const std::string& path) = 0;
  TextInput OpenForInput(const std::string& path) { return TextInput(OpenFileForReading(path)); }
};

// A file open for writing that was not emptied: the bytes written replace
// the old ones from the file's start, Cut ends the file where the writing
// stands, and Finish flushes and closes. Each raises a PlatformError when the
// device fails.
class FileRewrite : public ByteSink {
 public:
  virtual void Cut() = 0;
};

// Reading, writing, moving and removing files.
class FileServices : public FileReading {
 public:
  // Creates the file, or empties it when it exists.
  virtual std::unique_ptr<ByteSink> OpenFileForWriting(const std::string& path) = 0;
  TextOutput OpenForOutput(const std::string& path) { return TextOutput(OpenFileForWriting(path)); }
  // Opens the file for writing from its start without emptying it, or
  // creates it when there is none. Raises 75 when it is not a file (a
  // directory, a device).
  virtual std::unique_ptr<FileRewrite> OpenFileForRewriting(const std::string& path) = 0;
  // Moves `from` over `to` in one step, replacing `to` when it exists. Raises
  // 75 when `to` is not a file (a directory, a device) and 70 when another
  // program holds it open, leaving it as it was and nothing beside it.
  virtual void MoveFileReplacing(const std::string& from, const std::string& to) = 0;
  virtual void RemoveFile(const std::string& path) = 0;
};

}  // namespace porthaven
