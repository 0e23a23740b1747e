/*
 * Checks how SplitVersusLine cuts a fixture line into two team names. One table pairs accepted
 * lines with the names expected, and a second list holds the lines that must raise an error
 * instead of returning.
 */
#include <gtest/gtest.h>

#include "core/versus_line.h"
#include "runtime/platform_error.h"

namespace porthaven {
namespace {

TEST(SplitVersusLine, TakesTheNamesAroundTheFirstLowerCaseVs) {
  struct Case {
    const char* line;
    TeamNames names;
  };
  // An empty pair comes about in two ways here: the line has no lower-case "vs", or, as in "xvsx",
  // the one character on each side is dropped and nothing remains.
  const Case cases[] = {
      {"Porthaven vs Kelverton", {"Porthaven", "Kelverton"}},
      {"Porthaven  vs  Kelverton", {"Porthaven", "Kelverton"}},
      {"  Porthaven vs Kelverton  ", {"Porthaven", "Kelverton"}},
      // The characters next to "vs" are dropped whatever they are.
      {"PorthavenvsKelverton", {"Porthave", "elverton"}},
      {"Porthaven-vs-Kelverton", {"Porthaven", "Kelverton"}},
      {"Porthaven\tvs\tKelverton", {"Porthaven", "Kelverton"}},
      {"Kestrel Bay vs Gullhaven vs Marrowby", {"Kestrel Bay", "Gullhaven vs Marrowby"}},
      // A first name that holds "vs" is cut there.
      {"Elvsford vs Porthaven", {"E", "ord vs Porthaven"}},
      // Inner spaces stay; only spaces are trimmed.
      {"Kestrel  Bay vs \tPorthaven", {"Kestrel  Bay", "\tPorthaven"}},
      {"Porthaven VS Kelverton", {"", ""}},
      {"Porthaven Vs Kelverton", {"", ""}},
      {"Porthaven v Kelverton", {"", ""}},
      {"", {"", ""}},
      {"v", {"", ""}},
      {"Avs B", {"", "B"}},
      {"A vsB", {"A", ""}},
      {"A vs ", {"A", ""}},
      {"xvsx", {"", ""}},
  };
  for (const Case& c : cases) {
    // PrintToString puts quotes around the text and escapes tabs, so an empty line or outer spaces
    // stay visible in a failure message.
    SCOPED_TRACE(testing::PrintToString(std::string(c.line)));
    EXPECT_EQ(SplitVersusLine(c.line), c.names);
  }
}

// "vs" needs a character on both sides to drop. In "vsvs" the first "vs" decides, and nothing
// stands before it.
TEST(SplitVersusLine, RaisesErrorFiveWhenVsBeginsOrEndsTheLine) {
  for (const char* line : {"vs", "vs Kelverton", "vsKelverton", "Porthaven vs", "Porthavenvs", "vsvs"}) {
    SCOPED_TRACE(line);
    try {
      SplitVersusLine(line);
      // Reached only if the call returns. The failure is not fatal, so the remaining lines are
      // still tried.
      ADD_FAILURE() << "no error";
    } catch (const PlatformError& error) {
      EXPECT_EQ(error.number(), kInvalidProcedureCall);
    }
  }
}

}  // namespace
}  // namespace porthaven
