#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/identity.h"
#include "saver/screen_saver/message_rotation.h"
#include "saver/screen_saver/promo_messages.h"
#include "saver/saver_state.h"
#include "runtime/random_source.h"
#include "platform/simulated/sim_form.h"
#include "platform/simulated/simulated_platform.h"
#include "tests/common/style_tally.h"

namespace porthaven {
namespace {

// A message label with the simulated font engine's metrics at the
// platform's resolution; it keeps what the rotation did to it.
class RecordingLabel : public Control {
 public:
  explicit RecordingLabel(const SimulatedPlatform& platform) : platform_(platform) {}

  Twips windowWidth = SimulatedPlatform::kScreenWidth;
  Twips screenHeight = SimulatedPlatform::kScreenHeight;
  // Added to each measured width: a width that is not in proportion to the
  // size, as a real font engine's hinting makes it.
  Twips widthOffset = 0;
  std::string text;
  int colour = -1;  // the palette entry of the text's colour
  std::string typeface;
  bool bold = false;
  float size = 8.25f;
  std::vector<float> requestedSizes;
  Twips left = -1, top = -1;
  bool visible = true;
  std::vector<std::string> calls;  // hide, text, show: the order they came in

  MessageStage Stage() { return {*this, windowWidth, screenHeight}; }

  std::string Text() const override { return text; }
  void SetText(std::string_view value) override {
    text = value;
    calls.push_back(visible ? "text while shown" : "text");
  }
  bool Visible() const override { return visible; }
  void SetVisible(bool shown) override {
    visible = shown;
    calls.push_back(shown ? "show" : "hide");
  }
  Twips Left() const override { return left; }
  Twips Top() const override { return top; }
  Twips Width() const override { return SimControl::TextWidth(text, size) + widthOffset; }
  Twips Height() const override { return SimControl::TextHeight(text, size); }
  void Move(Twips newLeft, Twips newTop) override { left = newLeft, top = newTop; }
  void SetSize(Twips, Twips) override {}
  FontSpec Font() const override { return {.name = typeface, .size = size, .bold = bold}; }
  void SetFont(const FontSpec& font) override {
    // A shrink loop that does not end would hang the test: fail it instead.
    if (requestedSizes.size() > 1000) throw std::runtime_error("the size never settles");
    requestedSizes.push_back(font.size);
    typeface = font.name;
    bold = font.bold;
    size = SimControl::SizeInEffect(font.size, platform_.Dpi());
  }
  void SetForeColour(Colour value) override {
    colour = -1;
    for (int entry = 0; entry < 16; ++entry)
      if (ConsoleColour(entry) == value.rgb) colour = entry;
  }
  void SetAlignment(Alignment) override {}
  void SetFocus() override {}
  bool HasFocus() const override { return false; }

 private:
  const SimulatedPlatform& platform_;
};

// The draw R for which floor(R × n) is `value`.
float Giving(int value, int n) { return (static_cast<float>(value) + 0.5f) / static_cast<float>(n); }
constexpr float kHighest = 0.99999994f;  // the largest draw below 1

// The first draws of a call: p then q.
const float kAdLine = Giving(175, 199);     // p = 176
const float kNotAdLine = Giving(174, 199);  // p = 175
const float kFixture = Giving(24, 49);      // q = 25
const float kTrivia = Giving(23, 49);       // q = 24

// The styling draws after the choice: colour 9, Arial, not bold, 14 points,
// left and top at their lowest.
const std::vector<float> kPlainStyle = {Giving(2, 7), Giving(0, 10), Giving(0, 10), Giving(2, 15),
                                        0.0f, 0.0f};

std::vector<float> Then(std::vector<float> first, const std::vector<float>& rest) {
  first.insert(first.end(), rest.begin(), rest.end());
  return first;
}

MessagePool PoolOf(const std::vector<std::string>& items) {
  MessagePool pool;
  for (const auto& item : items) pool.Add(item);
  return pool;
}

class MessageRotationTest : public testing::Test {
 protected:
  MessageRotationTest() {
    state.TeamDatabase.fixturePool = PoolOf({"F1", "F2", "F3"});
    state.TeamDatabase.triviaPool = PoolOf({"T1", "T2", "T3", "T4", "End Trivia"});
    state.TeamDatabase.adPool = PoolOf({"A1", "A2", "End Ads"});
    AddPromoMessages(state.TeamDatabase);
  }

