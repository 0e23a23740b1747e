#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/identity.h"
#include "saver/launch.h"
#include "saver/saver_state.h"
#include "platform/simulated/sim_form.h"
#include "platform/simulated/simulated_platform.h"

namespace porthaven {
namespace {

constexpr const char* kWindow = "screenSaverWindow";
constexpr Twips kScreenWidth = SimulatedPlatform::kScreenWidth;    // 15360
constexpr Twips kScreenHeight = SimulatedPlatform::kScreenHeight;  // 11520
const char* const kPictures[] = {"PicLogo", "PicPlayer1", "PicPlayer2", "PicPlayer3", "PicPlayer4"};

// A start of the saver with "/s" and a delay; every message the rotation
// shows is the next of 99 numbered fixtures, so the fixture cursor counts
// the messages.
class SaverRun {
 public:
  explicit SaverRun(const std::string& delay = "7", std::vector<ScreenArea> screens = {}) {
    if (!screens.empty()) sim.SetScreens(std::move(screens));
    sim.WriteFile("C:\\PORTHAVEN\\porthaven_config.ini", delay + "\r\n");
    sim.SetCommandLine("/s");
    sim.Run([&] { Main(sim, state, windows_); });
    MessagePool fixtures;
    for (int i = 1; i <= 99; ++i) fixtures.Add("fixture " + std::to_string(i));
    state.TeamDatabase.fixturePool = fixtures;
  }

  // Draws of 0.5 choose a fixture (p = 100, q = 25) and Picture2 (r = 25).
  void ScriptMiddleDraws(int count) { sim.ScriptRandom(std::vector<float>(count, 0.5f)); }
  void AdvanceTo(long ms) { sim.AdvanceBy(static_cast<int>(ms - sim.ElapsedMilliseconds())); }

  SimForm& Window() { return *sim.FindForm(kWindow); }
  Control& Item(const char* name) { return Window().Item(name); }
  bool Visible(const char* name) { return Item(name).Visible(); }
  int MessagesShown() const { return state.FixtureCursor - 1; }
  bool PicturesVisible() {
    for (const char* picture : kPictures)
      if (!Visible(picture)) return false;
    return true;
  }
  bool PicturesHidden() {
    for (const char* picture : kPictures)
      if (Visible(picture)) return false;
    return true;
  }

  SimulatedPlatform sim;
  SaverState state;

