// The simulated drive: Windows paths map into the platform's temporary
// folder, with the errors a Windows file system gives.
#include <algorithm>
#include <fstream>
#include <system_error>

#include "runtime/platform_error.h"
#include "platform/host/host_file_source.h"
#include "platform/simulated/simulated_platform.h"

namespace porthaven {

namespace fs = std::filesystem;

namespace {

// A colon passes only at index 1, where it follows a drive letter: "C:\a" is accepted and "C:\a:b"
// fails on its second colon. The cast to unsigned char keeps bytes from 128 up out of the test for
// control characters where char is signed.
bool HasInvalidCharacter(const std::string& path) {
  for (std::size_t i = 0; i < path.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(path[i]);
    if (c < 32 || c == '"' || c == '<' || c == '>' || c == '|' || c == '?' || c == '*') return true;
    if (c == ':' && i != 1) return true;
  }
  return false;
}

}  // namespace

// Writes through the platform's write budget, so that a test can make the
// disk fill up part-way through a file, and fails at the step a test names.
// A file opened to be rewritten keeps its bytes until they are written over
// or cut off.
class SimByteSink : public FileRewrite {
 public:
  enum class Opening { Emptied, Kept };
  SimByteSink(SimulatedPlatform& platform, const fs::path& path, Opening opening)
      : platform_(platform), path_(path), failingStep_(platform.failingStep_) {
    // The step a test named is copied into this sink and cleared on the platform, so it belongs to
    // the first sink made afterwards and a later one does not fail by it.
    platform.failingStep_.reset();
    std::ios::openmode mode = std::ios::binary | std::ios::out;
    // Opening for input as well as output keeps the bytes of a file but fails when there is none,
    // so a missing file takes the truncating mode, which creates it.
    if (opening == Opening::Kept && fs::is_regular_file(path)) {
      mode |= std::ios::in;
    } else {
      mode |= std::ios::trunc;
    }
    stream_.open(path, mode);
  }
  bool IsOpen() const { return stream_.is_open(); }
  void Write(const char* data, std::size_t size) override {
    // A reference, so that every sink of the platform draws on one budget; below zero there is no
    // limit. With 10 left, a write of 4 leaves 6, while a write of 25 stores the first 10 bytes,
    // leaves 0 and raises kDiskFull.
    long& budget = platform_.writeBudget_;
    if (budget >= 0 && static_cast<long>(size) > budget) {
      stream_.write(data, budget);
      // Puts the part that fitted into the host file before the error is raised.
      stream_.flush();
      budget = 0;
      RaiseError(kDiskFull, "Write");
    }
    if (budget >= 0) budget -= static_cast<long>(size);
    stream_.write(data, static_cast<std::streamsize>(size));
    if (!stream_) RaiseError(kDeviceIoError, "Write");
  }
  void Cut() override {
    // Buffered bytes must reach the file before it is resized, or a later flush would write them
    // past the cut. A file of 100 bytes rewritten with 60 has its write position at 60 and is cut
    // to 60.
    stream_.flush();
    FailIfNamed(SimulatedPlatform::FileStep::Cut, "Cut");
    std::error_code error;
    fs::resize_file(path_, static_cast<std::uintmax_t>(stream_.tellp()), error);
    if (error || !stream_) RaiseError(kDeviceIoError, "Cut");
  }
  void Finish() override {
    stream_.flush();
    FailIfNamed(SimulatedPlatform::FileStep::Finish, "Close");
    stream_.close();
    // The stream keeps its error bits through the close, so a flush that failed above is reported
    // here too.
    if (stream_.fail()) RaiseError(kDeviceIoError, "Close");
  }

 private:
  // An empty failingStep_ differs from every step, so a sink without a named step passes. A named
  // one is cleared as it fails, and the stream is closed first so that the host file is not left
  // open.
  void FailIfNamed(SimulatedPlatform::FileStep step, const char* operation) {
    if (failingStep_ != step) return;
    failingStep_.reset();
    stream_.close();
    RaiseError(kDeviceIoError, operation);
  }