  // One call with these draws; every scripted draw must be used.
  std::string Show(const std::vector<float>& draws) {
    sim.ScriptRandom(draws);
    ShowNextMessage(sim, state, label.Stage());
    const float unused = 0.123f;
    sim.ScriptRandom({unused});
    EXPECT_EQ(sim.Rnd(), unused) << "the call left scripted draws unused";
    return label.text;
  }

  SimulatedPlatform sim;
  SaverState state;
  RecordingLabel label{sim};
};

TEST_F(MessageRotationTest, PoolDrawsSplitAtTheirBoundaries) {
  struct Case {
    const char* name;
    std::vector<float> choice;  // the draws before the styling
    const char* shown;
  };
  const Case cases[] = {
      {"p = 1, q = 49", {0.0f, kHighest}, "F1"},
      {"p = 175, q = 25", {kNotAdLine, kFixture}, "F1"},
      {"p = 175, q = 24", {kNotAdLine, kTrivia, 0.0f}, "T1"},
      {"p = 1, q = 1", {0.0f, 0.0f, 0.0f}, "T1"},
      {"p = 176: no q", {kAdLine, 0.0f}, "A1"},
      {"p = 199: no q", {kHighest, Giving(1, 5)}, "A2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    state.FixtureCursor = 1;
    EXPECT_EQ(Show(Then(c.choice, kPlainStyle)), c.shown);
    EXPECT_EQ(label.colour, 9);  // the styling took the draws meant for it
    EXPECT_FLOAT_EQ(label.size, 14.25f);
  }
}

TEST_F(MessageRotationTest, FixturesComeInPoolOrderAndWrapAfterTheLast) {
  std::vector<std::string> shown;
  std::vector<int> cursors;
  for (int i = 0; i < 4; ++i) {
    shown.push_back(Show(Then({0.0f, kFixture}, kPlainStyle)));
    cursors.push_back(state.FixtureCursor);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"F1", "F2", "F3", "F1"}));
  EXPECT_EQ(cursors, (std::vector<int>{2, 3, 1, 2}));

  state.TeamDatabase.fixturePool = PoolOf({"only"});
  state.FixtureCursor = 1;
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(Show(Then({0.0f, kFixture}, kPlainStyle)), "only");
    EXPECT_EQ(state.FixtureCursor, 1);
  }
}

TEST_F(MessageRotationTest, TriviaDrawsReachEveryLineButTheEndLine) {
  struct Case {
    float r;
    const char* shown;
  };
  const Case cases[] = {{0.0f, "T1"}, {Giving(1, 4), "T2"}, {Giving(2, 4), "T3"}, {kHighest, "T4"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.r);
    EXPECT_EQ(Show(Then({0.0f, kTrivia, c.r}, kPlainStyle)), c.shown);
  }
}

TEST_F(MessageRotationTest, AdDrawsTakeTheLoadedAndThePromotionalLinesNeverTheEndLine) {
  const std::string promo2 = "Check out " + ProductName + " site at\r\n" + SiteHome + " now!";
  const std::string promo3 = "Get free upgrades for " + ProductName + " at \r\n" + SiteHome +
                             "\r\n(Also check out the screensaver setup screen)";
  const std::vector<std::string> expected = {"A1", "A2", SiteDisplay, promo2, promo3};
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(Show(Then({kAdLine, Giving(k, 5)}, kPlainStyle)), expected[k]);
  }
  EXPECT_EQ(Show(Then({kAdLine, kHighest}, kPlainStyle)), promo3);
  EXPECT_EQ(state.TeamDatabase.adPool.Count(), 3);  // the promotional lines are not counted
  EXPECT_EQ(state.TeamDatabase.adPool.Item(3), "End Ads");
}

TEST_F(MessageRotationTest, PromotionalLinesFollowTheLoadedItemsWhateverTheCount) {
  struct Case {
    std::vector<std::string> loaded;
    int firstPromoSlot;
  };
  const Case cases[] = {{{}, 1}, {{"End Ads"}, 2}, {{"A1", "A2", "End Ads"}, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.firstPromoSlot);
    TeamDatabase database;
    database.adPool = PoolOf(c.loaded);
    AddPromoMessages(database);
    const MessagePool& ads = database.adPool;
    EXPECT_EQ(ads.Count(), static_cast<int>(c.loaded.size()));
    EXPECT_EQ(ads.StorageEnd(), c.firstPromoSlot + 2);
    EXPECT_EQ(ads.Item(c.firstPromoSlot), SiteDisplay);
    EXPECT_EQ(ads.Item(c.firstPromoSlot + 1).rfind("Check out Porthaven Screensaver site at\r\n", 0), 0u);
    EXPECT_EQ(ads.Item(c.firstPromoSlot + 2).rfind("Get free upgrades for Porthaven Screensaver at \r\n", 0), 0u);
    for (int slot = 1; slot < c.firstPromoSlot; ++slot) EXPECT_EQ(ads.Item(slot), c.loaded[slot - 1]);
  }
}

