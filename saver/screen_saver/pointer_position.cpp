/*
 * Compares a report with the last position before overwriting it, so a report that does not count
 * still becomes the next reference.
 */
#include "pointer_position.h"

namespace porthaven {

bool RecordPointer(PointerPosition& last, Twips x, Twips y) {
  const PointerPosition now{x, y};
  const bool same = now == last;
  const bool origin = last == PointerPosition{};
  last = now;
  return !same && !origin;
}

}  // namespace porthaven
