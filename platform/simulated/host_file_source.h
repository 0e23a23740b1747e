#pragma once

#include <filesystem>
#include <fstream>

#include "runtime/platform_error.h"
#include "runtime/text_file.h"

namespace porthaven {

// The bytes of a file of the host, for the platforms that stand in for
// Windows on it.
class HostFileSource : public ByteSource {
 public:
  explicit HostFileSource(const std::filesystem::path& path) : stream_(path, std::ios::binary) {}
  bool IsOpen() const { return stream_.is_open(); }
  std::size_t Read(char* buffer, std::size_t size) override {
    stream_.read(buffer, static_cast<std::streamsize>(size));
    if (stream_.bad()) RaiseError(kDeviceIoError, "Read");
    return static_cast<std::size_t>(stream_.gcount());
  }

 private:
  std::ifstream stream_;
};

}  // namespace porthaven
