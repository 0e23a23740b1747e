#include <gtest/gtest.h>

#include "platform/host/regional_dates.h"

namespace porthaven {
namespace {

TEST(RegionalDates, ReadsDatesUnderEachSetting) {
  struct Case {
    const char* text;
    Regional regional;
    Date expected;
  };
  const Case cases[] = {
      {"18/12/2026", Regional::UK, {2026, 12, 18}},
      {"06/07/2026", Regional::UK, {2026, 7, 6}},
      {"06/07/2026", Regional::US, {2026, 6, 7}},
      {"12/18/2026", Regional::US, {2026, 12, 18}},
      {"18-12-26", Regional::UK, {2026, 12, 18}},
      {"1.2.1999", Regional::UK, {1999, 2, 1}},
      {"2026-12-18", Regional::US, {2026, 12, 18}},
      {"18 December 2026", Regional::US, {2026, 12, 18}},
      {"Saturday, 19 Dec 2026", Regional::UK, {2026, 12, 19}},
      {"December 18, 2026", Regional::UK, {2026, 12, 18}},
      {"18/12", Regional::UK, {2025, 12, 18}},
      {"1/1/30", Regional::UK, {1930, 1, 1}},
      {"29/02/2028", Regional::UK, {2028, 2, 29}},
      {"18/12/2026 15:00", Regional::UK, {2026, 12, 18}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto value = ParseRegionalDateTime(c.text, c.regional, 2025);
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(value->date, c.expected);
  }
}

TEST(RegionalDates, ReadsTimesOfDay) {
  const std::pair<const char*, int> cases[] = {
      {"15:00", 15 * 3600},          {"15:00:30", 15 * 3600 + 30}, {"3:00 PM", 15 * 3600},
      {"3pm", 15 * 3600},            {"12:30 am", 30 * 60},        {"12 PM", 12 * 3600},
      {"18/12/2026", 0},             {" 7:45 ", 7 * 3600 + 45 * 60},
  };
  for (auto [text, seconds] : cases) {
    SCOPED_TRACE(text);
    const auto value = ParseRegionalDateTime(text, Regional::UK, 2026);
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(value->time.secondsSinceMidnight, seconds);
  }
}

TEST(RegionalDates, RejectsWhatIsNeitherDateNorTime) {
  for (const char* text : {"", "TBC", "31/02/2026", "13/13/2026", "25:00", "15:60", "7",
                           "18/12/2026 tomorrow", "Smarch 3 2026", "12/18/2026",
                           "99999999999 December 2026", "18 December 99999999999"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(ParseRegionalDateTime(text, Regional::UK, 2026).has_value());
  }
}

}  // namespace
}  // namespace porthaven
