#pragma once

#include <array>
#include <string>

#include "saver/screen_saver/message_rotation.h"
#include "saver/screen_saver/promo_messages.h"
#include "saver/saver_state.h"
#include "platform/platform_services.h"

namespace porthaven {

// The styles the message rotation gives, counted by the kind of message, so
// that its random draws can be judged on either platform.

// How often each colour, typeface, weight and drawn size came up.
struct StyleCounts {
  long messages = 0;
  std::array<long, 7> colours{};  // palette entries 7 to 13
  long verdana = 0;
  long bold = 0;
  std::array<long, 15> sizes{};  // 12 to 26 points, as drawn before any shrinking
};

enum StyleGroup { kFixtures, kTrivia, kAds, kTriviaSlots1To10, kTriviaSlots11To20, kStyleGroups };
inline constexpr const char* kStyleGroupNames[kStyleGroups] = {
    "fixtures", "trivia", "ads", "trivia slots 1-10", "trivia slots 11-20"};
using StyleTally = std::array<StyleCounts, kStyleGroups>;

// A label that keeps the style of the message last shown. It measures as a
// small label, so no message is shrunk and the size it keeps is the drawn one.
class StyleRecordingLabel : public Control {
 public:
  std::string text;
  int colour = 0;  // the palette entry of the text's colour
  bool verdana = false;
  bool bold = false;
  float size = 0;

  MessageStage Stage() { return {*this, 15360, 11520}; }

  std::string Text() const override { return text; }
  void SetText(std::string_view value) override { text = value; }
  bool Visible() const override { return true; }
  void SetVisible(bool) override {}
  Twips Left() const override { return 0; }
  Twips Top() const override { return 0; }
  Twips Width() const override { return 1500; }
  Twips Height() const override { return 300; }
  void Move(Twips, Twips) override {}
  void SetSize(Twips, Twips) override {}
  FontSpec Font() const override {
    return {.name = verdana ? "Verdana" : "Arial", .size = size, .bold = bold};
  }
  void SetFont(const FontSpec& font) override {
    verdana = font.name == "Verdana";
    bold = font.bold;
    size = font.size;
  }
  void SetForeColour(Colour value) override {
    for (int entry = 0; entry < 16; ++entry)
      if (ConsoleColour(entry) == value.rgb) colour = entry;
  }
  void SetAlignment(Alignment) override {}
  void SetFocus() override {}
  bool HasFocus() const override { return false; }
};

// A database of 4 fixtures, 20 trivia lines ("trivia 1" to "trivia 20") and
// 3 ad lines with the promotional ones.
inline SaverState StyleTallyState() {
  SaverState state;
  TeamDatabase& database = state.TeamDatabase;
  for (int i = 1; i <= 4; ++i) database.fixturePool.Add("fixture " + std::to_string(i));
  for (int i = 1; i <= 20; ++i) database.triviaPool.Add("trivia " + std::to_string(i));
  database.triviaPool.Add("End Trivia");
  for (int i = 1; i <= 3; ++i) database.adPool.Add("ad " + std::to_string(i));
  database.adPool.Add("End Ads");
  AddPromoMessages(database);
  return state;
}

inline void CountStyle(StyleCounts& counts, const StyleRecordingLabel& view) {
  ++counts.messages;
  ++counts.colours.at(view.colour - 7);
  counts.verdana += view.verdana;
  counts.bold += view.bold;
  ++counts.sizes.at(static_cast<int>(view.size) - 12);
}

// Shows messages until each kind has been shown at least perKind times, or
// for at most maxCalls calls, and counts their styles.
inline StyleTally TallyStyles(PlatformServices& platform, long perKind, long maxCalls) {
  SaverState state = StyleTallyState();
  StyleRecordingLabel view;
  StyleTally tally;
  auto enough = [&] {
    for (StyleGroup kind : {kFixtures, kTrivia, kAds})
      if (tally[kind].messages < perKind) return false;
    return true;
  };
  for (long call = 0; call < maxCalls && !enough(); ++call) {
    ShowNextMessage(platform, state, view.Stage());
    if (view.text.rfind("fixture ", 0) == 0) {
      CountStyle(tally[kFixtures], view);
    } else if (view.text.rfind("trivia ", 0) == 0) {
      CountStyle(tally[kTrivia], view);
      const int slot = std::stoi(view.text.substr(7));
      CountStyle(tally[slot <= 10 ? kTriviaSlots1To10 : kTriviaSlots11To20], view);
    } else {
      CountStyle(tally[kAds], view);
    }
  }
  return tally;
}

}  // namespace porthaven
