/*
 * Starts the saver program: Main loads the switches, compares them with the head of the command
 * line and hands over to a mode function, ends the run or shows a message. Both modes build their
 * window inside the caller's SaverWindows and then return, so the state and the windows must
 * outlive Main. Saver mode loads its files only once it holds the session lock and has found no
 * window with the saver's caption.
 */
#include "launch.h"

#include "core/database_loader.h"
#include "saver/launch_messages.h"
#include "saver/screen_saver/mouse_cursor.h"
#include "saver/screen_saver/promo_messages.h"
#include "saver/saver_state.h"
#include "core/settings_files.h"
#include "platform/platform_services.h"

namespace porthaven {

namespace {

// The first two characters, lower-cased; only these are.
std::string CommandHead(const std::string& commandLine) {
  // An empty command line gives an empty head, not an exception; "/C:12" gives "/c".
  std::string head = commandLine.substr(0, 2);
  for (char& c : head)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return head;
}

void RunSaverMode(PlatformServices& platform, SaverState& state, SaverWindows& windows) {
  // A saver that holds the lock is starting or running: this start ends, as
  // when its window is found. The window is still looked for, for a saver
  // that takes no lock.
  state.SaverLock = platform.TakeSessionLock(kSaverLockName, 0);
  if (!state.SaverLock) return;
  if (!SaverWindowAbsent(platform, kSaverWindowCaption)) {
    // The state outlives this return, so the lock is given up here; otherwise a start that shows
    // nothing would go on holding it.
    state.SaverLock.reset();
    return;
  }
  platform.LowerPriority();
  LoadTeamDatabase(platform, platform, state.TeamDatabase);
  LoadSettings(platform, state.DelayText);
  HideMouseCursor(platform);
  // Follows the load because it adds to the database filled there.
  AddPromoMessages(state.TeamDatabase);
  ScreenSaverWindow& window = windows.screenSaverWindow.emplace(platform, state);
  window.Load();
  window.Show();
}

void RunSettingsMode(PlatformServices& platform, SaverState& state, SaverWindows& windows) {
  LoadSettings(platform, state.DelayText);
  windows.setupWindow.emplace(platform, state).Show();
}

}  // namespace

bool SaverWindowAbsent(WindowSystem& windows, const std::string& caption) {
  return windows.FindTopLevelWindow(caption) == 0;
}

void Main(PlatformServices& platform, SaverState& state, SaverWindows& windows) {
  const std::string commandLine = platform.CommandLine();
  state.SaverSwitches = SaverSwitches{};
  LoadSwitches(platform, state.SaverSwitches);
  const std::string head = CommandHead(commandLine);

  // The loaded switches are tried first, against the head alone: with "/s" as saverSwitch, "/S /p"
  // runs the saver. The later searches take "/p" and "/a" anywhere in the line, in lower case
  // only.
  if (head == state.SaverSwitches.settingsSwitch) {
    RunSettingsMode(platform, state, windows);
  } else if (head == state.SaverSwitches.saverSwitch) {
    RunSaverMode(platform, state, windows);
  } else if (commandLine.find("/p") != std::string::npos) {
    platform.End();
  } else if (commandLine.find("/a") != std::string::npos) {
    platform.ShowMessage(PasswordMessageText(), PasswordMessageTitle(), kMessageBoxInformation);
  } else {
    platform.ShowMessage(InvalidCommandText(platform.CommandLine()), InvalidCommandTitle(),
                         kMessageBoxWarning);
  }
}

}  // namespace porthaven