  SimulatedPlatform& platform_;
  fs::path path_;
  std::optional<SimulatedPlatform::FileStep> failingStep_;
  std::fstream stream_;
};

// The short name is replaced last, once the path is a host path. Marks such as locks and denials
// are stored and looked up by the result, so an existing file meets the same marks under either
// name.
fs::path SimulatedPlatform::MapPath(const std::string& windowsPath, const char* operation) const {
  return WithOwnName(MapPathAsWritten(windowsPath, operation));
}

// Turns "c:\Data/x.txt" into root_, then "C", "Data" and "x.txt". Only the drive letter is
// capitalised; the other names keep their case, and "." and ".." are passed on unresolved.
fs::path SimulatedPlatform::MapPathAsWritten(const std::string& windowsPath,
                                             const char* operation) const {
  if (windowsPath.empty() || HasInvalidCharacter(windowsPath)) {
    RaiseError(kBadFileNameOrNumber, operation);
  }
  std::string path = windowsPath;
  const bool absolute = path.size() >= 2 && path[1] == ':';
  if (!absolute) {
    // Relative paths start from the current directory: the program's own.
    path = std::string(kProgramDirectory) + (path[0] == '\\' ? "" : "\\") + path;
  }
  fs::path host = root_ / std::string(1, static_cast<char>(std::toupper(path[0])));
  // Skips the drive letter and its colon, so kProgramDirectory has to begin with those two
  // characters for relative paths to come out right.
  std::size_t start = 2;
  while (start < path.size()) {
    std::size_t end = path.find_first_of("\\/", start);
    if (end == std::string::npos) end = path.size();
    // Doubled separators give an empty piece, which is skipped.
    if (end > start) host /= path.substr(start, end - start);
    start = end + 1;
  }
  return host;
}

fs::path SimulatedPlatform::HostPath(const std::string& windowsPath) const {
  return MapPath(windowsPath, "HostPath");
}

// Writes straight to the host, creating missing folders; the budget, denials and locks are not
// consulted, so a test can prepare a file whatever marks it carries.
void SimulatedPlatform::WriteFile(const std::string& windowsPath, std::string_view bytes) {
  const fs::path host = HostPath(windowsPath);
  fs::create_directories(host.parent_path());
  std::ofstream(host, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A file that cannot be opened reads as an empty string, so the result does not tell a missing
// file from an empty one.
std::string SimulatedPlatform::ReadFile(const std::string& windowsPath) const {
  std::ifstream stream(HostPath(windowsPath), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(stream), {});
}

bool SimulatedPlatform::FileExists(const std::string& windowsPath) const {
  return fs::is_regular_file(HostPath(windowsPath));
}

// With the error code given, a directory that cannot be read yields no entries instead of an
// exception. Subfolders are listed too, and the sort is needed because the host's order is
// unspecified.
std::vector<std::string> SimulatedPlatform::FilesIn(const std::string& windowsDirectory) const {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(HostPath(windowsDirectory), error))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

void SimulatedPlatform::DenyWriting(const std::string& windowsPath) {
  deniedWrites_.push_back(HostPath(windowsPath));
}

void SimulatedPlatform::LockFile(const std::string& windowsPath) {
  locked_.push_back(HostPath(windowsPath));
}

void SimulatedPlatform::OpenElsewhereForWriting(const std::string& windowsPath) {
  openElsewhere_.insert(HostPath(windowsPath));
}

void SimulatedPlatform::LetGoElsewhere(const std::string& windowsPath) {
  openElsewhere_.erase(HostPath(windowsPath));
}

// At an elapsed time of 1000, a call with 500 makes moves and removals fail until the clock
// reaches 1500, when they succeed again. A second call for the same file replaces the first.
void SimulatedPlatform::ReadElsewhereFor(const std::string& windowsPath, int milliseconds) {
  readElsewhereUntil_[HostPath(windowsPath)] = elapsedMs_ + milliseconds;
}

void SimulatedPlatform::CloseDirectory(const std::string& windowsDirectory) {
  closedDirectories_.push_back(HostPath(windowsDirectory));
}

void SimulatedPlatform::AllowWriting(const std::string& windowsPath) {
  allowedWrites_.push_back(HostPath(windowsPath));
}

// Only the direct parent is compared, so files in subfolders of a closed directory are not
// affected.
bool SimulatedPlatform::InClosedDirectory(const fs::path& hostPath) const {
  return std::find(closedDirectories_.begin(), closedDirectories_.end(), hostPath.parent_path()) !=
         closedDirectories_.end();
}

// In a closed directory, AllowWriting frees a file that already exists; a new one cannot be
// created there even when its path is allowed.
bool SimulatedPlatform::ClosedToChange(const fs::path& hostPath) const {
  if (!InClosedDirectory(hostPath)) return false;
  return !fs::is_regular_file(hostPath) ||
         std::find(allowedWrites_.begin(), allowedWrites_.end(), hostPath) == allowedWrites_.end();
}

void SimulatedPlatform::CheckWritable(const fs::path& hostPath, const char* operation) const {
  if (std::find(deniedWrites_.begin(), deniedWrites_.end(), hostPath) != deniedWrites_.end() ||
      ClosedToChange(hostPath))
    RaiseError(kPathFileAccessError, operation);
  if (!fs::is_directory(hostPath.parent_path())) RaiseError(kPathNotFound, operation);
  if (fs::is_directory(hostPath)) RaiseError(kPathFileAccessError, operation);
}

void SimulatedPlatform::CheckNotOpenElsewhere(const fs::path& hostPath, const char* operation) const {
  if (openElsewhere_.count(hostPath)) RaiseError(kPermissionDenied, operation);
}

void SimulatedPlatform::CheckNotReadElsewhere(const fs::path& hostPath, const char* operation) const {
  const auto reader = readElsewhereUntil_.find(hostPath);
  if (reader != readElsewhereUntil_.end() && elapsedMs_ < reader->second) {
    RaiseError(kPermissionDenied, operation);
  }
}

// The host file is opened before the lock is looked up, so the errors of the opening itself come
// ahead of the one for a locked file.
std::unique_ptr<ByteSource> SimulatedPlatform::OpenFileForReading(const std::string& path) {
  const fs::path host = MapPath(path, "Open");
  auto source = OpenHostFileForReading(host);
  if (std::find(locked_.begin(), locked_.end(), host) != locked_.end())
    RaiseError(kPermissionDenied, "Open");
  return source;
}

std::unique_ptr<ByteSink> SimulatedPlatform::OpenFileForWriting(const std::string& path) {
  const fs::path host = MapPath(path, "Open");
  // Both checks must precede the sink, whose constructor empties the file: a refused opening
  // leaves the old bytes in place and the named failing step unused.
  CheckWritable(host, "Open");
  CheckNotOpenElsewhere(host, "Open");
  auto sink = std::make_unique<SimByteSink>(*this, host, SimByteSink::Opening::Emptied);
  if (!sink->IsOpen()) RaiseError(kPathFileAccessError, "Open");
  return sink;
}

std::unique_ptr<FileRewrite> SimulatedPlatform::OpenFileForRewriting(const std::string& path) {
  const fs::path host = MapPath(path, "Open");
  CheckWritable(host, "Open");
  CheckNotOpenElsewhere(host, "Open");
  auto sink = std::make_unique<SimByteSink>(*this, host, SimByteSink::Opening::Kept);
  if (!sink->IsOpen()) RaiseError(kPathFileAccessError, "Open");
  return sink;
}

// All checks run before the rename, so a refused move leaves both files as they were. A closed
// directory on either side refuses the move even for a file AllowWriting names.
void SimulatedPlatform::MoveFileReplacing(const std::string& from, const std::string& to) {
  const fs::path source = MapPath(from, "MoveFile");
  const fs::path target = MapPath(to, "MoveFile");
  if (!fs::exists(source)) RaiseError(kFileNotFound, "MoveFile");
  // A move takes a name out of one directory and makes one in the other.
  if (InClosedDirectory(source) || InClosedDirectory(target))
    RaiseError(kPathFileAccessError, "MoveFile");
  CheckWritable(target, "MoveFile");
  CheckNotOpenElsewhere(source, "MoveFile");
  CheckNotOpenElsewhere(target, "MoveFile");
  CheckNotReadElsewhere(source, "MoveFile");
  CheckNotReadElsewhere(target, "MoveFile");
  std::error_code error;
  fs::rename(source, target, error);
  if (error) RaiseError(kPathFileAccessError, "MoveFile");
}

// A directory counts as not found here, since only regular files are removed.
void SimulatedPlatform::RemoveFile(const std::string& path) {
  const fs::path host = MapPath(path, "Kill");
  if (!fs::is_regular_file(host)) RaiseError(kFileNotFound, "Kill");
  if (ClosedToChange(host)) RaiseError(kPathFileAccessError, "Kill");
  CheckNotOpenElsewhere(host, "Kill");
  CheckNotReadElsewhere(host, "Kill");
  fs::remove(host);
}

}  // namespace porthaven
