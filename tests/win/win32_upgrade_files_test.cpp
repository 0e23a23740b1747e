// The files the upgrader reads and writes: Unicode paths, a source held
// against writers and told apart from devices and directories, new files
// that replace nothing, and moves that replace only a regular file.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "runtime/platform_error.h"
#include "tests/common/raised_error.h"
#include "platform/win32/win32_platform.h"

namespace porthaven {
namespace {

// Runs the platform's file calls against real files in a temporary folder and checks both the
// result and the error number raised. The fixture makes the folder before each test and clears it
// afterwards; tests name files through Path, fill them with WriteBytes and read them back with
// ReadAll, so those two also exercise CreateNewFile and OpenHeldFile. Direct Windows calls, given
// paths by Wide, set up what the platform must cope with and look at the outcome independently.
// Paths are UTF-8 until Wide converts them.
std::wstring Wide(const std::string& utf8) {
  // UTF-8 never has fewer bytes than the UTF-16 text has units, so this length is enough: Ж is two
  // bytes and one unit. The call returns the units written, and 0 for empty text, which leaves an
  // empty string.
  std::wstring wide(utf8.size(), L'\0');
  wide.resize(static_cast<std::size_t>(MultiByteToWideChar(
      CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), static_cast<int>(wide.size()))));
  return wide;
}

// A fresh folder whose name is outside every ANSI code page, under the
// temporary folder, removed with what it holds.
class UpgradeFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    wchar_t temp[MAX_PATH];
    ASSERT_GT(GetTempPathW(MAX_PATH, temp), 0u);
    // A UTF-16 unit becomes at most three bytes of UTF-8, so four per unit holds any path that
    // fits in temp, with its terminator.
    char utf8[4 * MAX_PATH];
    ASSERT_GT(WideCharToMultiByte(CP_UTF8, 0, temp, -1, utf8, sizeof utf8, nullptr, nullptr), 0);
    // GetTempPathW ends its path with a backslash, so the name follows directly. The process id
    // keeps two runs at the same time out of each other's folder.
    folder_ = std::string(utf8) + "porthaven_Загрузки_ダウンロード_" + std::to_string(GetCurrentProcessId());
    ASSERT_TRUE(CreateDirectoryW(Wide(folder_).c_str(), nullptr));
  }
  void TearDown() override {
    // A test that leaves a file under another name must add it here, since RemoveDirectoryW
    // removes only an empty folder. Read-only is cleared first because DeleteFileW refuses such
    // files; names that were not used just fail without effect.
    for (const char* name : {"a.sdf", "b.sdf", "new.sdf", "otherclub_fixtures.sdf"}) {
      SetFileAttributesW(Wide(Path(name)).c_str(), FILE_ATTRIBUTE_NORMAL);
      DeleteFileW(Wide(Path(name)).c_str());
    }
    RemoveDirectoryW(Wide(Path("folder.sdf")).c_str());
    RemoveDirectoryW(Wide(folder_).c_str());
  }

  std::string Path(const std::string& name) const { return folder_ + "\\" + name; }

  void WriteBytes(const std::string& name, const std::string& bytes) {
    // Creating raises an error if the name is taken, so a test can write a name again only after
    // the earlier file has been moved or removed.
    auto sink = platform_.CreateNewFile(Path(name));
    sink->Write(bytes.data(), bytes.size());
    sink->Finish();
  }

  std::string ReadAll(ByteSource& source) {
    std::string bytes;
    // Kept tiny so that even a 16-byte file takes several reads, which shows that the source
    // carries on where it stopped. Reading ends at the first read that gives 0.
    char buffer[5];
    while (const std::size_t got = source.Read(buffer, sizeof buffer)) bytes.append(buffer, got);
    return bytes;
  }

  // The names in the folder, in order.
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(Wide(Path("*")).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
      char name[4 * MAX_PATH];
      WideCharToMultiByte(CP_UTF8, 0, found.cFileName, -1, name, sizeof name, nullptr, nullptr);
      if (std::string(name) != "." && std::string(name) != "..") names.push_back(name);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    // The order of a directory search depends on the file system, so the names are sorted before
    // they are compared.
    std::sort(names.begin(), names.end());
    return names;
  }

  DWORD Attributes(const std::string& name) { return GetFileAttributesW(Wide(Path(name)).c_str()); }

  Win32Platform platform_;
  std::string folder_;
};

