// The simulated drive as the upgrader meets it: devices, read-only files,
// files held open and new files that must not exist yet.
#include <vector>

#include "runtime/latin1.h"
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
  SimHeldFile(fs::path hostPath, long long size)
      : hostPath_(std::move(hostPath)), size_(size), source_(OpenHostFileForReading(hostPath_)) {}
  std::size_t Read(char* buffer, std::size_t size) override { return source_->Read(buffer, size); }
  long long Size() const override { return size_; }
  void Rewind() override { source_ = OpenHostFileForReading(hostPath_); }

 private:
  fs::path hostPath_;
  long long size_;
  std::unique_ptr<ByteSource> source_;
};

}  // namespace

void SimulatedPlatform::AddDevice(const std::string& windowsPath) {
  devices_.insert(HostPath(windowsPath));
}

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
  return Latin1AsUtf8(ansiText);
}

// As the system does: a relative path starts in the current directory, "."
// and ".." are resolved, and blanks and dots at the end of a name dropped.
std::string SimulatedPlatform::FullPathOf(const std::string& path) {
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
    if (name == "..") {
      if (!names.empty()) names.pop_back();
      continue;
    }
    while (!name.empty() && (name.back() == '.' || name.back() == ' ')) name.pop_back();
    if (!name.empty()) names.push_back(std::move(name));
  }
  std::string result = full.substr(0, 2);
  for (const std::string& name : names) result += "\\" + name;
  return names.empty() ? result + "\\" : result;
}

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
  const auto size = static_cast<long long>(fs::file_size(host));
  if (const auto cut = cutWhenHeld_.find(host); cut != cutWhenHeld_.end()) {
    fs::resize_file(host, cut->second);
    cutWhenHeld_.erase(cut);
  }
  return std::make_unique<SimHeldFile>(host, size);
}

std::unique_ptr<ByteSink> SimulatedPlatform::CreateNewFile(const std::string& path) {
  const fs::path host = MapPath(path, "Open");
  if (fs::exists(host) || devices_.count(host)) RaiseError(kFileAlreadyExists, "Open");
  CheckWritable(host, "Open");
  return OpenFileForWriting(path);
}

void SimulatedPlatform::MoveOver(const std::string& from, const std::string& to) {
  const fs::path source = MapPath(from, "MoveFile");
  const fs::path target = MapPath(to, "MoveFile");
  if (devices_.count(target)) RaiseError(kPathFileAccessError, "MoveFile");
  MoveFileReplacing(from, to);
  // The attribute goes with the file that is moved; the one replaced had its own.
  const bool readOnly = readOnly_.erase(source) > 0;
  readOnly_.erase(target);
  if (readOnly) readOnly_.insert(target);
}

}  // namespace porthaven
