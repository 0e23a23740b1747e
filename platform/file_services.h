#pragma once

#include <memory>
#include <string>

#include "runtime/text_file.h"

namespace porthaven {

// Reading files, and the program's own folder where its files are: all that
// a reader of the team database needs.
class FileReading {
 public:
  virtual ~FileReading() = default;
  // The running program's folder, without a closing backslash.
  virtual std::string ProgramDirectory() = 0;
  virtual std::unique_ptr<ByteSource> OpenFileForReading(const std::string& path) = 0;
  TextInput OpenForInput(const std::string& path) { return TextInput(OpenFileForReading(path)); }
};

// Reading, writing, moving and removing files.
class FileServices : public FileReading {
 public:
  // Creates the file, or empties it when it exists.
  virtual std::unique_ptr<ByteSink> OpenFileForWriting(const std::string& path) = 0;
  TextOutput OpenForOutput(const std::string& path) { return TextOutput(OpenFileForWriting(path)); }
  // Moves `from` over `to` in one step, replacing `to` when it exists.
  virtual void MoveFileReplacing(const std::string& from, const std::string& to) = 0;
  virtual void RemoveFile(const std::string& path) = 0;
};

}  // namespace porthaven
