/*
 * Pins the rules by which text becomes a number and a number becomes text, with a table of cases
 * for most functions. The strict reader takes the whole text or fails with an error number, while
 * the lenient one returns the value of the usable beginning, or 0 if there is none. The integer
 * conversions round halves to the even neighbour before they check the range.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "runtime/conversions.h"
#include "runtime/platform_error.h"

namespace porthaven {
namespace {

struct StrictCase {
  const char* text;
  char separator;
  std::optional<double> expected;  // nullopt: error 13
};

TEST(ToNumberStrict, AcceptsNumbersWithBlanksAroundAndRejectsTheRest) {
  const StrictCase cases[] = {
      {"7", '.', 7},       {"  7  ", '.', 7},   {"2.5", '.', 2.5},   {"2,5", ',', 2.5},
      {"-3", '.', -3},     {"+4", '.', 4},      {".5", '.', 0.5},    {"5.", '.', 5},
      {"1E3", '.', 1000},  {"1e-2", '.', 0.01}, {"1D3", '.', 1000}, {"25d-1", '.', 2.5}, {"2,5", '.', std::nullopt},
      {"2.5", ',', std::nullopt}, {"", '.', std::nullopt}, {"abc", '.', std::nullopt},
      {"12abc", '.', std::nullopt}, {"1 5", '.', std::nullopt}, {".", '.', std::nullopt},
      {"1E", '.', std::nullopt},  {"\"7\"", '.', std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    if (c.expected) {
      EXPECT_DOUBLE_EQ(ToNumberStrict(c.text, c.separator), *c.expected);
    } else {
      // EXPECT_THROW would accept a PlatformError of any number; catching it here lets the number
      // be checked too.
      try {
        ToNumberStrict(c.text, c.separator);
        ADD_FAILURE() << "no error";
      } catch (const PlatformError& error) {
        EXPECT_EQ(error.number(), kTypeMismatch);
      }
    }
  }
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
  const std::pair<double, double> cases[] = {
      {12.5, 12}, {13.5, 14}, {2.4, 2}, {2.6, 3}, {-2.5, -2}, {-3.5, -4}, {2500.0, 2500}, {0.5, 0},
  };
  for (auto [value, expected] : cases) {
    SCOPED_TRACE(value);
    EXPECT_EQ(RoundHalfEven(value), expected);
  }
}

TEST(IntegerConversion, OverflowIsError6) {
  // Rounding comes before the range check: 2147483647.4 lies above the largest value but rounds
  // back to it.
  EXPECT_EQ(ToInt32Rounded(2147483647.4), 2147483647);
  EXPECT_EQ(ToInt16Rounded(-32768.4), -32768);
  for (double value : {2147483648.0, -2147483649.0, double(NAN)}) {
    SCOPED_TRACE(value);
    try {
      ToInt32Rounded(value);
      ADD_FAILURE() << "no error";
    } catch (const PlatformError& error) {
      EXPECT_EQ(error.number(), kOverflow);
    }
  }
  EXPECT_THROW(ToInt16Rounded(32767.5), PlatformError);  // rounds to 32768
}

TEST(LeadingNumber, ReadsTheNumberATextBeginsWith) {
  // Blanks are dropped even between digits, so "1 5" is 15 here but an error in ToNumberStrict.
  // Reading stops where the number cannot go on: "3.5.6" gives 3.5 and "2e" gives 2.
  const std::pair<const char*, double> cases[] = {
      {"7", 7},     {"12abc", 12}, {"1 5", 15},   {" 2 . 5 x", 2.5}, {"-3", -3},   {"+4", 4},
      {"", 0},      {"abc", 0},    {"1.99", 1.99}, {"30.01", 30.01}, {"1E1", 10}, {"2e", 2},
      {"3.5.6", 3.5}, {"--1", 0},  {"0x10", 0},
  };
  for (auto [text, expected] : cases) {
    SCOPED_TRACE(text);
    EXPECT_DOUBLE_EQ(LeadingNumber(text), expected);
  }
}

TEST(NumberText, WritesTheUsualForm) {
  // Negative zero must print without its sign.
  const std::pair<double, const char*> cases[] = {
      {7.0, "7"}, {2.5, "2.5"}, {30, "30"}, {0.1, "0.1"}, {-2, "-2"}, {0, "0"}, {-0.0, "0"},
      {12.25, "12.25"}, {1e20, "1E+20"}, {1e-7, "1E-7"},
  };
  for (auto [value, expected] : cases) {
    SCOPED_TRACE(expected);
    EXPECT_EQ(NumberText(value), expected);
  }
}

}  // namespace
}  // namespace porthaven
