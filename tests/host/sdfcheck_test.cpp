#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "check_options.h"
#include "check_platform.h"
#include "database_check.h"
#include "database_file.h"
#include "platform/simulated/simulated_platform.h"
#include "printable_text.h"
#include "runtime/platform_error.h"

namespace porthaven {
namespace {

using namespace std::string_literals;

TEST(PrintableText, KeepsEachItemOnOneLine) {
  const std::pair<std::string, std::string> cases[] = {
      {"Porthaven vs Kelverton", "Porthaven vs Kelverton"},
      {"one\r\ntwo", "one\\r\\ntwo"},
      {"back\\slash", "back\\\\slash"},
      {"tab\there", "tab\\x09here"},
      {"nul\0end"s, "nul\\x00end"},
      {"Caf\xe9 \x7f\x80\xff", "Caf\\xE9 \\x7F\\x80\\xFF"},
      {" ~", " ~"},
      {"", ""},
  };
  for (const auto& [text, printable] : cases) {
    SCOPED_TRACE(printable);
    EXPECT_EQ(PrintableText(text), printable);
  }
}

TEST(CheckOptions, ReadsTheFileAndTheChosenDayTimeAndSetting) {
  const auto options =
      ParseCheckOptions({"--regional", "us", "my.sdf", "--now", "19:44:59", "--today", "2026-12-18"});
  ASSERT_TRUE(options.has_value());
  EXPECT_EQ(options->path, "my.sdf");
  EXPECT_EQ(options->today, (Date{2026, 12, 18}));
  EXPECT_EQ(options->now, (TimeOfDay{19 * 3600 + 44 * 60 + 59}));
  EXPECT_EQ(options->region, CheckRegion::US);

  const auto defaults = ParseCheckOptions({"my.sdf"});
  ASSERT_TRUE(defaults.has_value());
  EXPECT_FALSE(defaults->today.has_value());
  EXPECT_FALSE(defaults->now.has_value());
  EXPECT_EQ(defaults->region, CheckRegion::UK);
}

TEST(CheckOptions, RefusesWhatIsNoValidUse) {
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"a.sdf", "b.sdf"},
      {"a.sdf", "--today"},
      {"a.sdf", "--today", "18/12/2026"},
      {"a.sdf", "--today", "2026-02-29"},
      {"a.sdf", "--today", "2026-1-18"},
      {"a.sdf", "--now", "24:00:00"},
      {"a.sdf", "--now", "19:45"},
      {"a.sdf", "--regional", "de"},
      {"a.sdf", "--regional", "UK"},
      {"a.sdf", "--verbose", "x"},
      {"--today", "2026-12-18"},
  };
  for (const auto& arguments : cases) {
    SCOPED_TRACE(testing::PrintToString(arguments));
    EXPECT_FALSE(ParseCheckOptions(arguments).has_value());
  }
}

struct Checked {
  int status;
  std::string out, warnings;
};

Checked Check(const std::optional<std::string>& bytes, const std::string& path = "C:\\CHECK\\x.sdf") {
  SimulatedPlatform sim;
  sim.SetClock(kTestToday, TimeOfDay{12 * 3600});
  sim.WriteFile("C:\\CHECK\\readme.txt", "The folder exists.\r\n");
  if (bytes) sim.WriteFile("C:\\CHECK\\x.sdf", *bytes);
  std::ostringstream out, warnings;
  const int status = CheckDatabase(sim, path, out, warnings);
  return {status, out.str(), warnings.str()};
}

TEST(CheckDatabase, PrintsTheOutcomeVersionAndPools) {
  const Checked checked = Check(FixtureFileBytes("between_fixtures.sdf"));
  EXPECT_EQ(checked.status, 0);
  EXPECT_EQ(checked.out,
            "outcome: loaded\n"
            "version: 12\n"
            "fixtures: 3\n"
            "  1: Coastal League - Saturday, 19/12/2026\\r\\nKestrel Bay vs Porthaven - K/O: 15:00\n"
            "  2: Some of your fixtures are out of date. Please upgrade using the screensaver control panel.\n"
            "  3: Some of your fixtures are out of date. Please upgrade using the screensaver control panel.\n"
            "trivia: 2\n"
            "  1: The Gulls first wore blue and white hoops in 1911.\n"
            "  2: End Trivia\n"
            "ads: 2\n"
            "  1: Ashmoore TalkSaver: 0808 157 0123\n"
            "  2: End Ads\n");
  EXPECT_EQ(checked.warnings, "");
}

