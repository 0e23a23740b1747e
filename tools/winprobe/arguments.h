#pragma once

#include <optional>
#include <string>
#include <vector>

namespace winprobe {

// The words after the command name: "--name value" options, "--name" flags
// and positional words ("--" ends the options). Each command takes what it
// understands; a word left over is a usage error, so a mistyped option never
// passes unnoticed.
class Arguments {
 public:
  explicit Arguments(std::vector<std::string> words);

  std::optional<std::string> TakeOption(const std::string& name);
  bool TakeFlag(const std::string& name);
  // Takes every remaining word; the options must have been taken first.
  std::vector<std::string> TakePositionals();
  void RequireNothingLeft() const;

 private:
  std::vector<std::string> words_;
};

// A whole decimal number, or hexadecimal after "0x"; `what` names it in the
// usage error.
long long ParseInteger(const std::string& text, const std::string& what);
// A non-negative number of seconds, fractions allowed, as milliseconds.
unsigned long long ParseSecondsAsMilliseconds(const std::string& text, const std::string& what);

// --timeout SECONDS, or the default when absent.
unsigned long long TakeTimeoutMilliseconds(Arguments& arguments, unsigned long long fallback);

}  // namespace winprobe
