#pragma once

#include <string>

#include "form.h"

namespace porthaven {

inline constexpr int kShowNormal = 1;  // window style / show state "normal, focused"

// Other programs: the shell that opens addresses and documents, and
// programs started by their file. Paths and addresses are UTF-8, as the
// file services' paths.
class Shell {
 public:
  virtual ~Shell() = default;
  // Hands a file or address to the shell; the result is not reported.
  virtual void OpenInShell(WindowHandle owner, const std::string& operation,
                           const std::string& file, const std::string& parameters,
                           const std::string& directory, int showCommand) = 0;
  // Starts the program file that `path` names, without waiting; gives its
  // task number. Raises error 53 when no file has that path (nothing else is
  // started in its place) or the file cannot be started.
  virtual long StartProgram(const std::string& path, int windowStyle) = 0;
};

}  // namespace porthaven
