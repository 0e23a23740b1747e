/*
 * Puts fixed text before an error's description.
 */
#include "upgrader_messages.h"

namespace porthaven {

std::string UpgradeFailedText(const std::string& errorDescription) {
  // An empty description leaves the line breaks last.
  return "The Ashmoore upgrader couldn't upgrade your screensaver: \r\n\r\n" + errorDescription;
}

}  // namespace porthaven
