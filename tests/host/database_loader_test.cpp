/*
 * Runs the team database loader on files built in memory or taken from the test data, with a
 * simulated platform that supplies the clock, the regional setting and the file, and records
 * message boxes. Three kinds of ending are told apart: a load that fills the pools, a refusal that
 * leaves one explanation in the fixture and trivia pools and opens no box, and an error that opens
 * one box and keeps what was added before it. The tests read the result from the pools' counts,
 * items and storage ends. The clock must be set before a load that reaches the fixtures, because
 * past, present and coming ones are treated differently.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "core/database_loader.h"
#include "core/database_messages.h"
#include "core/identity.h"
#include "database_file.h"
#include "runtime/platform_error.h"
#include "platform/simulated/simulated_platform.h"

namespace porthaven {
namespace {

using namespace std::string_literals;

// LoadTeamDatabase is given no path, so the tests must write the file at the place where it looks.
constexpr const char* kDatabase = "C:\\PORTHAVEN\\porthaven.sdf";
// W1 is added twice, after the coming fixtures, when some fixtures are past; W2 is added once when
// all of them are.
const std::string W1 = kSomeFixturesOutOfDateText;
const std::string W2 = kAllFixturesOutOfDateText;

// Gives seconds since midnight: At(14, 59, 59) is 53999, one second before a 15:00 kick-off.
TimeOfDay At(int hours, int minutes, int seconds = 0) {
  return TimeOfDay{hours * 3600 + minutes * 60 + seconds};
}

// Holds copies of the results, so that they outlive the platform that LoadAt creates and drops.
struct Load {
  TeamDatabase database;
  std::vector<MessageBoxRecord> boxes;
};

// The saver's load of `bytes` (nullopt: no file) on the test's today.
Load LoadAt(const std::optional<std::string>& bytes, TimeOfDay now = At(12, 0),
            Regional regional = Regional::UK) {
  SimulatedPlatform sim;
  sim.SetClock(kTestToday, now);
  sim.SetRegional(regional);
  if (bytes) sim.WriteFile(kDatabase, *bytes);
  Load load;
  // One object serves as both platform arguments, so the boxes opened by the load can be read back
  // from it afterwards.
  LoadTeamDatabase(sim, sim, load.database);
  load.boxes = sim.MessageBoxes();
  return load;
}

// Slots count from 1 and slot Count() is the last item, hence the inclusive bound.
std::vector<std::string> Items(const MessagePool& pool) {
  std::vector<std::string> items;
  for (int slot = 1; slot <= pool.Count(); ++slot) items.emplace_back(pool.Item(slot));
  return items;
}

// The error number that the information box shows, 0 when there was none.
int BoxedError(const Load& load) {
  if (load.boxes.empty()) return 0;
  // EXPECT and not ASSERT: the ASSERT macros return without a value, which does not compile in a
  // function that returns int.
  EXPECT_EQ(load.boxes.size(), 1u);
  const std::string& text = load.boxes[0].text;
  const std::size_t at = text.find("\r\nError code: ");
  // A box without an error code gives -1, which differs both from "no box" and from the error
  // numbers the tests expect.
  if (at == std::string::npos) return -1;
  // The marker is 14 characters long, counting the carriage return and line feed. stoi stops at
  // the line end after the digits.
  return std::stoi(text.substr(at + 14));
}

// Negative days make a past fixture and 0 makes one for the test's today. The remaining lines keep
// the defaults of FixtureLines.
FixtureLines Fixture(long daysFromToday, std::string kickOff = "15:00") {
  FixtureLines fixture;
  fixture.date = UkDate(daysFromToday);
  fixture.kickOff = std::move(kickOff);
  return fixture;
}

// Supplies one trivia line and one ad. As the end lines are stored as items too, a full load of
// this file counts 2 in each of those pools.
DatabaseFile WithFixtures(std::vector<FixtureLines> fixtures) {
  DatabaseFile file;
  file.fixtures = std::move(fixtures);
  file.trivia = {"The Gulls first wore blue and white hoops in 1911."};
  file.ads = {"Ashmoore TalkSaver: 0808 157 0123"};
  return file;
}

TEST(LoadTeamDatabase, ComposesTheMessagesOfFixturesThatAreNotPast) {
  // The weekday is worked out by the loader, while the date and kick-off are copied from the file.
  // The test's today is a Friday, so one day ahead is Saturday and three days ahead is Monday.
  const std::string tomorrow = "Coastal League - Saturday, 19/12/2026\r\nPorthaven vs Kelverton - K/O: 15:00";
  const std::string monday = "Coastal League - Monday, 21/12/2026\r\nPorthaven vs Kelverton - K/O: 15:00";
  const std::string today = "Coastal League - Friday, 18/12/2026\r\nPorthaven vs Kelverton - K/O: ";
  FixtureLines writtenOut = Fixture(1, "3pm");
  writtenOut.date = "19 December 2026";
  FixtureLines derby = Fixture(1);
  // The comma here and the doubled blanks in the match line show that neither line is split up or
  // tidied when the message is composed.
  derby.competition = "Harbour Cup, semi-final";
  derby.match = "Kelverton  vs  Porthaven";
  struct Case {
    const char* name;
    std::vector<FixtureLines> fixtures;
    TimeOfDay now;
    std::vector<std::string> expected;
  };
  // Whether a fixture is past depends on its date alone: yesterday's 23:00 match is past at 01:00,
  // and today's match stays listed after kick-off. The tag needs a time strictly before kick-off,
  // so it shows at 14:59:59 and is gone at 15:00:00. Past fixtures leave no message of their own,
  // and the warnings follow the coming ones wherever the past ones stood in the file.
  const Case cases[] = {
      {"yesterday and tomorrow", {Fixture(-1), Fixture(1)}, At(12, 0), {tomorrow, W1, W1}},
      {"all past", {Fixture(-1), Fixture(-30)}, At(12, 0), {W2}},
      {"no fixture", {}, At(12, 0), {}},
      {"only to come, in file order", {Fixture(3), Fixture(1)}, At(12, 0), {monday, tomorrow}},
      {"past in the middle", {Fixture(1), Fixture(-2), Fixture(3)}, At(12, 0), {tomorrow, monday, W1, W1}},
      {"today, a second before kick-off", {Fixture(0)}, At(14, 59, 59), {today + "15:00 **TODAY!**"}},
      {"today, at kick-off", {Fixture(0)}, At(15, 0, 0), {today + "15:00"}},
      {"today, a second after kick-off", {Fixture(0)}, At(15, 0, 1), {today + "15:00"}},
      {"today, kick-off with seconds", {Fixture(0, "15:00:30")}, At(15, 0, 29),
       {today + "15:00:30 **TODAY!**"}},
      {"today, kick-off at midnight", {Fixture(0, "00:00")}, At(0, 0, 0), {today + "00:00"}},
      {"tomorrow, before its kick-off time", {Fixture(1)}, At(9, 0), {tomorrow}},
      {"yesterday, before its kick-off time", {Fixture(-1, "23:00")}, At(1, 0), {W2}},
      {"date and time as written", {writtenOut}, At(12, 0),
       {"Coastal League - Saturday, 19 December 2026\r\nPorthaven vs Kelverton - K/O: 3pm"}},
      {"lines shown unchanged", {derby}, At(12, 0),
       {"Harbour Cup, semi-final - Saturday, 19/12/2026\r\nKelverton  vs  Porthaven - K/O: 15:00"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Load load = LoadAt(WithFixtures(c.fixtures).Text(), c.now);
    EXPECT_TRUE(load.boxes.empty());
    EXPECT_EQ(Items(load.database.fixturePool), c.expected);
  }
}

TEST(LoadTeamDatabase, ReadsDatesUnderTheUsersRegionalSettings) {
  struct Case {
    const char* date;
    Regional regional;
    int error;  // 0: loaded
    // Null where the load is expected to fail, which skips the check of the message.
    const char* weekday;
  };
  // The weekday reveals which order was used: 02/01/2027 is a Saturday as 2 January but would be a
  // Monday as 1 February. 19/13/2026 has no valid month in either order, so the swap cannot rescue
  // it.
  const Case cases[] = {
      {"19/12/2026", Regional::UK, 0, "Saturday"},
      {"12/19/2026", Regional::US, 0, "Saturday"},
      // Impossible in the setting's order, so read with day and month swapped.
      {"12/19/2026", Regional::UK, 0, "Saturday"},
      {"19/12/2026", Regional::US, 0, "Saturday"},
      {"19/13/2026", Regional::UK, 13, nullptr},
      {"13/19/2026", Regional::US, 13, nullptr},
      {"02/01/2027", Regional::UK, 0, "Saturday"},  // 2 January
      {"01/02/2027", Regional::US, 0, "Saturday"},  // 2 January
      {"2026-12-20", Regional::US, 0, "Sunday"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.date << (c.regional == Regional::UK ? " UK" : " US"));
    FixtureLines fixture = Fixture(0);
    fixture.date = c.date;
    const Load load = LoadAt(WithFixtures({fixture}).Text(), At(12, 0), c.regional);
    EXPECT_EQ(BoxedError(load), c.error);
    if (c.weekday) {
      ASSERT_EQ(load.database.fixturePool.Count(), 1);
      // The message repeats the date as the file wrote it, even where day and month were swapped
      // to read it.
      EXPECT_EQ(load.database.fixturePool.Item(1),
                std::string("Coastal League - ") + c.weekday + ", " + c.date +
                    "\r\nPorthaven vs Kelverton - K/O: 15:00");
    }
  }
}

// The defaulted comparison lets one EXPECT_EQ check all three pools together.
struct Counts {
  int fixtures, trivia, ads;
  bool operator==(const Counts&) const = default;
};

Counts CountsOf(const TeamDatabase& database) {
  return {database.fixturePool.Count(), database.triviaPool.Count(), database.adPool.Count()};
}

std::vector<FixtureLines> DaysAhead(int count) {
  std::vector<FixtureLines> fixtures;
  // The remainder keeps dates within 200 days of today. With the counts used here it never wraps,
  // so fixture 100 is 100 days ahead, on 28/03/2027.
  for (int i = 0; i < count; ++i) fixtures.push_back(Fixture(1 + i % 200));
  return fixtures;
}

// Numbering starts at 1 to match the slots: "Trivia 99" is expected in slot 99.
std::vector<std::string> Numbered(const char* stem, int count) {
  std::vector<std::string> lines;
  for (int i = 1; i <= count; ++i) lines.push_back(stem + std::to_string(i));
  return lines;
}

TEST(LoadTeamDatabase, StopsWithErrorNineAtEachLimit) {
  auto specials = [](int count) {
    // The single coming fixture shows how far the load got: a count of 1 means that the special
    // section was passed, 0 that it stopped there.
    DatabaseFile file = WithFixtures({Fixture(1)});
    for (int i = 1; i <= count; ++i)
      file.specials.push_back({"Porthaven vs Team " + std::to_string(i), "Special " + std::to_string(i)});
    return file;
  };
  auto fixtures = [](int current, bool withPast) {
    std::vector<FixtureLines> list = DaysAhead(current);
    // The past fixture goes last, so the pool already holds all the coming ones when the warnings
    // are added.
    if (withPast) list.push_back(Fixture(-1));
    return WithFixtures(list);
  };
  auto trivia = [](int lines) {
    DatabaseFile file = WithFixtures({});
    file.trivia = Numbered("Trivia ", lines);
    return file;
  };
  auto ads = [](int lines) {
    DatabaseFile file = WithFixtures({});
    file.ads = Numbered("Ad ", lines);
    return file;
  };
  struct Case {
    const char* name;
    DatabaseFile file;
    int error;
    Counts counts;
    // Left empty where the counts alone decide the case; the check of the last slot is then
    // skipped.
    std::string lastFixture;  // slot Count of the fixture pool, when it matters
  };
  const std::string lastOf100 = "Coastal League - Sunday, 28/03/2027\r\nPorthaven vs Kelverton - K/O: 15:00";
  // A pool holds 100 items and the special table 10 pairs. End lines take a slot, so 99 trivia
  // lines fit and 100 do not. The two warnings need slots as well: with 99 coming fixtures the
  // first takes slot 100 and the second fails, while with 100 coming fixtures the first one
  // already fails.
  const Case cases[] = {
      {"10 special pairs", specials(10), 0, {1, 2, 2}, {}},
      {"11 special pairs: nothing added yet", specials(11), 9, {0, 0, 0}, {}},
      {"100 fixtures", fixtures(100, false), 0, {100, 2, 2}, {}},
      {"101 fixtures", fixtures(101, false), 9, {100, 0, 0}, lastOf100},
      {"99 fixtures and a past one: the second warning", fixtures(99, true), 9, {100, 0, 0}, W1},
      {"100 fixtures and a past one: the first warning", fixtures(100, true), 9, {100, 0, 0}, lastOf100},
      {"99 trivia lines and the end line", trivia(99), 0, {0, 100, 2}, {}},
      {"100 trivia lines and the end line", trivia(100), 9, {0, 100, 0}, {}},
      {"99 ad lines and the end line", ads(99), 0, {0, 2, 100}, {}},
      {"100 ad lines and the end line", ads(100), 9, {0, 2, 100}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Load load = LoadAt(c.file.Text());
    EXPECT_EQ(BoxedError(load), c.error);
    // Counts are compared after failures too, because items added before the error must stay, and
    // sections after it must still be empty.
    EXPECT_EQ(CountsOf(load.database), c.counts);
    const MessagePool& pool = load.database.fixturePool;
    if (!c.lastFixture.empty()) {
      EXPECT_EQ(pool.Item(pool.Count()), c.lastFixture);
    }
  }
}

TEST(LoadTeamDatabase, FullTriviaAndAdPoolsEndWithTheirEndLines) {
  DatabaseFile file = WithFixtures({});
  // With its end line, each of these sections fills its pool to exactly 100 items.
  file.trivia = Numbered("Trivia ", 99);
  file.ads = Numbered("Ad ", 99);
  const Load load = LoadAt(file.Text());
  EXPECT_EQ(load.database.triviaPool.Item(99), "Trivia 99");
  EXPECT_EQ(load.database.triviaPool.Item(100), "End Trivia");
  EXPECT_EQ(load.database.adPool.Item(100), "End Ads");
}

TEST(LoadTeamDatabase, TypeMismatchAndBadMatchLinesOpenTheInformationBox) {
  auto withDate = [](std::string date) {
    FixtureLines fixture = Fixture(1);
    fixture.date = std::move(date);
    return fixture;
  };
  auto withMatch = [](long days, std::string match) {
    FixtureLines fixture = Fixture(days);
    fixture.match = std::move(match);
    return fixture;
  };
  auto withSpecial = [](std::string match) {
    DatabaseFile file = WithFixtures({Fixture(1)});
    // A valid pair stands before the bad one, so the error has to come from the second. Special
    // pairs are read before the fixtures, which is why these cases expect an empty fixture pool.
    file.specials = {{"Porthaven vs Kelverton", "Derby day"}, {std::move(match), "Oops"}};
    return file;
  };
  struct Case {
    const char* name;
    DatabaseFile file;
    int error;
    // Items left in the fixture pool: those added before the error, or, after a full load, the
    // messages and warnings together.
    int fixtures;
  };
  // A past fixture's kick-off and match line are not examined, so "TBC" there still loads and
  // gives one message and two warnings, 3 in all. For today's and coming fixtures both lines must
  // be readable. "vs" at the very start or end of a match line is error 5, but a single blank
  // after it is enough to pass. A number too long for a date counts as a type mismatch, not as an
  // overflow.
  const Case cases[] = {
      {"a date line that is no date", WithFixtures({Fixture(1), withDate("TBC"), Fixture(2)}), 13, 1},
      {"an empty date line", WithFixtures({withDate("")}), 13, 0},
      {"a date with a long number", WithFixtures({withDate("99999999999 December 2026")}), 13, 0},
      {"a past fixture's kick-off that is no time", WithFixtures({Fixture(-1, "TBC"), Fixture(1)}), 0, 3},
      {"today's kick-off that is no time", WithFixtures({Fixture(0, "TBC")}), 13, 0},
      {"a coming kick-off that is empty", WithFixtures({Fixture(1), Fixture(2, "")}), 13, 1},
      {"a special match line that begins with vs", withSpecial("vs Kelverton"), 5, 0},
      {"a special match line that ends with vs", withSpecial("Porthaven vs"), 5, 0},
      {"a special match line that is vs", withSpecial("vs"), 5, 0},
      {"a coming fixture's match line that begins with vs", WithFixtures({withMatch(1, "vs Kelverton")}), 5, 0},
      {"a coming fixture's match line that ends with vs", WithFixtures({Fixture(2), withMatch(0, "Porthaven vs")}), 5, 1},
      {"a past fixture's match line that ends with vs", WithFixtures({withMatch(-1, "Porthaven vs")}), 0, 1},
      {"vs with one character after it", WithFixtures({withMatch(1, "Porthaven vs ")}), 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Load load = LoadAt(c.file.Text());
    EXPECT_EQ(BoxedError(load), c.error);
    EXPECT_EQ(load.database.fixturePool.Count(), c.fixtures);
    if (c.error != 0) {
      // The error came before the trivia section and before the warnings.
      EXPECT_EQ(load.database.triviaPool.Count(), 0);
      // Storage is cut to the items after the whole file has been read, so an error leaves the
      // full 100.
      EXPECT_EQ(load.database.fixturePool.StorageEnd(), 100);
    }
  }
}

TEST(LoadTeamDatabase, InformationBoxNamesTheErrorAndItsSource) {
  FixtureLines badKickOff = Fixture(1, "soon");
  DatabaseFile elevenSpecials = WithFixtures({});
  // The special table takes ten pairs, so the eleventh raises the error.
  for (int i = 1; i <= 11; ++i) elevenSpecials.specials.push_back({"A vs B" + std::to_string(i), "x"});
  FixtureLines badMatch = Fixture(1);
  badMatch.match = "vs";
  FixtureLines badDate = Fixture(1);
  // The small "f" keeps this from being the end line, so the loader takes it for the date of a new
  // record and fails to read it.
  badDate.date = "End fixtures";
  struct Case {
    std::string file;
    const char* code;
    const char* description;
    const char* source;
  };
  // The source line separates two errors with the same number: a bad kick-off and a bad date are
  // both 13, but name TimeValue and DateValue.
  const Case cases[] = {
      {elevenSpecials.Text(), "9", "Subscript out of range", "TeamDatabase"},
      {WithFixtures({badKickOff}).Text(), "13", "Type mismatch", "TimeValue"},
      {WithFixtures({badDate}).Text(), "13", "Type mismatch", "DateValue"},
      {WithFixtures({badMatch}).Text(), "5", "Invalid procedure call or argument", "SplitVersusLine"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    const Load load = LoadAt(c.file);
    ASSERT_EQ(load.boxes.size(), 1u);
    EXPECT_EQ(load.boxes[0].style, 64);
    EXPECT_EQ(load.boxes[0].title, "An error occurred - contact Ashmoore Entertainment UK tech support");
    // The whole text is compared, so a change in wording, line order or contact details has to be
    // made here as well.
    EXPECT_EQ(load.boxes[0].text,
              "There was an error, but the Porthaven Screensaver does not know what to do. Please "
              "e-mail the information below to us and tell us what you were doing at the time (or "
              "anything that may have caused the error).\r\nError code: " +
                  std::string(c.code) + "\r\nError description: " + c.description +
                  "\r\nError source: " + c.source + "\r\n\r\nWeb site: " + SiteHome +
                  "\r\nE-mail: " + SupportEmail);
  }
}

TEST(LoadTeamDatabase, RefusesWhatItCannotReadWithOneExplanation) {
  const std::string full = WithFixtures({Fixture(1)}).Text();
  // Keeps the text up to and including the first occurrence of the marker. The marker must occur
  // in the text, since npos plus its length would wrap round to a small number.
  auto cutAfter = [&](const std::string& marker) { return full.substr(0, full.find(marker) + marker.size()); };
  struct Case {
    const char* name;
    std::optional<std::string> bytes;
    // The file is written at kDatabase in every case that has one, so a different path here is
    // what causes the refusal.
    std::string path;
    std::string text;
    // Ads read before the file broke off stay in their pool, while fixtures and trivia are
    // replaced by the explanation.
    std::vector<std::string> ads;
  };
  DatabaseFile tooNew = WithFixtures({Fixture(1)});
  auto withFormat = [&](const char* line) {
    DatabaseFile file = tooNew;
    file.formatLine = line;
    return file.Text();
  };
  // The cut files each end at a different stage: in the header, between the two lines of a special
  // pair, before a kick-off line, and before the end lines of trivia and ads. Apart from the empty
  // and missing files, these show that running out of lines anywhere gives the same "damaged"
  // text.
  const Case cases[] = {
      {"no file", std::nullopt, kDatabase, kDatabaseNotFoundText, {}},
      {"no such folder", full, "C:\\NOWHERE\\porthaven.sdf", kDatabaseNoAccessText, {}},
      {"a bad file name", full, "C:\\PORTHAVEN\\port|haven.sdf", kDatabaseNoAccessText, {}},
      {"an empty file", "", kDatabase, kDatabaseDamagedText, {}},
      {"a header of four lines", "porthaven\r\nx\r\ny\r\n12\r\n", kDatabase, kDatabaseDamagedText, {}},
      {"ends after a special match line", cutAfter("Special fixtures\r\n") + "A vs B\r\n", kDatabase,
       kDatabaseDamagedText, {}},
      {"ends inside a fixture record", cutAfter("Porthaven vs Kelverton\r\n"), kDatabase,
       kDatabaseDamagedText, {}},
      {"ends inside the trivia section", cutAfter("hoops in 1911.\r\n"), kDatabase, kDatabaseDamagedText, {}},
      {"ends inside the ads section", cutAfter("0808 157 0123\r\n"), kDatabase, kDatabaseDamagedText,
       {"Ashmoore TalkSaver: 0808 157 0123"}},
      {"format 2", withFormat("2"), kDatabase, kDatabaseTooNewText, {}},
      {"format 10", withFormat("10"), kDatabase, kDatabaseTooNewText, {}},
      {"format 1.0", withFormat("1.0"), kDatabase, kDatabaseTooNewText, {}},
      {"format 1 and a space", withFormat("1 "), kDatabase, kDatabaseTooNewText, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SimulatedPlatform sim;
    sim.SetClock(kTestToday, At(12, 0));
    if (c.bytes) sim.WriteFile(kDatabase, *c.bytes);
    TeamDatabase database;
    // This entry point takes the path and returns the outcome, both of which the cases need and
    // LoadAt does not offer.
    const LoadResult result = LoadTeamDatabaseFrom(sim, c.path, database);
    EXPECT_NE(result.outcome, LoadOutcome::Loaded);
    EXPECT_NE(result.outcome, LoadOutcome::ErrorBox);
    // The single item also proves that fixtures composed before the refusal were dropped, as in
    // the files that end in a later section.
    EXPECT_EQ(Items(database.fixturePool), std::vector<std::string>{c.text});
    EXPECT_EQ(Items(database.triviaPool), std::vector<std::string>{c.text});
    EXPECT_EQ(Items(database.adPool), c.ads);
    // The two explained pools are cut to their one item; the ad pool keeps
    // its full storage.
    EXPECT_EQ(database.fixturePool.StorageEnd(), 1);
    EXPECT_EQ(database.triviaPool.StorageEnd(), 1);
    EXPECT_EQ(database.adPool.StorageEnd(), 100);
    // A refusal is told through the pools; a box would mean that it had been handled as an error.
    EXPECT_TRUE(sim.MessageBoxes().empty());
  }
}

TEST(LoadTeamDatabase, ReadsFormatVersionsThatAreNotGreaterThanOne) {
  // These results match a comparison as text, not as numbers: " 2" is accepted because a blank
  // sorts before "1", while the test above refuses "2", "10", "1.0" and "1 " because they sort
  // after it.
  for (const char* line : {"1", "0", "01", " 2", "", "-3"}) {
    // PrintToString puts quotes around the line, so the empty one and the leading blank can be
    // seen in a failure message.
    SCOPED_TRACE(testing::PrintToString(std::string(line)));
    DatabaseFile file = WithFixtures({Fixture(1)});
    file.formatLine = line;
    const Load load = LoadAt(file.Text());
    EXPECT_TRUE(load.boxes.empty());
    EXPECT_EQ(CountsOf(load.database), (Counts{1, 2, 2}));
  }
}

TEST(LoadTeamDatabase, ALockedFileOpensTheInformationBox) {
  SimulatedPlatform sim;
  sim.WriteFile(kDatabase, WithFixtures({Fixture(1)}).Text());
  sim.LockFile(kDatabase);
  TeamDatabase database;
  LoadTeamDatabase(sim, sim, database);
  ASSERT_EQ(sim.MessageBoxes().size(), 1u);
  EXPECT_NE(sim.MessageBoxes()[0].text.find("\r\nError code: 70\r\nError description: Permission denied\r\n"),
            std::string::npos);
  // Empty pools set this apart from a refusal, which would leave an explanation in two of them.
  EXPECT_EQ(CountsOf(database), (Counts{0, 0, 0}));
}

// A file whose reading fails after its first bytes, as a failing device or
// an exhausted memory makes it fail.
class FailingReadPlatform : public SimulatedPlatform {
 public:
  // The failure is expected to throw. If it returned, Read would hand out the same first bytes
  // again.
  explicit FailingReadPlatform(std::function<void()> failure) : failure_(std::move(failure)) {}
  std::unique_ptr<ByteSource> OpenFileForReading(const std::string&) override {
    return std::make_unique<Source>(failure_);
  }

 private:
  class Source : public ByteSource {
   public:
    explicit Source(std::function<void()> failure) : failure_(std::move(failure)) {}
    // The first call gives 14 bytes, two complete header lines, and the next call fails. The error
    // therefore strikes in the middle of the header, after the file was opened successfully.
    std::size_t Read(char* buffer, std::size_t size) override {
      if (given_) failure_();
      const std::string head = "porthaven\r\nx\r\n";
      given_ = true;
      return head.copy(buffer, size);
    }

   private:
    std::function<void()> failure_;
    bool given_ = false;
  };
  std::function<void()> failure_;
};

TEST(LoadTeamDatabase, AFailureWhileReadingOpensTheInformationBox) {
  struct Case {
    const char* name;
    std::function<void()> failure;
    int error;
  };
  // The second failure is no PlatformError but a standard exception, and it must reach the same
  // box with an error number of its own.
  const Case cases[] = {
      {"a device error", [] { RaiseError(kDeviceIoError, "Read"); }, kDeviceIoError},
      {"memory exhausted by a long line", [] { throw std::bad_alloc(); }, kOutOfMemory},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FailingReadPlatform platform(c.failure);
    TeamDatabase database;
    LoadTeamDatabase(platform, platform, database);
    ASSERT_EQ(platform.MessageBoxes().size(), 1u);
    // The line end after the number keeps a longer code that begins with the same digits from
    // matching.
    EXPECT_NE(platform.MessageBoxes()[0].text.find("\r\nError code: " + std::to_string(c.error) + "\r\n"),
              std::string::npos);
    EXPECT_EQ(CountsOf(database), (Counts{0, 0, 0}));
  }
}

TEST(LoadTeamDatabase, CutsTheStorageOnlyAfterAFullRead) {
  const Load loaded = LoadAt(WithFixtures({Fixture(1), Fixture(2)}).Text());
  // The ad pool keeps its 100 slots even after a full load, unlike the other two, which shrink to
  // their items.
  EXPECT_EQ(loaded.database.fixturePool.StorageEnd(), 2);
  EXPECT_EQ(loaded.database.triviaPool.StorageEnd(), 2);
  EXPECT_EQ(loaded.database.adPool.StorageEnd(), 100);

  const Load empty = LoadAt(WithFixtures({}).Text());
  // With no fixture and so no warning, the fixture pool is cut down to nothing.
  EXPECT_EQ(empty.database.fixturePool.StorageEnd(), 0);

  FixtureLines badDate = Fixture(1);
  badDate.date = "soon";
  const Load boxed = LoadAt(WithFixtures({Fixture(1), badDate}).Text());
  // One fixture had already been added before the bad date, yet neither pool is cut.
  EXPECT_EQ(boxed.database.fixturePool.StorageEnd(), 100);
  EXPECT_EQ(boxed.database.triviaPool.StorageEnd(), 100);
}

TEST(LoadTeamDatabase, AttachesSpecialTextsByTeamsInEitherOrder) {
  const Load load = LoadAt(FixtureFileBytes("special_texts.sdf"));
  EXPECT_TRUE(load.boxes.empty());
  EXPECT_EQ(Items(load.database.fixturePool),
            (std::vector<std::string>{
                // named the other way round in its special pair
                "The Harbour Derby!\r\nCoastal League - Sunday, 20/12/2026\r\nPorthaven vs Kelverton - K/O: 15:00",
                // two pairs match: the later one wins
                "Boxing Day at the Quayside - sold out!\r\nCoastal League - Saturday, 26/12/2026\r\n"
                "Porthaven vs Dunstane Athletic - K/O: 12:30",
                // an empty special text is an empty first line
                "\r\nCoastal League - Saturday, 02/01/2027\r\nOakhurst Vale vs Porthaven - K/O: 15:00",
                // a pair without "vs" matches a fixture without "vs"
                "Charity match for the lifeboat\r\nFriendly - Saturday, 09/01/2027\r\n"
                "Porthaven and the Lifeboat XI - K/O: 14:00",
                // names compare by case
                "Coastal League - Saturday, 16/01/2027\r\nPorthaven vs dunstane athletic - K/O: 15:00",
            }));
  const SpecialFixtureTable& specials = load.database.specialFixtures;
  ASSERT_EQ(specials.Count(), 5);
  EXPECT_EQ(specials.Record(1).specialText, "The Harbour Derby!");
  // The pair keeps the order of its own match line, Kelverton first, although the fixture that it
  // matched names Porthaven first.
  EXPECT_EQ(specials.Record(1).firstTeam, "Kelverton");
  EXPECT_EQ(specials.Record(1).secondTeam, "Porthaven");
  // A match line without "vs" is stored with two empty names, which agrees with its match to the
  // fixture that has no "vs" either.
  EXPECT_EQ(specials.Record(5).firstTeam, "");
  EXPECT_EQ(specials.Record(5).secondTeam, "");
}

TEST(LoadTeamDatabase, EndsASectionOnlyAtItsExactEndLine) {
  // Six header lines, an empty special section and the opening of the fixtures; each case goes on
  // from there.
  const std::string head =
      "porthaven\r\nx\r\ny\r\n12\r\nz\r\n1\r\nSpecial fixtures\r\nEnd special fixtures\r\nFixtures\r\n";
  struct Case {
    const char* name;
    std::string bytes;
    int fixtures;  // -1: refused as damaged
    std::vector<std::string> trivia;
    std::vector<std::string> ads;
  };
  // A line that differs from the end line in case or by a trailing blank is an ordinary item, and
  // reading goes on. If the exact line never follows, the file runs out and is refused; if it
  // does, even "Ads" can become a trivia item. "End Fixtures" ends its section where a record's
  // date would stand, not as the second line of a record.
  const Case cases[] = {
      {"trivia end line in lower case",
       head + "End Fixtures\r\nTrivia\r\nOne\r\nEnd trivia\r\nAds\r\nAd\r\nEnd Ads\r\n", -1, {}, {}},
      {"trivia end line with a trailing space",
       head + "End Fixtures\r\nTrivia\r\nOne\r\nEnd Trivia \r\nAds\r\nEnd Trivia\r\nAds\r\nAd\r\nEnd Ads\r\n", 0,
       {"One", "End Trivia ", "Ads", "End Trivia"}, {"Ad", "End Ads"}},
      {"ads end line with a trailing space",
       head + "End Fixtures\r\nTrivia\r\nEnd Trivia\r\nAds\r\nAd\r\nEnd Ads \r\nMore\r\nEnd Ads\r\nNever\r\n", 0,
       {"End Trivia"}, {"Ad", "End Ads ", "More", "End Ads"}},
      {"End Fixtures as a record's competition line",
       head + "19/12/2026\r\nEnd Fixtures\r\nA vs B\r\n15:00\r\nHome\r\nEnd Fixtures\r\nTrivia\r\nEnd Trivia\r\n"
              "Ads\r\nEnd Ads\r\n",
       1, {"End Trivia"}, {"End Ads"}},
      {"special end line in another case",
       "porthaven\r\nx\r\ny\r\n12\r\nz\r\n1\r\nSpecial fixtures\r\nEnd Special Fixtures\r\nFixtures\r\n"
       "End Fixtures\r\nTrivia\r\nEnd Trivia\r\nAds\r\nEnd Ads\r\n",
       -1, {}, {}},
      {"nothing after End Ads is read",
       head + "End Fixtures\r\nTrivia\r\nEnd Trivia\r\nAds\r\nEnd Ads\r\n\xff\0garbage\rwithout end"s, 0,
       {"End Trivia"}, {"End Ads"}},
      {"blank lines are items",
       head + "End Fixtures\r\nTrivia\r\n\r\nOne\r\n\r\nEnd Trivia\r\nAds\r\n\r\nEnd Ads", 0,
       {"", "One", "", "End Trivia"}, {"", "End Ads"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Load load = LoadAt(c.bytes);
    EXPECT_TRUE(load.boxes.empty());
    // A damaged file leaves the explanation in the trivia pool, so the expected lists below do not
    // apply.
    if (c.fixtures < 0) {
      EXPECT_EQ(Items(load.database.triviaPool), std::vector<std::string>{kDatabaseDamagedText});
      continue;
    }
    EXPECT_EQ(load.database.fixturePool.Count(), c.fixtures);
    EXPECT_EQ(Items(load.database.triviaPool), c.trivia);
    EXPECT_EQ(Items(load.database.adPool), c.ads);
  }
}

TEST(LoadTeamDatabase, ReadsALastLineWithoutItsLineEndTheSame) {
  const std::string withEnd = WithFixtures({Fixture(-1), Fixture(1)}).Text();
  // Drops the last two characters, the line end after "End Ads".
  const std::string withoutEnd = withEnd.substr(0, withEnd.size() - 2);
  const Load a = LoadAt(withEnd);
  const Load b = LoadAt(withoutEnd);
  EXPECT_EQ(Items(a.database.fixturePool), Items(b.database.fixturePool));
  EXPECT_EQ(Items(a.database.triviaPool), Items(b.database.triviaPool));
  // Spelled out in full, since the last line is the one whose line end was taken away.
  EXPECT_EQ(Items(b.database.adPool), (std::vector<std::string>{"Ashmoore TalkSaver: 0808 157 0123", "End Ads"}));
}

TEST(LoadTeamDatabase, KeepsEveryByteOfItsLines) {
  DatabaseFile file = WithFixtures({});
  // The s suffix makes the literal a std::string of its full length; as a plain C string it would
  // end at the zero byte and lose "nul".
  const std::string odd = "Caf\xe9 \"quoted\", tab\there \0nul"s;
  // Long enough to show that lines are not cut at a fixed length.
  const std::string longLine(200'000, 'x');
  file.trivia = {odd, longLine};
  const Load load = LoadAt(file.Text());
  EXPECT_EQ(Items(load.database.triviaPool), (std::vector<std::string>{odd, longLine, "End Trivia"}));
}

TEST(LoadTeamDatabase, GivesEachSampleFileItsOutcome) {
  struct Case {
    const char* file;
    LoadOutcome outcome;
    Counts counts;
  };
  // Refused files count 1, 1, 0 for the two explanations and no ad. The files that open the box
  // count what had been added before the error, so 0 means that not even one fixture was
  // completed.
  const Case cases[] = {
      {"empty_sections.sdf", LoadOutcome::Loaded, {0, 1, 1}},
      {"between_fixtures.sdf", LoadOutcome::Loaded, {3, 2, 2}},
      {"all_past.sdf", LoadOutcome::Loaded, {1, 2, 2}},
      {"kickoff_today.sdf", LoadOutcome::Loaded, {3, 2, 2}},
      {"special_texts.sdf", LoadOutcome::Loaded, {5, 2, 2}},
      {"no_final_crlf.sdf", LoadOutcome::Loaded, {1, 2, 2}},
      {"end_fixtures_in_record.sdf", LoadOutcome::Loaded, {1, 2, 2}},
      {"ads_end_trailing_space.sdf", LoadOutcome::Loaded, {0, 2, 4}},
      {"too_new.sdf", LoadOutcome::TooNew, {1, 1, 0}},
      {"short_header.sdf", LoadOutcome::Damaged, {1, 1, 0}},
      {"trivia_end_wrong_case.sdf", LoadOutcome::Damaged, {1, 1, 0}},
      {"eleven_specials.sdf", LoadOutcome::ErrorBox, {0, 0, 0}},
      {"bad_date.sdf", LoadOutcome::ErrorBox, {1, 0, 0}},
      {"bad_kickoff.sdf", LoadOutcome::ErrorBox, {1, 0, 0}},
      {"vs_at_start.sdf", LoadOutcome::ErrorBox, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    SimulatedPlatform sim;
    sim.SetClock(kTestToday, At(12, 0));
    sim.WriteFile(kDatabase, FixtureFileBytes(c.file));
    TeamDatabase database;
    // The outcome is checked next to the counts, because 1 fixture item may be a message, a
    // warning or an explanation.
    EXPECT_EQ(LoadTeamDatabaseFrom(sim, kDatabase, database).outcome, c.outcome);
    EXPECT_EQ(CountsOf(database), c.counts);
  }
}

TEST(LoadTeamDatabase, EmptySectionsLeaveOnlyTheirEndLines) {
  const Load load = LoadAt(FixtureFileBytes("empty_sections.sdf"));
  EXPECT_EQ(load.database.specialFixtures.Count(), 0);
  EXPECT_EQ(load.database.fixturePool.Count(), 0);
  EXPECT_EQ(Items(load.database.triviaPool), std::vector<std::string>{"End Trivia"});
  EXPECT_EQ(Items(load.database.adPool), std::vector<std::string>{"End Ads"});
}

TEST(LoadTeamDatabase, ReplacesWhatAnEarlierLoadLeft) {
  SimulatedPlatform sim;
  sim.SetClock(kTestToday, At(12, 0));
  sim.WriteFile(kDatabase, WithFixtures({Fixture(1), Fixture(2)}).Text());
  // The same object goes through both loads, and the second file is the shorter one, so anything
  // left from the first would show in the fixture count.
  TeamDatabase database;
  LoadTeamDatabase(sim, sim, database);
  sim.WriteFile(kDatabase, WithFixtures({}).Text());
  LoadTeamDatabase(sim, sim, database);
  EXPECT_EQ(CountsOf(database), (Counts{0, 2, 2}));
  EXPECT_EQ(database.specialFixtures.Count(), 0);
}

}  // namespace
}  // namespace porthaven
