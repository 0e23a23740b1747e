/*
 * Runs the database check and its helpers on fixture files and built databases, and compares exit
 * status, output and warnings word for word. Most cases go through Check, which puts the bytes on
 * a fresh simulated platform and captures both streams; CheckAsAsked first turns command-line
 * words into the region and warning policy that Check is given. The fixture class repeats the
 * check with the tool's own platform on real files. Both routes set the clock to noon on
 * kTestToday, since whether a fixture counts as past depends on the day.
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
#include "regular_file.h"
#include "runtime/platform_error.h"

namespace porthaven {
namespace {

using namespace std::string_literals;

// The escaping has to be reversible as well as fit on one line: a backslash is doubled, so a typed
// \r and a real carriage return print differently. Bytes outside the range from space to ~ become
// \x and two capital hex digits, as 0xE9 becomes \xE9.
TEST(PrintableText, KeepsEachItemOnOneLine) {
  // The s suffix on the "nul" case makes a std::string that keeps the zero byte. A plain literal
  // would be cut at that byte, and the case would then test only "nul".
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

// Options may stand before or after the file name and in any order. The time is held as seconds
// since midnight, so 19:44:59 is 68400 + 2640 + 59 = 71099.
TEST(CheckOptions, ReadsTheFileAndTheChosenDayTimeAndSetting) {
  const auto options =
      ParseCheckOptions({"--regional", "us", "my.sdf", "--now", "19:44:59", "--today", "2026-12-18"});
  // An assertion that ends the test at once, because the lines below dereference the optional.
  ASSERT_TRUE(options.has_value());
  EXPECT_EQ(options->path, "my.sdf");
  EXPECT_EQ(options->today, (Date{2026, 12, 18}));
  EXPECT_EQ(options->now, (TimeOfDay{19 * 3600 + 44 * 60 + 59}));
  EXPECT_EQ(options->region, CheckRegion::US);

  // Day and time stay empty when not given, whereas the region has a default of UK.
  const auto defaults = ParseCheckOptions({"my.sdf"});
  ASSERT_TRUE(defaults.has_value());
  EXPECT_FALSE(defaults->today.has_value());
  EXPECT_FALSE(defaults->now.has_value());
  EXPECT_EQ(defaults->region, CheckRegion::UK);
}

TEST(CheckOptions, RefusesWhatIsNoValidUse) {
  // Each row breaks one rule: exactly one file name, a value after each option, a known option
  // name, dates as yyyy-mm-dd with two-digit months, times with seconds and below 24:00:00, and
  // region names in lower case. 2026-02-29 has the right form but is refused because 2026 is no
  // leap year.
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

// What one check gave: its exit status and the text of its two streams. In these tests 0 is a
// pass, 1 a failed load or a warning that counts, and 2 stands for arguments that did not parse.
struct Checked {
  int status;
  std::string out, warnings;
};

// Runs one check on a platform of its own, so no case sees another's files. Without bytes no
// database is written. The bytes go to C:\CHECK\x.sdf whatever the path is, so a different path
// tests a file that cannot be found or reached.
Checked Check(const std::optional<std::string>& bytes, const std::string& path = "C:\\CHECK\\x.sdf",
              CheckRegion region = CheckRegion::UK, WarningPolicy policy = WarningPolicy::Report) {
  SimulatedPlatform sim;
  sim.SetClock(kTestToday, TimeOfDay{12 * 3600});
  sim.SetRegional(region == CheckRegion::UK ? Regional::UK : Regional::US);
  // This file makes the folder exist even when there is no database. Without it a missing database
  // would be reported as "no access", the outcome for a missing folder, and not as "not found".
  sim.WriteFile("C:\\CHECK\\readme.txt", "The folder exists.\r\n");
  if (bytes) sim.WriteFile("C:\\CHECK\\x.sdf", *bytes);
  std::ostringstream out, warnings;
  const int status = CheckDatabase(sim, path, out, warnings, region, policy);
  return {status, out.str(), warnings.str()};
}

// The check as the command line asks for it, after the file's name.
Checked CheckAsAsked(const std::string& bytes, std::vector<std::string> arguments) {
  // The parser refuses arguments without a file name, so one is put in front. Check reads its own
  // fixed path, and only the region and the warning policy are taken from the options: a --today
  // or --now passed here would not move the clock.
  arguments.insert(arguments.begin(), "x.sdf");
  const std::optional<CheckOptions> options = ParseCheckOptions(arguments);
  // Status 2 matches none of the statuses expected in the tables, so a mistyped option in a case
  // fails the test.
  if (!options) return {2, "", "usage"};
  return Check(bytes, "C:\\CHECK\\x.sdf", options->region, options->warnings);
}

// Each date group ends its heading so.
constexpr const char* kAlike = "; a date written year first in full reads alike under every setting:\n";

// The end lines "End Trivia" and "End Ads" are items of their pools and are counted, so one trivia
// line gives "trivia: 2". The line break inside a fixture is printed as \r\n in escaped form,
// which keeps each item on one line. The past fixture brings a warning, yet the status stays 0
// because the default policy only reports.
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
  EXPECT_EQ(checked.warnings,
            "warning: line 10: this fixture is dated before today, 2026-12-18: the saver leaves it out "
            "and shows \"Some of your fixtures are out of date\" in its place\n");
}

TEST(CheckDatabase, NamesEveryOutcomeAndWhereReadingStopped) {
  struct Case {
    const char* file;  // nullptr: no file
    std::string path;
    const char* outcome;
    const char* stop;  // the last line of the output
  };
  // Where no line of the file is to blame, as with a missing file or folder, the output ends with
  // the empty last pool, "ads: 0". Otherwise a failed load ends with the line number and the
  // reason for the stop.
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
    // A null file name becomes an empty optional, so Check writes no database for that case.
    const Checked checked = Check(c.file ? std::optional(FixtureFileBytes(c.file)) : std::nullopt, c.path);
    // Only "loaded" gives 0; each other outcome in the table gives 1.
    EXPECT_EQ(checked.status, std::string(c.outcome) == "loaded" ? 0 : 1);
    EXPECT_EQ(checked.out.substr(0, checked.out.find('\n')), std::string("outcome: ") + c.outcome);
    ASSERT_GE(checked.out.size(), 2u);
    // The final line break is dropped first, since otherwise rfind would find that one and the
    // last line would come out empty. The size assertion above keeps the subtraction from wrapping
    // round on empty output.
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
  EXPECT_NE(checked.out.find("  2: End Ads \n  3: Ashmoore Dial-Up: 01632 960 555\n  4: End Ads\n"),
            std::string::npos);
}

// A UK-written list checked for US settings: 09/01/2027 is 1 September
// there, a Wednesday, and 26/12/2026 is read only by swapping day and month.
TEST(CheckDatabase, WarnsOfDatesTheTwoSettingsReadApart) {
  // The region sets both how the simulated platform reads dates and which setting the report
  // treats as its own.
  const Checked checked = Check(FixtureFileBytes("dates_uk_and_us.sdf"), "C:\\CHECK\\x.sdf", CheckRegion::US);
  EXPECT_EQ(checked.status, 0);
  EXPECT_NE(checked.out.find("  1: Coastal League - Wednesday, 09/01/2027\\r\\n"), std::string::npos)
      << checked.out;
  EXPECT_NE(checked.out.find("  2: Coastal League - Saturday, 26/12/2026\\r\\n"), std::string::npos);
  EXPECT_EQ(checked.warnings,
            "warning: US settings read 1 date only by swapping day and month, as written day first (the "
            "order of UK settings)" + std::string(kAlike) +
            "  line 15: \"26/12/2026\" is Saturday 26 December 2026; year first: 2026-12-26\n"
            "note: UK settings read 1 date otherwise than US settings" + kAlike +
            "  line 10: \"09/01/2027\": US Wednesday 1 September 2027, UK Saturday 9 January 2027; year "
            "first: 2027-09-01\n");
  // For UK settings the second date is in their own order.
  const Checked uk = Check(FixtureFileBytes("dates_uk_and_us.sdf"));
  EXPECT_EQ(uk.warnings,
            "note: US settings read 1 date otherwise than UK settings" + std::string(kAlike) +
            "  line 10: \"09/01/2027\": UK Saturday 9 January 2027, US Wednesday 1 September 2027; year "
            "first: 2027-01-09\n");
}

// A list written day first, as a UK club writes it: the dates US settings
// read otherwise are one note, each line with its own date year first; for
// US settings the dates they read only by swapping are one warning.
TEST(CheckDatabase, GroupsTheDatesOfAKindIntoOneNote) {
  const std::string file = FixtureFileBytes("day_first_dates.sdf");
  // Shared by two expectations, because --strict-both changes only the word "note" to "warning"
  // and leaves the lines under it as they are.
  const std::string usReadsOtherwise =
      "  line 15: \"02/01/2027\": UK Saturday 2 January 2027, US Monday 1 February 2027; year first: "
      "2027-01-02\n"
      "  line 25: \"06/02/2027\": UK Saturday 6 February 2027, US Wednesday 2 June 2027; year first: "
      "2027-02-06\n";
  // The three dates that US settings swap are not mentioned in a UK check, as both settings end on
  // the same day.
  EXPECT_EQ(Check(file).warnings,
            "note: US settings read 2 dates otherwise than UK settings" + std::string(kAlike) + usReadsOtherwise);
  // For US settings all five dates are reported: three as a warning for being swapped and two as a
  // note for being read otherwise.
  EXPECT_EQ(Check(file, "C:\\CHECK\\x.sdf", CheckRegion::US).warnings,
            "warning: US settings read 3 dates only by swapping day and month, as written day first (the "
            "order of UK settings)" + std::string(kAlike) +
            "  line 10: \"19/12/2026\" is Saturday 19 December 2026; year first: 2026-12-19\n"
            "  line 20: \"16/01/2027\" is Saturday 16 January 2027; year first: 2027-01-16\n"
            "  line 30: \"20/02/2027\" is Saturday 20 February 2027; year first: 2027-02-20\n"
            "note: UK settings read 2 dates otherwise than US settings" + kAlike +
            "  line 15: \"02/01/2027\": US Monday 1 February 2027, UK Saturday 2 January 2027; year first: "
            "2027-02-01\n"
            "  line 25: \"06/02/2027\": US Wednesday 2 June 2027, UK Saturday 6 February 2027; year first: "
            "2027-06-02\n");
  // Held to both settings, the other setting's dates are a warning.
  EXPECT_EQ(CheckAsAsked(file, {"--strict-both"}).warnings,
            "warning: US settings read 2 dates otherwise than UK settings" + std::string(kAlike) +
                usReadsOtherwise);
}

// Date lines alone in a file, at line 10.
TEST(CheckDatabase, SaysWhatEachSettingReadsWhereTheyPart) {
  // Builds the line expected under a group heading. The number is fixed at 10 because each case's
  // file holds its one fixture date there.
  const auto entry = [](const char* date, const std::string& reading) {
    return "  line 10: \"" + std::string(date) + "\"" + reading + "\n";
  };
  const std::string twoDigits =
      "warning: 1 date has a year of two digits, whose century Windows chooses by a setting that differs "
      "between versions (1950 to 2049 on current ones, 1930 to 2029 on older)" + std::string(kAlike);
  struct Case {
    const char* date;
    CheckRegion checked;
    std::string warnings;
  };
  // One date can fall into several groups and is then listed under each. "27/12/19" for US
  // settings is in three: read year first, a two-digit year, and read otherwise by UK settings.
  // "31/4" is in two, as April has no 31st and the 31 is taken for the year 2031. "12/12/2027" is
  // in none, because swapping equal numbers changes nothing.
  const Case cases[] = {
      {"19/12/2026", CheckRegion::UK, ""},
      {"12/12/2027", CheckRegion::US, ""},
      {"2026-12-19", CheckRegion::US, ""},
      {"19 December 2026", CheckRegion::UK, ""},
      {"TBC", CheckRegion::UK, ""},  // the load's stop explains it
      {"12/19/2026", CheckRegion::UK,
       "warning: UK settings read 1 date only by swapping day and month, as written month first (the "
       "order of US settings)" + std::string(kAlike) +
           entry("12/19/2026", " is Saturday 19 December 2026; year first: 2026-12-19")},
      {"06/07/2027", CheckRegion::UK,
       "note: US settings read 1 date otherwise than UK settings" + std::string(kAlike) +
           entry("06/07/2027", ": UK Tuesday 6 July 2027, US Monday 7 June 2027; year first: 2027-07-06")},
      {"31/4", CheckRegion::UK,
       "warning: UK settings read 1 date as a month and a year, on its 1st" + std::string(kAlike) +
           entry("31/4", " is Tuesday 1 April 2031; year first: 2031-04-01") + twoDigits +
           entry("31/4", " is Tuesday 1 April 2031; year first: 2031-04-01")},
      {"19/12/27", CheckRegion::UK,
       twoDigits + entry("19/12/27", " is Sunday 19 December 2027; year first: 2027-12-19") +
           "note: US settings read 1 date otherwise than UK settings" + kAlike +
           entry("19/12/27", ": UK Sunday 19 December 2027, US Friday 27 December 2019; year first: 2027-12-19")},
      {"27/12/19", CheckRegion::US,
       "warning: US settings read 1 date with the year first" + std::string(kAlike) +
           entry("27/12/19", " is Sunday 19 December 2027; year first: 2027-12-19") + twoDigits +
           entry("27/12/19", " is Sunday 19 December 2027; year first: 2027-12-19") +
           "note: UK settings read 1 date otherwise than US settings" + kAlike +
           entry("27/12/19", ": US Sunday 19 December 2027, UK Friday 27 December 2019; year first: 2027-12-19")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date);
    DatabaseFile file;
    file.fixtures = {{c.date}};
    EXPECT_EQ(Check(file.Text(), "C:\\CHECK\\x.sdf", c.checked).warnings, c.warnings);
  }
}

// --strict fails on what the checked setting's own supporters meet;
// --strict-both on what either setting's supporters meet.
TEST(CheckDatabase, CountsWarningsInTheExitStatusOnlyWhenStrict) {
  // Dates written year first are read alike by both settings, so this file passes --strict-both
  // for either region, where the day-first file fails it.
  DatabaseFile yearFirst;
  yearFirst.fixtures = {{"2026-12-19"}, {"2027-01-02"}};
  struct Case {
    std::string name, bytes;
    std::vector<std::string> arguments;
    int status;
  };
  const std::string dayFirst = FixtureFileBytes("day_first_dates.sdf");
  // With --strict a note does not count, so the day-first file passes for UK settings but fails
  // for US ones, where its swapped dates are a warning. When both flags are given, --strict-both
  // wins in either order; a parser that kept just the last flag would fail one of those two rows.
  const Case cases[] = {
      {"a clean file", FixtureFileBytes("kickoff_today.sdf"), {}, 0},
      {"a clean file", FixtureFileBytes("kickoff_today.sdf"), {"--strict"}, 0},
      {"a clean file", FixtureFileBytes("kickoff_today.sdf"), {"--strict-both"}, 0},
      {"a warning", FixtureFileBytes("first_line_club_name.sdf"), {}, 0},
      {"a warning", FixtureFileBytes("first_line_club_name.sdf"), {"--strict"}, 1},
      {"a past fixture", FixtureFileBytes("between_fixtures.sdf"), {"--strict"}, 1},
      {"no load", FixtureFileBytes("short_header.sdf"), {}, 1},
      {"day first for UK settings", dayFirst, {"--strict"}, 0},
      {"day first for UK settings", dayFirst, {"--strict-both"}, 1},
      {"day first for UK settings", dayFirst, {"--strict", "--strict-both"}, 1},
      {"day first for UK settings", dayFirst, {"--strict-both", "--strict"}, 1},
      {"day first for US settings", dayFirst, {"--regional", "us", "--strict"}, 1},
      {"year first", yearFirst.Text(), {"--strict-both"}, 0},
      {"year first", yearFirst.Text(), {"--regional", "us", "--strict-both"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + " " + testing::PrintToString(c.arguments));
    EXPECT_EQ(CheckAsAsked(c.bytes, c.arguments).status, c.status);
  }
}

// The tool's own platform on the host, on real files in a folder of the test.
class CheckPlatformTest : public testing::Test {
 protected:
  // Runs before each test, so each gets its own copy of the folder. The process number keeps test
  // programs running side by side apart, while tests within one process use the same name in turn.
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("sdfcheck-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_ / "sub");
    // The stream is a temporary that closes at the end of this statement, so the bytes are in the
    // file before a test opens it.
    std::ofstream(folder_ / "x.sdf", std::ios::binary) << FixtureFileBytes("between_fixtures.sdf");
  }
  // Needed between tests as well as at the end: a pipe left behind would make a later mkfifo of
  // the same name fail. Removing the symbolic link leaves its target alone, though the target goes
  // with the folder too.
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::string Path(const char* name) const { return (folder_ / name).string(); }

  // Uses the same day and hour as Check, without which the real and simulated runs could disagree
  // on which fixtures are past.
  static std::unique_ptr<CheckPlatform> Platform(CheckRegion region) {
    CheckOptions options;
    options.today = kTestToday;
    options.now = TimeOfDay{12 * 3600};
    options.region = region;
    return MakeCheckPlatform(options);
  }

  // Turns a thrown PlatformError into its number, with 0 for no error, so success and failure fit
  // in one table. An exception of another type is not caught and fails the test.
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
  // Region and policy are left to their defaults here, while Check passes UK and Report itself, so
  // the comparison below also needs those defaults to give the same result.
  EXPECT_EQ(CheckDatabase(*platform, Path("x.sdf"), out, warnings), 0);
  const Checked simulated = Check(FixtureFileBytes("between_fixtures.sdf"));
  EXPECT_EQ(out.str(), simulated.out);
  EXPECT_EQ(warnings.str(), simulated.warnings);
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
    // One line is read as well, so the expected error may come from the opening or from the first
    // read. This matters for "sub", since a host system can let a folder be opened and refuse only
    // the reading.
    EXPECT_EQ(ErrorOf([&] { platform->OpenForInput(path).ReadLine(); }), error);
  }
}

// A pipe would keep the check waiting for a writer, and a device such as
// /dev/zero would never end: only a regular file is read.
TEST_F(CheckPlatformTest, ReadsOnlyARegularFile) {
  // Making the pipe does not open it, so the test itself does not wait for a writer.
  ASSERT_EQ(::mkfifo(Path("pipe.sdf").c_str(), 0600), 0);
  std::filesystem::create_symlink(folder_ / "x.sdf", folder_ / "link.sdf");
  // An empty optional means there is no objection to the path. The link to x.sdf is accepted, so a
  // link is judged by what it points to.
  const std::pair<std::string, std::optional<std::string>> cases[] = {
      {Path("x.sdf"), std::nullopt},
      {Path("link.sdf"), std::nullopt},
      {Path("missing.sdf"), std::nullopt},  // the loader says it is not found
      {Path("pipe.sdf"), "a pipe"},
      {"/dev/zero", "a device"},
      {Path("sub"), "a folder"},
  };
  for (const auto& [path, refusal] : cases) {
    SCOPED_TRACE(path);
    EXPECT_EQ(WhyNotARegularFile(path), refusal);
  }
}

// The checker's platform has no door to write, show or start anything
// through, so nothing it checks can change a file.
static_assert(!std::is_base_of_v<FileServices, CheckPlatform>);
// The checks run at compile time, and std::is_base_of also sees private and indirect bases, so
// inheriting one of these interfaces in any way stops the build.
static_assert(!std::is_base_of_v<WindowSystem, CheckPlatform>);
static_assert(!std::is_base_of_v<Shell, CheckPlatform>);

// "03/04/2027" is 3 April for UK settings and 4 March for US ones, so it shows that the region
// reaches the parser. "13/13/2027" fails because 13 is no month in either order, which leaves the
// fallback of swapping nothing to find.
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
  // Days are numbered from Sunday as 1, which makes Friday 6 and Saturday 7.
  EXPECT_EQ(uk->Weekday(kTestToday), 6);  // a Friday
}

}  // namespace
}  // namespace porthaven