 private:
  SaverWindows windows_;
};

TEST(ScreenSaverWindow, LoadsMaximisedWithTheSplashCentredAndTheRowOfPlayersUnderTheLogo) {
  SaverRun run;
  SimForm& window = run.Window();
  EXPECT_EQ(window.Caption(), "Screensaver Main Form");
  EXPECT_TRUE(window.Maximised());
  EXPECT_TRUE(window.Shown());
  EXPECT_EQ(window.Label("jokeLabel").TextAlignment(), Alignment::Centre);
  EXPECT_EQ(window.Timer("Timer1").Interval(), 7000);
  EXPECT_FALSE(window.Timer("Timer1").Enabled());

  EXPECT_EQ(run.Item("Label3").Text(), ProductName);
  EXPECT_EQ(run.Item("Label4").Text(), "1");
  EXPECT_EQ(run.Item("Label5").Text(), "Ashmoore Entertainment UK presents...");
  EXPECT_EQ(run.Item("Label10").Text(),
            CreditPrefix + " A " + SiteDisplay + " product by " + AuthorName + ".");

  struct Place {
    const char* name;
    Twips left, top;
  };
  // Logo top SH / 20 = 576; the row's top 576 + 576 + 2820; gap 768 twips
  // (5 % of 15360); the row is 4 x 1860 + 3 x 768 = 9744 wide.
  const Place places[] = {
      {"Picture1", (kScreenWidth - 4215) / 2, (kScreenHeight - 3135) / 2},
      {"PicLogo", (kScreenWidth - 2310) / 2, 576},
      {"PicPlayer1", 2808, 3972},
      {"PicPlayer2", 2808 + 2628, 3972},
      {"PicPlayer3", 2808 + 2 * 2628, 3972},
      {"PicPlayer4", 2808 + 3 * 2628, 3972},
  };
  for (const auto& place : places) {
    SCOPED_TRACE(place.name);
    EXPECT_FLOAT_EQ(run.Item(place.name).Left(), place.left);
    EXPECT_FLOAT_EQ(run.Item(place.name).Top(), place.top);
  }
  // Clear of the message band, the pictures keep their own size.
  EXPECT_FLOAT_EQ(run.Item("PicLogo").Width(), 2310);
  EXPECT_FLOAT_EQ(run.Item("PicLogo").Height(), 2820);
  EXPECT_FLOAT_EQ(run.Item("PicPlayer3").Width(), 1860);
  EXPECT_FLOAT_EQ(run.Item("PicPlayer3").Height(), 2940);
}

// 1024 x 768 pixels at 144 dpi: at their own size the players would end at
// 6528 twips, in the band that starts at 5760.
TEST(ScreenSaverWindow, OnAShortScreenDrawsThePicturesSmallerAboveTheMessageBand) {
  SaverRun run("7", {{0, 0, 10240, 7680, true}});
  const float scale = run.Item("PicLogo").Height() / 2820;
  EXPECT_LT(scale, 1);
  EXPECT_NEAR(run.Item("PicLogo").Width(), 2310 * scale, 0.05f);
  EXPECT_NEAR(run.Item("PicLogo").Top(), 384, 0.05f);
  for (const char* player : {"PicPlayer1", "PicPlayer2", "PicPlayer3", "PicPlayer4"}) {
    SCOPED_TRACE(player);
    Control& picture = run.Item(player);
    EXPECT_NEAR(picture.Width(), 1860 * scale, 0.05f);
    EXPECT_NEAR(picture.Top(), 768 + run.Item("PicLogo").Height(), 0.05f);
    EXPECT_LT(picture.Top() + picture.Height(), 5760);
  }
  // The row stays centred, its gaps 5 % of the width.
  const Twips rowLeft = run.Item("PicPlayer1").Left();
  const Twips rowRight = run.Item("PicPlayer4").Left() + run.Item("PicPlayer4").Width();
  EXPECT_NEAR(rowLeft, 10240 - rowRight, 0.05f);
  EXPECT_NEAR(run.Item("PicPlayer2").Left() - (rowLeft + run.Item("PicPlayer1").Width()), 512, 0.05f);
}

TEST(ScreenSaverWindow, FollowsItsTimelineOnTheVirtualClock) {
  struct Moment {
    long ms;
    int messages;
    bool splash, pictures, message;
    const char* panel;  // the advertisement shown, or nullptr
    bool armed;  // Timer3 has fired: input now ends the saver
  };
  // A 7 s delay: Timer1 runs from 1.5 s (the second firing of Timer2 at
  // 3.0 s does not restart it) until the advertisement at 60 s, and again
  // from its end at 70 s.
  const Moment timeline[] = {
      {0, 0, true, false, false, nullptr, false},
      {1499, 0, true, false, false, nullptr, false},
      {1500, 1, false, true, true, nullptr, false},
      {2999, 1, false, true, true, nullptr, false},
      {3000, 2, false, true, true, nullptr, false},
      {3599, 2, false, true, true, nullptr, false},
      {3600, 2, false, true, true, nullptr, true},
      {4500, 2, false, true, true, nullptr, true},  // no third Timer2 message
      {8499, 2, false, true, true, nullptr, true},
      {8500, 3, false, true, true, nullptr, true},
      {57500, 10, false, true, true, nullptr, true},
      {59999, 10, false, true, true, nullptr, true},
      {60000, 10, false, false, false, "Picture2", true},
      {69999, 10, false, false, false, "Picture2", true},
      {70000, 11, false, true, true, nullptr, true},  // a message as the panel goes
      {76999, 11, false, true, true, nullptr, true},
      {77000, 12, false, true, true, nullptr, true},
      {119000, 18, false, true, true, nullptr, true},
      {120000, 18, false, false, false, "Picture2", true},
      {130000, 19, false, true, true, nullptr, true},
  };
  SaverRun run;
  run.ScriptMiddleDraws(1000);
  for (const Moment& moment : timeline) {
    SCOPED_TRACE(moment.ms);
    run.AdvanceTo(moment.ms);
    EXPECT_EQ(run.MessagesShown(), moment.messages);
    EXPECT_EQ(run.Visible("Picture1"), moment.splash);
    EXPECT_EQ(run.PicturesVisible(), moment.pictures);
    EXPECT_EQ(run.PicturesHidden(), !moment.pictures);
    EXPECT_EQ(run.Visible("jokeLabel"), moment.message);
    EXPECT_EQ(run.Visible("Picture2"), moment.panel && std::string(moment.panel) == "Picture2");
    EXPECT_EQ(run.Visible("Picture3"), false);
    EXPECT_EQ(run.Window().Timer("Timer3").Enabled(), !moment.armed);
    EXPECT_EQ(run.Window().Timer("Timer1").Enabled(), moment.messages > 0 && !moment.panel);
  }
  EXPECT_EQ(run.Item("jokeLabel").Text(), "fixture 19");
  EXPECT_TRUE(run.sim.Running());
}

TEST(ScreenSaverWindow, AdvertisementsKeepTheirMinuteRhythmWhateverTheDelay) {
  // With a 55 s delay, Timer1 fires once before the first advertisement
  // (at 56.5 s) and never between two of them: from then on the message
  // changes only as a panel goes.
  const long messagesAt[][2] = {{56499, 2}, {56500, 3}, {69999, 3}, {70000, 4},
                                {119999, 4}, {130000, 5}, {189999, 5}, {190000, 6}};
  SaverRun run("55");
  run.ScriptMiddleDraws(1000);
  for (const auto& [ms, messages] : messagesAt) {
    SCOPED_TRACE(ms);
    run.AdvanceTo(ms);
    EXPECT_EQ(run.MessagesShown(), messages);
  }
  for (long adStart : {60000L, 120000L, 180000L}) {
    SCOPED_TRACE(adStart);
    SaverRun fresh("55");
    fresh.ScriptMiddleDraws(1000);
    fresh.AdvanceTo(adStart - 1);
    EXPECT_FALSE(fresh.Visible("Picture2"));
    fresh.AdvanceTo(adStart);
    EXPECT_TRUE(fresh.Visible("Picture2"));
    fresh.AdvanceTo(adStart + 9999);
    EXPECT_TRUE(fresh.Visible("Picture2"));
    fresh.AdvanceTo(adStart + 10000);
    EXPECT_FALSE(fresh.Visible("Picture2"));
  }
}

TEST(ScreenSaverWindow, TheAdvertisementDrawPicksAPanelAndCentresIt) {
  struct Case {
    float r;
    const char* shown;
    const char* hidden;
  };
  const Case cases[] = {
      {24.5f / 49, "Picture2", "Picture3"},  // r = 25
      {0.99999994f, "Picture2", "Picture3"},  // r = 49
      {23.5f / 49, "Picture3", "Picture2"},  // r = 24
      {0.0f, "Picture3", "Picture2"},        // r = 1
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.r);
    SaverRun run;
    // Ten messages of eight draws each come before the advertisement.
    run.ScriptMiddleDraws(80);
    run.AdvanceTo(59999);
    run.sim.ScriptRandom({c.r});
    run.AdvanceTo(60000);
    EXPECT_TRUE(run.Visible(c.shown));
    EXPECT_FALSE(run.Visible(c.hidden));
    EXPECT_FLOAT_EQ(run.Item(c.shown).Left(), (kScreenWidth - 5415) / 2);
    EXPECT_FLOAT_EQ(run.Item(c.shown).Top(), (kScreenHeight - 6735) / 2);
    run.AdvanceTo(70000);
    EXPECT_FALSE(run.Visible(c.shown));
  }
}

// Input at 2 s, before the exit is armed at 3.6 s, and at 4 s, each case
// in a saver run of its own on the screens given.
using Step = std::function<void(SimulatedPlatform&)>;
struct InputCase {
  const char* name;
  std::vector<Step> before;  // at 2 s
  std::vector<Step> after;   // at 4 s
  bool ends;
};

void ExpectInputCases(const std::vector<InputCase>& cases,
                      const std::vector<ScreenArea>& screens = {}) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SaverRun run("7", screens);
    run.AdvanceTo(2000);
    for (const Step& step : c.before) step(run.sim);
    EXPECT_FALSE(run.sim.Ended());
    run.AdvanceTo(4000);
    for (const Step& step : c.after) step(run.sim);
    EXPECT_EQ(run.sim.Ended(), c.ends);
    EXPECT_EQ(run.sim.CursorDisplayCount(), c.ends ? 0 : -1);  // the pointer is shown again
    EXPECT_TRUE(run.sim.MessageBoxes().empty());
  }
}

