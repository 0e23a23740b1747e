#pragma once

#include <functional>
#include <optional>
#include <string>

namespace porthaven {

// A remark about one line of a team database file, for whoever writes it.
struct LoadNote {
  long long line = 0;  // the file's first line is 1
  std::string text;
};

// What a checking tool learns from a load besides the pools. The saver
// passes none, and the loader then does no work for it.
struct LoadReport {
  // Called for each line that the saver accepts but that its maker
  // probably did not mean, as it is read.
  std::function<void(const LoadNote&)> warn;
  // Called with each fixture's date line and its number before the saver
  // reads it, for the tool to weigh what other regional settings make of
  // it; none: no such check.
  std::function<void(const LoadNote& dateLine)> checkDate;
  // Where reading stopped before the end line "End Ads", and why.
  std::optional<LoadNote> stop;
};

}  // namespace porthaven
