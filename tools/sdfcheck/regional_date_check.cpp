/*
 * Reads each date line under both the UK and the US setting and sorts what is noteworthy into
 * lists by kind. Check is called once a line and only adds entries; Groups then turns each list
 * that has any into a heading with its entries. The checked setting's reading is the yardstick:
 * its date order, its two-digit year and the date itself decide which lists a line joins. One line
 * can join several lists.
 */
#include "regional_date_check.h"

#include <optional>

#include "core/weekday_name.h"
#include "platform/host/regional_dates.h"

namespace porthaven {

namespace {

const char* SettingName(CheckRegion region) { return region == CheckRegion::UK ? "UK" : "US"; }
CheckRegion OtherRegion(CheckRegion region) {
  return region == CheckRegion::UK ? CheckRegion::US : CheckRegion::UK;
}

// Gives nothing both when the parser refuses the line and when it reads a value that holds no
// date, so callers have one case to handle.
std::optional<DateTimeValue> ReadUnder(CheckRegion region, std::string_view dateLine, int currentYear) {
  const std::optional<DateTimeValue> value = ParseRegionalDateTime(
      dateLine, region == CheckRegion::UK ? Regional::UK : Regional::US, currentYear);
  if (!value || value->order == DateOrder::NoDate) return std::nullopt;
  return value;
}

// Whether the setting read the date in an order natural to it. A MonthDay value is in order for US
// but not for UK.
bool InOwnOrder(CheckRegion region, const DateTimeValue& value) {
  switch (value.order) {
    case DateOrder::DayMonthYear:
    case DateOrder::DayMonth: return region == CheckRegion::UK;
    case DateOrder::MonthDayYear:
    case DateOrder::MonthDay: return region == CheckRegion::US;
    // A year of three or four digits written first reads alike everywhere.
    case DateOrder::YearMonthDay: return !value.twoDigitYear;
    // A month written by name counts as in order under both settings; MonthYear, YearMonth and
    // YearDayMonth do so under neither.
    default: return value.order == DateOrder::MonthName;
  }
}

std::string DateInWords(RegionalSettings& regional, const Date& date) {
  static constexpr std::array<const char*, 12> kMonths = {
      "January", "February", "March",     "April",   "May",      "June",
      "July",    "August",   "September", "October", "November", "December"};
  // The table starts at January, so the month must be 1 to 12: month 4 takes index 3, "April".
  return WeekdayName(regional, date) + " " + std::to_string(date.day) + " " +
         kMonths[static_cast<std::size_t>(date.month - 1)] + " " + std::to_string(date.year);
}

std::string Dates(std::size_t count) {
  return std::to_string(count) + (count == 1 ? " date" : " dates");
}

}  // namespace

RegionalDateCheck::RegionalDateCheck(const DatabaseSources& sources, CheckRegion checked)
    : sources_(sources), checked_(checked) {}

void RegionalDateCheck::Check(long long line, std::string_view dateLine) {
  const int currentYear = sources_.clock.Today().year;
  const std::optional<DateTimeValue> own = ReadUnder(checked_, dateLine, currentYear);
  if (!own) return;
  const std::optional<DateTimeValue> other = ReadUnder(OtherRegion(checked_), dateLine, currentYear);
  const std::string start = "line " + std::to_string(line) + ": \"" + std::string(dateLine) + "\"";
  // Built from the checked setting's reading, so the suggested spelling keeps that date even in an
  // entry about the other setting.
  const std::string yearFirst = "; year first: " + YearFirstText(own->date);
  const std::string ownDate = DateInWords(sources_.regional, own->date);

  if (!InOwnOrder(checked_, *own)) {
    // The order alone picks one of three kinds. Swapped takes what the first two tests leave, such
    // as MonthDayYear or MonthDay when UK is checked.
    const Kind kind = own->order == DateOrder::MonthYear || own->order == DateOrder::YearMonth ? MonthAndYear
                      : own->order == DateOrder::YearMonthDay || own->order == DateOrder::YearDayMonth
                          ? YearFirst
                          : Swapped;
    entries_[kind].push_back(start + " is " + ownDate + yearFirst);
  }
  // Tested apart from the order, so a YearMonthDay date with a two-digit year is entered under
  // both YearFirst and TwoDigitYear.
  if (own->twoDigitYear) entries_[TwoDigitYear].push_back(start + " is " + ownDate + yearFirst);
  // Only the resulting dates are compared, not the orders. A line read as 3 April by UK and 4
  // March by US is entered; one that both read as 25 December is not, even if one of them had to
  // swap.
  if (!other || other->date != own->date) {
    const std::string otherDate =
        other ? DateInWords(sources_.regional, other->date) : "no date, and the saver stops there with error 13";
    entries_[OtherReading].push_back(start + ": " + SettingName(checked_) + " " + ownDate + ", " +
                                     SettingName(OtherRegion(checked_)) + " " + otherDate + yearFirst);
  }
}

std::string RegionalDateCheck::Heading(Kind kind) const {
  const std::size_t count = entries_[kind].size();
  const std::string own = std::string(SettingName(checked_)) + " settings";
  const std::string other = std::string(SettingName(OtherRegion(checked_))) + " settings";
  std::string heading;
  switch (kind) {
    case Swapped:
      // Swapped means written in the other setting's order, hence "month first" when UK is checked
      // and "day first" when US is.
      heading = own + " read " + Dates(count) + " only by swapping day and month, as written " +
                (checked_ == CheckRegion::UK ? "month" : "day") + " first (the order of " + other + ")";
      break;
    case MonthAndYear: heading = own + " read " + Dates(count) + " as a month and a year, on its 1st"; break;
    case YearFirst: heading = own + " read " + Dates(count) + " with the year first"; break;
    case TwoDigitYear:
      // The dates are the subject here, so the verb follows the count: "1 date has", "2 dates
      // have".
      heading = Dates(count) + (count == 1 ? " has" : " have") +
                " a year of two digits, whose century Windows chooses by a setting that differs "
                "between versions (1950 to 2049 on current ones, 1930 to 2029 on older)";
      break;
    case OtherReading: heading = other + " read " + Dates(count) + " otherwise than " + own; break;
    // kKinds is the number of kinds, not a kind; Groups stops before it.
    case kKinds: break;
  }
  // Shared by all the headings; the colon leads into the entries printed below.
  return heading + "; a date written year first in full reads alike under every setting:";
}

std::vector<DateGroup> RegionalDateCheck::Groups() const {
  std::vector<DateGroup> groups;
  // The order of the Kind enumerators is the order of the report. OtherReading must stay last for
  // the checked setting's groups to come first, and a new kind must go before kKinds, which also
  // sizes entries_.
  for (int kind = 0; kind < kKinds; ++kind) {
    const auto& entries = entries_[static_cast<std::size_t>(kind)];
    if (entries.empty()) continue;
    // The entries are copied, so the gathered lists stay as they were and Groups can be called
    // again.
    groups.push_back({kind == OtherReading ? DateConcern::OtherSetting : DateConcern::CheckedSetting,
                      Heading(static_cast<Kind>(kind)), entries});
  }
  return groups;
}

}  // namespace porthaven