TEST(ScreenSaverWindow, InputEndsTheSaverOnlyOnceArmedAndOnlyOnTheWindowItself) {
  const auto click = [](const char* control) {
    return [control](SimulatedPlatform& sim) { sim.Click(kWindow, control); };
  };
  const auto key = [](SimulatedPlatform& sim) { sim.KeyDown(kWindow, 'A'); };
  const auto character = [](SimulatedPlatform& sim) { sim.KeyPress(kWindow, ' '); };
  const auto move = [](Twips x, Twips y, const char* control = "") {
    return [=](SimulatedPlatform& sim) { sim.MouseMove(kWindow, x, y, control); };
  };
  const auto closeCommand = [](SimulatedPlatform& sim) { sim.PressCloseBox(kWindow); };
  const auto otherProgram = [](SimulatedPlatform& sim) { sim.ActivateOtherProgram(); };
  ExpectInputCases({
      {"clicks and keys before arming", {click(""), key, character}, {}, false},
      {"the close command (Alt+F4) before arming", {closeCommand}, {}, false},
      {"the close command once armed", {}, {closeCommand}, true},
      {"another program taking the foreground before arming", {otherProgram}, {}, false},
      {"another program taking the foreground once armed", {}, {otherProgram}, true},
      {"a click once armed", {}, {click("")}, true},
      {"a key once armed", {}, {key}, true},
      {"a character once armed", {}, {character}, true},
      {"clicks on the message, the splash, a picture, a panel", {},
       {click("jokeLabel"), click("Picture1"), click("PicPlayer2"), click("Picture3")}, false},
      {"the first move", {}, {move(100, 100)}, false},
      {"a move to the same place", {}, {move(100, 100), move(100, 100)}, false},
      {"a move to a new place", {}, {move(100, 100), move(101, 100)}, true},
      {"moves before arming count for the first one after", {move(100, 100), move(200, 200)},
       {move(300, 300)}, true},
      {"a move after one recorded at 0, 0", {move(100, 100), move(0, 0)}, {move(50, 50)}, false},
      {"the move after that", {move(100, 100), move(0, 0)}, {move(50, 50), move(60, 60)}, true},
      {"moves over a control", {}, {move(100, 100), move(200, 200, "PicLogo"), move(300, 300, "PicLogo")},
       false},
  });
}

