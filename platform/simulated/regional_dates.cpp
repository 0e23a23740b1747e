/*
 * Splits a text into tokens, finds where a time of day begins, and reads the tokens before that
 * point as the date. The time must run to the last token, so a date written after it makes the
 * whole text fail. The regional setting matters only for two or three numbers whose first has one
 * or two digits; a month name or a longer first number settles the order by itself. A text that
 * cannot be read gives an empty result, and a part that is not written keeps its default in
 * DateTimeValue.
 */
#include "regional_dates.h"

#include <array>
#include <cctype>
#include <string>
#include <vector>

namespace porthaven {

namespace {

struct Token {
  enum class Kind { Number, Word, Separator } kind;
  // Words are stored in lower case, so the later comparisons with names and am/pm need no case
  // handling.
  std::string text;
};

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Blanks and commas only end a token and leave none behind. Digits and letters split without a
// blank, so "3pm" gives the number "3" and the word "pm". On an unknown character `ok` turns false
// and the tokens so far are returned, which the caller discards.
std::vector<Token> Tokenise(std::string_view text, bool& ok) {
  std::vector<Token> tokens;
  ok = true;
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == ' ' || c == '\t' || c == ',') {
      ++i;
    } else if (std::isdigit(c)) {
      std::size_t j = i;
      while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
      tokens.push_back({Token::Kind::Number, std::string(text.substr(i, j - i))});
      i = j;
    } else if (std::isalpha(c)) {
      std::size_t j = i;
      while (j < text.size() && std::isalpha(static_cast<unsigned char>(text[j]))) ++j;
      tokens.push_back({Token::Kind::Word, Lower(text.substr(i, j - i))});
      i = j;
    } else if (c == '/' || c == '-' || c == '.' || c == ':') {
      tokens.push_back({Token::Kind::Separator, std::string(1, static_cast<char>(c))});
      ++i;
    } else {
      ok = false;
      return tokens;
    }
  }
  return tokens;
}

int MonthNumber(const std::string& word) {
  static constexpr std::array<const char*, 12> kMonths = {
      "january", "february", "march",     "april",   "may",      "june",
      "july",    "august",   "september", "october", "november", "december"};
  for (int m = 0; m < 12; ++m) {
    const std::string full = kMonths[m];
    // Words of three letters match as abbreviations; "sept" has four, so it needs its own test,
    // tied to index 8.
    if (word == full || (word.size() == 3 && full.compare(0, 3, word) == 0) ||
        (word == "sept" && m == 8)) {
      return m + 1;
    }
  }
  return 0;
}

bool IsWeekdayName(const std::string& word) {
  static constexpr std::array<const char*, 7> kDays = {
      "sunday", "monday", "tuesday", "wednesday", "thursday", "friday", "saturday"};
  for (const char* day : kDays) {
    const std::string full = day;
    if (word == full || (word.size() == 3 && full.compare(0, 3, word) == 0)) return true;
  }
  return false;
}

// Two digits pivot at 30: "29" gives 2029 and "30" gives 1930. Three or four digits are taken as
// written. The caller has already refused longer runs, on which std::stoi could throw.
int FullYear(const std::string& digits) {
  const int value = std::stoi(digits);
  if (digits.size() <= 2) return value < 30 ? 2000 + value : 1900 + value;
  return value;
}

// Reads "h[:mm[:ss]] [am|pm]" from tokens[i...], to the end.
std::optional<TimeOfDay> ReadTime(const std::vector<Token>& tokens, std::size_t i) {
  std::array<int, 3> parts{0, 0, 0};
  int count = 0;
  while (i < tokens.size() && tokens[i].kind == Token::Kind::Number && count < 3) {
    // Keeps std::stoi within range and refuses a part such as the first in "2026:10".
    if (tokens[i].text.size() > 2) return std::nullopt;
    parts[count++] = std::stoi(tokens[i].text);
    ++i;
    if (i < tokens.size() && tokens[i].kind == Token::Kind::Separator && tokens[i].text == ":") {
      ++i;
      if (i == tokens.size() || tokens[i].kind != Token::Kind::Number) return std::nullopt;
    } else {
      break;
    }
  }
  if (count == 0) return std::nullopt;
  bool meridiem = false, pm = false;
  if (i < tokens.size() && tokens[i].kind == Token::Kind::Word &&
      (tokens[i].text == "am" || tokens[i].text == "pm")) {
    meridiem = true;
    pm = tokens[i].text == "pm";
    ++i;
  }
  // Leftover tokens refuse the text: a date after the time, or the fourth part of "1:2:3:4".
  if (i != tokens.size()) return std::nullopt;
  if (count == 1 && !meridiem) return std::nullopt;  // a bare number is no time
  int hour = parts[0];
  if (meridiem) {
    if (hour < 1 || hour > 12) return std::nullopt;
    // The remainder turns 12 into 0 before the half day is added: 12 am is hour 0, 12 pm is 12 and
    // 3 pm is 15.
    hour = hour % 12 + (pm ? 12 : 0);
  }
  if (hour > 23 || parts[1] > 59 || parts[2] > 59) return std::nullopt;
  // Seconds since midnight: "15:00:30" gives 54000 + 0 + 30 = 54030. Parts not written are still
  // 0.
  return TimeOfDay{hour * 3600 + parts[1] * 60 + parts[2]};
}

}  // namespace

