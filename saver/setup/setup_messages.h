/*
 * Declares the wording as pairs of functions, one for the box's title and one for the text under
 * it.
 */
#pragma once

#include <string>

namespace porthaven {

// The settings window's four messages.
std::string DelayOutOfRangeTitle();
std::string DelayOutOfRangeText();
std::string SettingsNotWrittenTitle();
std::string SettingsNotWrittenText();
std::string IspQuestionTitle();
std::string IspQuestionText();
std::string InstallerNotStartedTitle();
std::string InstallerNotStartedText();

}  // namespace porthaven