TEST(ScreenSaverWindow, ACloseSentByAnotherProgramEndsTheSaverArmedOrNot) {
  for (const char* window : {kWindow, "blankScreenWindow1"}) {
    for (long at : {2000L, 4000L}) {
      SCOPED_TRACE(testing::Message() << window << " at " << at << " ms");
      SaverRun run("7", {{0, 0, kScreenWidth, kScreenHeight, true},
                         {kScreenWidth, 0, kScreenWidth, kScreenHeight, false}});
      run.AdvanceTo(at);
      run.sim.SendClose(window);
      EXPECT_TRUE(run.sim.Ended());
      EXPECT_EQ(run.sim.CursorDisplayCount(), 0);
    }
  }
}

TEST(ScreenSaverWindow, NothingRunsAfterTheEnd) {
  SaverRun run;
  run.ScriptMiddleDraws(1000);
  run.AdvanceTo(5000);
  run.sim.KeyDown(kWindow, 'A');
  ASSERT_TRUE(run.sim.Ended());
  const int messages = run.MessagesShown();
  run.sim.AdvanceBy(120000);
  EXPECT_EQ(run.MessagesShown(), messages);
  EXPECT_EQ(run.sim.CursorDisplayCount(), 0);
  EXPECT_EQ(run.sim.FindTopLevelWindow("Screensaver Main Form"), 0u);
}

TEST(ScreenSaverWindow, ASecondStartWhileOneRunsShowsNothing) {
  SaverRun run;
  SaverState second;
  SaverWindows secondWindows;
  run.sim.Run([&] { Main(run.sim, second, secondWindows); });
  EXPECT_EQ(second.TeamDatabase.fixturePool.Count(), 0);  // nothing was loaded
  EXPECT_EQ(run.sim.CursorDisplayCount(), -1);          // nor hidden twice
  EXPECT_TRUE(run.sim.Running());
}

// A primary screen of 1280 x 1024 pixels, one of 1024 x 768 to its right
// and one of 800 x 600 to its left and higher up (at 96 dpi).
const std::vector<ScreenArea> kThreeScreens = {
    {0, 0, 19200, 15360, true},
    {19200, 0, 15360, 11520, false},
    {-12000, -3000, 12000, 9000, false},
};

