/*
 * Builds the wording of the settings window's message boxes, a title and a text at a time, from
 * the shared product and site names and the delay limits. SetupWindow asks for a pair just before
 * it calls ShowMessage. The functions hold no state and show nothing themselves, so wording can
 * change here without touching the window's logic.
 */
#include "setup_messages.h"

#include "core/identity.h"
#include "core/message_delay.h"
#include "core/settings_files.h"
#include "core/text_lines.h"

namespace porthaven {

std::string DelayOutOfRangeTitle() { return ProductName; }

// The limits are taken from MessageDelay, so the range the user reads follows a change to those
// constants.
std::string DelayOutOfRangeText() {
  return "The delay you entered was invalid. Please enter a delay between " +
         std::to_string(MessageDelay::kShortestSeconds) + " and " +
         std::to_string(MessageDelay::kLongestSeconds) + " seconds.";
}

std::string SettingsNotWrittenTitle() { return ProductName + ": couldn't open file!"; }

std::string SettingsNotWrittenText() {
  // An empty entry makes a blank line between paragraphs.
  return JoinLines({
      ProductName + " could not write to the settings file " + kSettingsFileName + ".",
      "",
      "Please contact " + CompanyName + " for support: ",
      "",
      "Web: " + SiteHome,
      "E-mail: " + SupportEmail,
  });
}

std::string IspQuestionTitle() { return "Install Ashmoore Internet?"; }

std::string IspQuestionText() {
  return JoinLines({
      "Only switch to Ashmoore Internet if you are using pay-as-you-go Internet access "
      "i.e. *NOT* any of the following: ",
      "- BT Anytime ",
      "- Freeserve Anytime ",
      "- AOL Dialup (with 'no internet call charges')",
      "or any 'anytime', 'unlimited' or 'unmetered' package.",
      "",
      "Ashmoore Internet (Dialwise) will be automatically used in future if you install it. ",
      "",
      "Do you want to set up Ashmoore Internet on this computer? ",
      "Installing Ashmoore Internet will take about 20 seconds.",
  });
}

std::string InstallerNotStartedTitle() {
  return "Couldn't find the Ashmoore Internet Installer file.";
}

std::string InstallerNotStartedText() {
  return JoinLines({
      "Could not find the Ashmoore Internet installer file. ",
      "",
      "Please go to " + SiteBase + "/uk/ and download it. ",
  });
}

}  // namespace porthaven
