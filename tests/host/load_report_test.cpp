/*
 * Loads database texts through the real loader with a report attached, and checks the line number
 * and wording of the stop and of each warning. Inputs come from the test data directory or are
 * built with DatabaseFile, whose fixed layout lets the expected line numbers be worked out by
 * hand. LoadWithReport joins the two halves: it takes the bytes, runs one load and returns what
 * was reported. The checks of the first line and the version line call their functions directly,
 * without a load.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/database_loader.h"
#include "core/load_diagnosis.h"
#include "core/load_report.h"
#include "database_file.h"
#include "platform/simulated/simulated_platform.h"

namespace porthaven {
namespace {

// The simulated file is written and loaded under this one path, so the two cannot drift apart.
constexpr const char* kDatabase = "C:\\PORTHAVEN\\porthaven.sdf";

// Holds the report as plain pairs, so that whole results can be compared with == against literals
// in the tables.
struct Noted {
  // Empty when nothing stopped the reading.
  std::optional<std::pair<long long, std::string>> stop;
  // Kept in the order the loader gave them, and compared in that order, so a change in when a
  // warning is given fails a test even if its text stays the same.
  std::vector<std::pair<long long, std::string>> warnings;
};

// Each call has its own platform and database, so cases cannot affect one another. The load's own
// result is dropped, as only the report is looked at here.
Noted LoadWithReport(const std::string& bytes) {
  SimulatedPlatform sim;
  // Noon on the day UkDate counts from: UkDate(-1) is past and UkDate(1) is coming, and the fixed
  // dates in the data files keep their meaning too.
  sim.SetClock(kTestToday, TimeOfDay{12 * 3600});
  sim.WriteFile(kDatabase, bytes);
  Noted noted;
  LoadReport report;
  // The callback fills noted by reference during the load, so noted must be declared before the
  // report and outlive the call.
  report.warn = [&](const LoadNote& note) { noted.warnings.emplace_back(note.line, note.text); };
  TeamDatabase database;
  LoadTeamDatabaseFrom(sim, kDatabase, database, &report);
  if (report.stop) noted.stop.emplace(report.stop->line, report.stop->text);
  return noted;
}

using Lines = std::vector<std::pair<long long, std::string>>;

TEST(LoadReport, TellsWhereAndWhyReadingStopped) {
  DatabaseFile fullFixtures;
  for (int i = 0; i < 101; ++i) fullFixtures.fixtures.push_back({UkDate(1)});
  DatabaseFile fullTrivia;
  for (int i = 0; i < 100; ++i) fullTrivia.trivia.push_back("Trivia");
  struct Case {
    const char* name;
    std::string bytes;
    std::optional<std::pair<long long, std::string>> stop;
  };
  const Case cases[] = {
      {"a full read", FixtureFileBytes("between_fixtures.sdf"), std::nullopt},
      {"an empty file", "", std::pair{0LL, "the file is empty"}},
      {"a short header", FixtureFileBytes("short_header.sdf"),
       std::pair{4LL, "the file ends inside its header of seven lines"}},
      {"a newer format", FixtureFileBytes("too_new.sdf"),
       std::pair{6LL, "the format version \"2\" is newer than this saver's \"1\""}},
      {"an 11th special pair", FixtureFileBytes("eleven_specials.sdf"),
       std::pair{28LL, "an 11th special pair; the table holds 10"}},
      {"an end line in the wrong case where a date should be", FixtureFileBytes("bad_date.sdf"),
       std::pair{15LL, "the date line \"End fixtures\" is not a date; the fixtures section ends only at "
                       "a line that reads exactly \"End Fixtures\""}},
      {"a kick-off that is no time", FixtureFileBytes("bad_kickoff.sdf"),
       std::pair{23LL, "the kick-off line \"TBC\" is not a time; only a fixture in the past may have "
                       "such a line"}},
      {"vs at the start of a match line", FixtureFileBytes("vs_at_start.sdf"),
       std::pair{12LL, "the match line \"vs Kestrel Bay\" begins or ends with \"vs\""}},
      {"a missing trivia end line", FixtureFileBytes("trivia_end_wrong_case.sdf"),
       std::pair{21LL, "the file ends inside the trivia section, before its end line \"End Trivia\""}},
      {"a 101st fixture", fullFixtures.Text(),
       std::pair{510LL, "a 101st fixture message; the fixture pool holds 100"}},
      {"a 101st trivia line", fullTrivia.Text(),
       std::pair{112LL, "a 101st line in the trivia section; it holds 100, \"End Trivia\" included"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LoadWithReport(c.bytes).stop, c.stop);
  }
}

// What the upgrader makes of a first line; `expected` is empty where the
// installed saver reads the file the upgrader installs. The line is ANSI.
TEST(LoadReport, WarnsOfFirstLinesThatNameAnotherFileOrNone) {
  const std::string notOurs = ", and the installed saver reads only \"porthaven.sdf\"";
  // Takes the full file name, with its extension, and the fault that ends the sentence.
  const auto refused = [](const std::string& file, const std::string& fault) {
    return "the upgrader refuses the file with \"Bad file name or number\": it installs the file "
           "under its first line, and no file can be named \"" + file + "\": the line " + fault;
  };
  // Each line draws at most one warning. Blanks at the start still make a possible name, but one
  // at the end does not, and " porthaven " is reported for its end alone. A device's name counts
  // in any case and before a further dot, as in "lpt1.old", while "COM10" is an ordinary name.
  // When adding bytes, note that a \x escape runs on over any hex digits after it, so split the
  // literal there.
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"porthaven", {}},
      // Windows file names ignore case.
      {"PorthAven", {}},
      {"porthaven2", {"the first line \"porthaven2\" is not \"porthaven\": the upgrader installs the file "
                      "as \"porthaven2.sdf\"" + notOurs}},
      {"caf\xE9", {"the first line \"caf\xE9\" is not \"porthaven\": the upgrader installs the file as "
                   "\"caf\xE9.sdf\"" + notOurs}},
      {"  porthaven", {"the first line \"  porthaven\" has blanks at its start: the upgrader installs the "
                       "file as \"  porthaven.sdf\"" + notOurs}},
      {"", {refused(".sdf", "is empty")}},
      {"\tporthaven", {refused("\tporthaven.sdf", "holds a control character")}},
      {" porthaven ", {refused(" porthaven .sdf", "ends in a blank")}},
      {"porthaven.", {refused("porthaven..sdf", "ends in a dot")}},
      {"port/haven", {refused("port/haven.sdf", "holds \"/\"")}},
      {"nul", {refused("nul.sdf", "is a device's name")}},
      {"COM3", {refused("COM3.sdf", "is a device's name")}},
      {"com0", {refused("com0.sdf", "is a device's name")}},
      {"lpt1.old", {refused("lpt1.old.sdf", "is a device's name")}},
      {"COM\xB9", {refused("COM\xB9.sdf", "is a device's name")}},
      // The bytes the Western code page leaves undefined are the upper
      // control characters, which the upgrader refuses; the others of
      // 0x80 to 0x9F are letters and signs.
      {"porthaven\x81", {refused("porthaven\x81.sdf", "holds a control character")}},
      {"porthaven\x8D", {refused("porthaven\x8D.sdf", "holds a control character")}},
      {"porthaven\x8F", {refused("porthaven\x8F.sdf", "holds a control character")}},
      {"\x90porthaven", {refused("\x90porthaven.sdf", "holds a control character")}},
      {"port\x9Dhaven", {refused("port\x9Dhaven.sdf", "holds a control character")}},
      {"porthaven\x80", {"the first line \"porthaven\x80\" is not \"porthaven\": the upgrader installs the "
                         "file as \"porthaven\x80.sdf\"" + notOurs}},
      {"porthaven\x9F", {"the first line \"porthaven\x9F\" is not \"porthaven\": the upgrader installs the "
                         "file as \"porthaven\x9F.sdf\"" + notOurs}},
      {"COM10", {"the first line \"COM10\" is not \"porthaven\": the upgrader installs the file as "
                 "\"COM10.sdf\"" + notOurs}},
  };
  for (const auto& [line, expected] : cases) {
    SCOPED_TRACE(line);
    EXPECT_EQ(FirstLineWarnings(line), expected);
  }
}

TEST(LoadReport, WarnsOfVersionLinesThatAreNoPlainWholeNumber) {
  // 32767 is the largest value a signed 16-bit version can hold.
  for (const char* line : {"0", "12", "32767"}) EXPECT_EQ(VersionLineWarning(line), std::nullopt) << line;
  // 32768 is the first number too large, and 99999999999 does not fit in 32 bits either, so a
  // reader that wraps round would be caught. Only the presence of a warning is checked here; its
  // wording is checked by the decimal comma case further down.
  for (const char* line : {"", "1,5", "1.5", "012", " 12", "12 ", "32768", "99999999999", "-1", "twelve"})
    EXPECT_NE(VersionLineWarning(line), std::nullopt) << line;
}

TEST(LoadReport, WarnsOfLinesAfterTheEndOfTheAds) {
  const std::string clean = FixtureFileBytes("kickoff_today.sdf");  // 31 lines
  const std::pair<std::string, Lines> cases[] = {
      {clean, {}},
      // Blank lines at the very end are an editor's, not the maker's.
      {clean + "\r\n \r\n", {}},
      {clean + "More ads\r\n", {{32, "this line, after the end line \"End Ads\", is never read"}}},
      {clean + "\r\nEnd Ads\r\n\r\n",
       {{32, "this line and those up to line 33, after the end line \"End Ads\", are never read"}}},
  };
  for (const auto& [bytes, warnings] : cases) {
    // Shows only what was appended, which is all that differs between the cases.
    SCOPED_TRACE(bytes.substr(clean.size()));
    EXPECT_EQ(LoadWithReport(bytes).warnings, warnings);
  }
}

// The warning of a past fixture where other fixtures are coming.
constexpr const char* kOnePast =
    "this fixture is dated before today, 2026-12-18: the saver leaves it out and shows \"Some of your "
    "fixtures are out of date\" in its place";

TEST(LoadReport, WarnsOfLinesThatAreReadOtherwiseThanTheyLook) {
  DatabaseFile unmatched;
  unmatched.specials = {{"Porthaven vs Marrowby", "Cup tie"}, {"Lanmouth vs Porthaven", "Old rivals"}};
  unmatched.fixtures = {{UkDate(1)}, {UkDate(-7), "Coastal League", "Porthaven vs Lanmouth"}};
  struct Case {
    const char* name;
    std::string bytes;
    Lines warnings;
  };
  const Case cases[] = {
      {"a clean file", FixtureFileBytes("kickoff_today.sdf"), {}},
      {"an end line in the wrong case, and what it swallowed", FixtureFileBytes("trivia_end_wrong_case.sdf"),
       {{18, "\"End trivia\" is read as a trivia line, not as the end line \"End Trivia\": an end line "
             "must match exactly, by case and spaces"},
        {21, "\"End Ads\" is read as a trivia line, not as the end line \"End Ads\": this section ends "
             "only at \"End Trivia\""}}},
      {"an end line with a trailing space", FixtureFileBytes("ads_end_trailing_space.sdf"),
       {{16, "\"End Ads \" is read as an ad line, not as the end line \"End Ads\": an end line must "
             "match exactly, by case and spaces"},
        {19, "this line, after the end line \"End Ads\", is never read"}}},
      {"End Fixtures inside a record", FixtureFileBytes("end_fixtures_in_record.sdf"),
       {{11, "\"End Fixtures\" is read as a fixture's competition line, not as the end line \"End "
             "Fixtures\": \"End Fixtures\" ends the fixtures section only in place of a date line"}}},
      {"match lines without vs, and a pair that a later one overrides", FixtureFileBytes("special_texts.sdf"),
       {{10, "the special pair at line 12 names the same two teams, and the saver shows its text in "
             "place of this one"},
        {15, "a blank line is read as a special text, which the saver shows as an empty first line of "
             "the fixture's message"},
        {16, "the match line \"Friendly match\" has no \"vs\", so both team names are empty"},
        {37, "the match line \"Porthaven and the Lifeboat XI\" has no \"vs\", so both team names are "
             "empty"}}},
      {"a special pair that matches no fixture", unmatched.Text(),
       {{19, kOnePast},
        {8, "the special pair for \"Porthaven\" and \"Marrowby\" matches no fixture in the file"}}},
      {"a first line that is the club's name", FixtureFileBytes("first_line_club_name.sdf"),
       {{1, "the first line \"Porthaven FC\" is not \"porthaven\": the upgrader installs the file as "
            "\"Porthaven FC.sdf\", and the installed saver reads only \"porthaven.sdf\""}}},
      {"a first line with a blank at its end", FixtureFileBytes("first_line_blank_end.sdf"),
       {{1, "the upgrader refuses the file with \"Bad file name or number\": it installs the file "
            "under its first line, and no file can be named \"porthaven .sdf\": the line ends in "
            "a blank"}}},
      {"a first line with a control character that looks like nothing", FixtureFileBytes("first_line_control.sdf"),
       {{1, "the upgrader refuses the file with \"Bad file name or number\": it installs the file "
            "under its first line, and no file can be named \"porthaven\x81.sdf\": the line holds a "
            "control character"}}},
      {"a byte-order mark", FixtureFileBytes("byte_order_mark.sdf"),
       {{1, "the file starts with a UTF-8 byte-order mark, so it was saved as UTF-8: the saver reads "
            "ANSI text, and shows each letter beyond plain ASCII as two or three others; save the "
            "file as ANSI text"}}},
      {"a comma in line 2", FixtureFileBytes("comma_in_line_two.sdf"),
       {{2, "this line holds a comma: the version reader reads lines 1 to 4 as fields ended by "
            "commas and line ends, so it takes the version from another place than line 4"}}},
      {"a version with a decimal comma", FixtureFileBytes("version_decimal_comma.sdf"),
       {{4, "the version line \"1,5\" is not a whole number from 0 to 32767 in digits alone: the "
            "setup reads it as -1, older than any version, and the saver's upgrade check reads what "
            "stands before any comma as a number, rounded to a whole one"}}},
      {"a format version of 01", FixtureFileBytes("format_version_01.sdf"),
       {{6, "the format version line \"01\" is not \"1\": this saver reads the file, as it refuses "
            "only a line that sorts after \"1\", but it was probably not meant"}}},
      {"a blank trivia line", FixtureFileBytes("blank_trivia_line.sdf"),
       {{18, "a blank line is read as a trivia line, which the saver shows as an empty message"}}},
      {"an end line where a heading belongs", FixtureFileBytes("end_line_as_heading.sdf"),
       {{10, kOnePast},
        {21, "\"End Fixtures\" is passed over as the trivia heading, not read as the end line \"End "
             "Fixtures\": each section begins with a heading line of its own"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Checks the warnings only; a case here may also have a stop, which this test does not look
    // at.
    EXPECT_EQ(LoadWithReport(c.bytes).warnings, c.warnings);
  }
}

// The saver leaves out every fixture dated before the day it starts; they
// are warned of once, at the first of them.
TEST(LoadReport, WarnsOfPastFixturesOnce) {
  DatabaseFile threePast;
  threePast.fixtures = {{UkDate(-14)}, {UkDate(1)}, {UkDate(-7)}, {UkDate(-1)}};
  DatabaseFile kickOffGone;  // a fixture of today counts as coming, whatever its time
  // The clock stands at noon, so this 09:00 kick-off has gone by, yet the date alone decides and
  // no warning is due.
  kickOffGone.fixtures = {{UkDate(0), "Coastal League", "Porthaven vs Kelverton", "09:00"}};
  const std::pair<std::string, Lines> cases[] = {
      {FixtureFileBytes("between_fixtures.sdf"), {{10, kOnePast}}},
      {FixtureFileBytes("all_past.sdf"),
       {{10, "this fixture and the one at line 15 are dated before today, 2026-12-18: the saver leaves "
             "them out and shows \"All your fixtures are out of date\" in their place"}}},
      {threePast.Text(),
       {{10, "this fixture and those at lines 20 and 25 are dated before today, 2026-12-18: the saver "
             "leaves them out and shows \"Some of your fixtures are out of date\" in their place"}}},
      {kickOffGone.Text(), {}},
  };
  for (const auto& [bytes, warnings] : cases) {
    SCOPED_TRACE(bytes);
    EXPECT_EQ(LoadWithReport(bytes).warnings, warnings);
  }
}

// A special pair's text stands on every fixture that names its two teams,
// in either order, a past one too: a cup tie's note also on a league match.
TEST(LoadReport, WarnsOfASpecialTextOnMoreThanOneFixture) {
  // Builds the expected text; the caller must keep the count in step with the line numbers it
  // lists.
  const auto onFixtures = [](const std::string& lines, int count) {
    return "the text of this special pair stands on each of the " + std::to_string(count) +
           " fixtures that name these two teams, at lines " + lines +
           ": a special pair goes by the teams alone, not by date or competition";
  };
  DatabaseFile replaced;  // the later pair for the same teams is the one shown
  replaced.specials = {{"Porthaven vs Harbury", "Cup semi-final"}, {"Harbury vs Porthaven", "Local derby"}};
  replaced.fixtures = {{UkDate(-7), "County Cup", "Porthaven vs Harbury"},
                       {UkDate(1)},
                       {UkDate(14), "Coastal League", "Harbury  vs  Porthaven"},
                       {UkDate(21), "Coastal League", "Porthaven vs Harbury"}};
  const std::pair<std::string, Lines> cases[] = {
      {FixtureFileBytes("special_on_two_fixtures.sdf"), {{8, onFixtures("17 and 22", 2)}}},
      {replaced.Text(),
       {{8, "the special pair at line 10 names the same two teams, and the saver shows its text in place "
            "of this one"},
        {14, kOnePast},
        {10, onFixtures("14, 24 and 29", 3)}}},
  };
  for (const auto& [bytes, warnings] : cases) {
    SCOPED_TRACE(bytes);
    EXPECT_EQ(LoadWithReport(bytes).warnings, warnings);
  }
}

TEST(LoadReport, MarksASeparatorWrittenInCapitals) {
  DatabaseFile file;
  file.fixtures = {{UkDate(1), "Coastal League", "Porthaven VS Kelverton"}};
  // The brackets round the expected value are needed: without them the preprocessor would split
  // the macro's arguments at the commas inside the braces.
  EXPECT_EQ(LoadWithReport(file.Text()).warnings,
            (Lines{{12, "the match line \"Porthaven VS Kelverton\" has no \"vs\", so both team names "
                        "are empty (the separator must be written in lower case)"}}));
}

}  // namespace
}  // namespace porthaven
