// The host's date and time parser against Windows' own (VarDateFromStr),
// text by text under the UK and the US locale: both must accept and refuse
// the same texts and give the same date and time of day.
//
// Wine's parser stands in for Windows here, and it is not Windows in every
// corner. Wine reads a two-digit year as 1950 to 2049, as current Windows
// does by default; older Windows read 1930 to 2029, so "1/1/49" is 1949
// there. The table leaves out what Wine reads in its own way: an hour above
// 12 with "am" or "pm" ("13pm" as 13:00, "15:00 am" as 15:00), which the host
// parser refuses; month abbreviations, which follow Wine's locale tables
// ("Sept" under UK, "Sep" under US); and "3:00 P", "December 2026",
// "18 Dec 26" or "015:00", which the host parser does not read as Wine does.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/host/regional_dates.h"
#include "platform/win32/win32_platform.h"
#include "runtime/platform_error.h"

namespace porthaven {
namespace {

constexpr LCID kUk = 0x0809;
constexpr LCID kUs = 0x0409;

struct Reading {
  Date date;
  TimeOfDay time;
  bool operator==(const Reading&) const = default;
};

std::string Shown(const std::optional<Reading>& reading) {
  if (!reading) return "no date or time";
  const int s = reading->time.secondsSinceMidnight;
  return std::to_string(reading->date.year) + "-" + std::to_string(reading->date.month) + "-" +
         std::to_string(reading->date.day) + " " + std::to_string(s / 3600) + ":" +
         std::to_string(s / 60 % 60) + ":" + std::to_string(s % 60);
}

std::optional<Reading> WindowsReading(Win32Platform& platform, const std::string& text) {
  try {
    return Reading{platform.ParseDate(text), platform.ParseTime(text)};
  } catch (const PlatformError& error) {
    EXPECT_EQ(error.number(), kTypeMismatch) << text;
    return std::nullopt;
  }
}

std::optional<Reading> HostReading(const std::string& text, Regional regional, int currentYear) {
  const auto value = ParseRegionalDateTime(text, regional, currentYear);
  if (!value) return std::nullopt;
  return Reading{value->date, value->time};
}

// Each text is read under both settings.
constexpr const char* kTexts[] = {
    // Valid in the setting's own order, and the two orders apart.
    "18/12/2026", "06/07/2026", "09/01/2027", "1/2/2026", "12/12/2026", "7/4/26",
    // Impossible in one order, so read in the other (day and month swapped).
    "26/12/2026", "12/26/2026", "13/1/2027", "1/13/2027", "12/13/14", "31/12/99",
    // Impossible in both, or year first.
    "13/13/2026", "31/02/2026", "32/01/2026", "01/32/2026", "00/01/2026", "01/00/2026",
    "2026-12-26", "2026/26/12", "2026-13-12", "32/12/14", "14/13/12", "13/12/14", "0/0/0",
    "1/1/10000", "10000/1/1", "9999/12/31",
    // Leap days.
    "29/02/1900", "29/02/2000", "29/02/2100", "02/29/2028", "29/02/2027", "02/29/2100",
    // Two-digit and short years, within 1950 to 2049 (see above).
    "1/1/00", "1/1/2", "1/1/27", "1/1/49", "1/1/50", "1/1/99", "18-12-26", "1/1/100", "1/1/999",
    // Two numbers: day and month in the current year, or a month and a year.
    "18/12", "12/18", "12/1", "1/13", "31/4", "4/31", "2/30", "12/2026", "2026/12", "13/2026",
    "2026/13", "1/2/3/4",
    // Separators.
    "26-12-2026", "26 12 2026", "26,12,2026", ",26/12/2026", "26/12/2026,", "26 - 12 - 2026",
    "26/ 12/2026", "26/12 2026", "26.12.2026", "1.2.1999", "26.12", "26//12/2026",
    "26/12/2026/", "/26/12/2026", "+26/12/2026", "26/12/-2026", "26/12/2026T15:00",
    // Blanks.
    "", " ", "\t", " 26/12/2026 ", "\t26/12/2026", "26/12/2026  ", " , ",
    // Times of day.
    "15:00", "0:00", "00:00:00", "23:59:59", "24:00", "24:00:00", "99:99", "25:00", "12:60",
    "00:00:60", "23:59:60", "15.00", "15.30.45", "15 : 00", "15:5", "1:2:3", "15:00:00:00",
    "-1:00", "15:00:", ":15", "1500", "15h00", "15-00", "15/00", "3pm", "3 PM", "3:00PM",
    "12:00 am", "12 am", "12:30 pm", "11:59:59 PM", "3.45 PM", "3 p.m.", "pm", "24pm",
    // A date and a time.
    "26/12/2026 15:00", "26/12/2026 15.00", "26/12/2026, 15:00", "26/12/2026 3pm",
    "12/26/2026 9:30 AM", "15:00 26/12/2026", "3pm 26/12/2026", "26/12 15:00 2026",
    "26/12/2026 24:00", "26/12/2026 99:99",
    "26/12/2026 15", "3 26/12/2026", "26/12/2026 pm", "12/2026 15:00",
    // Names of months and days, and words.
    "18 December 2026", "December 18, 2026", "18-Dec-2026", "Dec 18 2026", "18 December",
    "Sat, 26 Dec 2026", "Saturday 26/12/2026", "Thu 18/12/2026", "26th December 2026",
    "18 Decem 2026", "TBC", "End Fixtures", "7", "2026", "18/12/2026x",
};

TEST(RegionalDatesMatchWindows, UnderBothSettingsForEveryText) {
  const int currentYear = Win32Platform().Today().year;
  for (const auto& [locale, regional, name] :
       {std::tuple{kUk, Regional::UK, "UK"}, std::tuple{kUs, Regional::US, "US"}}) {
    Win32Platform platform(locale);
    for (const char* text : kTexts) {
      const auto windows = WindowsReading(platform, text);
      const auto host = HostReading(text, regional, currentYear);
      EXPECT_EQ(host, windows) << name << " \"" << text << "\": Windows reads " << Shown(windows)
                               << ", the host parser " << Shown(host);
    }
  }
}

}  // namespace
}  // namespace porthaven
