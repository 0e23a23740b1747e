/*
 * Builds the titles and texts of the start procedure's two message boxes from the program's
 * identity constants. Each call assembles a new string and keeps no state; the texts are lists of
 * lines put together by JoinLines, in which an empty item stands for a blank line.
 */
#include "launch_messages.h"

#include "core/identity.h"
#include "core/settings_files.h"
#include "core/text_lines.h"

namespace porthaven {

std::string PasswordMessageTitle() { return ProductName + ": password protection not supported."; }

std::string PasswordMessageText() {
  return JoinLines({
      "Unfortunately, the " + ProductName + " does not support password protection. ",
      "",
      "Please visit our site regularly for information on when this feature will be added:",
      SiteHome,
      "",
      "Sorry for any inconvenience caused.",
  });
}

std::string InvalidCommandTitle() { return ProductName + " error!"; }

std::string InvalidCommandText(const std::string& commandLine) {
  // The command line is quoted as it was passed in. The std::string around the INI line makes its
  // first + join strings, even where the file name is a plain character pointer.
  return JoinLines({
      "This is a screensaver. It is not intended to be run as a stand-alone program. ",
      "",
      "The command line specified (" + commandLine + ") was invalid. ",
      "",
      "If you are receiving this message instead of the screensaver running as ",
      std::string("intended, you may need to edit the screensaver INI file ") + kSwitchFileName + ".",
      "Please read documentation for more information.",
      "",
      "If you require more help, please contact " + CompanyName + " technical support: ",
      "",
      "E-mail: " + SupportEmail,
      "Web: " + SiteHome,
      "",
      "Please make a note of the following information:",
      "",
      "App version: " + AppVersion,
      "Devname: " + DevName,
      "",
      "Thank you, and sorry for any inconvenience.",
  });
}

}  // namespace porthaven
