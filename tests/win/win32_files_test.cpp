// Files on the real file system: bytes read and written exactly, moving and
// deleting, and Windows errors as their run-time numbers; in a folder whose
// name the ANSI code page can write, and in one whose name it cannot.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "runtime/platform_error.h"
#include "platform/win32/win32_errors.h"
#include "platform/win32/win32_platform.h"
#include "platform/win32/win32_unicode.h"

namespace porthaven {
namespace {

std::wstring Wide(const std::string& utf8) { return WideOf(utf8, CP_UTF8); }

// A fresh folder under the temporary folder, named with the parameter in
// front of the process's number, removed with its files. Paths are UTF-8.
class FilesTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    wchar_t temp[MAX_PATH];
    ASSERT_GT(GetTempPathW(MAX_PATH, temp), 0u);
    folder_ = Utf8Of(temp) + GetParam() + std::to_string(GetCurrentProcessId());
    ASSERT_TRUE(CreateDirectoryW(Wide(folder_).c_str(), nullptr) ||
                GetLastError() == ERROR_ALREADY_EXISTS);
  }
  void TearDown() override {
    for (const char* name : {"a.txt", "b.txt", "c.txt", "empty.txt", "d\\inside.txt"}) {
      DeleteFileW(Wide(Path(name)).c_str());
    }
    RemoveDirectoryW(Wide(Path("d")).c_str());
    RemoveDirectoryW(Wide(folder_).c_str());
  }

  std::string Path(const std::string& name) const { return folder_ + "\\" + name; }
  bool MakeFolder(const std::string& name) { return CreateDirectoryW(Wide(Path(name)).c_str(), nullptr); }

  void WriteBytes(const std::string& path, const std::string& bytes) {
    auto sink = platform_.OpenFileForWriting(path);
    sink->Write(bytes.data(), bytes.size());
    sink->Finish();
  }

  // Opens the file anew on each call, so it sees what has reached the file and not what a writer
  // still holds. A read of 0 bytes ends the loop, so an empty file gives an empty string.
  std::string ReadBytes(const std::string& path) {
    auto source = platform_.OpenFileForReading(path);
    std::string bytes;
    char buffer[7];  // small, so that reading takes several calls
    while (const std::size_t read = source->Read(buffer, sizeof(buffer))) bytes.append(buffer, read);
    return bytes;
  }

  // The names in the folder, sorted.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    WIN32_FIND_DATAW found{};
    HANDLE search = FindFirstFileW(Wide(Path("*")).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
      const std::string name = Utf8Of(found.cFileName);
      if (name != "." && name != "..") names.push_back(name);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    std::sort(names.begin(), names.end());
    return names;
  }

  bool Exists(const std::string& path) {
    return GetFileAttributesW(Wide(path).c_str()) != INVALID_FILE_ATTRIBUTES;
  }

  Win32Platform platform_;
  std::string folder_;
};

// The number raised by `operation`, 0 when it raised nothing.
template <class Operation>
int ErrorOf(Operation operation, std::string* source = nullptr) {
  // Only PlatformError is turned into a number; another exception passes through and fails the
  // test. When nothing is raised, `source` keeps its old value.
  try {
    operation();
  } catch (const PlatformError& error) {
    if (source) *source = error.source();
    return error.number();
  }
  return 0;
}

// The bytes of ANSI text (\xA3 is the pound sign) are kept as they are.
TEST_P(FilesTest, BytesAreWrittenAndReadExactly) {
  std::string bytes = "line one\r\nline two\nthree\r\r\n\x1A" " end \xA3";
  bytes += '\0';
  bytes += "after zero\n\r";
  WriteBytes(Path("a.txt"), bytes);
  EXPECT_EQ(ReadBytes(Path("a.txt")), bytes);

  WIN32_FILE_ATTRIBUTE_DATA data{};
  ASSERT_TRUE(GetFileAttributesExW(Wide(Path("a.txt")).c_str(), GetFileExInfoStandard, &data));
  EXPECT_EQ(data.nFileSizeLow, bytes.size());
}

TEST_P(FilesTest, WritingEmptiesAnExistingFile) {
  WriteBytes(Path("a.txt"), "a longer first content");
  WriteBytes(Path("a.txt"), "short");
  EXPECT_EQ(ReadBytes(Path("a.txt")), "short");
  WriteBytes(Path("empty.txt"), "");
  EXPECT_EQ(ReadBytes(Path("empty.txt")), "");
}

