// The simulated drive as the upgrader meets it: devices, read-only files,
// files held open, short names and new files that must not exist yet.
#include <vector>

#include "runtime/western_code_page.h"
#include "runtime/platform_error.h"
#include "platform/host/host_file_source.h"
#include "platform/simulated/simulated_platform.h"

namespace porthaven {

namespace fs = std::filesystem;

namespace {

// Nothing else runs while a simulated program reads, so no writer comes
// between; only a cut scripted by the test changes the file.
class SimHeldFile : public HeldFile {
 public:
  // source_ is opened from the member hostPath_, as the parameter has been moved from by then;
  // this relies on hostPath_ being declared first. bytesRead_ refers to a counter owned by the
  // platform, which must outlive this object.
  SimHeldFile(fs::path hostPath, long long size, std::uintmax_t& bytesRead)
      : hostPath_(std::move(hostPath)),
        size_(size),
        bytesRead_(bytesRead),
        source_(OpenHostFileForReading(hostPath_)) {}
  std::size_t Read(char* buffer, std::size_t size) override {
    const std::size_t got = source_->Read(buffer, size);
    // The count goes on through rewinds: a file of 100 bytes read to its end twice adds 200.
    bytesRead_ += got;
    return got;
  }
  long long Size() const override { return size_; }
  void Rewind() override { source_ = OpenHostFileForReading(hostPath_); }

 private:
  fs::path hostPath_;
  long long size_;
  std::uintmax_t& bytesRead_;
  std::unique_ptr<ByteSource> source_;
};

// Changes only a to z and leaves other bytes alone, so the result does not depend on the locale.
std::string AsciiUpper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

}  // namespace

// Looks up without inserting; a file never held counts as 0.
std::uintmax_t SimulatedPlatform::BytesReadWhileHeld(const std::string& windowsPath) const {
  const auto read = bytesReadWhileHeld_.find(HostPath(windowsPath));
  return read == bytesReadWhileHeld_.end() ? 0 : read->second;
}

// The key is the file's own directory joined with the short name in capitals, so "longna~1.txt" is
// stored as "LONGNA~1.TXT" and found in any case.
void SimulatedPlatform::GiveShortName(const std::string& windowsPath, const std::string& shortName) {
  const fs::path own = HostPath(windowsPath);
  shortNames_[own.parent_path() / AsciiUpper(shortName)] = own;
}

// Only the last name of the path is looked up; the directories are taken as written. An alias
// whose file no longer exists is ignored, so the path then stands for itself.
fs::path SimulatedPlatform::WithOwnName(const fs::path& hostPath) const {
  const auto alias =
      shortNames_.find(hostPath.parent_path() / AsciiUpper(hostPath.filename().string()));
  if (alias == shortNames_.end() || !fs::exists(alias->second)) return hostPath;
  return alias->second;
}

// True only if the lookup changes the path, so a file called by its own name gives false, as does
// a short name whose file is gone.
bool SimulatedPlatform::NamedByItsShortName(const std::string& path) {
  const fs::path written = MapPathAsWritten(path, "Dir");
  return WithOwnName(written) != written;
}

std::vector<std::string> SimulatedPlatform::RegularFilesIn(const std::string& directory) {
  const fs::path host = MapPath(directory, "Dir");
  if (!fs::is_directory(host)) RaiseError(kPathNotFound, "Dir");
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(host)) {
    // is_regular_file follows links, so links need their own test to be left out. Unlike FilesIn,
    // the names come back in the host's order.
    if (entry.is_regular_file() && !entry.is_symlink() && !devices_.count(entry.path()))
      names.push_back(entry.path().filename().string());
  }
  return names;
}

void SimulatedPlatform::RemoveUnicodeFile(const std::string& path) {
  // As the system's call, which takes no read-only file away.
  if (IsReadOnly(path)) RaiseError(kPathFileAccessError, "Kill");
  RemoveFile(path);
}

void SimulatedPlatform::AddDevice(const std::string& windowsPath) {
  devices_.insert(HostPath(windowsPath));
}

// The mark lives in the platform's set; the permissions of the host file are not changed.
void SimulatedPlatform::MakeReadOnly(const std::string& windowsPath) {
  readOnly_.insert(HostPath(windowsPath));
}

bool SimulatedPlatform::IsReadOnly(const std::string& windowsPath) const {
  return readOnly_.count(HostPath(windowsPath)) > 0;
}

void SimulatedPlatform::CutWhenHeld(const std::string& windowsPath, std::uintmax_t bytes) {
  cutWhenHeld_[HostPath(windowsPath)] = bytes;
}

