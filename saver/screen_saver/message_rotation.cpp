#include "message_rotation.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "saver/screen_saver/message_lines.h"
#include "saver/saver_state.h"
#include "platform/random_numbers.h"
#include "runtime/palette.h"

namespace porthaven {

namespace {

enum class Kind { Fixture, Trivia, Ad };

constexpr float kSmallestPoints = 1.0f;

// floor(R × n) for a fresh draw R: a whole number from 0 to n - 1 (for n > 0).
int Draw(RandomNumbers& random, double n) {
  return static_cast<int>(std::floor(static_cast<double>(random.Rnd()) * n));
}

Kind DrawKind(RandomNumbers& random) {
  const int p = Draw(random, 199) + 1;
  if (p > 175) return Kind::Ad;
  const int q = Draw(random, 49) + 1;
  return q >= 25 ? Kind::Fixture : Kind::Trivia;
}

// A kind with nothing to show gives way to the next one that has something,
// in the order fixtures, trivia, ads; the ads always have the promotional
// lines.
Kind KindWithMessages(const TeamDatabase& database, Kind drawn) {
  if (drawn == Kind::Fixture && database.fixturePool.Count() == 0) drawn = Kind::Trivia;
  if (drawn == Kind::Trivia && MessageLines::Trivia(database).Count() == 0) drawn = Kind::Ad;
  return drawn;
}

std::string_view NextFixture(SaverState& state) {
  const MessagePool& fixtures = state.TeamDatabase.fixturePool;
  const std::string_view text = fixtures.Item(state.FixtureCursor);
  ++state.FixtureCursor;
  if (state.FixtureCursor > fixtures.Count()) state.FixtureCursor = 1;
  return text;
}

// One draw among the lines, each as likely as the others.
std::string_view DrawLine(RandomNumbers& random, const MessageLines& lines) {
  return lines[Draw(random, lines.Count())];
}

// A view of the message in its pool, which stays as it is until the label
// has taken its copy: a long line is copied once, by the label.
std::string_view ChooseMessage(RandomNumbers& random, SaverState& state) {
  const TeamDatabase& database = state.TeamDatabase;
  switch (KindWithMessages(database, DrawKind(random))) {
    case Kind::Fixture: return NextFixture(state);
    case Kind::Trivia: return DrawLine(random, MessageLines::Trivia(database));
    case Kind::Ad: break;
  }
  return DrawLine(random, MessageLines::Ads(database));
}

// The label's font at another size; the size in effect is the label's.
void SetPoints(Control& label, float points) {
  FontSpec font = label.Font();
  font.size = points;
  label.SetFont(font);
}

float PointsOf(const Control& label) { return label.Font().size; }

void Style(RandomNumbers& random, Control& label, std::string_view text) {
  const int colour = Draw(random, 7) + 7;
  FontSpec font = label.Font();
  font.name = Draw(random, 10) + 1 >= 5 ? "Verdana" : "Arial";
  font.bold = Draw(random, 10) + 1 > 5;
  font.size = static_cast<float>(Draw(random, 15) + 12);
  label.SetText(text);
  label.SetForeColour(Colour::Of(ConsoleColour(colour)));
  label.SetFont(font);
}

// The sizes asked for on the way down from the one drawn: each a point
// under the last one in effect (the font engine rounds a size to whole
// pixels), down to 1 point. Where 1 point rounds up, a step to it leaves the
// size as it was and ends the list. Leaves the label at the last step taken.
std::vector<float> SizesOnTheWayDown(Control& label) {
  std::vector<float> sizes{PointsOf(label)};
  float inEffect = PointsOf(label);
  while (inEffect > kSmallestPoints) {
    const float asked = std::max(inEffect - 1.0f, kSmallestPoints);
    SetPoints(label, asked);
    if (PointsOf(label) >= inEffect) break;
    inEffect = PointsOf(label);
    sizes.push_back(asked);
  }
  return sizes;
}

// The first of those sizes at which the line is narrower than the window,
// else the smallest. Measuring makes the font engine build the font, which
// costs far more than the rest of a message: a long line would take twenty
// of them a point at a time. A line's width grows with its size, about in
// proportion, so the search starts at the size the drawn width points to and
// steps from there to the first that fits.
void ShrinkToFit(const MessageStage& stage) {
  Control& label = stage.label;
  const Twips window = stage.windowWidth;
  const Twips drawnWidth = label.Width();
  if (drawnWidth < window) return;
  const std::vector<float> sizes = SizesOnTheWayDown(label);
  const std::size_t last = sizes.size() - 1;
  if (last == 0) return;
  std::size_t shown = last;  // the step the label is at
  const auto fitsAt = [&](std::size_t step) {
    SetPoints(label, sizes[step]);
    shown = step;
    return label.Width() < window;
  };
  const float pointedTo = sizes.front() * window / drawnWidth;
  std::size_t step = 1;
  while (step < last && sizes[step] >= pointedTo) ++step;
  if (fitsAt(step)) {
    while (step > 1 && fitsAt(step - 1)) --step;
  } else if (step < last) {
    // Down to the first that fits; the smallest is taken whether or not.
    do {
      ++step;
    } while (step < last && !fitsAt(step));
  }
  if (shown != step) SetPoints(label, sizes[step]);
}

void Place(RandomNumbers& random, const MessageStage& stage) {
  Control& label = stage.label;
  const Twips width = stage.windowWidth;
  const Twips measuredWidth = label.Width();
  const Twips left =
      std::max(0.0f, static_cast<Twips>(Draw(random, width - measuredWidth + 1)));
  // The bottom quarter; a label taller than the quarter keeps its bottom
  // edge on the screen, and one taller than the screen its top.
  const Twips screenHeight = stage.screenHeight;
  const Twips quarter = screenHeight / 4;
  const Twips height = label.Height();
  const Twips top =
      MessageBandTop(screenHeight) + static_cast<Twips>(Draw(random, quarter - height));
  label.Move(left, std::max(0.0f, std::min(top, screenHeight - height)));
}

}  // namespace

Twips MessageBandTop(Twips screenHeight) { return screenHeight - screenHeight / 4; }

void PlaceMessageAgain(RandomNumbers& random, const MessageStage& stage) {
  ShrinkToFit(stage);
  Place(random, stage);
}

void ShowNextMessage(RandomNumbers& random, SaverState& state, const MessageStage& stage) {
  stage.label.SetVisible(false);
  random.Randomize();
  const std::string_view text = ChooseMessage(random, state);
  random.Randomize();
  Style(random, stage.label, text);
  ShrinkToFit(stage);
  Place(random, stage);
  stage.label.SetVisible(true);
}

}  // namespace porthaven
