// database_version.exe PATH: prints the version number of the team database
// at PATH (the whole command line, as the upgrader takes its path) as the
// saver reads it, -1 when it cannot be read. Setup runs it on the installed
// database and on the one it brings, so that its choice of which to keep
// rests on the saver's own reading: the same fields, the same number rules,
// the same regional settings.
#include <cstdio>

#include "core/database_loader.h"
#include "platform/win32/win32_platform.h"

int main() {
  porthaven::Win32Platform platform;
  const std::string path = platform.UnicodeCommandLine();
  std::printf("%d", static_cast<int>(porthaven::ReadDatabaseVersionFrom(platform, path)));
  return std::fflush(stdout) == 0 ? 0 : 1;
}