TEST(ScreenSaverWindow, CoversEveryOtherScreenWithABlackWindowOfItsOwn) {
  SaverRun single;
  EXPECT_EQ(single.sim.FindForm("blankScreenWindow1"), nullptr);

  SaverRun run("7", kThreeScreens);
  // The saver's own window and layout keep to the primary screen.
  EXPECT_FLOAT_EQ(run.Window().Width(), 19200);
  EXPECT_FLOAT_EQ(run.Item("Picture1").Left(), (19200 - 4215) / 2.0f);
  EXPECT_FLOAT_EQ(run.Item("Picture1").Top(), (15360 - 3135) / 2.0f);
  for (int number : {1, 2}) {
    SCOPED_TRACE(number);
    const ScreenArea& screen = kThreeScreens[number];
    SimForm* cover = run.sim.FindForm("blankScreenWindow" + std::to_string(number));
    ASSERT_NE(cover, nullptr);
    EXPECT_TRUE(cover->Shown());
    EXPECT_FALSE(cover->Maximised());
    EXPECT_FLOAT_EQ(cover->Left(), screen.left);
    EXPECT_FLOAT_EQ(cover->Top(), screen.top);
    EXPECT_FLOAT_EQ(cover->Width(), screen.width);
    EXPECT_FLOAT_EQ(cover->Height(), screen.height);
    const FormSpec& design = cover->Design();
    EXPECT_EQ(design.backColour, Colour::Of(0, 0, 0));
    EXPECT_EQ(design.border, BorderStyle::None);
    EXPECT_FALSE(design.showInTaskbar);
    EXPECT_TRUE(design.controls.empty());
    EXPECT_NE(cover->Caption(), "Screensaver Main Form");
  }
  EXPECT_EQ(run.sim.FindForm("blankScreenWindow3"), nullptr);
  EXPECT_EQ(run.sim.FindTopLevelWindow("Screensaver Main Form"), run.Window().Handle());
  EXPECT_EQ(run.sim.CursorDisplayCount(), -1);  // one hide for all the windows
}

TEST(ScreenSaverWindow, InputOverAnotherScreenEndsTheSaverAsOverItsOwn) {
  constexpr const char* kCover = "blankScreenWindow1";
  const auto click = [](const char* form) {
    return [form](SimulatedPlatform& sim) { sim.Click(form); };
  };
  const auto key = [](SimulatedPlatform& sim) { sim.KeyDown(kCover, 'A'); };
  const auto character = [](SimulatedPlatform& sim) { sim.KeyPress(kCover, ' '); };
  const auto move = [](const char* form, Twips x, Twips y) {
    return [=](SimulatedPlatform& sim) { sim.MouseMove(form, x, y); };
  };
  const auto closeCommand = [](SimulatedPlatform& sim) { sim.PressCloseBox(kCover); };
  ExpectInputCases({
      {"the close command before arming", {closeCommand}, {}, false},
      {"the close command once armed", {}, {closeCommand}, true},
      {"clicks, keys and moves before arming",
       {click(kCover), key, character, move(kCover, 10, 10), move(kCover, 20, 20)}, {}, false},
      {"a click once armed", {}, {click(kCover)}, true},
      {"a click on the other cover", {}, {click("blankScreenWindow2")}, true},
      {"a key once armed", {}, {key}, true},
      {"a character once armed", {}, {character}, true},
      {"the first move", {}, {move(kCover, 100, 100)}, false},
      {"a move to the same place", {}, {move(kCover, 100, 100), move(kCover, 100, 100)}, false},
      {"a move to a new place", {}, {move(kCover, 100, 100), move(kCover, 101, 100)}, true},
      {"a move after one recorded at 0, 0", {move(kCover, 100, 100), move(kCover, 0, 0)},
       {move(kCover, 50, 50)}, false},
      {"the move after that", {move(kCover, 100, 100), move(kCover, 0, 0)},
       {move(kCover, 50, 50), move(kCover, 60, 60)}, true},
      {"each window's first move, in its own co-ordinates", {},
       {move(kWindow, 100, 100), move(kCover, 200, 200), move("blankScreenWindow2", 300, 300)},
       false},
      {"a move over the saver window after one over a cover", {},
       {move(kCover, 100, 100), move(kWindow, 100, 100), move(kWindow, 120, 100)}, true},
  }, kThreeScreens);
}