TEST_F(UpgradeFilesTest, AHeldFileIsReadWholeAgainAndKeepsWritersOut) {
  // The explicit length carries the text past its NUL. CR LF and 0x1A are bytes that a text-mode
  // read would alter or stop at.
  WriteBytes("a.sdf", std::string("porthaven\r\n\0\x1a end", 16));
  auto held = platform_.OpenHeldFile(Path("a.sdf"));
  EXPECT_EQ(held->Size(), 16);
  EXPECT_EQ(ReadAll(*held), std::string("porthaven\r\n\0\x1a end", 16));
  held->Rewind();
  EXPECT_EQ(ReadAll(*held), std::string("porthaven\r\n\0\x1a end", 16));

  const std::wstring path = Wide(Path("a.sdf"));
  // The writer itself shares reading and writing, so a refusal comes from what the held file does
  // not share.
  HANDLE writer = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, 0, nullptr);
  EXPECT_EQ(writer, INVALID_HANDLE_VALUE);
  if (writer != INVALID_HANDLE_VALUE) CloseHandle(writer);
  EXPECT_FALSE(DeleteFileW(path.c_str()));
  // Readers are welcome.
  EXPECT_EQ(ReadAll(*platform_.OpenHeldFile(Path("a.sdf"))).size(), 16u);
  held.reset();
  EXPECT_TRUE(DeleteFileW(path.c_str()));
}

TEST_F(UpgradeFilesTest, OnlyARegularFileIsHeld) {
  ASSERT_TRUE(CreateDirectoryW(Wide(Path("folder.sdf")).c_str(), nullptr));
  struct Case {
    std::string path;
    int error;
    FileKind kind;
  };
  const Case cases[] = {
      {Path("folder.sdf"), kPathFileAccessError, FileKind::kDirectory},
      {"NUL", kBadFileNameOrNumber, FileKind::kDevice},
      {"\\\\.\\NUL", kBadFileNameOrNumber, FileKind::kDevice},
      // Told by their names, so that a port is not even opened.
      {"CON", kBadFileNameOrNumber, FileKind::kDevice},
      {"\\\\.\\COM1", kBadFileNameOrNumber, FileKind::kDevice},
      {Path("com1.sdf"), kBadFileNameOrNumber, FileKind::kDevice},
      {Path("missing.sdf"), kFileNotFound, FileKind::kNone},
      {std::string("a.sdf\0b", 7), kBadFileNameOrNumber, FileKind::kNone},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(RaisedError([&] { platform_.OpenHeldFile(c.path); }), c.error);
    // The path with a NUL inside is checked for its error only; its kind in the table is not
    // compared.
    if (c.path.find('\0') == std::string::npos) {
      EXPECT_EQ(platform_.KindOfFile(c.path), c.kind);
    }
  }
  WriteBytes("a.sdf", "porthaven");
  EXPECT_EQ(platform_.KindOfFile(Path("a.sdf")), FileKind::kRegularFile);
}

TEST_F(UpgradeFilesTest, ANewFileReplacesNothing) {
  WriteBytes("a.sdf", "kept");
  EXPECT_EQ(Attributes("a.sdf") & FILE_ATTRIBUTE_READONLY, 0u);
  EXPECT_EQ(RaisedError([&] { platform_.CreateNewFile(Path("a.sdf")); }), kFileAlreadyExists);
  // The refused creation must not have emptied the file either, so its content is read back.
  auto kept = platform_.OpenHeldFile(Path("a.sdf"));
  EXPECT_EQ(ReadAll(*kept), "kept");
  ASSERT_TRUE(CreateDirectoryW(Wide(Path("folder.sdf")).c_str(), nullptr));
  EXPECT_EQ(RaisedError([&] { platform_.CreateNewFile(Path("folder.sdf")); }), kFileAlreadyExists);
  EXPECT_EQ(RaisedError([&] { platform_.CreateNewFile(Path("nowhere\\new.sdf")); }), kPathNotFound);
}

