// On the host, the simulated platform stands in for Windows, with its UK and
// US date parsers; only its files are replaced by the host's own.
#include <ctime>
#include <filesystem>

#include "check_platform.h"
#include "runtime/platform_error.h"
#include "platform/simulated/host_file_source.h"
#include "platform/simulated/simulated_platform.h"

namespace porthaven {

namespace {

namespace fs = std::filesystem;

class HostCheckPlatform : public SimulatedPlatform {
 public:
  // Host paths with the errors Windows gives for them.
  std::unique_ptr<ByteSource> OpenFileForReading(const std::string& path) override {
    const fs::path file(path);
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (!fs::exists(status)) {
      const fs::path folder = file.parent_path();
      if (!folder.empty() && !fs::is_directory(folder, error)) RaiseError(kPathNotFound, "Open");
      RaiseError(kFileNotFound, "Open");
    }
    if (fs::is_directory(status)) RaiseError(kPathFileAccessError, "Open");
    auto source = std::make_unique<HostFileSource>(file);
    if (!source->IsOpen()) RaiseError(kPathFileAccessError, "Open");
    return source;
  }
};

}  // namespace

std::unique_ptr<PlatformServices> MakeCheckPlatform(const CheckOptions& options) {
  const std::time_t seconds = std::time(nullptr);
  std::tm local{};
  localtime_r(&seconds, &local);
  const Date realToday{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
  const TimeOfDay realNow{local.tm_hour * 3600 + local.tm_min * 60 + std::min(local.tm_sec, 59)};

  auto platform = std::make_unique<HostCheckPlatform>();
  platform->SetClock(options.today.value_or(realToday), options.now.value_or(realNow));
  platform->SetRegional(options.region == CheckRegion::UK ? Regional::UK : Regional::US);
  return platform;
}

}  // namespace porthaven
