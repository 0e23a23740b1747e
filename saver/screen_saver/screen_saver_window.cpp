#include "screen_saver_window.h"

#include <cmath>

#include "core/identity.h"
#include "core/message_rotation.h"
#include "core/mouse_cursor.h"
#include "platform/platform_services.h"
#include "saver/screen_saver/blank_screen_design.h"
#include "saver/screen_saver/screen_saver_design.h"

namespace porthaven {

namespace {
constexpr const char* kPlayers[] = {"PicPlayer1", "PicPlayer2", "PicPlayer3", "PicPlayer4"};
}  // namespace

void ScreenSaverWindow::Load() { platform_.LoadForm(ScreenSaverDesign(), *this); }

void ScreenSaverWindow::SetMessageInterval(int milliseconds) {
  form_->Timer("Timer1").SetInterval(milliseconds);
}

void ScreenSaverWindow::CentreMessageLabel() {
  form_->Item("jokeLabel").SetAlignment(Alignment::Centre);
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

void ScreenSaverWindow::Load(Form& form) {
  form_ = &form;
  messageView_.emplace(platform_, form);
  Form_Load();
}

// The layout goes by the screen's size, not the window's.
void ScreenSaverWindow::Form_Load() {
  Form& form = *form_;
  form.Maximise();
  form.Item("Label3").SetText(ProductName);
  form.Item("Label4").SetText(AppVersion);
  form.Item("Label5").SetText(CompanyName + " presents...");
  form.Item("Label10").SetText(CreditPrefix + " A " + SiteDisplay + " product by " + AuthorName + ".");

  const Twips screenWidth = platform_.ScreenWidth();
  const Twips screenHeight = platform_.ScreenHeight();
  Control& splash = form.Item("Picture1");
  splash.Move((screenWidth - splash.Width()) / 2, (screenHeight - splash.Height()) / 2);

  const Twips logoTop = screenHeight / 20;
  const Twips gap = 5.0f / 100 * screenWidth;
  Control& logo = form.Item("PicLogo");
  logo.Move((screenWidth - logo.Width()) / 2, logoTop);

  const Twips rowTop = logoTop + logo.Top() + logo.Height();
  Twips rowWidth = 3 * gap;
  for (const char* player : kPlayers) rowWidth += form.Item(player).Width();
  Twips left = (screenWidth - rowWidth) / 2;
  for (const char* player : kPlayers) {
    Control& picture = form.Item(player);
    picture.Move(left, rowTop);
    left += picture.Width() + gap;
  }
}

void ScreenSaverWindow::TimerTick(std::string_view timer) {
  if (timer == "Timer1") Timer1_Timer();
  if (timer == "Timer2") Timer2_Timer();
  if (timer == "Timer3") Timer3_Timer();
  if (timer == "BigAdTimer") BigAdTimer_Timer();
  if (timer == "HideBigAd") HideBigAd_Timer();
}

void ScreenSaverWindow::Timer1_Timer() { ShowNextMessage(); }

// The end of the splash. Timer2 keeps running until Timer3 stops it, so it
// brings a second message at 3.0 s.
void ScreenSaverWindow::Timer2_Timer() {
  form_->Item("Picture1").SetVisible(false);
  form_->Timer("Timer1").SetEnabled(true);
  ShowPictures(true);
  ShowNextMessage();
}

// From now on input ends the saver.
void ScreenSaverWindow::Timer3_Timer() {
  form_->Item("labelxx").SetText("ok");
  form_->Timer("Timer3").SetEnabled(false);
  form_->Timer("Timer2").SetEnabled(false);
}

void ScreenSaverWindow::BigAdTimer_Timer() {
  form_->Timer("Timer1").SetEnabled(false);
  form_->Item("jokeLabel").SetVisible(false);
  ShowPictures(false);
  const int r = static_cast<int>(std::floor(platform_.Rnd() * 49.0)) + 1;
  Control& panel = form_->Item(r >= 25 ? "Picture2" : "Picture3");
  panel.SetVisible(true);
  panel.Move((platform_.ScreenWidth() - panel.Width()) / 2,
             (platform_.ScreenHeight() - panel.Height()) / 2);
  form_->Timer("HideBigAd").SetEnabled(true);
}

// The panel goes and a message comes at once; the next one a full delay later.
void ScreenSaverWindow::HideBigAd_Timer() {
  form_->Item("Picture2").SetVisible(false);
  form_->Item("Picture3").SetVisible(false);
  form_->Item("jokeLabel").SetVisible(true);
  form_->Timer("HideBigAd").SetEnabled(false);
  form_->Timer("Timer1").SetEnabled(true);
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

void ScreenSaverWindow::MouseMove(std::string_view control, Twips x, Twips y) {
  if (control.empty()) Form_MouseMove(x, y);
}

void ScreenSaverWindow::Form_MouseMove(Twips x, Twips y) {
  if (RecordPointer(LastPointerPosition, x, y)) ExitIfArmed();
}

void ScreenSaverWindow::ShowPictures(bool show) {
  form_->Item("PicLogo").SetVisible(show);
  for (const char* player : kPlayers) form_->Item(player).SetVisible(show);
}

void ScreenSaverWindow::ExitIfArmed() {
  if (form_->Item("labelxx").Text() != "ok") return;
  ShowMouseCursor(platform_);
  platform_.End();
}

void ScreenSaverWindow::ShowNextMessage() { porthaven::ShowNextMessage(platform_, state_, *messageView_); }

}  // namespace porthaven