TEST(CheckDatabase, NamesEveryOutcomeAndWhereReadingStopped) {
  struct Case {
    const char* file;  // nullptr: no file
    std::string path;
    const char* outcome;
    const char* stop;  // the last line of the output
  };
  const Case cases[] = {
      {"empty_sections.sdf", "C:\\CHECK\\x.sdf", "loaded", "  1: End Ads"},
      {nullptr, "C:\\CHECK\\x.sdf", "not found", "ads: 0"},
      {"empty_sections.sdf", "C:\\NOWHERE\\x.sdf", "no access", "ads: 0"},
      {"short_header.sdf", "C:\\CHECK\\x.sdf", "damaged",
       "stopped at line 4: the file ends inside its header of seven lines"},
      {"too_new.sdf", "C:\\CHECK\\x.sdf", "too new",
       "stopped at line 6: the format version \"2\" is newer than this saver's \"1\""},
      {"eleven_specials.sdf", "C:\\CHECK\\x.sdf", "error 9: Subscript out of range",
       "stopped at line 28: an 11th special pair; the table holds 10"},
      {"vs_at_start.sdf", "C:\\CHECK\\x.sdf", "error 5: Invalid procedure call or argument",
       "stopped at line 12: the match line \"vs Kestrel Bay\" begins or ends with \"vs\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.outcome);
    const Checked checked = Check(c.file ? std::optional(FixtureFileBytes(c.file)) : std::nullopt, c.path);
    EXPECT_EQ(checked.status, std::string(c.outcome) == "loaded" ? 0 : 1);
    EXPECT_EQ(checked.out.substr(0, checked.out.find('\n')), std::string("outcome: ") + c.outcome);
    ASSERT_GE(checked.out.size(), 2u);
    const std::string withoutEnd = checked.out.substr(0, checked.out.size() - 1);
    EXPECT_EQ(withoutEnd.substr(withoutEnd.rfind('\n') + 1), c.stop);
  }
}

TEST(CheckDatabase, SendsWarningsWithTheirLinesToTheirOwnStream) {
  const Checked checked = Check(FixtureFileBytes("ads_end_trailing_space.sdf"));
  EXPECT_EQ(checked.status, 0);
  EXPECT_EQ(checked.warnings,
            "warning: line 16: \"End Ads \" is read as an ad line, not as the end line \"End Ads\": "
            "an end line must match exactly, by case and spaces\n");
  EXPECT_NE(checked.out.find("  2: End Ads \n  3: Ashmoore Dial-Up: 01632 960 555\n  4: End Ads\n"),
            std::string::npos);
}

// The tool's own platform on the host, on real files in a folder of the test.
class CheckPlatformTest : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("sdfcheck-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_ / "sub");
    std::ofstream(folder_ / "x.sdf", std::ios::binary) << FixtureFileBytes("between_fixtures.sdf");
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::string Path(const char* name) const { return (folder_ / name).string(); }

  static std::unique_ptr<PlatformServices> Platform(CheckRegion region) {
    CheckOptions options;
    options.today = kTestToday;
    options.now = TimeOfDay{12 * 3600};
    options.region = region;
    return MakeCheckPlatform(options);
  }

  static int ErrorOf(const std::function<void()>& operation) {
    try {
      operation();
    } catch (const PlatformError& error) {
      return error.number();
    }
    return 0;
  }

  std::filesystem::path folder_;
};

TEST_F(CheckPlatformTest, ChecksARealFileAsTheSimulationDoes) {
  const auto platform = Platform(CheckRegion::UK);
  std::ostringstream out, warnings;
  EXPECT_EQ(CheckDatabase(*platform, Path("x.sdf"), out, warnings), 0);
  EXPECT_EQ(out.str(), Check(FixtureFileBytes("between_fixtures.sdf")).out);
  EXPECT_EQ(warnings.str(), "");
}

TEST_F(CheckPlatformTest, OpensHostPathsWithTheErrorsWindowsGives) {
  const auto platform = Platform(CheckRegion::UK);
  const std::pair<std::string, int> cases[] = {
      {Path("x.sdf"), 0},
      {Path("missing.sdf"), kFileNotFound},
      {Path("nowhere/x.sdf"), kPathNotFound},
      {Path("sub"), kPathFileAccessError},
  };
  for (const auto& [path, error] : cases) {
    SCOPED_TRACE(path);
    EXPECT_EQ(ErrorOf([&] { platform->OpenForInput(path).ReadLine(); }), error);
  }
}

TEST_F(CheckPlatformTest, OnlyReads) {
  const auto platform = Platform(CheckRegion::UK);
  EXPECT_EQ(ErrorOf([&] { platform->OpenForOutput(Path("x.sdf")); }), kDeviceUnavailable);
  EXPECT_EQ(ErrorOf([&] { platform->CopyWholeFile(Path("x.sdf"), Path("y.sdf")); }),
            kDeviceUnavailable);
  EXPECT_EQ(ErrorOf([&] { platform->RemoveFile(Path("x.sdf")); }), kDeviceUnavailable);
  EXPECT_EQ(platform->OpenForInput(Path("x.sdf")).ReadLine(), "porthaven");
  EXPECT_FALSE(std::filesystem::exists(folder_ / "y.sdf"));
}

TEST_F(CheckPlatformTest, ReadsDatesByTheChosenSettingOnTheChosenDay) {
  const auto uk = Platform(CheckRegion::UK);
  const auto us = Platform(CheckRegion::US);
  EXPECT_EQ(uk->Today(), kTestToday);
  EXPECT_EQ(uk->TimeNow(), (TimeOfDay{12 * 3600}));
  EXPECT_EQ(uk->ParseDate("03/04/2027"), (Date{2027, 4, 3}));
  EXPECT_EQ(us->ParseDate("03/04/2027"), (Date{2027, 3, 4}));
  // A date without a year is in the chosen day's year.
  EXPECT_EQ(uk->ParseDate("3 April"), (Date{kTestToday.year, 4, 3}));
  EXPECT_EQ(us->ParseTime("3:00 PM"), (TimeOfDay{15 * 3600}));
  EXPECT_EQ(ErrorOf([&] { uk->ParseDate("13/13/2027"); }), kTypeMismatch);
  EXPECT_EQ(ErrorOf([&] { uk->ParseTime("kick-off"); }), kTypeMismatch);
  EXPECT_EQ(uk->Weekday(kTestToday), 6);  // a Friday
}

}  // namespace
}  // namespace porthaven