TEST_F(UpgradeFilesTest, AMoveReplacesARegularFileReadOnlyOrNot) {
  WriteBytes("a.sdf", "older");
  ASSERT_TRUE(SetFileAttributesW(Wide(Path("a.sdf")).c_str(), FILE_ATTRIBUTE_READONLY));
  WriteBytes("b.sdf", "newer");
  platform_.MoveOver(Path("b.sdf"), Path("a.sdf"));
  EXPECT_EQ(ReadAll(*platform_.OpenHeldFile(Path("a.sdf"))), "newer");
  // The read-only mark goes with the replaced file. INVALID_FILE_ATTRIBUTES has every bit set, so
  // this check would also fail if the file were missing.
  EXPECT_EQ(Attributes("a.sdf") & FILE_ATTRIBUTE_READONLY, 0u);
  EXPECT_EQ(Attributes("b.sdf"), INVALID_FILE_ATTRIBUTES);

  // A directory in the way stays, and so does the file that was to replace it.
  ASSERT_TRUE(CreateDirectoryW(Wide(Path("folder.sdf")).c_str(), nullptr));
  EXPECT_NE(RaisedError([&] { platform_.MoveOver(Path("a.sdf"), Path("folder.sdf")); }), 0);
  EXPECT_NE(Attributes("folder.sdf") & FILE_ATTRIBUTE_DIRECTORY, 0u);
  EXPECT_EQ(ReadAll(*platform_.OpenHeldFile(Path("a.sdf"))), "newer");

  // A file another program holds open stays, and the move leaves nothing of
  // its own beside it.
  WriteBytes("b.sdf", "newest");
  // Sharing mode 0 refuses every other open for reading, writing or deleting until the handle is
  // closed, so the content can be read back only after CloseHandle.
  HANDLE other = CreateFileW(Wide(Path("a.sdf")).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(other, INVALID_HANDLE_VALUE);
  EXPECT_EQ(platform_.KindOfFile(Path("a.sdf")), FileKind::kRegularFile);
  EXPECT_NE(RaisedError([&] { platform_.MoveOver(Path("b.sdf"), Path("a.sdf")); }), 0);
  CloseHandle(other);
  EXPECT_EQ(ReadAll(*platform_.OpenHeldFile(Path("a.sdf"))), "newer");
  // b.sdf is still there because the move failed; any temporary name left behind would show up as
  // an extra entry.
  EXPECT_EQ(Names(), (std::vector<std::string>{"a.sdf", "b.sdf", "folder.sdf"}));

  platform_.RemoveUnicodeFile(Path("a.sdf"));
  EXPECT_EQ(Attributes("a.sdf"), INVALID_FILE_ATTRIBUTES);
}

TEST_F(UpgradeFilesTest, AReadOnlyFileIsNotRemoved) {
  WriteBytes("a.sdf", "kept");
  ASSERT_TRUE(SetFileAttributesW(Wide(Path("a.sdf")).c_str(), FILE_ATTRIBUTE_READONLY));
  // Unlike MoveOver, which replaces a read-only file, removal respects the mark.
  EXPECT_EQ(RaisedError([&] { platform_.RemoveUnicodeFile(Path("a.sdf")); }), kPathFileAccessError);
  EXPECT_EQ(ReadAll(*platform_.OpenHeldFile(Path("a.sdf"))), "kept");
}

TEST_F(UpgradeFilesTest, AFileIsToldFromAnotherThatAnswersByItsShortName) {
  WriteBytes("otherclub_fixtures.sdf", "another program's");
  WriteBytes("a.sdf", "short already");
  wchar_t shortPath[MAX_PATH];
  ASSERT_GT(GetShortPathNameW(Wide(Path("otherclub_fixtures.sdf")).c_str(), shortPath, MAX_PATH), 0u);
  const std::wstring shortWide = shortPath;
  // GetShortPathNameW gives the whole path, so only the part after the last backslash is kept, a
  // name in the style of OTHERC~1.SDF.
  const std::wstring shortName = shortWide.substr(shortWide.find_last_of(L'\\') + 1);
  char utf8[4 * MAX_PATH];
  ASSERT_GT(WideCharToMultiByte(CP_UTF8, 0, shortName.c_str(), -1, utf8, sizeof utf8, nullptr, nullptr), 0);
  ASSERT_NE(std::string(utf8), "otherclub_fixtures.sdf") << "the system gave the file no short name";
  // The short name opens the other file.
  EXPECT_EQ(ReadAll(*platform_.OpenHeldFile(Path(utf8))), "another program's");
  EXPECT_TRUE(platform_.NamedByItsShortName(Path(utf8)));
  // A difference in case alone does not count as a short name, nor does a.sdf, whose own name is
  // already short. A missing file or folder answers false and raises nothing.
  for (const char* name : {"otherclub_fixtures.sdf", "OtherClub_Fixtures.SDF", "a.sdf", "A.SDF", "missing.sdf"})
    EXPECT_FALSE(platform_.NamedByItsShortName(Path(name))) << name;
  EXPECT_FALSE(platform_.NamedByItsShortName(Path("nowhere\\a.sdf")));
}

TEST_F(UpgradeFilesTest, OnlyRegularFilesAreListed) {
  WriteBytes("a.sdf", "a");
  WriteBytes("otherclub_fixtures.sdf", "b");
  // The directory has the same extension as the files, so only its kind can keep it off the list.
  ASSERT_TRUE(CreateDirectoryW(Wide(Path("folder.sdf")).c_str(), nullptr));
  std::vector<std::string> names = platform_.RegularFilesIn(folder_);
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"a.sdf", "otherclub_fixtures.sdf"}));
  // A missing folder raises an error, so it cannot be mistaken for an empty one.
  EXPECT_NE(RaisedError([&] { platform_.RegularFilesIn(Path("nowhere")); }), 0);
}

