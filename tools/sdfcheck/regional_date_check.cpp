/*
 * Reads one date line under both UK and US settings and words a warning when the result could
 * surprise. RegionalDateWarning parses the line into two SettingReadings and tests them in turn:
 * different dates, or else one date that the checked setting reaches out of its own order, and
 * separately a year of two digits. InOwnOrder and HowRead look into a reading's value without a
 * check, so IsDate has to hold before they are called.
 */
#include "regional_date_check.h"

#include <array>

#include "core/weekday_name.h"
#include "platform/host/regional_dates.h"
#include "core/database_sources.h"

namespace porthaven {

namespace {

struct SettingReading {
  const char* name;
  Regional regional;
  std::optional<DateTimeValue> value;  // none: no date under this setting

  // A value can be present and still be no date, when its order is NoDate.
  bool IsDate() const { return value && value->order != DateOrder::NoDate; }
};

bool InOwnOrder(const SettingReading& reading) {
  switch (reading.value->order) {
    case DateOrder::DayMonthYear:
    case DateOrder::DayMonth: return reading.regional == Regional::UK;
    case DateOrder::MonthDayYear:
    case DateOrder::MonthDay: return reading.regional == Regional::US;
    // A year of three or four digits written first reads alike everywhere.
    case DateOrder::YearMonthDay: return !reading.value->twoDigitYear;
    // A month written by name suits both settings; MonthYear and YearMonth suit neither, so
    // HowRead has to explain them.
    default: return reading.value->order == DateOrder::MonthName;
  }
}

// How a setting came to its date, when not in its own order.
std::string HowRead(const SettingReading& reading) {
  // Asked only about readings out of their own order, so DayMonthYear here means US settings and
  // MonthDayYear means UK ones. YearMonthDay reaches the default only with a two-digit year.
  switch (reading.value->order) {
    case DateOrder::DayMonthYear:
    case DateOrder::DayMonth:
    case DateOrder::MonthDayYear:
    case DateOrder::MonthDay: return " only by swapping day and month";
    case DateOrder::MonthYear:
    case DateOrder::YearMonth: return " as a month and a year, on its 1st";
    default: return " with the year first";
  }
}

std::string DateInWords(RegionalSettings& regional, const Date& date) {
  static constexpr std::array<const char*, 12> kMonths = {
      "January", "February", "March",     "April",   "May",      "June",
      "July",    "August",   "September", "October", "November", "December"};
  // January is at index 0, so the month must be 1 to 12.
  return WeekdayName(regional, date) + " " + std::to_string(date.day) + " " +
         kMonths[static_cast<std::size_t>(date.month - 1)] + " " + std::to_string(date.year);
}

// What the saver's message shows for the date: its weekday, then the line.
std::string ShownAs(RegionalSettings& regional, const Date& date, std::string_view dateLine) {
  return ", and the saver shows \"" + WeekdayName(regional, date) + ", " + std::string(dateLine) + "\"";
}

std::string Describe(RegionalSettings& regional, const SettingReading& reading,
                     std::string_view dateLine) {
  const std::string setting = std::string(reading.name) + " settings";
  // This test comes first because the lines below it read the value.
  if (!reading.IsDate())
    return setting + " read no date, and the saver stops there with error 13";
  const Date& date = reading.value->date;
  std::string text = setting + " read " + DateInWords(regional, date);
  if (!InOwnOrder(reading)) text += HowRead(reading);
  return text + ShownAs(regional, date, dateLine);
}

}  // namespace

std::optional<std::string> RegionalDateWarning(const DatabaseSources& sources, CheckRegion checked,
                                               std::string_view dateLine) {
  // Both readings get the same current year, so the clock cannot set them apart.
  const int currentYear = sources.clock.Today().year;
  const SettingReading uk{"UK", Regional::UK, ParseRegionalDateTime(dateLine, Regional::UK, currentYear)};
  const SettingReading us{"US", Regional::US, ParseRegionalDateTime(dateLine, Regional::US, currentYear)};
  // A line that is no date anywhere is explained by where the load stops.
  if (!uk.IsDate() && !us.IsDate()) return std::nullopt;

  const std::string quoted = "the date \"" + std::string(dateLine) + "\"";
  // Stays empty until a test finds something. If both settings reach 25 December from 25/12/2027,
  // the US one by swapping, the second branch warns when US is the checked setting and stays
  // silent for UK.
  std::string warning;
  // The dates are compared only once both exist. If 03/04/2027 reads as 3 April under UK and 4
  // March under US settings, they differ and Describe words each side.
  if (!uk.IsDate() || !us.IsDate() || uk.value->date != us.value->date) {
    warning = quoted + " reads differently under UK and US settings: " +
              Describe(sources.regional, uk, dateLine) + "; " +
              Describe(sources.regional, us, dateLine);
  } else if (const SettingReading& own = checked == CheckRegion::UK ? uk : us; !InOwnOrder(own)) {
    // The other setting's order is no surprise when both read one date.
    warning = quoted + " is read under " + own.name + " settings" + HowRead(own) +
              ": both settings read " + DateInWords(sources.regional, uk.value->date) +
              ShownAs(sources.regional, uk.value->date, dateLine);
  }
  // One reading with a short year is enough; IsDate comes first since the other may have no value.
  const bool twoDigitYear = (uk.IsDate() && uk.value->twoDigitYear) || (us.IsDate() && us.value->twoDigitYear);
  if (twoDigitYear) {
    // Starts the sentence when the year is the only finding, and otherwise continues it.
    warning += warning.empty() ? quoted + " has" : "; it has";
    warning +=
        " a year of two digits, whose century Windows chooses by a setting that differs between "
        "versions (1950 to 2049 on current ones, 1930 to 2029 on older)";
  }
  if (warning.empty()) return std::nullopt;
  return warning + "; a date written year first in full, as \"2027-01-09\", reads alike under every "
                   "setting";
}

}  // namespace porthaven
