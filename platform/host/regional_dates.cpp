#include "regional_dates.h"

#include <array>
#include <cctype>
#include <vector>

#include "runtime/platform_error.h"

namespace porthaven {

namespace {

// A token is a view into the text being parsed; words are compared without
// regard to case, so nothing is copied.
struct Token {
  enum class Kind { Number, Word, Separator } kind;
  std::string_view text;
};

using Tokens = std::vector<Token>;

char LowerAscii(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// `word` equals `lower` (a lower-case name) whatever the case of its letters.
bool IsWord(std::string_view word, std::string_view lower) {
  if (word.size() != lower.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i)
    if (LowerAscii(word[i]) != lower[i]) return false;
  return true;
}

bool IsSeparator(const Token& token, char c) {
  return token.kind == Token::Kind::Separator && token.text[0] == c;
}

// Windows reads "15.30" as a time, and "18.12.2026" as no date at all.
bool IsTimeSeparator(const Token& token) { return IsSeparator(token, ':') || IsSeparator(token, '.'); }

bool IsMeridiem(const Token& token) {
  return token.kind == Token::Kind::Word && (IsWord(token.text, "am") || IsWord(token.text, "pm"));
}

// The value of a run of at most four digits.
int NumberValue(std::string_view digits) {
  int value = 0;
  for (char c : digits) value = value * 10 + (c - '0');
  return value;
}

bool Tokenise(std::string_view text, Tokens& tokens) {
  tokens.clear();
  // A comma may stand before or between the parts, not after the last.
  const std::size_t last = text.find_last_not_of(" \t");
  if (last != std::string_view::npos && text[last] == ',') return false;
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == ' ' || c == '\t' || c == ',') {
      ++i;
    } else if (std::isdigit(c)) {
      std::size_t j = i;
      while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
      tokens.push_back({Token::Kind::Number, text.substr(i, j - i)});
      i = j;
    } else if (std::isalpha(c)) {
      std::size_t j = i;
      while (j < text.size() && std::isalpha(static_cast<unsigned char>(text[j]))) ++j;
      tokens.push_back({Token::Kind::Word, text.substr(i, j - i)});
      i = j;
    } else if (c == '/' || c == '-' || c == '.' || c == ':') {
      tokens.push_back({Token::Kind::Separator, text.substr(i, 1)});
      ++i;
    } else {
      return false;
    }
  }
  return true;
}

// A full name, or its first three letters.
bool NamesOrAbbreviates(std::string_view word, std::string_view full) {
  return IsWord(word, full) || (word.size() == 3 && IsWord(word, full.substr(0, 3)));
}

int MonthNumber(std::string_view word) {
  static constexpr std::array<std::string_view, 12> kMonths = {
      "january", "february", "march",     "april",   "may",      "june",
      "july",    "august",   "september", "october", "november", "december"};
  for (int m = 0; m < 12; ++m)
    if (NamesOrAbbreviates(word, kMonths[m]) || (m == 8 && IsWord(word, "sept"))) return m + 1;
  return 0;
}

bool IsWeekdayName(std::string_view word) {
  static constexpr std::array<std::string_view, 7> kDays = {
      "sunday", "monday", "tuesday", "wednesday", "thursday", "friday", "saturday"};
  for (std::string_view day : kDays)
    if (NamesOrAbbreviates(word, day)) return true;
  return false;
}

// A year of one or two digits lies between 1950 and 2049, as Windows reads
// it by default.
int FullYear(std::string_view digits) {
  const int value = NumberValue(digits);
  if (digits.size() <= 2) return value < 50 ? 2000 + value : 1900 + value;
  return value;
}

// The time of up to three parts (hours, minutes, seconds), on a 12-hour
// clock when `meridiem`.
std::optional<TimeOfDay> TimeOfParts(const std::array<int, 3>& parts, int count, bool meridiem, bool pm) {
  if (count == 1 && !meridiem) return std::nullopt;  // a bare number is no time
  int hour = parts[0];
  if (meridiem) {
    if (hour < 1 || hour > 12) return std::nullopt;
    hour = hour % 12 + (pm ? 12 : 0);
  }
  if (hour > 23 || parts[1] > 59 || parts[2] > 59) return std::nullopt;
  return TimeOfDay{hour * 3600 + parts[1] * 60 + parts[2]};
}

// Reads "h[:mm[:ss]] [am|pm]" from tokens[i...]; `end` is where it stops.
std::optional<TimeOfDay> ReadTime(const Tokens& tokens, std::size_t i, std::size_t& end) {
  std::array<int, 3> parts{0, 0, 0};
  int count = 0;
  while (i < tokens.size() && tokens[i].kind == Token::Kind::Number && count < 3) {
    if (tokens[i].text.size() > 2) return std::nullopt;
    parts[count++] = NumberValue(tokens[i].text);
    ++i;
    if (i < tokens.size() && IsTimeSeparator(tokens[i])) {
      ++i;
      if (i == tokens.size() || tokens[i].kind != Token::Kind::Number) return std::nullopt;
    } else {
      break;
    }
  }
  if (count == 0) return std::nullopt;
  bool meridiem = false, pm = false;
  if (i < tokens.size() && IsMeridiem(tokens[i])) {
    meridiem = true;
    pm = IsWord(tokens[i].text, "pm");
    ++i;
  }
  end = i;
  return TimeOfParts(parts, count, meridiem, pm);
}

// Where the day, month and year stand among the numbers of each order; -1
// for a part that is not written (the 1st of the month, the current year).
struct NumberPlaces {
  int day, month, year;
};

NumberPlaces PlacesOf(DateOrder order) {
  switch (order) {
    case DateOrder::DayMonthYear: return {0, 1, 2};
    case DateOrder::MonthDayYear: return {1, 0, 2};
    case DateOrder::YearMonthDay: return {2, 1, 0};
    case DateOrder::YearDayMonth: return {1, 2, 0};
    case DateOrder::DayMonth: return {0, 1, -1};
    case DateOrder::MonthDay: return {1, 0, -1};
    case DateOrder::MonthYear: return {-1, 0, 1};
    case DateOrder::YearMonth: return {-1, 1, 0};
    default: return {-1, -1, -1};
  }
}

// The orders in which two or three numbers are tried, the setting's own
// first: where it gives no real date, the next one that does is taken, so
// "26/12/2026" is 26 December under either setting.
std::array<DateOrder, 4> OrdersToTry(std::size_t count, Regional regional) {
  using enum DateOrder;
  if (count == 2)
    return regional == Regional::UK ? std::array{DayMonth, MonthDay, MonthYear, YearMonth}
                                    : std::array{MonthDay, DayMonth, MonthYear, YearMonth};
  return regional == Regional::UK ? std::array{DayMonthYear, MonthDayYear, YearMonthDay, YearDayMonth}
                                  : std::array{MonthDayYear, YearMonthDay, DayMonthYear, YearDayMonth};
}

// The date of two or three numbers with no month name.
bool DateOfNumbers(const std::array<std::string_view, 3>& numbers, std::size_t count,
                   Regional regional, int currentYear, DateTimeValue& value) {
  if (count != 2 && count != 3) return false;
  for (const DateOrder order : OrdersToTry(count, regional)) {
    const NumberPlaces places = PlacesOf(order);
    const int day = places.day < 0 ? 1 : NumberValue(numbers[places.day]);
    const int month = NumberValue(numbers[places.month]);
    const int year = places.year < 0 ? currentYear : FullYear(numbers[places.year]);
    if (!IsValidDate(year, month, day)) continue;
    value.date = Date{year, month, day};
    value.order = order;
    value.twoDigitYear = places.year >= 0 && numbers[places.year].size() <= 2;
    return true;
  }
  return false;
}

// The forms a team database is written in, "18/12/2026" and "15:00": runs
// of digits with date separators, or with colons, and nothing else. They are
// read straight from the text; a text of any other form, or one these rules
// refuse, is left to the token list, which reads these forms alike.
std::optional<DateTimeValue> ReadPlainForm(std::string_view text, Regional regional, int currentYear) {
  std::array<std::string_view, 3> runs;
  std::size_t count = 0;
  bool colons = false;
  for (std::size_t i = 0;;) {
    const std::size_t start = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    if (i == start || i - start > 4 || count == runs.size()) return std::nullopt;
    runs[count++] = text.substr(start, i - start);
    if (i == text.size()) break;
    const char separator = text[i++];
    const bool colon = separator == ':' || separator == '.';
    if (!colon && separator != '/' && separator != '-') return std::nullopt;
    if (count > 1 && colon != colons) return std::nullopt;
    colons = colon;
  }
  DateTimeValue value;
  if (colons) {
    std::array<int, 3> parts{0, 0, 0};
    for (std::size_t n = 0; n < count; ++n) {
      if (runs[n].size() > 2) return std::nullopt;
      parts[n] = NumberValue(runs[n]);
    }
    const auto time = TimeOfParts(parts, static_cast<int>(count), false, false);
    if (!time) return std::nullopt;
    value.time = *time;
    return value;
  }
  if (!DateOfNumbers(runs, count, regional, currentYear, value)) return std::nullopt;
  return value;
}

}  // namespace

