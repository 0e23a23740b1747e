#include "safe_copy.h"

#include <cstdio>
#include <string_view>
#include <vector>

#include "platform/file_installing.h"
#include "platform/random_numbers.h"
#include "runtime/platform_error.h"
#include "upgrader/path_length.h"

namespace porthaven {

namespace {

constexpr unsigned kTemporaryNumbers = 0x10000;
constexpr std::size_t kCopyChunk = 64 * 1024;

// The directory of a path, with its closing backslash.
std::string DirectoryOf(const std::string& path) {
  return path.substr(0, path.find_last_of('\\') + 1);
}

struct TemporaryCopy {
  std::string path;
  std::unique_ptr<ByteSink> file;
};

// The caller reports the error that stopped the copy, or the outcome of the
// upgrade; a temporary file that cannot go changes neither.
void RemoveLeftover(FileInstalling& files, const std::string& temporary) {
  try {
    files.RemoveUnicodeFile(temporary);
  } catch (const PlatformError&) {
  }
}

// Anything but a regular file at the destination stays where it is: a
// directory is not moved aside, a device is not written to. Nor is a file
// that answers to the destination's name only through its short name: it is
// another file, which may be another program's.
void RefuseUnusualDestination(FileInstalling& files, const std::string& destination) {
  switch (files.KindOfFile(destination)) {
    case FileKind::kNone: return;
    case FileKind::kRegularFile:
      if (files.NamedByItsShortName(destination)) RaiseError(kBadFileNameOrNumber, "Upgrader");
      return;
    case FileKind::kDirectory: RaiseError(kPathFileAccessError, "Upgrader");
    case FileKind::kDevice: RaiseError(kBadFileNameOrNumber, "Upgrader");
  }
}

// "~ph", four hexadecimal digits in small letters, ".tmp": the names that
// TemporaryCopyPath gives, and no others.
bool IsTemporaryCopyName(std::string_view name) {
  constexpr std::string_view kStart = "~ph";
  constexpr std::string_view kEnd = ".tmp";
  constexpr std::size_t kDigits = 4;
  if (name.size() != kStart.size() + kDigits + kEnd.size()) return false;
  if (!name.starts_with(kStart) || !name.ends_with(kEnd)) return false;
  return name.substr(kStart.size(), kDigits).find_first_not_of("0123456789abcdef") ==
         std::string_view::npos;
}

// A name that something already has (a file left by a stopped run that could
// not be removed, or anything made by anyone else) is passed over, and left
// alone.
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
  return DirectoryOf(destination) + name;
}

void RemoveLeftoverCopies(FileInstalling& files, const std::string& destination) {
  const std::string directory = DirectoryOf(destination);
  std::vector<std::string> names;
  // Tidying up is no part of the upgrade: what cannot be done is left.
  try {
    names = files.RegularFilesIn(directory);
  } catch (const PlatformError&) {
    return;
  }
  for (const std::string& name : names)
    if (IsTemporaryCopyName(name)) RemoveLeftover(files, directory + name);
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
