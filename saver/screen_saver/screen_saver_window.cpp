#include "screen_saver_window.h"

#include <cmath>

#include "core/identity.h"
#include "core/message_rotation.h"
#include "core/mouse_cursor.h"
#include "platform/event_table.h"
#include "platform/platform_services.h"
#include "saver/screen_saver/blank_screen_design.h"
#include "saver/screen_saver/screen_saver_design.h"

namespace porthaven {

namespace {

PictureSize SizeOf(const Control& picture) { return {picture.Width(), picture.Height()}; }

}  // namespace

ScreenSaverWindow::Controls::Controls(Form& form)
    : Picture1(form.Item("Picture1")),
      Label3(form.Item("Label3")),
      Label4(form.Item("Label4")),
      Label5(form.Item("Label5")),
      Label10(form.Item("Label10")),
      PicLogo(form.Item("PicLogo")),
      PicPlayers{&form.Item("PicPlayer1"), &form.Item("PicPlayer2"), &form.Item("PicPlayer3"),
                 &form.Item("PicPlayer4")},
      logoSize(SizeOf(PicLogo)),
      playerSizes{SizeOf(*PicPlayers[0]), SizeOf(*PicPlayers[1]), SizeOf(*PicPlayers[2]),
                  SizeOf(*PicPlayers[3])},
      jokeLabel(form.Item("jokeLabel")),
      labelxx(form.Item("labelxx")),
      Picture2(form.Item("Picture2")),
      Picture3(form.Item("Picture3")),
      Timer1(form.Timer("Timer1")),
      Timer2(form.Timer("Timer2")),
      Timer3(form.Timer("Timer3")),
      BigAdTimer(form.Timer("BigAdTimer")),
      HideBigAd(form.Timer("HideBigAd")) {}

void ScreenSaverWindow::Load() { platform_.LoadForm(ScreenSaverDesign(), *this); }

void ScreenSaverWindow::SetMessageInterval(int milliseconds) {
  controls_->Timer1.SetInterval(milliseconds);
}

void ScreenSaverWindow::CentreMessageLabel() { controls_->jokeLabel.SetAlignment(Alignment::Centre); }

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
  controls_.emplace(form);
  messageView_.emplace(platform_, form, controls_->jokeLabel);
  Form_Load();
}

void ScreenSaverWindow::Form_Load() {
  Controls& c = *controls_;
  form_->Maximise();
  c.Label3.SetText(ProductName);
  c.Label4.SetText(AppVersion);
  c.Label5.SetText(CompanyName + " presents...");
  c.Label10.SetText(CreditPrefix + " A " + SiteDisplay + " product by " + AuthorName + ".");
  LayOut();
}

// The layout goes by the screen's size, not the window's.
void ScreenSaverWindow::LayOut() {
  CentreOnScreen(controls_->Picture1);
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
  place(c.PicLogo, layout.logo);
  for (std::size_t i = 0; i < c.PicPlayers.size(); ++i) place(*c.PicPlayers[i], layout.players[i]);
}

void ScreenSaverWindow::CentreOnScreen(Control& panel) {
  panel.Move((platform_.ScreenWidth() - panel.Width()) / 2,
             (platform_.ScreenHeight() - panel.Height()) / 2);
}

void ScreenSaverWindow::ScreensChanged() {
  Controls& c = *controls_;
  form_->Maximise();
  LayOut();
  for (Control* panel : {&c.Picture2, &c.Picture3})
    if (panel->Visible()) CentreOnScreen(*panel);
  if (c.jokeLabel.Visible()) PlaceMessageAgain(platform_, *messageView_);
  UncoverScreens();
  CoverOtherScreens();
}

void ScreenSaverWindow::TimerTick(std::string_view timer) {
  static constexpr EventHandler<ScreenSaverWindow> kHandlers[] = {
      {FormEvent::Timer, "Timer1", &ScreenSaverWindow::Timer1_Timer},
      {FormEvent::Timer, "Timer2", &ScreenSaverWindow::Timer2_Timer},
      {FormEvent::Timer, "Timer3", &ScreenSaverWindow::Timer3_Timer},
      {FormEvent::Timer, "BigAdTimer", &ScreenSaverWindow::BigAdTimer_Timer},
      {FormEvent::Timer, "HideBigAd", &ScreenSaverWindow::HideBigAd_Timer},
  };
  RunHandler(*this, kHandlers, FormEvent::Timer, timer);
}

void ScreenSaverWindow::Timer1_Timer() { ShowNextMessage(); }

// The end of the splash. Timer2 keeps running until Timer3 stops it, so it
// brings a second message at 3.0 s.
void ScreenSaverWindow::Timer2_Timer() {
  controls_->Picture1.SetVisible(false);
  controls_->Timer1.SetEnabled(true);
  ShowPictures(true);
  ShowNextMessage();
}

// From now on input ends the saver.
void ScreenSaverWindow::Timer3_Timer() {
  controls_->labelxx.SetText("ok");
  controls_->Timer3.SetEnabled(false);
  controls_->Timer2.SetEnabled(false);
}

void ScreenSaverWindow::BigAdTimer_Timer() {
  Controls& c = *controls_;
  c.Timer1.SetEnabled(false);
  c.jokeLabel.SetVisible(false);
  ShowPictures(false);
  const int r = static_cast<int>(std::floor(platform_.Rnd() * 49.0)) + 1;
  Control& panel = r >= 25 ? c.Picture2 : c.Picture3;
  panel.SetVisible(true);
  CentreOnScreen(panel);
  c.HideBigAd.SetEnabled(true);
}

// The panel goes and a message comes at once; the next one a full delay later.
void ScreenSaverWindow::HideBigAd_Timer() {
  Controls& c = *controls_;
  c.Picture2.SetVisible(false);
  c.Picture3.SetVisible(false);
  c.jokeLabel.SetVisible(true);
  c.HideBigAd.SetEnabled(false);
  c.Timer1.SetEnabled(true);
  ShowPictures(true);
  ShowNextMessage();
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
  if (control.empty()) Form_MouseMove(x, y);
}

void ScreenSaverWindow::Form_MouseMove(Twips x, Twips y) {
  if (RecordPointer(LastPointerPosition, x, y)) ExitIfArmed();
}

void ScreenSaverWindow::ShowPictures(bool show) {
  controls_->PicLogo.SetVisible(show);
  for (Control* player : controls_->PicPlayers) player->SetVisible(show);
}

void ScreenSaverWindow::ExitIfArmed() {
  if (controls_->labelxx.Text() != "ok") return;
  EndSaver();
}

void ScreenSaverWindow::EndSaver() {
  ShowMouseCursor(platform_);
  platform_.End();
}

void ScreenSaverWindow::ShowNextMessage() { porthaven::ShowNextMessage(platform_, state_, *messageView_); }

}  // namespace porthaven
