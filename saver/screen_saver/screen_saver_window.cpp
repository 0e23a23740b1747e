#include "screen_saver_window.h"

#include <cmath>

#include "core/identity.h"
#include "core/message_delay.h"
#include "saver/screen_saver/message_rotation.h"
#include "saver/screen_saver/mouse_cursor.h"
#include "platform/platform_services.h"
#include "runtime/platform_error.h"
#include "saver/saver_state.h"
#include "saver/screen_saver/blank_screen_design.h"
#include "saver/screen_saver/screen_saver_design.h"

namespace porthaven {

namespace {

PictureSize SizeOf(const Control& picture) { return {picture.Width(), picture.Height()}; }

}  // namespace

ScreenSaverWindow::Controls::Controls(Form& form)
    : splash(form.Item("Picture1")),
      productLabel(form.Item("Label3")),
      versionLabel(form.Item("Label4")),
      presentsLabel(form.Item("Label5")),
      creditLabel(form.Item("Label10")),
      logo(form.Item("PicLogo")),
      players{&form.Item("PicPlayer1"), &form.Item("PicPlayer2"), &form.Item("PicPlayer3"),
              &form.Item("PicPlayer4")},
      logoSize(SizeOf(logo)),
      playerSizes{SizeOf(*players[0]), SizeOf(*players[1]), SizeOf(*players[2]),
                  SizeOf(*players[3])},
      messageLabel(form.Item("jokeLabel")),
      callsAd(form.Item("Picture2")),
      internetAd(form.Item("Picture3")),
      messageTimer(form.Timer("Timer1")),
      splashTimer(form.Timer("Timer2")),
      armTimer(form.Timer("Timer3")),
      adTimer(form.Timer("BigAdTimer")),
      adEndTimer(form.Timer("HideBigAd")) {}

void ScreenSaverWindow::Load() { platform_.LoadForm(ScreenSaverDesign(), *this); }

// An interval that the timer refuses gives way to the default one.
void ScreenSaverWindow::SetUpMessages() {
  Controls& c = *controls_;
  const int interval = MessageDelay::IntervalMsOf(state_.DelayText, platform_.DecimalSeparator());
  try {
    c.messageTimer.SetInterval(interval);
  } catch (const PlatformError&) {
    c.messageTimer.SetInterval(MessageDelay::kDefaultIntervalMs);
  }
  c.messageLabel.SetAlignment(Alignment::Centre);
  state_.FixtureCursor = 1;
}

void ScreenSaverWindow::Show() {
  CoverOtherScreens();
  form_->Show();
}

// The black windows hide the pointer with this one: the pointer's display
// count holds for every window of the program.
void ScreenSaverWindow::CoverOtherScreens() {
  int number = 0;
  for (const ScreenArea& screen : platform_.Screens()) {
    if (screen.primary) continue;
    auto& cover = *blankScreens_.emplace_back(std::make_unique<BlankScreenWindow>(*this, screen));
    platform_.LoadForm(BlankScreenDesign(++number, screen), cover).Show();
  }
}

void ScreenSaverWindow::UncoverScreens() {
  for (auto& cover : blankScreens_) cover->Unload();
  blankScreens_.clear();
}

void ScreenSaverWindow::Load(Form& form) {
  form_ = &form;
  Controls& c = controls_.emplace(form);
  c.messageTimer.OnTick([this] { ChangeMessage(); });
  c.splashTimer.OnTick([this] { EndSplash(); });
  c.armTimer.OnTick([this] { ArmExit(); });
  c.adTimer.OnTick([this] { ShowAdvertisement(); });
  c.adEndTimer.OnTick([this] { EndAdvertisement(); });
  ShowSplash();
  SetUpMessages();
}

void ScreenSaverWindow::ShowSplash() {
  Controls& c = *controls_;
  form_->Maximise();
  c.productLabel.SetText(ProductName);
  c.versionLabel.SetText(AppVersion);
  c.presentsLabel.SetText(CompanyName + " presents...");
  c.creditLabel.SetText(CreditPrefix + " A " + SiteDisplay + " product by " + AuthorName + ".");
  LayOut();
}

// The layout goes by the screen's size, not the window's.
void ScreenSaverWindow::LayOut() {
  CentreOnScreen(controls_->splash);
  PlacePictures();
}

void ScreenSaverWindow::PlacePictures() {
  Controls& c = *controls_;
  const PictureLayout layout =
      LayOutPictures(platform_.ScreenWidth(), platform_.ScreenHeight(), c.logoSize, c.playerSizes);
  const auto place = [](Control& picture, const PictureBox& box) {
    picture.SetSize(box.width, box.height);
    picture.Move(box.left, box.top);
  };
  place(c.logo, layout.logo);
  for (std::size_t i = 0; i < c.players.size(); ++i) place(*c.players[i], layout.players[i]);
}

void ScreenSaverWindow::CentreOnScreen(Control& panel) {
  panel.Move((platform_.ScreenWidth() - panel.Width()) / 2,
             (platform_.ScreenHeight() - panel.Height()) / 2);
}

void ScreenSaverWindow::ScreensChanged() {
  Controls& c = *controls_;
  form_->Maximise();
  LayOut();
  for (Control* panel : {&c.callsAd, &c.internetAd})
    if (panel->Visible()) CentreOnScreen(*panel);
  if (c.messageLabel.Visible()) PlaceMessageAgain(platform_, MessageStageNow());
  UncoverScreens();
  CoverOtherScreens();
}

// The splash timer keeps running until the exit is armed, so it brings a
// second message at 3.0 s.
void ScreenSaverWindow::EndSplash() {
  controls_->splash.SetVisible(false);
  controls_->messageTimer.SetEnabled(true);
  ShowPictures(true);
  ChangeMessage();
}

// From now on input ends the saver.
void ScreenSaverWindow::ArmExit() {
  exitArmed_ = true;
  controls_->armTimer.SetEnabled(false);
  controls_->splashTimer.SetEnabled(false);
}

void ScreenSaverWindow::ShowAdvertisement() {
  Controls& c = *controls_;
  c.messageTimer.SetEnabled(false);
  c.messageLabel.SetVisible(false);
  ShowPictures(false);
  const int r = static_cast<int>(std::floor(platform_.Rnd() * 49.0)) + 1;
  Control& panel = r >= 25 ? c.callsAd : c.internetAd;
  panel.SetVisible(true);
  CentreOnScreen(panel);
  c.adEndTimer.SetEnabled(true);
}

// The panel goes and a message comes at once; the next one a full delay later.
void ScreenSaverWindow::EndAdvertisement() {
  Controls& c = *controls_;
  c.callsAd.SetVisible(false);
  c.internetAd.SetVisible(false);
  c.messageLabel.SetVisible(true);
  c.adEndTimer.SetEnabled(false);
  c.messageTimer.SetEnabled(true);
  ShowPictures(true);
  ChangeMessage();
}

// Clicks and moves over a panel, picture or label belong to that control,
// which does nothing with them; only the window's own end the saver.
void ScreenSaverWindow::Click(std::string_view control) {
  if (control.empty()) ExitIfArmed();
}

void ScreenSaverWindow::KeyDown(int) { ExitIfArmed(); }

void ScreenSaverWindow::KeyPress(char) { ExitIfArmed(); }

void ScreenSaverWindow::CloseCommand(Form&) { ExitIfArmed(); }

void ScreenSaverWindow::CloseRequested(Form&) { EndSaver(); }

// Another program's window in front would take the keys, with the saver
// running on behind it: once armed, that ends the saver as input would.
void ScreenSaverWindow::ForegroundLost() { ExitIfArmed(); }

void ScreenSaverWindow::MouseMove(std::string_view control, Twips x, Twips y) {
  if (control.empty() && RecordPointer(LastPointerPosition, x, y)) ExitIfArmed();
}

void ScreenSaverWindow::ShowPictures(bool show) {
  controls_->logo.SetVisible(show);
  for (Control* player : controls_->players) player->SetVisible(show);
}

void ScreenSaverWindow::ExitIfArmed() {
  if (!exitArmed_) return;
  EndSaver();
}

void ScreenSaverWindow::EndSaver() {
  ShowMouseCursor(platform_);
  platform_.End();
}

void ScreenSaverWindow::ChangeMessage() {
  ShowNextMessage(platform_, state_, MessageStageNow());
}

// A message stands in the window's width and the screen's bottom quarter.
MessageStage ScreenSaverWindow::MessageStageNow() {
  return {controls_->messageLabel, form_->Width(), platform_.ScreenHeight()};
}

}  // namespace porthaven
