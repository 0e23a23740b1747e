#include "team_database.h"

#include <utility>

#include "runtime/platform_error.h"

namespace porthaven {

namespace {
// Named for the store the item did not fit in, as the error box shows it.
constexpr const char* kErrorSource = "TeamDatabase";
}  // namespace

MessagePool::MessagePool() : slots_(kCapacity + 1) {}

const std::string& MessagePool::Item(int slot) const {
  static const std::string kEmpty;
  if (slot < 0 || slot > StorageEnd()) return kEmpty;
  return slots_[static_cast<std::size_t>(slot)];
}

void MessagePool::Add(std::string item) {
  if (count_ + 1 > StorageEnd()) RaiseError(kSubscriptOutOfRange, kErrorSource);
  ++count_;
  slots_[static_cast<std::size_t>(count_)] = std::move(item);
}

void MessagePool::CutStorageToCount() { SetStorageEnd(count_); }

void MessagePool::SetStorageEnd(int lastSlot) {
  slots_.resize(static_cast<std::size_t>(lastSlot) + 1);
  slots_.shrink_to_fit();
}

void MessagePool::SetItem(int slot, std::string item) {
  if (slot < 0 || slot > StorageEnd()) RaiseError(kSubscriptOutOfRange, kErrorSource);
  slots_[static_cast<std::size_t>(slot)] = std::move(item);
}

void SpecialFixtureTable::Add(SpecialFixture record) {
  if (count_ >= kCapacity) RaiseError(kSubscriptOutOfRange, kErrorSource);
  records_.push_back(std::move(record));
  ++count_;
}

}  // namespace porthaven
