#include "settings_files.h"

#include "core/default_delay.h"
#include "runtime/platform_error.h"
#include "platform/platform_services.h"

namespace porthaven {

std::string ProgramFilePath(PlatformServices& platform, const std::string& name) {
  return platform.ProgramDirectory() + "\\" + name;
}

void LoadSwitches(PlatformServices& platform, SaverSwitches& switches) {
  try {
    TextInput file = platform.OpenForInput(ProgramFilePath(platform, kSwitchFileName));
    switches.saverSwitch = file.ReadField();
    switches.settingsSwitch = file.ReadField();
  } catch (const PlatformError&) {
    // A missing or short switch file leaves the defaults in place.
  }
}

void LoadSettings(PlatformServices& platform, std::string& delayText) {
  try {
    TextInput file = platform.OpenForInput(ProgramFilePath(platform, kSettingsFileName));
    delayText = file.ReadField();
  } catch (const PlatformError&) {
    delayText = DefaultDelayText();
  }
}

bool SaveSettings(PlatformServices& platform, const std::string& delayText) {
  const std::string path = ProgramFilePath(platform, kSettingsFileName);
  const std::string draft = path + ".new";
  try {
    TextOutput file = platform.OpenForOutput(draft);
    file.WriteLine(delayText);
    file.Close();
    platform.MoveFileReplacing(draft, path);
    return true;
  } catch (const PlatformError&) {
    try {
      platform.DeleteFile(draft);
    } catch (const PlatformError&) {
      // There was no draft to remove.
    }
    return false;
  }
}

}  // namespace porthaven
