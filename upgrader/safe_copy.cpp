#include "safe_copy.h"

#include <cstdio>
#include <vector>

#include "platform/file_installing.h"
#include "platform/random_numbers.h"
#include "runtime/platform_error.h"
#include "upgrader/name_stem.h"

namespace porthaven {

namespace {

constexpr unsigned kTemporaryNumbers = 0x10000;
constexpr std::size_t kCopyChunk = 64 * 1024;

struct TemporaryCopy {
  std::string path;
  std::unique_ptr<ByteSink> file;
};

// The caller reports the error that stopped the copy; when the temporary file
// cannot go, that error still is the one that counts.
void RemoveLeftover(FileInstalling& files, const std::string& temporary) {
  try {
    files.RemoveUnicodeFile(temporary);
  } catch (const PlatformError&) {
  }
}

// Anything but a regular file at the destination stays where it is: a
// directory is not moved aside, a device is not written to.
void RefuseUnusualDestination(FileInstalling& files, const std::string& destination) {
  switch (files.KindOfFile(destination)) {
    case FileKind::kNone:
    case FileKind::kRegularFile: return;
    case FileKind::kDirectory: RaiseError(kPathFileAccessError, "Upgrader");
    case FileKind::kDevice: RaiseError(kBadFileNameOrNumber, "Upgrader");
  }
}

// A name that a file already has (left by a run that was stopped, or made by
// anyone else) is passed over, and that file left alone.
TemporaryCopy CreateTemporaryCopy(FileInstalling& files, RandomNumbers& random,
                                  const std::string& destination) {
  const auto first = static_cast<unsigned>(random.Rnd() * kTemporaryNumbers);
  for (unsigned tried = 0; tried < kTemporaryNameTries; ++tried) {
    const std::string path = TemporaryCopyPath(destination, (first + tried) % kTemporaryNumbers);
    // Every temporary name has this length: past the limit, none can be made.
    if (Utf16Length(path) > kMaxPathLength) break;
    try {
      return {path, files.CreateNewFile(path)};
    } catch (const PlatformError& error) {
      if (error.number() != kFileAlreadyExists) throw;
    }
  }
  RaiseError(kBadFileNameOrNumber, "Upgrader");
}

void CopyWhole(HeldFile& source, ByteSink& copy) {
  std::vector<char> buffer(kCopyChunk);
  long long copied = 0;
  source.Rewind();
  for (std::size_t got; (got = source.Read(buffer.data(), buffer.size())) > 0;) {
    copy.Write(buffer.data(), got);
    copied += static_cast<long long>(got);
  }
  // A file cut short while it was read (on a drive that does not keep
  // writers out) must not be installed half.
  if (copied != source.Size()) RaiseError(kInputPastEndOfFile, "Upgrader");
  copy.Finish();
}

}  // namespace

std::string TemporaryCopyPath(const std::string& destination, unsigned number) {
  char name[16];
  std::snprintf(name, sizeof name, "~ph%04x.tmp", number & 0xFFFFu);
  return destination.substr(0, destination.find_last_of('\\') + 1) + name;
}

void CopyFileSafely(FileInstalling& files, RandomNumbers& random, std::unique_ptr<HeldFile> source,
                    const std::string& destination) {
  RefuseUnusualDestination(files, destination);
  TemporaryCopy temporary = CreateTemporaryCopy(files, random, destination);
  try {
    CopyWhole(*source, *temporary.file);
    // The source may be the destination itself, which cannot be replaced
    // while it is held.
    source.reset();
    files.MoveOver(temporary.path, destination);
  } catch (const PlatformError&) {
    temporary.file.reset();  // an open file cannot be removed
    RemoveLeftover(files, temporary.path);
    throw;
  }
}

}  // namespace porthaven