TEST_F(MessageRotationTest, AKindWithNothingToShowGivesWayToTheNext) {
  struct Case {
    const char* name;
    std::vector<std::string> fixtures, trivia, ads;
    std::vector<float> choice;
    const char* shown;
  };
  const Case cases[] = {
      {"no fixtures: trivia", {}, {"T1", "T2", "End Trivia"}, {"A1", "End Ads"},
       {0.0f, kFixture, Giving(1, 2)}, "T2"},
      {"trivia only its end line: ads", {"F1"}, {"End Trivia"}, {"A1", "End Ads"},
       {0.0f, kTrivia, 0.0f}, "A1"},
      {"no fixtures, no trivia: ads", {}, {"End Trivia"}, {"A1", "End Ads"},
       {0.0f, kFixture, 0.0f}, "A1"},
      {"ads never read: the promotional lines", {"F1"}, {"T1", "End Trivia"}, {},
       {kAdLine, 0.0f}, SiteDisplay.c_str()},
      {"ads only their end line: the promotional lines", {"F1"}, {"T1", "End Trivia"}, {"End Ads"},
       {kAdLine, 0.0f}, SiteDisplay.c_str()},
      {"a failed load's explanation is trivia", {"Could not access database."},
       {"Could not access database."}, {}, {0.0f, kTrivia, kHighest}, "Could not access database."},
      {"ads cut short by a damaged file keep their last line", {"x"}, {"x"}, {"A1", "A2"},
       {kAdLine, Giving(1, 5)}, "A2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    state.TeamDatabase = TeamDatabase{};
    state.TeamDatabase.fixturePool = PoolOf(c.fixtures);
    state.TeamDatabase.triviaPool = PoolOf(c.trivia);
    state.TeamDatabase.adPool = PoolOf(c.ads);
    AddPromoMessages(state.TeamDatabase);
    state.FixtureCursor = 1;
    EXPECT_EQ(Show(Then(c.choice, kPlainStyle)), c.shown);
    EXPECT_EQ(state.FixtureCursor, 1);
  }
}

TEST_F(MessageRotationTest, StylingDrawsGiveColourTypefaceWeightAndSize) {
  struct Case {
    float colourR, typefaceR, weightR, sizeR;
    int colour;
    const char* typeface;
    bool bold;
    float requested;
  };
  const Case cases[] = {
      {0.0f, 0.0f, 0.0f, 0.0f, 7, "Arial", false, 12},
      {kHighest, kHighest, kHighest, kHighest, 13, "Verdana", true, 26},
      {Giving(3, 7), Giving(3, 10), Giving(4, 10), Giving(7, 15), 10, "Arial", false, 19},  // f = 4, b = 5
      {Giving(3, 7), Giving(4, 10), Giving(5, 10), Giving(7, 15), 10, "Verdana", true, 19},  // f = 5, b = 6
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.colour << " " << c.typeface << " " << c.requested);
    label.requestedSizes.clear();
    Show({0.0f, kFixture, c.colourR, c.typefaceR, c.weightR, c.sizeR, 0.0f, 0.0f});
    EXPECT_EQ(label.colour, c.colour);
    EXPECT_EQ(label.typeface, c.typeface);
    EXPECT_EQ(label.bold, c.bold);
    EXPECT_EQ(label.requestedSizes, std::vector<float>{c.requested});
  }
}

