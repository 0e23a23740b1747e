#include "regular_file.h"

#include <filesystem>
#include <system_error>

namespace porthaven {

std::optional<std::string> WhyNotARegularFile(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code error;
  // The status of what a link leads to, found without opening it: opening a
  // pipe waits for a writer.
  const fs::file_status status = fs::status(path, error);
  switch (status.type()) {
    case fs::file_type::regular:
    case fs::file_type::not_found: return std::nullopt;
    case fs::file_type::directory: return "a folder";
    case fs::file_type::fifo: return "a pipe";
    case fs::file_type::character:
    case fs::file_type::block: return "a device";
    case fs::file_type::socket: return "a socket";
    default: break;
  }
  // A path whose status cannot be read is left to the loader, which says
  // why it cannot open it.
  if (error) return std::nullopt;
  return "something else";
}

}  // namespace porthaven