struct Place {
  const char* name;
  Twips left, top;
};

// The splash, the logo and the row of players where the rules put them on
// a screen of this size, and a black window over each other screen.
void ExpectLaidOutFor(SaverRun& run, const std::vector<ScreenArea>& screens,
                      const std::vector<Place>& places) {
  const ScreenArea& primary = screens.front();
  EXPECT_FLOAT_EQ(run.Window().Width(), primary.width);
  EXPECT_FLOAT_EQ(run.Window().Height(), primary.height);
  for (const Place& place : places) {
    SCOPED_TRACE(place.name);
    EXPECT_FLOAT_EQ(run.Item(place.name).Left(), place.left);
    EXPECT_FLOAT_EQ(run.Item(place.name).Top(), place.top);
  }
  for (std::size_t number = 1; number <= screens.size(); ++number) {
    SCOPED_TRACE(number);
    SimForm* cover = run.sim.FindForm("blankScreenWindow" + std::to_string(number));
    if (number == screens.size()) {
      EXPECT_EQ(cover, nullptr);
      continue;
    }
    ASSERT_NE(cover, nullptr);
    EXPECT_TRUE(cover->Shown());
    EXPECT_FLOAT_EQ(cover->Left(), screens[number].left);
    EXPECT_FLOAT_EQ(cover->Top(), screens[number].top);
    EXPECT_FLOAT_EQ(cover->Width(), screens[number].width);
    EXPECT_FLOAT_EQ(cover->Height(), screens[number].height);
  }
}

// The message shown lies in the bottom quarter of the screen and inside
// the window's width.
void ExpectMessageInside(SaverRun& run, const ScreenArea& primary) {
  Control& message = run.Item("jokeLabel");
  EXPECT_TRUE(message.Visible());
  EXPECT_GE(message.Left(), 0);
  EXPECT_LE(message.Left() + message.Width(), primary.width);
  EXPECT_GE(message.Top(), primary.height * 3 / 4);
  EXPECT_LE(message.Top() + message.Height(), primary.height);
}

// 1280 x 1024 pixels: logo top 768, gap 960, the row 4 x 1860 + 3 x 960
// wide under a logo 2820 high; tall enough for the pictures at their own
// sizes.
const std::vector<Place> kLargeScreenPlaces = {
    {"Picture1", (19200 - 4215) / 2.0f, (15360 - 3135) / 2.0f},
    {"PicLogo", (19200 - 2310) / 2.0f, 768},
    {"PicPlayer1", 4440, 4356},
    {"PicPlayer4", 4440 + 3 * 2820, 4356},
};

TEST(ScreenSaverWindow, AChangeOfScreensLaysOutAgainAndCoversTheScreensAsTheyNowAre) {
  // 1024 x 768: logo top 576, gap 768, also tall enough for the pictures at
  // their own sizes.
  const std::vector<Place> small = {
      {"Picture1", (15360 - 4215) / 2.0f, (11520 - 3135) / 2.0f},
      {"PicLogo", (15360 - 2310) / 2.0f, 576},
      {"PicPlayer1", 2808, 3972},
      {"PicPlayer4", 2808 + 3 * 2628, 3972},
  };
  const std::vector<ScreenArea> oneSmall = {{0, 0, 15360, 11520, true}};
  SaverRun run;
  run.AdvanceTo(2000);
  const int messages = run.MessagesShown();
  const Twips messageWidth = run.Item("jokeLabel").Width();

  run.sim.ChangeScreens(kThreeScreens);
  {
    SCOPED_TRACE("grown, two screens added");
    ExpectLaidOutFor(run, kThreeScreens, kLargeScreenPlaces);
    ExpectMessageInside(run, kThreeScreens.front());
  }
  run.sim.ChangeScreens(oneSmall);
  {
    SCOPED_TRACE("shrunk to one small screen");
    ExpectLaidOutFor(run, oneSmall, small);
    ExpectMessageInside(run, oneSmall.front());
  }
  // The message was placed again, not changed, and the pointer stays hidden.
  EXPECT_EQ(run.MessagesShown(), messages);
  EXPECT_FLOAT_EQ(run.Item("jokeLabel").Width(), messageWidth);
  EXPECT_EQ(run.sim.CursorDisplayCount(), -1);
  EXPECT_TRUE(run.sim.Running());

  // An advertisement panel up at the change is centred on the new screen.
  run.AdvanceTo(60000);
  const char* panel = run.Visible("Picture2") ? "Picture2" : "Picture3";
  ASSERT_TRUE(run.Visible(panel));
  run.sim.ChangeScreens(kThreeScreens);
  EXPECT_FLOAT_EQ(run.Item(panel).Left(), (19200 - 5415) / 2.0f);
  EXPECT_FLOAT_EQ(run.Item(panel).Top(), (15360 - 6735) / 2.0f);
  EXPECT_FALSE(run.Visible("jokeLabel"));
}