TEST_F(UpgradeFilesTest, FullPathsShowWhatTheSystemDropsOrAdds) {
  struct Case {
    std::string path;
    std::string full;
  };
  const Case cases[] = {
      {"C:\\windows\\porthaven.sdf", "C:\\windows\\porthaven.sdf"},
      {"C:\\windows\\porthaven.sdf.", "C:\\windows\\porthaven.sdf"},
      {"C:\\windows\\porthaven.sdf  ", "C:\\windows\\porthaven.sdf"},
      {"C:\\windows\\..\\porthaven.sdf", "C:\\porthaven.sdf"},
      {Path("a.sdf"), Path("a.sdf")},
  };
  for (const auto& c : cases) EXPECT_EQ(platform_.FullPathOf(c.path), c.full) << c.path;
  // Only a difference is required here, not a particular result: a device name with an extension
  // must not come back as an ordinary file path.
  EXPECT_NE(platform_.FullPathOf("C:\\windows\\nul.sdf"), "C:\\windows\\nul.sdf");
}

TEST_F(UpgradeFilesTest, AnsiTextBecomesUnicode) {
  EXPECT_EQ(platform_.UnicodeOfAnsi("porthaven, 1.2"), "porthaven, 1.2");
  EXPECT_EQ(platform_.UnicodeOfAnsi(std::string("a\0b", 3)), std::string("a\0b", 3));
  // The checks above hold in any ANSI code page, so they run before the skip.
  if (GetACP() != 1252) GTEST_SKIP() << "the checks below are for code page 1252";
  // In code page 1252, 0xE9 and 0xB9 are the characters of the same number, but 0x80 is the euro
  // sign, U+20AC, so copying byte values across would fail here.
  EXPECT_EQ(platform_.UnicodeOfAnsi("caf\xE9 \xB9\x80"), "café ¹€");
  // The bytes the code page leaves undefined are the control characters of
  // their numbers, which the stem rule refuses.
  EXPECT_EQ(platform_.UnicodeOfAnsi("\x81\x8D\x8F\x90\x9D"), "\u0081\u008D\u008F\u0090\u009D");
}

}  // namespace
}  // namespace porthaven
