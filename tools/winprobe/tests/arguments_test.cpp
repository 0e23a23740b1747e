/*
 * Checks how command words are split into options, flags and positionals, and how numbers and
 * durations are parsed. The word tests go through Read, which takes the pieces in a fixed order,
 * and the parser tests call their functions directly. Malformed input has to end in UsageError.
 */
#include "arguments.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "failures.h"

namespace winprobe {
namespace {

// How a command reads its words: the title option, the hidden flag, then
// the positional words.
struct Reading {
  std::optional<std::string> title;
  bool hidden = false;
  std::vector<std::string> positionals;
  // Lets EXPECT_EQ compare the title, the flag and the positionals in one step.
  bool operator==(const Reading&) const = default;
};

Reading Read(std::vector<std::string> words) {
  Arguments arguments(std::move(words));
  Reading reading;
  // The title is taken before the flag, so in "--title --hidden" the second word is consumed as
  // the title's value and the flag stays false.
  reading.title = arguments.TakeOption("title");
  reading.hidden = arguments.TakeFlag("hidden");
  reading.positionals = arguments.TakePositionals();
  return reading;
}

struct ReadCase {
  const char* name;
  std::vector<std::string> words;
  Reading expected;
};

TEST(Arguments, TakesOptionsFlagsAndPositionalsWhereverTheyStand) {
  const ReadCase cases[] = {
      {"options first", {"--title", "A b", "--hidden", "OK"}, {"A b", true, {"OK"}}},
      {"positional first", {"OK", "--title", "T"}, {"T", false, {"OK"}}},
      {"value that looks like an option", {"--title", "--hidden"}, {"--hidden", false, {}}},
      {"after -- nothing is an option", {"--", "--title", "x"}, {std::nullopt, false, {"--title", "x"}}},
      {"a lone dash and negative numbers", {"-", "-5"}, {std::nullopt, false, {"-", "-5"}}},
      {"nothing", {}, {std::nullopt, false, {}}},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Read(c.words), c.expected);
  }
}

TEST(Arguments, RefusesWhatNoCommandUnderstands) {
  const std::vector<std::string> refused[] = {
      {"--title"},                   // an option without its value
      {"--tilte", "x"},              // a mistyped option
      {"--title", "x", "--hidden", "--extra"},
  };
  for (const auto& words : refused) {
    SCOPED_TRACE(words.front());
    EXPECT_THROW(Read(words), UsageError);
  }
  // A plain word is fine for a command that takes positionals, but one that takes none must refuse
  // it: "word" is still there after the title is gone.
  Arguments leftover({"--title", "x", "word"});
  leftover.TakeOption("title");
  EXPECT_THROW(leftover.RequireNothingLeft(), UsageError);
}

TEST(ParseInteger, ReadsDecimalAndHexadecimalWhole) {
  EXPECT_EQ(ParseInteger("12", "n"), 12);
  EXPECT_EQ(ParseInteger("-5", "n"), -5);
  EXPECT_EQ(ParseInteger("0x1F", "n"), 31);
  EXPECT_EQ(ParseInteger("0XfFfF", "n"), 65535);
  // The whole string has to be a number, so leading spaces, a plus sign and trailing characters
  // are refused. The last entry is too large for 64 bits.
  for (const char* bad : {"", "-", "12a", "0x", "0x-1", " 1", "+1", "1.5", "99999999999999999999"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(ParseInteger(bad, "n"), UsageError);
  }
}

TEST(ParseSeconds, GivesWholeMillisecondsOfANonNegativeCount) {
  EXPECT_EQ(ParseSecondsAsMilliseconds("2.5", "t"), 2500u);
  EXPECT_EQ(ParseSecondsAsMilliseconds("0", "t"), 0u);
  // 0.0004 seconds is 0.4 milliseconds, which comes out as 0 and is not an error.
  EXPECT_EQ(ParseSecondsAsMilliseconds("0.0004", "t"), 0u);
  EXPECT_EQ(ParseSecondsAsMilliseconds("10", "t"), 10000u);
  // "inf" and "nan" are listed because the standard floating-point parsers accept them as numbers.
  for (const char* bad : {"", "-1", " 1", ".5", "abc", "1s", "inf", "nan"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(ParseSecondsAsMilliseconds(bad, "t"), UsageError);
  }
}

}  // namespace
}  // namespace winprobe