// Only the splash panel has a window as the saver first shows; the
// pictures, each advertisement panel and its symbol get theirs as they are
// first shown, where the layout has put them by then.
TEST(ScreenSaverWindow, MakesTheWindowsThatTheSplashHidesWhenTheyAreFirstShown) {
  const auto windowsMade = [](SaverRun& run) {
    std::vector<std::string> made;
    for (const ControlSpec& row : run.Window().Design().controls)
      if (row.kind != ControlKind::Timer && run.Window().Label(row.name).HasWindow())
        made.push_back(row.name);
    return made;
  };
  const std::vector<std::string> splash = {"Picture1"};
  const std::vector<std::string> pictures = {"Picture1",   "PicLogo",    "PicPlayer1",
                                             "PicPlayer2", "PicPlayer3", "PicPlayer4"};
  std::vector<std::string> calls = pictures;
  calls.insert(calls.end(), {"Picture2", "PicPhone"});
  std::vector<std::string> both = calls;
  both.insert(both.end(), {"Picture3", "PicComputer"});

  SaverRun run;
  run.ScriptMiddleDraws(80);  // ten messages of eight draws each, up to the first panel
  EXPECT_EQ(windowsMade(run), splash);
  run.AdvanceTo(1499);
  EXPECT_EQ(windowsMade(run), splash);
  run.AdvanceTo(1500);
  EXPECT_EQ(windowsMade(run), pictures);
  run.AdvanceTo(59999);
  run.sim.ScriptRandom({0.5f});  // r = 25: the calls panel
  run.AdvanceTo(60000);
  EXPECT_EQ(windowsMade(run), calls);
  EXPECT_FLOAT_EQ(run.Item("Picture2").Left(), (kScreenWidth - 5415) / 2);
  EXPECT_FLOAT_EQ(run.Item("Picture2").Top(), (kScreenHeight - 6735) / 2);
  run.AdvanceTo(119999);
  run.sim.ScriptRandom({0.0f});  // r = 1: the Internet panel
  run.AdvanceTo(120000);
  EXPECT_EQ(windowsMade(run), both);
  EXPECT_FLOAT_EQ(run.Item("Picture3").Left(), (kScreenWidth - 5415) / 2);
  EXPECT_FLOAT_EQ(run.Item("Picture3").Top(), (kScreenHeight - 6735) / 2);

  // A change of the screen during the splash lays out the pictures that
  // have no window yet: they come where the new screen puts them.
  SaverRun changed;
  changed.AdvanceTo(1000);
  changed.sim.ChangeScreens(kThreeScreens);
  EXPECT_EQ(windowsMade(changed), splash);
  changed.AdvanceTo(1500);
  EXPECT_EQ(windowsMade(changed), pictures);
  ExpectLaidOutFor(changed, kThreeScreens, kLargeScreenPlaces);
}

TEST(ScreenSaverWindow, AMessageTooWideForTheShrunkenWindowIsShrunkToFitIt) {
  SaverRun run;
  run.AdvanceTo(2000);
  // Wider than 800 pixels at its size, narrower than 1024 (the simulated
  // engine draws a character half an em wide).
  Control& message = run.Item("jokeLabel");
  message.SetFont({"Verdana", 20, false, false});
  message.SetText(std::string(70, 'x'));
  ASSERT_GT(message.Width(), 12000);
  ASSERT_LT(message.Width(), kScreenWidth);
  run.sim.ChangeScreens({{0, 0, 12000, 9000, true}});
  EXPECT_LT(message.Font().size, 20);
  ExpectMessageInside(run, {0, 0, 12000, 9000, true});
}

}  // namespace
}  // namespace porthaven
