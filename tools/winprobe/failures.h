#pragma once

#include <string>

namespace winprobe {

// The exit codes scripts test after each command.
enum ExitCode : int {
  kExitOk = 0,
  kExitNoMatch = 1,      // nothing matched, or a wait timed out
  kExitUsage = 2,        // the command line was not understood
  kExitSystemError = 3,  // a Windows call failed
};

// Each failure carries the message printed on standard error; main turns
// its kind into the exit code.
struct UsageError {
  std::string message;
};
struct NoMatch {
  std::string message;
};
struct SystemError {
  std::string message;
};

// A SystemError naming the failed call and GetLastError's number.
[[noreturn]] void ThrowLastError(const std::string& call);

}  // namespace winprobe
