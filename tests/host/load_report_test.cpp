#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/database_loader.h"
#include "core/load_report.h"
#include "database_file.h"
#include "platform/simulated/simulated_platform.h"

namespace porthaven {
namespace {

constexpr const char* kDatabase = "C:\\PORTHAVEN\\porthaven.sdf";

struct Noted {
  std::optional<std::pair<long long, std::string>> stop;
  std::vector<std::pair<long long, std::string>> warnings;
};

Noted LoadWithReport(const std::string& bytes) {
  SimulatedPlatform sim;
  sim.SetClock(kTestToday, TimeOfDay{12 * 3600});
  sim.WriteFile(kDatabase, bytes);
  Noted noted;
  LoadReport report;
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
      {"a clean file", FixtureFileBytes("between_fixtures.sdf"), {}},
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
      {"match lines without vs", FixtureFileBytes("special_texts.sdf"),
       {{16, "the match line \"Friendly match\" has no \"vs\", so both team names are empty"},
        {37, "the match line \"Porthaven and the Lifeboat XI\" has no \"vs\", so both team names are "
             "empty"}}},
      {"a special pair that matches no fixture", unmatched.Text(),
       {{8, "the special pair for \"Porthaven\" and \"Marrowby\" matches no fixture in the file"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LoadWithReport(c.bytes).warnings, c.warnings);
  }
}

TEST(LoadReport, MarksASeparatorWrittenInCapitals) {
  DatabaseFile file;
  file.fixtures = {{UkDate(1), "Coastal League", "Porthaven VS Kelverton"}};
  EXPECT_EQ(LoadWithReport(file.Text()).warnings,
            (Lines{{12, "the match line \"Porthaven VS Kelverton\" has no \"vs\", so both team names "
                        "are empty (the separator must be written in lower case)"}}));
}

}  // namespace
}  // namespace porthaven