std::optional<DateTimeValue> ParseRegionalDateTime(std::string_view text, Regional regional,
                                                   int currentYear) {
  bool ok = false;
  std::vector<Token> tokens = Tokenise(text, ok);
  if (!ok || tokens.empty()) return std::nullopt;

  // Where a time of day starts: the first number followed by ":", or by am/pm.
  std::size_t timeStart = tokens.size();
  // In "18/12/2026 15:00" the tokens 18, 12 and 2026 are not followed by a colon or am/pm, so the
  // time starts at index 5, the "15".
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (tokens[i].kind != Token::Kind::Number || i + 1 >= tokens.size()) continue;
    const Token& next = tokens[i + 1];
    if ((next.kind == Token::Kind::Separator && next.text == ":") ||
        (next.kind == Token::Kind::Word && (next.text == "am" || next.text == "pm"))) {
      timeStart = i;
      break;
    }
  }
  DateTimeValue value;
  if (timeStart < tokens.size()) {
    const auto time = ReadTime(tokens, timeStart);
    if (!time) return std::nullopt;
    value.time = *time;
  }

  // The date part: numbers and at most one month name; a weekday name and
  // the separators between the numbers carry no value.
  std::vector<std::string> numbers;
  int monthFromName = 0;
  std::size_t monthNamePosition = 0;
  for (std::size_t i = 0; i < timeStart; ++i) {
    const Token& token = tokens[i];
    if (token.kind == Token::Kind::Number) {
      numbers.push_back(token.text);
    } else if (token.kind == Token::Kind::Word) {
      const int month = MonthNumber(token.text);
      if (month != 0 && monthFromName == 0) {
        monthFromName = month;
        // Counts the numbers read before the name, not the tokens, so that it can index `numbers`
        // below.
        monthNamePosition = numbers.size();
      } else if (!IsWeekdayName(token.text)) {
        return std::nullopt;
      }
    } else if (token.text == ":") {
      return std::nullopt;
    }
  }
  if (numbers.empty() && monthFromName == 0) {
    // A weekday name alone ends here without a value, while "Monday 15:00" passes on as a time.
    if (timeStart == tokens.size()) return std::nullopt;
    return value;  // a time alone
  }

  // No part of a date has more than four digits (nor would fit an int).
  for (const auto& n : numbers)
    if (n.size() > 4) return std::nullopt;
  int year = currentYear, month = 0, day = 0;
  if (monthFromName != 0) {
    // "18 December 2026", "December 18, 2026", "18 Dec".
    if (numbers.empty() || numbers.size() > 2) return std::nullopt;
    month = monthFromName;
    if (numbers.size() == 2) {
      // The number next to the name on its left, or right after it, is the day.
      const std::size_t dayIndex = monthNamePosition == 0 ? 0 : monthNamePosition - 1;
      day = std::stoi(numbers[dayIndex]);
      year = FullYear(numbers[1 - dayIndex]);
    } else {
      day = std::stoi(numbers[0]);
    }
  } else if (numbers.size() == 3 || numbers.size() == 2) {
    // The length of the first number decides, not its value: "2026/12/18" is read as year, month,
    // day under either setting, and "2026/12" is refused.
    if (numbers[0].size() >= 3) {
      if (numbers.size() != 3) return std::nullopt;
      year = FullYear(numbers[0]);
      month = std::stoi(numbers[1]);
      day = std::stoi(numbers[2]);
    } else {
      const int first = std::stoi(numbers[0]);
      const int second = std::stoi(numbers[1]);
      // "3/4" is 3 April in the UK and 4 March in the US. No other order is tried when the
      // setting's own gives no real date.
      day = regional == Regional::UK ? first : second;
      month = regional == Regional::UK ? second : first;
      if (numbers.size() == 3) year = FullYear(numbers[2]);
    }
  } else {
    return std::nullopt;
  }
  // The one check of day and month for all the branches above, which pass their numbers on
  // untested; 31 February gets this far.
  if (!IsValidDate(year, month, day)) return std::nullopt;
  value.date = Date{year, month, day};
  return value;
}

}  // namespace porthaven
