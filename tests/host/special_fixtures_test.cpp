/*
 * Checks how FindSpecialText splits a match title into two team names and picks the text of a
 * special fixture from the table.
 */
#include <gtest/gtest.h>

#include "core/special_fixtures.h"

namespace porthaven {
namespace {

SpecialFixtureTable Table(std::initializer_list<SpecialFixture> records) {
  SpecialFixtureTable table;
  // Order matters, because the last matching record wins.
  for (const SpecialFixture& record : records) table.Add(record);
  return table;
}

TEST(FindSpecialText, GivesTheLastMatchingTextAndALineEnd) {
  const SpecialFixtureTable table = Table({
      {"Derby day", "Kelverton", "Porthaven"},
      {"Boxing Day", "Porthaven", "Dunstane Athletic"},
      {"Boxing Day - sold out", "Dunstane Athletic", "Porthaven"},
      {"", "Porthaven", "Oakhurst Vale"},
      {"Charity match", "", ""},
  });
  struct Case {
    const char* match;
    const char* text;
  };
  // The teams match in either order. An empty text still yields a line end, which sets it apart
  // from no match at all. A title without a lower-case "vs" counts as two empty names and so finds
  // "Charity match". Blanks around a name are dropped, but a double blank inside it prevents the
  // match.
  const Case cases[] = {
      {"Porthaven vs Kelverton", "Derby day\r\n"},
      {"Kelverton vs Porthaven", "Derby day\r\n"},
      {"  Kelverton   vs   Porthaven ", "Derby day\r\n"},
      {"Porthaven vs Dunstane Athletic", "Boxing Day - sold out\r\n"},
      {"Oakhurst Vale vs Porthaven", "\r\n"},
      {"Porthaven and friends", "Charity match\r\n"},
      {"Porthaven VS Kelverton", "Charity match\r\n"},  // no "vs": two empty names
      {"Porthaven vs kelverton", ""},
      {"Porthaven vs Dunstane  Athletic", ""},
      {"Porthaven vs Marrowby", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.match);
    EXPECT_EQ(FindSpecialText(table, c.match), c.text);
  }
  EXPECT_EQ(FindSpecialText(SpecialFixtureTable{}, "Porthaven vs Kelverton"), "");
}

}  // namespace
}  // namespace porthaven
