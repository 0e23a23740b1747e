#pragma once

#include <string>

namespace porthaven {

// The upgrader's three messages: one per outcome of a run.
inline constexpr const char* kNothingToUpgradeTitle = "Couldn't upgrade!";
inline constexpr const char* kNothingToUpgradeText =
    "The Ashmoore upgrader couldn't upgrade your screensaver.";
inline constexpr const char* kUpgradedTitle = "Screensaver upgraded!";
inline constexpr const char* kUpgradedText = "Your screensaver has been upgraded!";
inline constexpr const char* kUpgradeFailedTitle = "Screensaver upgrade";

// The failure text, ending in the description of the error that stopped the run.
std::string UpgradeFailedText(const std::string& errorDescription);

}  // namespace porthaven
