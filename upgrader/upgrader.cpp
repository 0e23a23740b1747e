#include "upgrader.h"

#include "runtime/file_stem.h"
#include "runtime/platform_error.h"
#include "platform/platform_services.h"
#include "upgrader/path_length.h"
#include "upgrader/safe_copy.h"
#include "upgrader/upgrader_messages.h"

namespace porthaven {

namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// The longest first line whose stem can name a destination of the longest
// path: a byte-order mark, then at most three bytes of the ANSI code page
// (UTF-8, where the system uses it as one) for each UTF-16 code unit.
constexpr std::size_t kLongestFirstLine = kUtf8ByteOrderMark.size() + 3 * kMaxPathLength;

// Lends the held download to a text reader, which would otherwise close it.
class BorrowedSource : public ByteSource {
 public:
  explicit BorrowedSource(ByteSource& source) : source_(source) {}
  std::size_t Read(char* buffer, std::size_t size) override { return source_.Read(buffer, size); }

 private:
  ByteSource& source_;
};

// The first line of a download without the UTF-8 byte-order mark that an
// editor may have put in front of it.
std::string_view WithoutByteOrderMark(std::string_view firstLine) {
  if (firstLine.substr(0, kUtf8ByteOrderMark.size()) == kUtf8ByteOrderMark)
    firstLine.remove_prefix(kUtf8ByteOrderMark.size());
  return firstLine;
}

// The stem as UTF-8: its bytes are text in the ANSI code page, as every
// file of the system holds. A first line too long for any destination is
// refused once that much of it is read: a download of one line with no end
// costs no more.
std::string ReadNameStem(FileInstalling& files, HeldFile& source) {
  TextInput text(std::make_unique<BorrowedSource>(source));
  std::string firstLine;
  if (!text.ReadBoundedLine(firstLine, kLongestFirstLine))
    RaiseError(kBadFileNameOrNumber, "Upgrader");
  return files.UnicodeOfAnsi(std::string(WithoutByteOrderMark(firstLine)));
}

// A stem that could place the copy outside the Windows directory, under a
// name the system changes, or on a device is refused before anything is
// written.
void RefuseUninstallableStem(const std::string& stem) {
  if (FileStemFault(stem)) RaiseError(kBadFileNameOrNumber, "Upgrader");
}

// The Windows directory, "\", the stem and ".sdf", exactly as the system
// will open it, within the length the system takes.
std::string DestinationPath(FileInstalling& files, const std::string& stem) {
  const std::string destination =
      files.UnicodeOfAnsi(WindowsDirectory(files)) + "\\" + stem + ".sdf";
  if (Utf16Length(destination) > kMaxPathLength) RaiseError(kBadFileNameOrNumber, "Upgrader");
  if (files.FullPathOf(destination) != destination) RaiseError(kBadFileNameOrNumber, "Upgrader");
  return destination;
}

}  // namespace

std::string WindowsDirectory(FileInstalling& files) {
  char buffer[kWindowsDirectoryBufferSize];
  const unsigned length = files.ReadWindowsDirectory(buffer, kWindowsDirectoryBufferSize);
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
  const std::string sourcePath = platform.UnicodeCommandLine();
  if (sourcePath.empty()) {
    platform.ShowMessage(kNothingToUpgradeText, kNothingToUpgradeTitle, kMessageBoxInformation);
    platform.End();
  }
  try {
    std::unique_ptr<HeldFile> source = platform.OpenHeldFile(sourcePath);
    const std::string stem = ReadNameStem(platform, *source);
    RefuseUninstallableStem(stem);
    const std::string destination = DestinationPath(platform, stem);
    // Two runs at once would each replace the database while the other
    // builds its copy; the second waits, and the lock goes before the box.
    const auto lock = platform.TakeSessionLock(kUpgradeLockName, kUpgradeLockWaitMilliseconds);
    if (!lock) RaiseError(kPermissionDenied, "Upgrader");
    RemoveLeftoverCopies(platform, destination);
    CopyFileSafely(platform, platform, std::move(source), destination);
  } catch (const PlatformError& error) {
    platform.ShowMessage(UpgradeFailedText(error.description()), kUpgradeFailedTitle,
                         kMessageBoxError);
    return;
  }
  platform.ShowMessage(kUpgradedText, kUpgradedTitle, kMessageBoxInformation);
}

}  // namespace porthaven
