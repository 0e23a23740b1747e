/*
 * These tests pin down how ReadDatabaseVersion gets a version number out of a database file. The
 * first runs it over literal file contents, the second over rows of a table on disk, and the third
 * over one file that changes between calls. Results come back as plain integers, with -1 standing
 * for a missing, locked or unusable version.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "core/database_loader.h"
#include "platform/simulated/simulated_platform.h"

namespace porthaven {
namespace {

constexpr const char* kDatabase = "C:\\PORTHAVEN\\porthaven.sdf";
// Three complete lines, so whatever a case appends begins at field 4.
constexpr const char* kHead = "porthaven\r\nPorthaven test database\r\nVersion tests\r\n";

TEST(ReadDatabaseVersion, GivesTheFourthFieldOrMinusOne) {
  const std::string head = kHead;
  struct Case {
    const char* name;
    std::optional<std::string> file;  // nullopt: no file
    int version;
  };
  // A half rounds to the even neighbour: 12.5 gives 12, but 13.5 gives 14.
  const Case cases[] = {
      {"a version of 12", head + "12\r\nFree\r\n1\r\n", 12},
      {"the rest of the file unread", head + "12\r\n\"unclosed", 12},
      {"no line end after it", head + "12", 12},
      {"blanks around it", head + "  7  \r\n", 7},
      {"in quotes", head + "\"12\"\r\n", 12},
      {"a comma after it", head + "12,13\r\n", 12},
      {"zero", head + "0\r\n", 0},
      {"the largest", head + "32767\r\n", 32767},
      {"a half goes to the even neighbour", head + "12.5\r\n", 12},
      {"and up to the even one", head + "13.5\r\n", 14},
      {"beyond the 16-bit range", head + "32768\r\n", -1},
      {"far beyond it", head + "99999999999999999999\r\n", -1},
      {"a word", head + "twelve\r\n", -1},
      {"a number and a word", head + "12 b\r\n", -1},
      {"a blank line 4", head + "\r\nFree\r\n", -1},
      {"three lines", head, -1},
      {"an empty file", "", -1},
      {"no file", std::nullopt, -1},
      // A comma in line 2 shifts the fields: field 4 is line 3.
      {"a comma in line 2", "porthaven\r\nPorthaven, tests\r\n5\r\n12\r\n", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SimulatedPlatform sim;
    // Without this write the file is absent, which is a different case from one written with no
    // bytes.
    if (c.file) sim.WriteFile(kDatabase, *c.file);
    EXPECT_EQ(ReadDatabaseVersion(sim), c.version);
  }
}

// Setup chooses between the installed and the shipped database by the
// saver's reading of this same table (its end-to-end cases).
TEST(ReadDatabaseVersion, ReadsEachVersionLineOfTheSharedTable) {
  std::ifstream table(PORTHAVEN_VERSION_LINES);
  ASSERT_TRUE(table) << PORTHAVEN_VERSION_LINES;
  int rows = 0;
  for (std::string row; std::getline(table, row);) {
    if (row.empty() || row[0] == '#') continue;
    const std::size_t tab = row.find('\t');
    ASSERT_NE(tab, std::string::npos) << row;
    // The text may be empty, which tests a blank version line.
    const std::string line = row.substr(tab + 1);
    SCOPED_TRACE("line 4 \"" + line + "\"");
    SimulatedPlatform sim;
    sim.WriteFile(kDatabase, kHead + line + "\r\nFree\r\n1\r\n");
    EXPECT_EQ(ReadDatabaseVersion(sim), std::stoi(row.substr(0, tab)));
    ++rows;
  }
  // Without a minimum, a table with no usable rows would pass unnoticed.
  EXPECT_GE(rows, 20);
}

TEST(ReadDatabaseVersion, SeesTheFileAsItIsAtEachCall) {
  SimulatedPlatform sim;
  sim.WriteFile(kDatabase, "porthaven\r\nx\r\ny\r\n3\r\n");
  EXPECT_EQ(ReadDatabaseVersion(sim), 3);
  sim.WriteFile(kDatabase, "porthaven\r\nx\r\ny\r\n4\r\n");
  EXPECT_EQ(ReadDatabaseVersion(sim), 4);
  // The file still holds 4, so -1 shows that no earlier result is reused.
  sim.LockFile(kDatabase);
  EXPECT_EQ(ReadDatabaseVersion(sim), -1);
}

}  // namespace
}  // namespace porthaven
