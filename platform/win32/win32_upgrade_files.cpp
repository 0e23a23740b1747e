// The upgrader's file services: paths in UTF-8 handed to the wide calls, so
// that a file in any folder can be named; files held against writers; new
// files that never replace one; plain moves.

#include <memory>
#include <string>
#include <vector>

#include "runtime/platform_error.h"
#include "win32_errors.h"
#include "win32_file_streams.h"
#include "win32_platform.h"
#include "win32_unicode.h"

namespace porthaven {

namespace {

FileKind KindOfHandle(HANDLE file) {
  if (GetFileType(file) != FILE_TYPE_DISK) return FileKind::kDevice;
  BY_HANDLE_FILE_INFORMATION information{};
  if (!GetFileInformationByHandle(file, &information)) return FileKind::kDevice;
  return (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? FileKind::kDirectory
                                                                     : FileKind::kRegularFile;
}

class Win32HeldFile : public HeldFile {
 public:
  // Takes `file` over: it closes when this object goes.
  explicit Win32HeldFile(HANDLE file) : file_(file), source_(ByteSourceOfHandle(file)) {}

  std::size_t Read(char* buffer, std::size_t size) override { return source_->Read(buffer, size); }
  long long Size() const override { return size_; }
  void Rewind() override {
    if (!SetFilePointerEx(file_, LARGE_INTEGER{}, nullptr, FILE_BEGIN)) RaiseLastWin32Error("Seek");
  }

  // Checks what was opened before a byte of it is read: a port or a console
  // would wait for input for ever.
  void CheckRegularFile() {
    switch (KindOfHandle(file_)) {
      case FileKind::kRegularFile: break;
      case FileKind::kDirectory: RaiseError(kPathFileAccessError, "Open");
      default: RaiseError(kBadFileNameOrNumber, "Open");
    }
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file_, &size)) RaiseLastWin32Error("Open");
    size_ = size.QuadPart;
  }

 private:
  HANDLE file_;  // owned by source_
  std::unique_ptr<ByteSource> source_;
  long long size_ = 0;
};

}  // namespace

std::string Win32Platform::UnicodeCommandLine() {
  const wchar_t* line = GetCommandLineW();
  return ArgumentsOfCommandLine(line ? Utf8Of(line) : std::string());
}

std::string Win32Platform::UnicodeOfAnsi(const std::string& ansiText) {
  return Utf8Of(WideOf(ansiText, CP_ACP));
}

std::string Win32Platform::FullPathOf(const std::string& path) {
  const std::wstring wide = WidePath(path);
  std::wstring full(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length =
        GetFullPathNameW(wide.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (length == 0) RaiseLastWin32Error("FullPath");
    const bool fits = length < full.size();
    full.resize(length);
    if (fits) return Utf8Of(full);
  }
}

// A device's full path is \\.\NAME, and so is that of a device name
// (aux; C:\dir\com1.sdf too on most versions of Windows): those are known
// without being opened. The file type of what was opened tells the rest.
bool Win32Platform::NamesADevice(const std::string& path) {
  return FullPathOf(path).rfind("\\\\.\\", 0) == 0;
}

FileKind Win32Platform::KindOfFile(const std::string& path) {
  if (NamesADevice(path)) return FileKind::kDevice;
  // Opened for no access at all, which reads nothing and stands in nobody's
  // way; backup semantics let a directory be opened too.
  HANDLE file = CreateFileW(WidePath(path).c_str(), 0,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    if (GetLastError() == ERROR_FILE_NOT_FOUND) return FileKind::kNone;
    RaiseLastWin32Error("Open");
  }
  const FileKind kind = KindOfHandle(file);
  CloseHandle(file);
  return kind;
}

bool Win32Platform::NamedByItsShortName(const std::string& path) {
  const std::wstring wide = WidePath(path);
  std::wstring full(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length =
        GetLongPathNameW(wide.c_str(), full.data(), static_cast<DWORD>(full.size()));
    if (length == 0) {
      const DWORD error = GetLastError();
      if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return false;
      RaiseError(ErrorNumberOfWin32Error(error), "Dir");
    }
    const bool fits = length < full.size();
    full.resize(length);
    if (fits) break;
  }
  const auto lastPart = [](const std::wstring& text) {
    return text.substr(text.find_last_of(L"\\/") + 1);
  };
  const std::wstring asked = lastPart(wide);
  const std::wstring own = lastPart(full);
  // The system's own comparison of file names: case aside, nothing else.
  return CompareStringOrdinal(asked.c_str(), static_cast<int>(asked.size()), own.c_str(),
                              static_cast<int>(own.size()), TRUE) != CSTR_EQUAL;
}

std::vector<std::string> Win32Platform::RegularFilesIn(const std::string& directory) {
  WIN32_FIND_DATAW found;
  // The basic information leaves out the short names, which are not asked for.
  HANDLE search = FindFirstFileExW(WidePath(directory + "\\*").c_str(), FindExInfoBasic, &found,
                                   FindExSearchNameMatch, nullptr, 0);
  std::vector<std::string> names;
  if (search == INVALID_HANDLE_VALUE) {
    if (GetLastError() == ERROR_FILE_NOT_FOUND) return names;  // an empty drive's root
    RaiseLastWin32Error("Dir");
  }
  // A reparse point (a link, a junction) is not a file of the directory.
  constexpr DWORD kNotRegular =
      FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE;
  do {
    if (!(found.dwFileAttributes & kNotRegular)) names.push_back(Utf8Of(found.cFileName));
  } while (FindNextFileW(search, &found));
  const DWORD ended = GetLastError();
  FindClose(search);
  if (ended != ERROR_NO_MORE_FILES) RaiseError(ErrorNumberOfWin32Error(ended), "Dir");
  return names;
}

std::unique_ptr<HeldFile> Win32Platform::OpenHeldFile(const std::string& path) {
  // A port is not even opened: that alone can change its lines.
  if (NamesADevice(path)) RaiseError(kBadFileNameOrNumber, "Open");
  // Others may read while it is held, nobody may write to it or delete it.
  HANDLE file = CreateFileW(WidePath(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                            OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (file == INVALID_HANDLE_VALUE) RaiseLastWin32Error("Open");
  auto held = std::make_unique<Win32HeldFile>(file);
  held->CheckRegularFile();
  return held;
}

std::unique_ptr<ByteSink> Win32Platform::CreateNewFile(const std::string& path) {
  const std::wstring wide = WidePath(path);
  // Nobody else opens it while it is written.
  HANDLE file = CreateFileW(wide.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    // A directory of that name is reported as "access denied".
    if (GetFileAttributesW(wide.c_str()) != INVALID_FILE_ATTRIBUTES) {
      RaiseError(kFileAlreadyExists, "Open");
    }
    RaiseError(ErrorNumberOfWin32Error(error), "Open");
  }
  return ByteSinkOfHandle(file);
}

void Win32Platform::MoveOver(const std::string& from, const std::string& to) {
  const std::wstring source = WidePath(from);
  const std::wstring target = WidePath(to);
  // A read-only file would refuse to be replaced, and so every later move.
  const DWORD attributes = GetFileAttributesW(target.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) &&
      !(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    SetFileAttributesW(target.c_str(), attributes & ~DWORD{FILE_ATTRIBUTE_READONLY});
  }
  if (!MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    RaiseLastWin32Error("MoveFile");
  }
}

void Win32Platform::RemoveUnicodeFile(const std::string& path) {
  if (!DeleteFileW(WidePath(path).c_str())) RaiseLastWin32Error("Kill");
}

}  // namespace porthaven
