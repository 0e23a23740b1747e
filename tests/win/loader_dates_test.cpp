// The team database loader's dates, kick-off times and weekdays, read by the
// system's own parser under a UK and a US locale. The clock is fixed at
// Friday 18 December 2026, 12:00; everything else is the real platform.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "core/database_loader.h"
#include "core/database_messages.h"
#include "core/weekday_name.h"
#include "platform/win32/win32_platform.h"

namespace porthaven {
namespace {

// The locale decides whether the system's parser tries the day or the month first in an all-number
// date.
constexpr LCID kUk = 0x0809;
constexpr LCID kUs = 0x0409;

// Only the two clock calls are replaced. Date and time parsing is inherited, so the texts still go
// through the system's parser under the locale given here.
class FixedClockPlatform : public Win32Platform {
 public:
  explicit FixedClockPlatform(LCID locale) : Win32Platform(locale) {}
  Date Today() override { return {2026, 12, 18}; }
  // Noon as seconds since midnight, 43200. Kick-offs on the fixed day are judged against it.
  TimeOfDay TimeNow() override { return {12 * 3600}; }
};

// A database file of one fixture, in the system's temporary folder.
std::string WriteDatabase(const std::string& date, const std::string& kickOff) {
  // Every call writes to this one path, so a file must be loaded before the next call replaces it.
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / "porthaven_loader_dates_test.sdf";
  // Binary mode keeps each "\r\n" as written; in text mode Windows would expand the "\n" again and
  // give "\r\r\n". The stream is a temporary, so it is flushed and closed at the end of this
  // statement, before the caller gets the path to load.
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      << "porthaven\r\nx\r\ny\r\n12\r\nz\r\n1\r\nSpecial fixtures\r\nEnd special fixtures\r\n"
         "Fixtures\r\n"
      << date << "\r\nCoastal League\r\nPorthaven vs Kelverton\r\n" << kickOff
      << "\r\nHome\r\nEnd Fixtures\r\nTrivia\r\nEnd Trivia\r\nAds\r\nEnd Ads\r\n";
  return path.string();
}

struct LoaderDateCase {
  LCID locale;
  const char* date;
  const char* kickOff;
  std::optional<const char*> message;  // nullopt: the fixture is past
};

class LoaderDateTest : public ::testing::TestWithParam<LoaderDateCase> {};

// A past fixture does not leave the pool empty: the pool then holds one item, the text saying that
// all fixtures are out of date. The count is therefore 1 in both outcomes, and only the item's
// text tells them apart.
TEST_P(LoaderDateTest, DecidesPastTodayOrComingAndNamesTheWeekday) {
  const LoaderDateCase& c = GetParam();
  FixedClockPlatform platform(c.locale);
  TeamDatabase database;
  const LoadResult result = LoadTeamDatabaseFrom(platform, WriteDatabase(c.date, c.kickOff), database);
  ASSERT_EQ(result.outcome, LoadOutcome::Loaded) << c.date;
  // Fatal, so that item 1 is read only when the pool is known to hold it.
  ASSERT_EQ(database.fixturePool.Count(), 1) << c.date;
  EXPECT_EQ(database.fixturePool.Item(1), c.message ? *c.message : kAllFixturesOutOfDateText) << c.date;
}

// The rows around the fixed clock show the rules. On 18/12/2026 a 15:00 kick-off is marked as
// today's, while 11:59:59, one second before noon, is still listed but without the mark. The day
// before is past, and its "TBC" kick-off raises no error. "06/01/2027" is Wednesday 6 January
// under UK but Tuesday 1 June under US. Dates and kick-offs appear in the message as they were
// written in the file, such as "3:00 PM".
INSTANTIATE_TEST_SUITE_P(
    Table, LoaderDateTest,
    ::testing::Values(
        LoaderDateCase{kUk, "19/12/2026", "15:00",
                       "Coastal League - Saturday, 19/12/2026\r\nPorthaven vs Kelverton - K/O: 15:00"},
        LoaderDateCase{kUk, "18/12/2026", "15:00",
                       "Coastal League - Friday, 18/12/2026\r\nPorthaven vs Kelverton - K/O: 15:00 **TODAY!**"},
        LoaderDateCase{kUk, "18/12/2026", "3:00 PM",
                       "Coastal League - Friday, 18/12/2026\r\nPorthaven vs Kelverton - K/O: 3:00 PM **TODAY!**"},
        LoaderDateCase{kUk, "18/12/2026", "11:59:59",
                       "Coastal League - Friday, 18/12/2026\r\nPorthaven vs Kelverton - K/O: 11:59:59"},
        LoaderDateCase{kUk, "17/12/2026", "TBC", std::nullopt},
        LoaderDateCase{kUk, "06/01/2027", "19:45",
                       "Coastal League - Wednesday, 06/01/2027\r\nPorthaven vs Kelverton - K/O: 19:45"},
        LoaderDateCase{kUs, "01/06/2027", "19:45",
                       "Coastal League - Wednesday, 01/06/2027\r\nPorthaven vs Kelverton - K/O: 19:45"},
        LoaderDateCase{kUs, "06/01/2027", "19:45",
                       "Coastal League - Tuesday, 06/01/2027\r\nPorthaven vs Kelverton - K/O: 19:45"},
        LoaderDateCase{kUs, "12/18/2026", "3:00 PM",
                       "Coastal League - Friday, 12/18/2026\r\nPorthaven vs Kelverton - K/O: 3:00 PM **TODAY!**"},
        LoaderDateCase{kUs, "12/17/2026", "15:00", std::nullopt}));

TEST(LoaderDates, ADateOrKickOffThatIsNoneStopsWithTypeMismatch) {
  // Each pair has one bad text. The second needs a coming date, because a past fixture with the
  // kick-off "TBC" loads without an error.
  const std::pair<const char*, const char*> cases[] = {{"TBC", "15:00"}, {"19/12/2026", "TBC"}};
  for (const auto& [date, kickOff] : cases) {
    FixedClockPlatform platform(kUk);
    TeamDatabase database;
    const LoadResult result = LoadTeamDatabaseFrom(platform, WriteDatabase(date, kickOff), database);
    // Fatal, because the next line dereferences the error, which is expected only with this
    // outcome.
    ASSERT_EQ(result.outcome, LoadOutcome::ErrorBox) << date << " " << kickOff;
    EXPECT_EQ(result.error->number(), 13);
  }
}

TEST(LoaderDates, WeekdayNamesAreEnglishUnderEitherLocale) {
  // The first two rows write the same Sunday in each locale's own order. The last spells out the
  // month, which leaves no doubt about the order.
  const std::tuple<LCID, const char*, const char*> cases[] = {
      {kUk, "20/12/2026", "Sunday"},   {kUs, "12/20/2026", "Sunday"},
      {kUk, "21/12/2026", "Monday"},   {kUk, "23/12/2026", "Wednesday"},
      {kUs, "12/26/2026", "Saturday"}, {kUk, "20 December 2026", "Sunday"},
  };
  for (const auto& [locale, date, name] : cases) {
    // The locale is set in the constructor, so each row builds its own platform.
    FixedClockPlatform platform(locale);
    EXPECT_EQ(WeekdayName(platform, date), name) << date;
  }
}

}  // namespace
}  // namespace porthaven
