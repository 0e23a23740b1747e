#include "team_database.h"

#include <utility>

#include "runtime/platform_error.h"

namespace porthaven {

namespace {
// Named for the store the item did not fit in, as the error box shows it.
constexpr const char* kErrorSource = "TeamDatabase";

// Room from the start for a full pool of lines of a screen's width, so that
// the block seldom moves while a database's lines come in.
constexpr std::size_t kTypicalLineLength = 80;
}  // namespace

MessagePool::MessagePool() : slots_(kCapacity + 1) { texts_.reserve(kCapacity * kTypicalLineLength); }

std::string_view MessagePool::Item(int slot) const {
  if (slot < 0 || slot > StorageEnd()) return {};
  const Span span = slots_[static_cast<std::size_t>(slot)];
  return std::string_view(texts_).substr(span.offset, span.size);
}

MessagePool::Span MessagePool::Store(std::string_view text) {
  const Span span{texts_.size(), text.size()};
  // An item of the pool's own is read by append before the block moves.
  texts_.append(text);
  return span;
}

void MessagePool::Add(std::string_view item) {
  if (count_ + 1 > StorageEnd()) RaiseError(kSubscriptOutOfRange, kErrorSource);
  const Span span = Store(item);
  ++count_;
  slots_[static_cast<std::size_t>(count_)] = span;
}

void MessagePool::CutStorageToCount() { SetStorageEnd(count_); }

void MessagePool::SetStorageEnd(int lastSlot) {
  slots_.resize(static_cast<std::size_t>(lastSlot) + 1);
  slots_.shrink_to_fit();
}

void MessagePool::SetItem(int slot, std::string_view item) {
  if (slot < 0 || slot > StorageEnd()) RaiseError(kSubscriptOutOfRange, kErrorSource);
  slots_[static_cast<std::size_t>(slot)] = Store(item);
}

void SpecialFixtureTable::Add(SpecialFixture record) {
  if (count_ >= kCapacity) RaiseError(kSubscriptOutOfRange, kErrorSource);
  records_.push_back(std::move(record));
  ++count_;
}

}  // namespace porthaven