TEST_P(FilesTest, TextLinesEndInCrLf) {
  {
    TextOutput out = platform_.OpenForOutput(Path("a.txt"));
    out.WriteLine("porthaven");
    out.WriteLine("Saturday, 18/12/2026, 15:00");
    out.Close();
  }
  EXPECT_EQ(ReadBytes(Path("a.txt")), "porthaven\r\nSaturday, 18/12/2026, 15:00\r\n");
  TextInput in = platform_.OpenForInput(Path("a.txt"));
  EXPECT_EQ(in.ReadLine(), "porthaven");
  EXPECT_EQ(in.ReadField(), "Saturday");
  EXPECT_EQ(in.ReadField(), "18/12/2026");
}

TEST_P(FilesTest, MoveReplacesTheDestination) {
  WriteBytes(Path("a.txt"), "new");
  WriteBytes(Path("b.txt"), "old");
  platform_.MoveFileReplacing(Path("a.txt"), Path("b.txt"));
  EXPECT_FALSE(Exists(Path("a.txt")));
  EXPECT_EQ(ReadBytes(Path("b.txt")), "new");
  platform_.MoveFileReplacing(Path("b.txt"), Path("c.txt"));
  EXPECT_EQ(ReadBytes(Path("c.txt")), "new");
}

// What stands under the destination's name and is not a file that may be
// replaced is left as it was, with nothing new beside it.
TEST_P(FilesTest, MoveLeavesAFolderOrAHeldFileInPlace) {
  ASSERT_TRUE(MakeFolder("d"));
  WriteBytes(Path("d\\inside.txt"), "kept");
  WriteBytes(Path("a.txt"), "new");
  std::string source;
  EXPECT_EQ(ErrorOf([&] { platform_.MoveFileReplacing(Path("a.txt"), Path("d")); }, &source),
            kPathFileAccessError);
  EXPECT_EQ(source, "MoveFile");
  EXPECT_EQ(ReadBytes(Path("d\\inside.txt")), "kept");
  EXPECT_EQ(Names(), (std::vector<std::string>{"a.txt", "d"}));
  EXPECT_EQ(ErrorOf([&] { platform_.MoveFileReplacing(Path("a.txt"), Path("NUL")); }),
            kPathFileAccessError);
  EXPECT_EQ(Names(), (std::vector<std::string>{"a.txt", "d"}));

  // Another program's handle, which shares reading and writing but not the
  // file's deletion.
  WriteBytes(Path("b.txt"), "old");
  HANDLE held = CreateFileW(Wide(Path("b.txt")).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  EXPECT_EQ(ErrorOf([&] { platform_.MoveFileReplacing(Path("a.txt"), Path("b.txt")); }),
            kPermissionDenied);
  CloseHandle(held);
  EXPECT_EQ(ReadBytes(Path("b.txt")), "old");
  EXPECT_EQ(Names(), (std::vector<std::string>{"a.txt", "b.txt", "d"}));
}

TEST_P(FilesTest, ARewriteWritesOverTheOldBytesUntilItIsCut) {
  WriteBytes(Path("a.txt"), "30.25\r\nsecond\r\n");
  auto rewrite = platform_.OpenFileForRewriting(Path("a.txt"));
  rewrite->Write("12\r\n", 4);
  EXPECT_EQ(ReadBytes(Path("a.txt")), "12\r\n5\r\nsecond\r\n");
  rewrite->Cut();
  rewrite->Finish();
  EXPECT_EQ(ReadBytes(Path("a.txt")), "12\r\n");

  // A missing file is made; a folder is no file to rewrite.
  rewrite = platform_.OpenFileForRewriting(Path("b.txt"));
  rewrite->Write("7\r\n", 3);
  rewrite->Cut();
  rewrite->Finish();
  EXPECT_EQ(ReadBytes(Path("b.txt")), "7\r\n");
  ASSERT_TRUE(MakeFolder("d"));
  EXPECT_EQ(ErrorOf([&] { platform_.OpenFileForRewriting(Path("d")); }), kPathFileAccessError);
  // Nor is a device, whatever folder its name stands in.
  EXPECT_EQ(ErrorOf([&] { platform_.OpenFileForRewriting(Path("NUL")); }), kPathFileAccessError);
}

TEST_P(FilesTest, DeleteRemovesTheFile) {
  WriteBytes(Path("a.txt"), "x");
  platform_.RemoveFile(Path("a.txt"));
  EXPECT_FALSE(Exists(Path("a.txt")));
  std::string source;
  EXPECT_EQ(ErrorOf([&] { platform_.RemoveFile(Path("a.txt")); }, &source), kFileNotFound);
  EXPECT_EQ(source, "DeleteFile");
}

TEST_P(FilesTest, FailuresRaiseTheirNumbers) {
  const std::string missingFile = Path("missing.txt");
  const std::string missingFolder = Path("no such folder\\file.txt");
  const std::string badName = Path("bad\"name.txt");
  std::string source;

  EXPECT_EQ(ErrorOf([&] { platform_.OpenFileForReading(missingFile); }, &source), kFileNotFound);
  EXPECT_EQ(source, "Open");
  EXPECT_EQ(ErrorOf([&] { platform_.OpenFileForReading(missingFolder); }), kPathNotFound);
  EXPECT_EQ(ErrorOf([&] { platform_.OpenFileForWriting(missingFolder); }), kPathNotFound);
  EXPECT_EQ(ErrorOf([&] { platform_.OpenFileForReading(badName); }), kBadFileNameOrNumber);
  EXPECT_EQ(ErrorOf([&] { platform_.OpenFileForWriting(badName); }), kBadFileNameOrNumber);
  // A path that holds a NUL names no file, not the one its start names.
  WriteBytes(Path("a.txt"), "x");
  EXPECT_EQ(ErrorOf([&] { platform_.OpenFileForReading(Path("a.txt") + '\0' + "b"); }),
            kBadFileNameOrNumber);

  EXPECT_EQ(ErrorOf([&] { platform_.MoveFileReplacing(missingFile, Path("b.txt")); }, &source),
            kFileNotFound);
  EXPECT_EQ(source, "MoveFile");
}

TEST_P(FilesTest, AFolderIsNoFileToOpen) {
  // (A read-only file is no test under Wine run as root: Wine maps the
  // attribute to Unix permissions, which root passes.)
  EXPECT_EQ(ErrorOf([&] { platform_.OpenFileForWriting(folder_); }), kPathFileAccessError);
  EXPECT_EQ(ErrorOf([&] { platform_.OpenFileForReading(folder_); }), kPathFileAccessError);
}

INSTANTIATE_TEST_SUITE_P(Folders, FilesTest,
                         ::testing::Values("porthaven_files_", "porthaven_files_Жук_"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return info.index == 0 ? std::string("AnsiName") : std::string("NameOutsideAnsi");
                         });

struct Mapping {
  DWORD code;
  int number;
};

class ErrorMappingTest : public ::testing::TestWithParam<Mapping> {};

TEST_P(ErrorMappingTest, GivesTheRunTimeNumber) {
  EXPECT_EQ(ErrorNumberOfWin32Error(GetParam().code), GetParam().number) << GetParam().code;
}

// The expected numbers are written out rather than taken from the named constants, so a changed
// constant cannot hide a changed mapping. Several codes share a number: a missing path and a bad
// network path both give 76. A denied access gives 75, but a sharing or lock violation gives 70.
INSTANTIATE_TEST_SUITE_P(
    Table, ErrorMappingTest,
    ::testing::Values(Mapping{ERROR_FILE_NOT_FOUND, 53}, Mapping{ERROR_PATH_NOT_FOUND, 76},
                      Mapping{ERROR_BAD_NETPATH, 76}, Mapping{ERROR_INVALID_NAME, 52},
                      Mapping{ERROR_BAD_PATHNAME, 52}, Mapping{ERROR_DIRECTORY, 52},
                      Mapping{ERROR_ACCESS_DENIED, 75}, Mapping{ERROR_SHARING_VIOLATION, 70},
                      Mapping{ERROR_LOCK_VIOLATION, 70}, Mapping{ERROR_DISK_FULL, 61},
                      Mapping{ERROR_HANDLE_DISK_FULL, 61}, Mapping{ERROR_NOT_READY, 71},
                      Mapping{ERROR_GEN_FAILURE, 57}, Mapping{ERROR_CRC, 57}));

}  // namespace
}  // namespace porthaven
