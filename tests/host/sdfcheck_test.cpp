/*
 * Checks a command-line database checker from its edges inwards: the escaping of printed text, the
 * parsing of arguments, the report with its warnings and exit status, and the platform that reads
 * real host files. Most report tests go through Check, which runs CheckDatabase on a fresh
 * simulated platform with a fixed clock and returns what it printed, so the cases share no state.
 * The fixture class at the end writes the same sample bytes to a real folder and compares the real
 * platform's report with the simulated one. Expected texts are spelled out in full, so a change of
 * wording in the checker has to be made here too.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "check_options.h"
#include "check_platform.h"
#include "database_check.h"
#include "database_file.h"
#include "platform/simulated/simulated_platform.h"
#include "printable_text.h"
#include "regional_date_check.h"
#include "regular_file.h"
#include "runtime/platform_error.h"

namespace porthaven {
namespace {

using namespace std::string_literals;

TEST(PrintableText, KeepsEachItemOnOneLine) {
  // The pairs mark the edges of what is printed as it stands: space and tilde stay, while 0x7F and
  // the bytes from 0x80 up become \x with two upper-case hex digits. A backslash is doubled, so an
  // escape in the output can't be confused with the same characters in the input. The NUL case
  // needs the s suffix, since a plain literal would be cut at the NUL when it becomes a
  // std::string.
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
  // The file name stands between two options here, which shows that its position doesn't matter.
  const auto options =
      ParseCheckOptions({"--regional", "us", "my.sdf", "--now", "19:44:59", "--today", "2026-12-18"});
  ASSERT_TRUE(options.has_value());
  EXPECT_EQ(options->path, "my.sdf");
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ(options->today, (Date{2026, 12, 18}));
  EXPECT_EQ(options->now, (TimeOfDay{19 * 3600 + 44 * 60 + 59}));
  EXPECT_EQ(options->region, CheckRegion::US);

  // Day and time stay empty when not given, so a caller can tell "not chosen" from a chosen value;
  // the setting falls back to UK.
  const auto defaults = ParseCheckOptions({"my.sdf"});
  ASSERT_TRUE(defaults.has_value());
  EXPECT_FALSE(defaults->today.has_value());
  EXPECT_FALSE(defaults->now.has_value());
  EXPECT_EQ(defaults->region, CheckRegion::UK);
}

TEST(CheckOptions, RefusesWhatIsNoValidUse) {
  // Each list breaks one rule: no file or two, an option without its value, an unknown option, or
  // a value out of form or range. 2026-02-29 has the right form but 2026 is no leap year, 24:00:00
  // is one second past the last valid time, and "UK" fails because the setting is matched by case.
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

// What one run of the checker leaves behind: the exit status and the text of its two streams, kept
// apart so that a test can tell a report line from a warning.
struct Checked {
  int status;
  std::string out, warnings;
};

// The bytes are written to C:\CHECK\x.sdf whatever path is checked, so a test can point the
// checker at a place where the file isn't. Without bytes no database is written at all.
Checked Check(const std::optional<std::string>& bytes, const std::string& path = "C:\\CHECK\\x.sdf",
              CheckRegion region = CheckRegion::UK, WarningPolicy policy = WarningPolicy::Report) {
  SimulatedPlatform sim;
  sim.SetClock(kTestToday, TimeOfDay{12 * 3600});
  // The region goes both to the simulated system and to CheckDatabase below; the two have to
  // agree, or dates would be read by one setting and explained by the other.
  sim.SetRegional(region == CheckRegion::UK ? Regional::UK : Regional::US);
  // Keeps the folder in existence when no database is written, so that case gives "not found" and
  // not the "no access" of a missing folder.
  sim.WriteFile("C:\\CHECK\\readme.txt", "The folder exists.\r\n");
  if (bytes) sim.WriteFile("C:\\CHECK\\x.sdf", *bytes);
  std::ostringstream out, warnings;
  const int status = CheckDatabase(sim, path, out, warnings, region, policy);
  return {status, out.str(), warnings.str()};
}

TEST(CheckDatabase, PrintsTheOutcomeVersionAndPools) {
  // The line break inside the first fixture comes out as \r\n in escaped form, which keeps one
  // entry to one output line. The end lines of the trivia and ads sections are entries of their
  // pools too: "trivia: 2" is one real line plus "End Trivia".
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
  // A load that succeeds ends with its last ad entry, and one that found no file to read ends with
  // the empty ads pool. The stop line appears only for a file that was opened and then given up.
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
    // Without the final newline, rfind finds the break before the last line: "a\nb\n" becomes
    // "a\nb" and yields "b". The assertion above keeps size() - 1 from wrapping round on empty
    // output.
    const std::string withoutEnd = checked.out.substr(0, checked.out.size() - 1);
    EXPECT_EQ(withoutEnd.substr(withoutEnd.rfind('\n') + 1), c.stop);
  }
}

TEST(CheckDatabase, SendsWarningsWithTheirLinesToTheirOwnStream) {
  const Checked checked = Check(FixtureFileBytes("ads_end_trailing_space.sdf"));
  EXPECT_EQ(checked.status, 0);
  EXPECT_EQ(checked.warnings,
            "warning: line 16: \"End Ads \" is read as an ad line, not as the end line \"End Ads\": "
            "an end line must match exactly, by case and spaces\n"
            "warning: line 19: this line, after the end line \"End Ads\", is never read\n");
  // The near miss with its trailing space is kept as the second ad, and reading goes on to the
  // exact "End Ads", the fourth. The fixture still loads, so the status stays 0 under the default
  // policy.
  EXPECT_NE(checked.out.find("  2: End Ads \n  3: Ashmoore Dial-Up: 01632 960 555\n  4: End Ads\n"),
            std::string::npos);
}

// A UK-written list checked for US settings: 09/01/2027 is 1 September
// there, a Wednesday, and 26/12/2026 is read only by swapping day and month.
TEST(CheckDatabase, WarnsOfDatesTheTwoSettingsReadApart) {
  const Checked checked = Check(FixtureFileBytes("dates_uk_and_us.sdf"), "C:\\CHECK\\x.sdf", CheckRegion::US);
  EXPECT_EQ(checked.status, 0);
  // The date is printed as the file writes it; the setting shows only in the weekday before it.
  EXPECT_NE(checked.out.find("  1: Coastal League - Wednesday, 09/01/2027\\r\\n"), std::string::npos)
      << checked.out;
  EXPECT_NE(checked.out.find("  2: Coastal League - Saturday, 26/12/2026\\r\\n"), std::string::npos);
  EXPECT_EQ(checked.warnings,
            "warning: line 10: the date \"09/01/2027\" reads differently under UK and US settings: UK "
            "settings read Saturday 9 January 2027, and the saver shows \"Saturday, 09/01/2027\"; US "
            "settings read Wednesday 1 September 2027, and the saver shows \"Wednesday, 09/01/2027\"; "
            "a date written year first in full, as \"2027-01-09\", reads alike under every setting\n"
            "warning: line 15: the date \"26/12/2026\" is read under US settings only by swapping day "
            "and month: both settings read Saturday 26 December 2026, and the saver shows \"Saturday, "
            "26/12/2026\"; a date written year first in full, as \"2027-01-09\", reads alike under "
            "every setting\n");
  // For UK settings the second date is in their own order.
  const Checked uk = Check(FixtureFileBytes("dates_uk_and_us.sdf"));
  EXPECT_EQ(uk.warnings.find("line 15"), std::string::npos) << uk.warnings;
  EXPECT_NE(uk.warnings.find("line 10"), std::string::npos);
}

TEST(RegionalDateWarning, SaysWhatEachSettingReadsWhereTheyPart) {
  constexpr const char* kAdvice =
      "; a date written year first in full, as \"2027-01-09\", reads alike under every setting";
  struct Case {
    const char* date;
    CheckRegion checked;
    std::optional<std::string> warning;  // without the advice at its end
  };
  // The first five need no warning: 19/12/2026 fits the UK order and has no second reading,
  // 12/12/2026 is the same day either way, and a leading four-digit year or a month name settles
  // the order. In 31/4 the 31 can't be a month, so it becomes the year 2031. In 19/12/27 the US
  // order fails on month 19, so 19 is taken as the year: 27 December 2019.
  const Case cases[] = {
      {"19/12/2026", CheckRegion::UK, std::nullopt},
      {"12/12/2026", CheckRegion::US, std::nullopt},
      {"2026-12-19", CheckRegion::US, std::nullopt},
      {"19 December 2026", CheckRegion::UK, std::nullopt},
      {"TBC", CheckRegion::UK, std::nullopt},  // the load's stop explains it
      {"12/19/2026", CheckRegion::UK,
       "the date \"12/19/2026\" is read under UK settings only by swapping day and month: both "
       "settings read Saturday 19 December 2026, and the saver shows \"Saturday, 12/19/2026\""},
      {"06/07/2027", CheckRegion::UK,
       "the date \"06/07/2027\" reads differently under UK and US settings: UK settings read "
       "Tuesday 6 July 2027, and the saver shows \"Tuesday, 06/07/2027\"; US settings read Monday 7 "
       "June 2027, and the saver shows \"Monday, 06/07/2027\""},
      {"31/4", CheckRegion::UK,
       "the date \"31/4\" is read under UK settings as a month and a year, on its 1st: both settings "
       "read Tuesday 1 April 2031, and the saver shows \"Tuesday, 31/4\"; it has a year of two "
       "digits, whose century Windows chooses by a setting that differs between versions (1950 to "
       "2049 on current ones, 1930 to 2029 on older)"},
      {"19/12/27", CheckRegion::UK,
       "the date \"19/12/27\" reads differently under UK and US settings: UK settings read Sunday 19 "
       "December 2027, and the saver shows \"Sunday, 19/12/27\"; US settings read Friday 27 December "
       "2019 with the year first, and the saver shows \"Friday, 19/12/27\"; it has a year of two "
       "digits, whose century Windows chooses by a setting that differs between versions (1950 to "
       "2049 on current ones, 1930 to 2029 on older)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date);
    SimulatedPlatform sim;
    sim.SetClock(kTestToday, TimeOfDay{12 * 3600});
    const auto warning = RegionalDateWarning(sim, c.checked, c.date);
    // The advice is appended only where a warning is expected; a quiet case must give an empty
    // optional, not the advice alone.
    EXPECT_EQ(warning, c.warning ? std::optional(*c.warning + kAdvice) : std::nullopt);
  }
}

TEST(CheckDatabase, CountsWarningsInTheExitStatusOnlyWhenStrict) {
  const std::pair<const char*, WarningPolicy> cases[] = {
      {"between_fixtures.sdf", WarningPolicy::Report}, {"between_fixtures.sdf", WarningPolicy::Fail},
      {"first_line_club_name.sdf", WarningPolicy::Report}, {"first_line_club_name.sdf", WarningPolicy::Fail},
      {"short_header.sdf", WarningPolicy::Report},
  };
  // Matched to the cases by index, so both arrays must grow together. A file with a warning passes
  // under Report and fails under Fail, a file without one passes under both, and a failed load
  // gives 1 even without strictness.
  const int expected[] = {0, 0, 0, 1, 1};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const auto& [file, policy] = cases[i];
    SCOPED_TRACE(testing::Message() << file << (policy == WarningPolicy::Fail ? " strict" : ""));
    EXPECT_EQ(Check(FixtureFileBytes(file), "C:\\CHECK\\x.sdf", CheckRegion::UK, policy).status, expected[i]);
  }
  // Unlike the options for day, time and setting, --strict takes no value after it.
  const auto strict = ParseCheckOptions({"x.sdf", "--strict"});
  ASSERT_TRUE(strict.has_value());
  EXPECT_EQ(strict->warnings, WarningPolicy::Fail);
  EXPECT_EQ(ParseCheckOptions({"x.sdf"})->warnings, WarningPolicy::Report);
}

// The tool's own platform on the host, on real files in a folder of the test.
class CheckPlatformTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process id in the name keeps test processes running side by side out of each other's
    // folder.
    folder_ = std::filesystem::temp_directory_path() /
              ("sdfcheck-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_ / "sub");
    // Binary mode writes the fixture byte for byte, and the temporary stream closes at the end of
    // the statement, so the file is complete before a test opens it.
    std::ofstream(folder_ / "x.sdf", std::ios::binary) << FixtureFileBytes("between_fixtures.sdf");
  }
  // Also clears the pipe and the link that a test may add; a link is removed itself, without
  // touching its target.
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::string Path(const char* name) const { return (folder_ / name).string(); }

  // Uses the same day and noon as Check, so the reports of the two platforms can be compared word
  // for word.
  static std::unique_ptr<CheckPlatform> Platform(CheckRegion region) {
    CheckOptions options;
    options.today = kTestToday;
    options.now = TimeOfDay{12 * 3600};
    options.region = region;
    return MakeCheckPlatform(options);
  }

  // Returns 0 when the operation throws nothing. Any exception other than PlatformError passes
  // through and fails the test.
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
  // The two runs name the file by different paths, so this equality also requires that the report
  // doesn't depend on the path.
  EXPECT_EQ(out.str(), Check(FixtureFileBytes("between_fixtures.sdf")).out);
  EXPECT_EQ(warnings.str(), "");
}

TEST_F(CheckPlatformTest, OpensHostPathsWithTheErrorsWindowsGives) {
  const auto platform = Platform(CheckRegion::UK);
  // A missing file in an existing folder and a file in a missing folder give different numbers,
  // and opening a folder as a file gives a third.
  const std::pair<std::string, int> cases[] = {
      {Path("x.sdf"), 0},
      {Path("missing.sdf"), kFileNotFound},
      {Path("nowhere/x.sdf"), kPathNotFound},
      {Path("sub"), kPathFileAccessError},
  };
  for (const auto& [path, error] : cases) {
    SCOPED_TRACE(path);
    // Reading a line belongs to the operation, so an error that came only at the first read would
    // count as well.
    EXPECT_EQ(ErrorOf([&] { platform->OpenForInput(path).ReadLine(); }), error);
  }
}

// A pipe would keep the check waiting for a writer, and a device such as
// /dev/zero would never end: only a regular file is read.
TEST_F(CheckPlatformTest, ReadsOnlyARegularFile) {
  // Nothing ever writes to this pipe, so a plain blocking open of it for reading would hang the
  // test. Its kind has to be found out without one.
  ASSERT_EQ(::mkfifo(Path("pipe.sdf").c_str(), 0600), 0);
  // A link is judged by what it points to, so this one is accepted like the file itself.
  std::filesystem::create_symlink(folder_ / "x.sdf", folder_ / "link.sdf");
  const std::pair<std::string, std::optional<std::string>> cases[] = {
      {Path("x.sdf"), std::nullopt},
      {Path("link.sdf"), std::nullopt},
      {Path("missing.sdf"), std::nullopt},  // the loader says it is not found
      {Path("pipe.sdf"), "a pipe"},
      {"/dev/zero", "a device"},
      {Path("sub"), "a folder"},
  };
  // An empty result means there is no reason to refuse the path, not that the file exists.
  for (const auto& [path, refusal] : cases) {
    SCOPED_TRACE(path);
    EXPECT_EQ(WhyNotARegularFile(path), refusal);
  }
}

// The checker's platform has no door to write, show or start anything
// through, so nothing it checks can change a file.
static_assert(!std::is_base_of_v<FileServices, CheckPlatform>);
// Tested at compile time: deriving CheckPlatform from one of these three interfaces, even
// indirectly or privately, breaks the build.
static_assert(!std::is_base_of_v<WindowSystem, CheckPlatform>);
static_assert(!std::is_base_of_v<Shell, CheckPlatform>);

TEST_F(CheckPlatformTest, ReadsDatesByTheChosenSettingOnTheChosenDay) {
  // The two platforms differ only in their setting, so 03/04/2027 is 3 April on one and 4 March on
  // the other.
  const auto uk = Platform(CheckRegion::UK);
  const auto us = Platform(CheckRegion::US);
  EXPECT_EQ(uk->Today(), kTestToday);
  EXPECT_EQ(uk->TimeNow(), (TimeOfDay{12 * 3600}));
  EXPECT_EQ(uk->ParseDate("03/04/2027"), (Date{2027, 4, 3}));
  EXPECT_EQ(us->ParseDate("03/04/2027"), (Date{2027, 3, 4}));
  // A date without a year is in the chosen day's year.
  EXPECT_EQ(uk->ParseDate("3 April"), (Date{kTestToday.year, 4, 3}));
  EXPECT_EQ(us->ParseTime("3:00 PM"), (TimeOfDay{15 * 3600}));
  // With 13 in both places swapping day and month can't help, so the date is refused with a type
  // mismatch, as is a time that is plain text.
  EXPECT_EQ(ErrorOf([&] { uk->ParseDate("13/13/2027"); }), kTypeMismatch);
  EXPECT_EQ(ErrorOf([&] { uk->ParseTime("kick-off"); }), kTypeMismatch);
  // Days are numbered from Sunday as 1.
  EXPECT_EQ(uk->Weekday(kTestToday), 6);  // a Friday
}

}  // namespace
}  // namespace porthaven
