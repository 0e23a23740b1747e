#pragma once

#include <filesystem>
#include <fstream>
#include <memory>

#include "runtime/text_file.h"

namespace porthaven {

// The bytes of a file of the host, for the platforms that stand in for
// Windows on it.
class HostFileSource : public ByteSource {
 public:
  explicit HostFileSource(const std::filesystem::path& path) : stream_(path, std::ios::binary) {}
  bool IsOpen() const { return stream_.is_open(); }
  std::size_t Read(char* buffer, std::size_t size) override;

 private:
  std::ifstream stream_;
};

// Opens a host file for reading, with the errors Windows gives for its path:
// 76 when its folder does not exist, 75 for a folder or a file that cannot be
// opened, 53 when there is no such file.
std::unique_ptr<ByteSource> OpenHostFileForReading(const std::filesystem::path& file);

}  // namespace porthaven
