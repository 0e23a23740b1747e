#pragma once

#include <optional>
#include <string>

namespace porthaven {

// Why the file at `path` is not one sdfcheck reads: a folder, a pipe, a
// device or anything else that is not a regular file, which could block or
// never end. None for a regular file, and for a path with nothing there,
// which the loader reports as not found.
std::optional<std::string> WhyNotARegularFile(const std::string& path);

}  // namespace porthaven
