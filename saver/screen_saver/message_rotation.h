#pragma once

#include "platform/form.h"

namespace porthaven {

class RandomNumbers;
struct SaverState;

// The label a message is shown in and the room it has: the saver window's
// width and the screen's height, in twips.
struct MessageStage {
  Control& label;
  Twips windowWidth;
  Twips screenHeight;
};

// Picks the next message from the team database's pools (fixtures in pool
// order from FixtureCursor, trivia, advertising lines with the promotional
// ones), gives it a random colour, typeface, weight and size, shrinks it to
// fit the window and shows it at a random place in the bottom quarter of the
// screen. The random source is reseeded twice per call, before the choice
// and before the styling, so the order of the draws is part of the rule.
void ShowNextMessage(RandomNumbers& random, SaverState& state, const MessageStage& stage);

// The top of the band where the messages stand: the bottom quarter of a
// screen of that height.
Twips MessageBandTop(Twips screenHeight);

// Fits the message shown to the window again and drops it at a new random
// place in the bottom quarter of the screen, by the same rules, for a window
// or screen whose size has changed. Its text and style stay.
void PlaceMessageAgain(RandomNumbers& random, const MessageStage& stage);

}  // namespace porthaven
