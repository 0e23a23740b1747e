#pragma once

#include <string>

namespace porthaven {

// The delay between rotating messages when no settings file gives one, and
// the message interval when the delay text cannot be used.
inline constexpr int kDefaultDelaySeconds = 7;
inline constexpr int kDefaultMessageIntervalMs = kDefaultDelaySeconds * 1000;

inline std::string DefaultDelayText() { return std::to_string(kDefaultDelaySeconds); }

}  // namespace porthaven
