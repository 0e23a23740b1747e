/*
 * Turns the command-line words into a CheckOptions in one pass from left to right. Flags stand
 * alone, a word without a leading dash is the path, and each remaining option takes the next word
 * as its value. The first word that does not fit ends the pass with nullopt, so a caller never
 * gets half-read options. Dates and times go through fixed-width readers and stay unset when their
 * option is absent.
 */
#include "check_options.h"

namespace porthaven {

namespace {

// Digits at [at, at + count) of `text`, or -1.
int DigitsAt(const std::string& text, std::size_t at, std::size_t count) {
  int value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    // A sign or a space is a non-digit too, so "+5" gives -1. The range is not checked against the
    // text's length; callers check the size first.
    if (text[i] < '0' || text[i] > '9') return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

// YYYY-MM-DD, a real calendar date.
std::optional<Date> IsoDate(const std::string& text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const Date date{DigitsAt(text, 0, 4), DigitsAt(text, 5, 2), DigitsAt(text, 8, 2)};
  if (!IsValidDate(date.year, date.month, date.day)) return std::nullopt;
  return date;
}

// HH:MM:SS on a 24-hour clock.
std::optional<TimeOfDay> ClockTime(const std::string& text) {
  if (text.size() != 8 || text[2] != ':' || text[5] != ':') return std::nullopt;
  const int hours = DigitsAt(text, 0, 2), minutes = DigitsAt(text, 3, 2), seconds = DigitsAt(text, 6, 2);
  // The tests below zero catch the -1 that DigitsAt gives for a non-digit. 23:59:59 is the latest
  // time taken.
  if (hours < 0 || hours > 23 || minutes < 0 || minutes > 59 || seconds < 0 || seconds > 59)
    return std::nullopt;
  // 01:02:03 becomes 3600 + 120 + 3 = 3723.
  return TimeOfDay{hours * 3600 + minutes * 60 + seconds};
}

}  // namespace

std::optional<CheckOptions> ParseCheckOptions(const std::vector<std::string>& arguments) {
  CheckOptions options;
  bool havePath = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--help" || argument == "-h") {
      options.help = true;
      continue;
    }
    if (argument == "--strict" || argument == "--strict-both") {
      if (argument == "--strict-both") {
        options.warnings = WarningPolicy::FailForBothSettings;
      } else if (options.warnings == WarningPolicy::Report) {
        options.warnings = WarningPolicy::Fail;
      }
      continue;
    }
    if (argument.empty() || argument[0] != '-') {
      if (havePath) return std::nullopt;
      options.path = argument;
      havePath = true;
      continue;
    }
    // Whatever gets this far needs a value. Taking it with ++i keeps it from being read as a word
    // of its own: in "--now --help", --help is tried as a time and refused.
    if (i + 1 == arguments.size()) return std::nullopt;
    const std::string& value = arguments[++i];
    if (argument == "--today") {
      options.today = IsoDate(value);
      if (!options.today) return std::nullopt;
    } else if (argument == "--now") {
      options.now = ClockTime(value);
      if (!options.now) return std::nullopt;
    } else if (argument == "--regional" && (value == "uk" || value == "us")) {
      options.region = value == "uk" ? CheckRegion::UK : CheckRegion::US;
    } else {
      return std::nullopt;
    }
  }
  // Help needs no path, but the words around it must still be valid.
  if (!havePath && !options.help) return std::nullopt;
  return options;
}

std::string CheckUsage() {
  return "usage: sdfcheck FILE [--today YYYY-MM-DD] [--now HH:MM:SS] [--regional uk|us]\n"
         "                [--strict | --strict-both]\n"
         "Reads a team database as the saver would and prints what the saver builds from it,\n"
         "with warnings on standard error about what the saver or the upgrader will make of\n"
         "lines otherwise than they look, and notes of the dates that the other regional\n"
         "setting reads otherwise. Exits 0 when the saver loads the file, 1 otherwise;\n"
         "with --strict, also 1 when there is any warning; with --strict-both, also 1 when\n"
         "there is any note (for a file meant for supporters under either setting).\n"
         "Dates and times default to the real ones, the regional setting to uk.\n";
}

}  // namespace porthaven
