#pragma once

#include <string>

namespace porthaven {

// The two command-line words that select saver mode and settings mode.
struct SaverSwitches {
  std::string saverSwitch = "/s";
  std::string settingsSwitch = "/c";
};

class FileReading;
class FileServices;
class ProgramServices;

inline constexpr const char* kSettingsFileName = "porthaven_config.ini";
inline constexpr const char* kSwitchFileName = "porthaven_ssargs.ini";
// The lock a save holds while it writes the settings file, and how long a
// save waits for another one to finish.
inline constexpr const char* kSettingsLockName = "PorthavenSettingsSave";
inline constexpr int kSettingsLockWaitMilliseconds = 5000;
// How long a save tries again, and at what steps, to replace a settings
// file that another program has open (a saver reading it as it starts, for
// a moment).
inline constexpr int kSettingsHeldWaitMilliseconds = 1000;
inline constexpr int kSettingsHeldRetryMilliseconds = 50;

// The path of a file in the program's directory.
std::string ProgramFilePath(FileReading& files, const std::string& name);

// Replaces the switch words from the switch file, field 1 and field 2. A
// word read before a failure keeps its new value; nothing is reported.
void LoadSwitches(FileServices& files, SaverSwitches& switches);

// Reads the delay from the settings file's first field; the default delay on any failure.
void LoadSettings(FileServices& files, std::string& delayText);

// Writes the delay text and CR LF as the whole settings file. The new file
// replaces the old one only once it is complete, so a failed save leaves the
// previous settings as they were and nothing beside them; a directory or a
// device under the file's name stays as it is. Where the directory refuses
// the draft (access denied) the settings file is rewritten in place instead,
// never emptied on the way. False when the file cannot be written.
// Saves of the session (settings windows confirmed at one moment) take turns:
// each waits for the one under way, and the file then holds the last one's
// delay. A save that has waited in vain goes ahead all the same. A settings
// file that another program has open is tried again for a while.
bool SaveSettings(FileServices& files, ProgramServices& program, const std::string& delayText);

}  // namespace porthaven