TEST_F(MessageRotationTest, ALabelAsWideAsTheWindowTakesTheFirstFittingSizeAPointAtATimeBelow) {
  // "F1" is 2 characters: 20 twips wide per point. On the way down from 12
  // each step asks for a point under the size in effect, and the engine
  // keeps whole pixels: 11.25, 10.5, 9.75, 9, 8.25, 7.5, 6.75, ... 0.75.
  // The offset makes the width stray from the proportion to the size that
  // the search starts from, either way; the answer must not depend on it.
  struct Case {
    Twips windowWidth;
    Twips widthOffset;
    float shown;
  };
  const Case cases[] = {
      {241, 0, 12},        // narrower: kept
      {240, 0, 11.25f},    // exactly as wide: shrunk one step
      {200, 0, 9.75f},     // 240, 225, 210, then 195
      {200, 60, 6.75f},    // 240 + 60, ..., 150 + 60, then 135 + 60
      {200, -60, 12},      // 240 - 60 fits as drawn
      {160, -60, 10.5f},   // 240 - 60, 225 - 60, then 210 - 60
      {100, -100, 9.75f},  // 240 - 100, ..., 210 - 100, then 195 - 100
      {10, 0, 0.75f},      // too wide at any size: the smallest, a pixel
      {10, 60, 0.75f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.windowWidth << " wide, offset " << c.widthOffset);
    label.windowWidth = c.windowWidth;
    label.widthOffset = c.widthOffset;
    label.requestedSizes.clear();
    state.FixtureCursor = 1;
    Show({0.0f, kFixture, 0.0f, 0.0f, 0.0f, 0.0f, kHighest, 0.0f});
    EXPECT_FLOAT_EQ(label.size, c.shown);
    ASSERT_FALSE(label.requestedSizes.empty());
    EXPECT_EQ(label.requestedSizes.front(), 12);
    const Twips width = label.Width();
    if (width >= c.windowWidth) {
      EXPECT_EQ(label.left, 0);  // still too wide: it starts at the left edge
    } else {
      EXPECT_FLOAT_EQ(label.left, std::floor(kHighest * (c.windowWidth - width + 1)));
    }
  }
}

TEST_F(MessageRotationTest, ShrinkingEndsAtEveryResolution) {
  // The engine keeps whole pixels. Where 1 point rounds up (at 120 dpi to 2
  // pixels, 1.2 points; at 192 dpi to 3 pixels, 1.125 points) a step to 1
  // point changes nothing, and the line stays as small as it can be.
  struct Resolution {
    int dpi;
    float smallest;  // 1 point in effect
  };
  const Resolution resolutions[] = {{96, 0.75f}, {120, 1.2f}, {144, 1.0f}, {192, 1.125f}};
  enum class Line { TooLongAtAnySize, AsWideAsTheWindow, Normal };
  const char* const lineNames[] = {"6,000 characters", "as wide as the window", "normal"};
  for (const Resolution& resolution : resolutions) {
    sim.SetDpi(resolution.dpi);
    for (int drawn : {12, 26}) {
      const float drawnInEffect = SimControl::SizeInEffect(static_cast<float>(drawn), resolution.dpi);
      const int drawnPixels = static_cast<int>(std::lround(drawnInEffect * resolution.dpi / 72));
      for (Line line : {Line::TooLongAtAnySize, Line::AsWideAsTheWindow, Line::Normal}) {
        SCOPED_TRACE(testing::Message() << resolution.dpi << " dpi, " << drawn << " points, "
                                        << lineNames[static_cast<int>(line)]);
        const std::string text(line == Line::TooLongAtAnySize ? 6000 : 40, 'x');
        label.windowWidth = line == Line::AsWideAsTheWindow ? SimControl::TextWidth(text, drawnInEffect)
                                                           : SimulatedPlatform::kScreenWidth;
        state.TeamDatabase.fixturePool = PoolOf({text});
        state.FixtureCursor = 1;
        label.requestedSizes.clear();
        Show(Then({0.0f, kFixture}, {Giving(2, 7), 0.0f, 0.0f, Giving(drawn - 12, 15), kHighest, 0.0f}));

        ASSERT_FALSE(label.requestedSizes.empty());
        EXPECT_EQ(label.requestedSizes.front(), drawn);
        const std::set<float> sizesTried(label.requestedSizes.begin(), label.requestedSizes.end());
        EXPECT_LE(static_cast<int>(sizesTried.size()), drawnPixels) << "each step takes a pixel off";
        for (float requested : label.requestedSizes) EXPECT_GE(requested, 1.0f);
        switch (line) {
          case Line::TooLongAtAnySize:
            EXPECT_FLOAT_EQ(label.size, resolution.smallest);
            EXPECT_EQ(label.left, 0);
            break;
          case Line::AsWideAsTheWindow:
            EXPECT_FLOAT_EQ(label.size, SimControl::SizeInEffect(drawnInEffect - 1, resolution.dpi));
            EXPECT_LT(label.Width(), label.windowWidth);
            break;
          case Line::Normal:
            EXPECT_EQ(label.requestedSizes.size(), 1u);
            EXPECT_FLOAT_EQ(label.size, drawnInEffect);
            break;
        }
      }
    }
  }
}

