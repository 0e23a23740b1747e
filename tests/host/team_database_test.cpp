/*
 * Checks the fixed limits of the message pool and the special fixture table: slots count from one,
 * and adding beyond the end raises an error and leaves the contents as they were.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/team_database.h"
#include "runtime/platform_error.h"

namespace porthaven {
namespace {

// Gives 0 when the action raises nothing. Exceptions other than PlatformError pass through and
// fail the test.
int ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const PlatformError& error) {
    return error.number();
  }
  return 0;
}

TEST(MessagePool, HoldsOneHundredItemsFromSlotOne) {
  MessagePool pool;
  EXPECT_EQ(pool.Count(), 0);
  EXPECT_EQ(pool.StorageEnd(), 100);
  for (int i = 1; i <= 100; ++i) pool.Add("item " + std::to_string(i));
  EXPECT_EQ(pool.Item(1), "item 1");
  EXPECT_EQ(pool.Item(100), "item 100");
  EXPECT_EQ(ErrorOf([&] { pool.Add("one too many"); }), kSubscriptOutOfRange);
  EXPECT_EQ(pool.Count(), 100);
  EXPECT_EQ(pool.Item(100), "item 100");
}

TEST(MessagePool, ReadsSlotsThatHoldNothingAsEmptyText) {
  MessagePool pool;
  pool.Add("first");
  // Covers both sides of the storage as well as unused slots within it; reading out of range is no
  // error, unlike adding.
  for (int slot : {-1, 0, 2, 100, 101, 32767}) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(pool.Item(slot), "");
  }
}

TEST(MessagePool, CutStorageEndsAtTheCountAndTakesNoMore) {
  MessagePool pool;
  pool.Add("first");
  pool.Add("second");
  // The end of storage drops from 100 to 2, so a third item is refused although the pool held far
  // fewer than 100.
  pool.CutStorageToCount();
  EXPECT_EQ(pool.StorageEnd(), 2);
  EXPECT_EQ(pool.Item(2), "second");
  EXPECT_EQ(ErrorOf([&] { pool.Add("third"); }), kSubscriptOutOfRange);
  EXPECT_EQ(pool.Count(), 2);

  MessagePool empty;
  empty.CutStorageToCount();
  EXPECT_EQ(empty.StorageEnd(), 0);
}

// The loader doubles its out-of-date warning by adding the pool's own last
// item, and the texts' storage grows as items come in.
TEST(MessagePool, AddsACopyOfItsOwnItemAndKeepsEveryTextAsTheStorageGrows) {
  MessagePool pool;
  const std::string warning(1000, 'w');
  pool.Add(warning);
  // The text passed in is the pool's own item, so Add has to cope with a source inside the storage
  // it may be growing.
  for (int i = 2; i <= 100; ++i) pool.Add(pool.Item(pool.Count()));
  // Much shorter than the 1000 characters it replaces; the loop below shows that the neighbouring
  // slots keep their texts.
  pool.SetItem(50, "replaced");
  for (int slot = 1; slot <= 100; ++slot) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(pool.Item(slot), slot == 50 ? std::string("replaced") : warning);
  }
}

TEST(SpecialFixtureTable, HoldsTenRecords) {
  SpecialFixtureTable table;
  for (int i = 1; i <= 10; ++i) table.Add({"text " + std::to_string(i), "A", "B"});
  EXPECT_EQ(ErrorOf([&] { table.Add({"eleventh", "A", "B"}); }), kSubscriptOutOfRange);
  EXPECT_EQ(table.Count(), 10);
  EXPECT_EQ(table.Record(10).specialText, "text 10");
}

}  // namespace
}  // namespace porthaven