std::optional<DateTimeValue> ParseRegionalDateTime(std::string_view text, Regional regional,
                                                   int currentYear) {
  if (const auto plain = ReadPlainForm(text, regional, currentYear)) return plain;
  // One token list per thread, kept from call to call: the loader parses a
  // few hundred texts at each start.
  thread_local Tokens tokens;
  if (!Tokenise(text, tokens) || tokens.empty()) return std::nullopt;

  // Where a time of day starts: the first number followed by ":" or ".", or
  // by am/pm.
  std::size_t timeStart = tokens.size();
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (tokens[i].kind != Token::Kind::Number || i + 1 >= tokens.size()) continue;
    const Token& next = tokens[i + 1];
    if (IsTimeSeparator(next) || IsMeridiem(next)) {
      timeStart = i;
      break;
    }
  }
  DateTimeValue value;
  // The date stands before the time or after it, not on both sides.
  std::size_t dateBegin = 0, dateEnd = timeStart;
  if (timeStart < tokens.size()) {
    std::size_t timeEnd = tokens.size();
    const auto time = ReadTime(tokens, timeStart, timeEnd);
    if (!time) return std::nullopt;
    value.time = *time;
    if (timeEnd < tokens.size()) {
      if (timeStart > 0) return std::nullopt;
      dateBegin = timeEnd;
      dateEnd = tokens.size();
    }
  }

  // The date part: numbers and at most one month name; a weekday name and
  // the separators between them carry no value. More than three numbers make
  // no date, nor does a separator without a part on each side.
  std::array<std::string_view, 3> numbers;
  std::size_t numberCount = 0;
  int monthFromName = 0;
  std::size_t monthNamePosition = 0;
  for (std::size_t i = dateBegin; i < dateEnd; ++i) {
    const Token& token = tokens[i];
    if (token.kind == Token::Kind::Separator &&
        (i == dateBegin || i + 1 == dateEnd || tokens[i - 1].kind == Token::Kind::Separator ||
         tokens[i + 1].kind == Token::Kind::Separator))
      return std::nullopt;
    if (token.kind == Token::Kind::Number) {
      if (numberCount == numbers.size()) return std::nullopt;
      numbers[numberCount++] = token.text;
    } else if (token.kind == Token::Kind::Word) {
      const int month = MonthNumber(token.text);
      if (month != 0 && monthFromName == 0) {
        monthFromName = month;
        monthNamePosition = numberCount;
      } else if (!IsWeekdayName(token.text)) {
        return std::nullopt;
      }
    } else if (IsTimeSeparator(token)) {
      return std::nullopt;
    }
  }
  if (numberCount == 0 && monthFromName == 0) {
    if (timeStart == tokens.size()) return std::nullopt;
    return value;  // a time alone
  }

  // No part of a date has more than four digits (nor would fit an int).
  for (std::size_t n = 0; n < numberCount; ++n)
    if (numbers[n].size() > 4) return std::nullopt;
  if (monthFromName == 0) {
    if (!DateOfNumbers(numbers, numberCount, regional, currentYear, value)) return std::nullopt;
    return value;
  }
  // "18 December 2026", "December 18, 2026", "18 Dec".
  if (numberCount == 0 || numberCount > 2) return std::nullopt;
  int year = currentYear, day = 0;
  if (numberCount == 2) {
    // The number next to the name on its left, or right after it, is the day.
    const std::size_t dayIndex = monthNamePosition == 0 ? 0 : monthNamePosition - 1;
    day = NumberValue(numbers[dayIndex]);
    year = FullYear(numbers[1 - dayIndex]);
    value.twoDigitYear = numbers[1 - dayIndex].size() <= 2;
  } else {
    day = NumberValue(numbers[0]);
  }
  if (!IsValidDate(year, monthFromName, day)) return std::nullopt;
  value.date = Date{year, monthFromName, day};
  value.order = DateOrder::MonthName;
  return value;
}

Date ParseRegionalDate(std::string_view text, Regional regional, int currentYear) {
  const auto value = ParseRegionalDateTime(text, regional, currentYear);
  if (!value) RaiseError(kTypeMismatch, "DateValue");
  return value->date;
}

TimeOfDay ParseRegionalTime(std::string_view text, Regional regional, int currentYear) {
  const auto value = ParseRegionalDateTime(text, regional, currentYear);
  if (!value) RaiseError(kTypeMismatch, "TimeValue");
  return value->time;
}

}  // namespace porthaven
