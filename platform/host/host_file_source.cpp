/*
 * Opens a host file as a byte source and turns each way this can fail into a numbered error. The
 * path is tested before the stream is opened, because a failed open alone does not tell a missing
 * folder from a missing file.
 */
#include "host_file_source.h"

#include <system_error>

#include "runtime/platform_error.h"

namespace porthaven {

namespace fs = std::filesystem;

std::size_t HostFileSource::Read(char* buffer, std::size_t size) {
  stream_.read(buffer, static_cast<std::streamsize>(size));
  // Reaching the end of the file sets eofbit and failbit but not badbit, so a short count, or 0,
  // is returned there instead of an error.
  if (stream_.bad()) RaiseError(kDeviceIoError, "Read");
  return static_cast<std::size_t>(stream_.gcount());
}

std::unique_ptr<ByteSource> OpenHostFileForReading(const fs::path& file) {
  std::error_code error;
  // A bare file name lies in the current folder, which exists.
  const fs::path folder = file.parent_path();
  if (!folder.empty() && !fs::is_directory(folder, error)) RaiseError(kPathNotFound, "Open");
  const fs::file_status status = fs::status(file, error);
  if (fs::is_directory(status)) RaiseError(kPathFileAccessError, "Open");
  if (!fs::exists(status)) RaiseError(kFileNotFound, "Open");
  auto source = std::make_unique<HostFileSource>(file);
  if (!source->IsOpen()) RaiseError(kPathFileAccessError, "Open");
  return source;
}

}  // namespace porthaven