std::string SimulatedPlatform::UnicodeOfAnsi(const std::string& ansiText) {
  return WesternAnsiAsUtf8(ansiText);
}

// As the system does: a relative path starts in the current directory, "."
// and ".." are resolved, and blanks and dots at the end of a name dropped.
std::string SimulatedPlatform::FullPathOf(const std::string& path) {
  // "C:\a\..\b.txt. " becomes "C:\b.txt", and an empty path gives the program's directory.
  std::string full = path;
  if (full.size() < 2 || full[1] != ':')
    full = std::string(kProgramDirectory) + (full.empty() || full[0] != '\\' ? "\\" : "") + full;
  std::vector<std::string> names;
  std::size_t start = 2;
  while (start < full.size()) {
    std::size_t end = full.find_first_of("\\/", start);
    if (end == std::string::npos) end = full.size();
    std::string name = full.substr(start, end - start);
    start = end + 1;
    // Has to be tested before the trimming of dots, which would reduce ".." to an empty name and
    // drop it as it does ".". At the root there is no name left to remove, so ".." has no effect
    // there.
    if (name == "..") {
      if (!names.empty()) names.pop_back();
      continue;
    }
    while (!name.empty() && (name.back() == '.' || name.back() == ' ')) name.pop_back();
    if (!name.empty()) names.push_back(std::move(name));
  }
  std::string result = full.substr(0, 2);
  for (const std::string& name : names) result += "\\" + name;
  // A bare drive keeps its backslash: "C:\.." gives "C:\".
  return names.empty() ? result + "\\" : result;
}

// Devices are tested first, so a marked path is a device whatever the host has there. A missing
// name in an existing directory is kNone, but a missing directory raises an error.
FileKind SimulatedPlatform::KindOfFile(const std::string& path) {
  const fs::path host = MapPath(path, "Open");
  if (devices_.count(host)) return FileKind::kDevice;
  if (fs::is_directory(host)) return FileKind::kDirectory;
  if (fs::is_regular_file(host)) return FileKind::kRegularFile;
  if (!fs::is_directory(host.parent_path())) RaiseError(kPathNotFound, "Open");
  return FileKind::kNone;
}

std::unique_ptr<HeldFile> SimulatedPlatform::OpenHeldFile(const std::string& path) {
  const fs::path host = MapPath(path, "Open");
  if (devices_.count(host)) RaiseError(kBadFileNameOrNumber, "Open");
  // Opened once for the errors a missing file or a directory gives.
  OpenFileForReading(path);
  // Read before the cut, so the held file reports its old size: 100 bytes cut to 40 still give a
  // Size() of 100, while reading ends after 40.
  const auto size = static_cast<long long>(fs::file_size(host));
  if (const auto cut = cutWhenHeld_.find(host); cut != cutWhenHeld_.end()) {
    fs::resize_file(host, cut->second);
    // Each scripted cut works once; a later opening sees the shortened file and its true size.
    cutWhenHeld_.erase(cut);
  }
  // The index makes the counter at zero on the first opening and finds the same one afterwards, so
  // counts add up over openings.
  return std::make_unique<SimHeldFile>(host, size, bytesReadWhileHeld_[host]);
}

std::unique_ptr<ByteSink> SimulatedPlatform::CreateNewFile(const std::string& path) {
  const fs::path host = MapPath(path, "Open");
  // exists is true of a directory as well, so that too is reported as already existing.
  if (fs::exists(host) || devices_.count(host)) RaiseError(kFileAlreadyExists, "Open");
  CheckWritable(host, "Open");
  return OpenFileForWriting(path);
}

void SimulatedPlatform::MoveOver(const std::string& from, const std::string& to) {
  // Both paths are resolved before the move, because a short name is recognised only while its
  // file exists; afterwards the source could map to another path and its mark be missed.
  const fs::path source = MapPath(from, "MoveFile");
  const fs::path target = MapPath(to, "MoveFile");
  if (devices_.count(target)) RaiseError(kPathFileAccessError, "MoveFile");
  // Raises an error when the move is refused, which leaves the read-only marks below untouched.
  MoveFileReplacing(from, to);
  // The attribute goes with the file that is moved; the one replaced had its own.
  const bool readOnly = readOnly_.erase(source) > 0;
  // A plain file moved over a read-only one leaves the target writable; a read-only file moved
  // over a plain one makes it read-only.
  readOnly_.erase(target);
  if (readOnly) readOnly_.insert(target);
}

}  // namespace porthaven
