#pragma once

#include "platform/form.h"

namespace porthaven {

// The last pointer position a window's move handling saw, in twips of that
// window; unset at start, which counts as 0, 0.
struct PointerPosition {
  Twips x = 0;
  Twips y = 0;
  bool operator==(const PointerPosition&) const = default;
};

// Records a reported pointer position as `last`; true when the report is a
// real movement of the mouse. The system reports a move when a window
// appears under a still pointer, and may repeat a position; neither is the
// user moving the mouse. Nor is the move after a report of 0, 0, the
// position of an unset pointer.
bool RecordPointer(PointerPosition& last, Twips x, Twips y);

}  // namespace porthaven
