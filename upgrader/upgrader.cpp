#include "upgrader.h"

#include "runtime/platform_error.h"
#include "platform/platform_services.h"
#include "upgrader/safe_copy.h"
#include "upgrader/upgrader_messages.h"

namespace porthaven {

namespace {

std::string ReadNameStem(PlatformServices& platform, const std::string& sourcePath) {
  TextInput source = platform.OpenForInput(sourcePath);
  std::string stem = source.ReadLine();
  source.Close();
  return stem;
}

// A stem with a path separator or a drive could place the copy outside the
// Windows directory.
void RefuseStemWithPath(const std::string& stem) {
  if (stem.find_first_of("\\/:") != std::string::npos) RaiseError(kBadFileNameOrNumber, "Upgrader");
}

}  // namespace

std::string WindowsDirectory(PlatformServices& platform) {
  char buffer[kWindowsDirectoryBufferSize];
  const unsigned length = platform.ReadWindowsDirectory(buffer, kWindowsDirectoryBufferSize);
  // With no directory the destination would be "\" + stem + ".sdf", the root
  // of the current drive, where no saver reads it; a path that does not fit
  // is reported with the size it needs, and there is nothing to cut.
  if (length == 0 || length >= kWindowsDirectoryBufferSize) {
    RaiseError(kPathNotFound, "WindowsDirectory");
  }
  return std::string(buffer, length);
}

void UpgraderMain(PlatformServices& platform) {
  // The whole command line is the path: quotes and blanks belong to it.
  const std::string sourcePath = platform.CommandLine();
  if (sourcePath.empty()) {
    platform.ShowMessage(kNothingToUpgradeText, kNothingToUpgradeTitle, kMessageBoxInformation);
    platform.End();
  }
  try {
    const std::string stem = ReadNameStem(platform, sourcePath);
    RefuseStemWithPath(stem);
    CopyFileSafely(platform, sourcePath, WindowsDirectory(platform) + "\\" + stem + ".sdf");
  } catch (const PlatformError& error) {
    platform.ShowMessage(UpgradeFailedText(error.description()), kUpgradeFailedTitle,
                         kMessageBoxError);
    return;
  }
  platform.ShowMessage(kUpgradedText, kUpgradedTitle, kMessageBoxInformation);
}

}  // namespace porthaven
