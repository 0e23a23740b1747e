// Files: binary byte streams over CreateFileW/ReadFile/WriteFile (no line-end
// translation; paths in UTF-8, so that a folder of any name can hold the
// files, contents as they are: text in the ANSI code page), moving and
// deleting, and the one mapping of Windows errors to numbers.

#include <memory>
#include <string>

#include "runtime/platform_error.h"
#include "win32_errors.h"
#include "win32_file_streams.h"
#include "win32_platform.h"
#include "win32_unicode.h"

namespace porthaven {

int ErrorNumberOfWin32Error(DWORD code) {
  switch (code) {
    case ERROR_FILE_NOT_FOUND:
      return kFileNotFound;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_BAD_NETPATH:
      return kPathNotFound;
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_DIRECTORY:
    case ERROR_FILENAME_EXCED_RANGE:
      return kBadFileNameOrNumber;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      return kFileAlreadyExists;
    case ERROR_ACCESS_DENIED:
      return kPathFileAccessError;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return kPermissionDenied;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return kDiskFull;
    case ERROR_NOT_READY:
      return kDiskNotReady;
    default:
      return kDeviceIoError;
  }
}

void RaiseLastWin32Error(const std::string& operation) {
  RaiseError(ErrorNumberOfWin32Error(GetLastError()), operation);
}

namespace {

// The largest piece handed to one ReadFile or WriteFile call.
constexpr std::size_t kMaxTransfer = 1u << 30;

class FileHandle {
 public:
  explicit FileHandle(HANDLE handle) : handle_(handle) {}
  ~FileHandle() { Close(); }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;

  HANDLE get() const { return handle_; }
  bool Close() {
    if (handle_ == INVALID_HANDLE_VALUE) return true;
    const bool closed = CloseHandle(handle_) != 0;
    handle_ = INVALID_HANDLE_VALUE;
    return closed;
  }

 private:
  HANDLE handle_;
};

class FileSource : public ByteSource {
 public:
  explicit FileSource(HANDLE handle) : file_(handle) {}

  std::size_t Read(char* buffer, std::size_t size) override {
    if (file_.get() == INVALID_HANDLE_VALUE) return 0;
    DWORD read = 0;
    const DWORD wanted = static_cast<DWORD>(size < kMaxTransfer ? size : kMaxTransfer);
    if (!ReadFile(file_.get(), buffer, wanted, &read, nullptr)) RaiseLastWin32Error("Read");
    return read;
  }

 private:
  FileHandle file_;
};

// Writes to an open file; `Base` is the interface it serves.
template <class Base>
class FileSinkOf : public Base {
 public:
  explicit FileSinkOf(HANDLE handle) : file_(handle) {}

  void Write(const char* data, std::size_t size) override {
    if (file_.get() == INVALID_HANDLE_VALUE) RaiseError(kBadFileNameOrNumber, "Write");
    while (size > 0) {
      const DWORD piece = static_cast<DWORD>(size < kMaxTransfer ? size : kMaxTransfer);
      DWORD written = 0;
      if (!WriteFile(file_.get(), data, piece, &written, nullptr)) RaiseLastWin32Error("Write");
      if (written == 0) RaiseError(kDiskFull, "Write");
      data += written;
      size -= written;
    }
  }

  void Finish() override {
    if (file_.get() == INVALID_HANDLE_VALUE) return;
    if (!FlushFileBuffers(file_.get())) {
      const DWORD error = GetLastError();
      file_.Close();
      RaiseError(ErrorNumberOfWin32Error(error), "Close");
    }
    if (!file_.Close()) RaiseLastWin32Error("Close");
  }

 protected:
  FileHandle file_;
};

using FileSink = FileSinkOf<ByteSink>;

class FileRewriteSink : public FileSinkOf<FileRewrite> {
 public:
  using FileSinkOf::FileSinkOf;
  void Cut() override {
    if (!SetEndOfFile(file_.get())) RaiseLastWin32Error("Cut");
  }
};

// Raises 75 unless the open handle is a file of a disk: a directory, a
// device or a pipe under the file's name is no file to replace or rewrite.
void RequireDiskFile(HANDLE handle, const char* operation) {
  BY_HANDLE_FILE_INFORMATION information{};
  if (GetFileType(handle) != FILE_TYPE_DISK || !GetFileInformationByHandle(handle, &information) ||
      (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    RaiseError(kPathFileAccessError, operation);
  }
}

// False when nothing has this path. Raises 75 when it is not a file, and 70
// when another program holds it open without sharing its deletion (delete
// access with every sharing mode is refused in just that case). ReplaceFile
// is not to be tried on either: Wine's moves a directory aside, and leaves a
// temporary file of its own behind when it fails.
bool ReplaceableFileExists(const std::wstring& path) {
  HANDLE handle = CreateFileW(path.c_str(), DELETE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND) return false;
    RaiseError(ErrorNumberOfWin32Error(error), "MoveFile");
  }
  const FileHandle file(handle);
  RequireDiskFile(file.get(), "MoveFile");
  return true;
}

}  // namespace

std::unique_ptr<ByteSource> ByteSourceOfHandle(HANDLE file) { return std::make_unique<FileSource>(file); }

std::unique_ptr<ByteSink> ByteSinkOfHandle(HANDLE file) { return std::make_unique<FileSink>(file); }

// A reader shares writing but not deletion: a replace of the file while it
// reads is refused with 70, which a save waits out. With deletion shared,
// Windows before POSIX rename semantics refuses a rename over the open file
// with access denied, no sign to wait (and Wine lets it through).
std::unique_ptr<ByteSource> Win32Platform::OpenFileForReading(const std::string& path) {
  HANDLE handle = CreateFileW(WidePath(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (handle == INVALID_HANDLE_VALUE) RaiseLastWin32Error("Open");
  return std::make_unique<FileSource>(handle);
}

std::unique_ptr<ByteSink> Win32Platform::OpenFileForWriting(const std::string& path) {
  HANDLE handle = CreateFileW(WidePath(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                              CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) RaiseLastWin32Error("Open");
  return std::make_unique<FileSink>(handle);
}

std::unique_ptr<FileRewrite> Win32Platform::OpenFileForRewriting(const std::string& path) {
  HANDLE handle = CreateFileW(WidePath(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                              OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) RaiseLastWin32Error("Open");
  auto file = std::make_unique<FileRewriteSink>(handle);
  RequireDiskFile(handle, "Open");
  return file;
}

void Win32Platform::MoveFileReplacing(const std::string& from, const std::string& to) {
  // A file that is replaced keeps its own permissions and attributes (setup
  // lets every user change the settings file, which a file moved in would
  // lose for the directory's); a new one takes the directory's.
  const std::wstring source = WidePath(from, "MoveFile");
  const std::wstring target = WidePath(to, "MoveFile");
  if (ReplaceableFileExists(target) && GetFileAttributesW(source.c_str()) != INVALID_FILE_ATTRIBUTES) {
    if (!ReplaceFileW(target.c_str(), source.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS,
                      nullptr, nullptr)) {
      RaiseLastWin32Error("MoveFile");
    }
    return;
  }
  if (!MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    RaiseLastWin32Error("MoveFile");
  }
}

void Win32Platform::RemoveFile(const std::string& path) {
  if (!DeleteFileW(WidePath(path, "DeleteFile").c_str())) RaiseLastWin32Error("DeleteFile");
}

}  // namespace porthaven
