#include "settings_files.h"

#include "core/message_delay.h"
#include "runtime/platform_error.h"
#include "platform/file_services.h"
#include "platform/program_services.h"

namespace porthaven {

std::string ProgramFilePath(FileReading& files, const std::string& name) {
  return files.ProgramDirectory() + "\\" + name;
}

void LoadSwitches(FileServices& files, SaverSwitches& switches) {
  try {
    TextInput file = files.OpenForInput(ProgramFilePath(files, kSwitchFileName));
    switches.saverSwitch = file.ReadField();
    switches.settingsSwitch = file.ReadField();
  } catch (const PlatformError&) {
    // A missing or short switch file leaves the defaults in place.
  }
}

void LoadSettings(FileServices& files, std::string& delayText) {
  try {
    TextInput file = files.OpenForInput(ProgramFilePath(files, kSettingsFileName));
    delayText = file.ReadField();
  } catch (const PlatformError&) {
    delayText = DefaultDelayText();
  }
}

namespace {

// A saver starting or a settings window opening reads the settings file,
// and holds it for a moment without sharing its deletion: a replace
// meanwhile raises 70 (a rewrite in place only writes, which it shares).
// The replace is tried again in small steps for a while; any other error,
// or one that outlasts the wait, is raised.
void ReplaceOnceLetGo(FileServices& files, ProgramServices& program, const std::string& draft,
                      const std::string& path) {
  for (int waited = 0;; waited += kSettingsHeldRetryMilliseconds) {
    try {
      files.MoveFileReplacing(draft, path);
      return;
    } catch (const PlatformError& error) {
      if (error.number() != kPermissionDenied || waited >= kSettingsHeldWaitMilliseconds) throw;
    }
    program.Pause(kSettingsHeldRetryMilliseconds);
  }
}

// Where the directory takes no new files (the Windows directory, for a
// standard user) setup has let users change the settings file itself: it is
// rewritten where it stands. The new line goes over the old one from the
// start before the file is cut to its length: an end after the write leaves
// the new delay, at worst followed by old bytes after its line end, which
// reading ignores, and the file is never left empty.
bool RewriteInPlace(FileServices& files, const std::string& path,
                    const std::string& delayText) {
  try {
    const std::string contents = delayText + "\r\n";
    const auto file = files.OpenFileForRewriting(path);
    file->Write(contents.data(), contents.size());
    file->Cut();
    file->Finish();
    return true;
  } catch (const PlatformError&) {
    return false;
  }
}

}  // namespace

bool SaveSettings(FileServices& files, ProgramServices& program, const std::string& delayText) {
  // Two saves at once would write the one draft, or the one file in place,
  // together: the second would find it held and fail although the first
  // saved. Held until the save is over, on every path.
  const auto turn = program.TakeSessionLock(kSettingsLockName, kSettingsLockWaitMilliseconds);
  const std::string path = ProgramFilePath(files, kSettingsFileName);
  const std::string draft = path + ".new";
  bool draftOpened = false;
  try {
    TextOutput file = files.OpenForOutput(draft);
    draftOpened = true;
    file.WriteLine(delayText);
    file.Close();
    ReplaceOnceLetGo(files, program, draft, path);
    return true;
  } catch (const PlatformError& error) {
    // A draft that could not be opened is no draft of this save's to remove.
    if (!draftOpened) {
      return error.number() == kPathFileAccessError && RewriteInPlace(files, path, delayText);
    }
    try {
      files.RemoveFile(draft);
    } catch (const PlatformError&) {
      // Gone already.
    }
    return false;
  }
}

}  // namespace porthaven