TEST_F(MessageRotationTest, PlacesTheLabelInTheBottomQuarterOnTheScreen) {
  // Window 15360 twips wide, screen 11520 high, so the quarter is 2880; at
  // 14 points (14.25 in effect) a line is 342 twips high, "F1" 285 wide.
  std::string nineLines = "x", fortyOneLines = "x";
  for (int i = 1; i < 9; ++i) nineLines += "\r\nx";       // 3078 high
  for (int i = 1; i < 41; ++i) fortyOneLines += "\r\nx";  // 14022 high
  struct Case {
    const char* name;
    std::string text;
    float leftR, topR;
    Twips left, top;
  };
  const Case cases[] = {
      {"lowest draws", "F1", 0.0f, 0.0f, 0, 8640},
      {"highest draws", "F1", kHighest, kHighest, 15360 - 285, 11520 - 342 - 1},
      {"taller than the quarter: its bottom edge on the screen", nineLines, 0.0f, 0.0f, 0,
       11520 - 3078},
      {"taller than the screen: its top edge on it", fortyOneLines, 0.0f, kHighest, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    state.TeamDatabase.fixturePool = PoolOf({c.text});
    state.FixtureCursor = 1;
    Show(Then({0.0f, kFixture}, {Giving(2, 7), 0.0f, 0.0f, Giving(2, 15), c.leftR, c.topR}));
    EXPECT_FLOAT_EQ(label.left, c.left);
    EXPECT_FLOAT_EQ(label.top, c.top);
  }
}

TEST_F(MessageRotationTest, HidesTheLabelWhileItChangesAndShowsItAtTheEnd) {
  Show(Then({0.0f, kFixture}, kPlainStyle));
  EXPECT_EQ(label.calls, (std::vector<std::string>{"hide", "text", "show"}));
  EXPECT_TRUE(label.visible);
}

TEST_F(MessageRotationTest, ReseedsFromTheClockBeforeTheChoiceAndBeforeTheStyling) {
  // The same generator, reseeded where each call reseeds, makes the draws
  // that call made: the first after the first reseed picks the pool, the
  // first after the second the colour. The clock stands still for some calls.
  sim.SetClock(Date{2026, 12, 18}, TimeOfDay{15 * 3600});
  RandomSource model;
  for (int call = 0; call < 40; ++call) {
    SCOPED_TRACE(call);
    if (call % 8 == 7) sim.AdvanceBy(1);
    const double now = sim.SecondsSinceMidnight();
    model.Reseed(now);
    const bool adLine = std::floor(model.Draw() * 199) + 1 > 175;
    if (adLine || std::floor(model.Draw() * 49) + 1 < 25) model.Draw();  // k: the ad or trivia line
    model.Reseed(now);
    const int colour = static_cast<int>(std::floor(model.Draw() * 7)) + 7;
    for (int draw = 0; draw < 5; ++draw) model.Draw();  // typeface, weight, size, left, top

    ShowNextMessage(sim, state, label.Stage());
    EXPECT_EQ(label.text[0] != 'F' && label.text[0] != 'T', adLine) << label.text;
    EXPECT_EQ(label.colour, colour);
  }
}

void ExpectShare(long count, long total, double share, double tolerancePoints, const char* what) {
  EXPECT_NEAR(100.0 * static_cast<double>(count) / static_cast<double>(total), 100.0 * share,
              tolerancePoints)
      << what << ": " << count << " of " << total;
}

TEST(MessageStyles, EveryKindTakesEachColourTypefaceWeightAndSizeAtItsShare) {
  // The clock stands still and the generator starts from its fixed state, so
  // both reseeds of every call fall in one tick.
  SimulatedPlatform sim;
  const StyleTally tally = TallyStyles(sim, 20'000, 400'000);
  for (int group = 0; group < kStyleGroups; ++group) {
    SCOPED_TRACE(kStyleGroupNames[group]);
    const StyleCounts& counts = tally[group];
    ASSERT_GE(counts.messages, group <= kAds ? 20'000 : 10'000);
    for (int entry = 0; entry < 7; ++entry) {
      SCOPED_TRACE(testing::Message() << "colour " << entry + 7);
      ExpectShare(counts.colours[entry], counts.messages, 1.0 / 7, 1.5, "colour");
    }
    ExpectShare(counts.verdana, counts.messages, 0.6, 2, "Verdana");
    ExpectShare(counts.bold, counts.messages, 0.5, 2, "bold");
    for (int size = 0; size < 15; ++size) {
      SCOPED_TRACE(testing::Message() << size + 12 << " points");
      ExpectShare(counts.sizes[size], counts.messages, 1.0 / 15, 1, "size");
    }
  }
}

}  // namespace
}  // namespace porthaven
