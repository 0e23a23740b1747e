/*
 * Checks that WeekdayName turns a date text into an English weekday, reading the text through the
 * platform it is given. The regional setting of the simulated platform decides which number is the
 * day, so the same text can give two weekdays. Text that is no date must raise a type mismatch.
 */
#include <gtest/gtest.h>

#include "core/weekday_name.h"
#include "runtime/platform_error.h"
#include "platform/simulated/simulated_platform.h"

namespace porthaven {
namespace {

TEST(WeekdayName, NamesTheWeekdayInEnglishUnderEitherSetting) {
  struct Case {
    const char* date;
    Regional regional;
    const char* name;
  };
  // "06/07/2027" shows the effect of the setting: under UK it is 6 July, a Tuesday, and under US
  // it is 7 June, a Monday.
  const Case cases[] = {
      {"20/12/2026", Regional::UK, "Sunday"},    {"21/12/2026", Regional::UK, "Monday"},
      {"22/12/2026", Regional::UK, "Tuesday"},   {"23/12/2026", Regional::UK, "Wednesday"},
      {"24/12/2026", Regional::UK, "Thursday"},  {"25/12/2026", Regional::UK, "Friday"},
      {"26/12/2026", Regional::UK, "Saturday"},  {"12/20/2026", Regional::US, "Sunday"},
      {"06/07/2027", Regional::UK, "Tuesday"},   {"06/07/2027", Regional::US, "Monday"},
      {"20 December 2026", Regional::US, "Sunday"}, {"29/02/2028", Regional::UK, "Tuesday"},
      // Read only by swapping day and month, as Windows does.
      {"12/20/2026", Regional::UK, "Sunday"},    {"09/01/2027", Regional::US, "Wednesday"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date);
    // A new platform for each case keeps one case's regional setting from reaching the next.
    SimulatedPlatform sim;
    sim.SetRegional(c.regional);
    EXPECT_EQ(WeekdayName(sim, c.date), c.name);
  }
}

TEST(WeekdayName, RaisesTypeMismatchForATextThatIsNoDate) {
  // The last two fail in either order: November has 30 days and there is no month 31, while 13 and
  // 20 are both too large for a month.
  for (const char* text : {"", "TBC", "31/11/2026", "13/20/2026"}) {
    SCOPED_TRACE(text);
    SimulatedPlatform sim;
    try {
      WeekdayName(sim, text);
      ADD_FAILURE() << "no error";
    } catch (const PlatformError& error) {
      EXPECT_EQ(error.number(), kTypeMismatch);
    }
  }
}

}  // namespace
}  // namespace porthaven
