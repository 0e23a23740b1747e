#pragma once

#include <cstdint>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace porthaven {

// A list of message texts in numbered slots. Slot 0 is never filled; items
// stand in slots 1 to Count in the order they were added. A fresh pool has
// storage for slots 0 to 100. The texts stand one after another in one
// block, so that a pool of a hundred lines costs a few allocations, not a
// hundred.
class MessagePool {
 public:
  static constexpr int kCapacity = 100;

  MessagePool();

  std::int16_t Count() const { return count_; }
  // The last slot the storage reaches.
  int StorageEnd() const { return static_cast<int>(slots_.size()) - 1; }
  // The text in a slot, valid until the pool next changes; a slot that
  // holds nothing, or that lies outside the storage, reads as the empty
  // text.
  std::string_view Item(int slot) const;
  // Stores a copy of the item, which may be one of the pool's own, in the
  // slot after the last one and counts it. Error 9 when the storage has no
  // such slot; the pool is then unchanged.
  void Add(std::string_view item);
  // Cuts the storage back so that it ends at slot Count.
  void CutStorageToCount();
  // Cuts or grows the storage so that it ends at this slot, keeping the
  // slots up to it; the count stays as it is.
  void SetStorageEnd(int lastSlot);
  // Replaces the text of a slot without counting it. Error 9 when the
  // storage has no such slot.
  void SetItem(int slot, std::string_view item);

 private:
  // Where a slot's text stands in the block.
  struct Span {
    std::size_t offset = 0;
    std::size_t size = 0;
  };
  // Copies the text to the block's end and says where it stands.
  Span Store(std::string_view text);

  std::string texts_;  // a replaced text stays behind, unread
  std::vector<Span> slots_;
  std::int16_t count_ = 0;
};

// A special text attached to the fixture between two teams, in either order.
struct SpecialFixture {
  std::string specialText;
  std::string firstTeam;
  std::string secondTeam;
};

// Up to ten special fixtures in slots 1 to 10, in file order.
class SpecialFixtureTable {
 public:
  static constexpr int kCapacity = 10;

  std::int16_t Count() const { return count_; }
  // Slot 1 to Count.
  const SpecialFixture& Record(int slot) const { return records_[slot - 1]; }
  // Error 9 for an eleventh record; the table is then unchanged.
  void Add(SpecialFixture record);

 private:
  std::vector<SpecialFixture> records_;
  std::int16_t count_ = 0;
};

// The saver's club content, built once at start-up by the loader.
struct TeamDatabase {
  MessagePool fixturePool;
  MessagePool triviaPool;
  MessagePool adPool;
  SpecialFixtureTable specialFixtures;
};

}  // namespace porthaven
