#pragma once

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "runtime/calendar.h"

namespace porthaven {

// The day the loader tests take as today: Friday 18 December 2026.
inline constexpr Date kTestToday{2026, 12, 18};

// A date some days from the test's today, written as a UK user's files do.
inline std::string UkDate(long daysFromToday) {
  const Date date = DateFromSerial(DaySerial(kTestToday) + daysFromToday);
  char text[16];
  std::snprintf(text, sizeof text, "%02d/%02d/%04d", date.day, date.month, date.year);
  return text;
}

struct FixtureLines {
  std::string date;
  std::string competition = "Coastal League";
  std::string match = "Porthaven vs Kelverton";
  std::string kickOff = "15:00";
  std::string fifth = "Home";
};

// A team database file, section by section; the end lines are added when
// the text is made.
struct DatabaseFile {
  std::string formatLine = "1";
  std::vector<std::pair<std::string, std::string>> specials;  // match line, special text
  std::vector<FixtureLines> fixtures;
  std::vector<std::string> trivia;
  std::vector<std::string> ads;

  std::string Text() const {
    std::vector<std::string> lines = {"porthaven", "Porthaven test database", "Loader tests", "12",
                                      "Free line", formatLine, "Special fixtures"};
    for (const auto& [match, text] : specials) {
      lines.push_back(match);
      lines.push_back(text);
    }
    lines.push_back("End special fixtures");
    lines.push_back("Fixtures");
    for (const FixtureLines& f : fixtures)
      lines.insert(lines.end(), {f.date, f.competition, f.match, f.kickOff, f.fifth});
    lines.push_back("End Fixtures");
    lines.push_back("Trivia");
    lines.insert(lines.end(), trivia.begin(), trivia.end());
    lines.push_back("End Trivia");
    lines.push_back("Ads");
    lines.insert(lines.end(), ads.begin(), ads.end());
    lines.push_back("End Ads");
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
  }
};

// A file of the test data directory, whole.
inline std::string FixtureFileBytes(const std::string& name) {
  std::ifstream stream(std::string(PORTHAVEN_SDF_FIXTURES) + "/" + name, std::ios::binary);
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return bytes.str();
}

}  // namespace porthaven
