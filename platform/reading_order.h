#pragma once

#include <cstddef>
#include <vector>

namespace porthaven {

// A control's box in its container, right and bottom edges excluded.
struct ReadingBox {
  long left = 0, top = 0, right = 0, bottom = 0;
};

// The order in which the eye reads the boxes of one container: top to
// bottom, and left to right where they stand side by side. The boxes are
// parted where a gap runs right across them, into bands at a gap across,
// else into columns at a gap down, and each part is read in turn the same
// way; boxes that no gap parts (they overlap, one line running into the
// next) are read by their tops, then their lefts. A design's stacking order
// plays no part, so a line drawn above the one before it is still read
// after it. Gives indices into `boxes`; boxes at the same place keep their
// order.
std::vector<std::size_t> ReadingOrder(const std::vector<ReadingBox>& boxes);

}  // namespace porthaven
