#include "setup_window.h"

#include <optional>
#include <string>

#include "core/database_loader.h"
#include "core/identity.h"
#include "core/message_delay.h"
#include "saver/saver_state.h"
#include "core/settings_files.h"
#include "core/web_links.h"
#include "runtime/platform_error.h"
#include "platform/platform_services.h"
#include "saver/setup/setup_design.h"
#include "saver/setup/setup_messages.h"
#include "saver/setup/web_pages.h"

namespace porthaven {

namespace {

// A delay needs a few characters. The box takes no more than this of an
// over-long stored delay (a settings file of one long line), as a text box
// given megabytes grows slow past use.
constexpr std::size_t kDelayBoxLength = 32;

// The maker's installer, looked for in the saver's own folder only.
constexpr const char* kInstallerFileName = "setup_ashmoore_internet_access.exe";

}  // namespace

SetupWindow::Controls::Controls(Form& form)
    : productLabel(form.Item("Label1")),
      versionLabel(form.Item("Label2")),
      delayBox(form.Item("Text1")),
      okButton(form.Item("Command1")),
      cancelButton(form.Item("Command3")),
      upgradeButton(form.Item("Command4")),
      siteButton(form.Item("Command5")),
      installButton(form.Item("Command2")),
      callsOffer{form.Item("Picture1"), form.Item("Label15"), nullptr},
      internetOffer{form.Item("Picture2"), form.Item("Label18"), &installButton},
      offerTimer(form.Timer("Timer1")) {}

void SetupWindow::Show() { platform_.LoadForm(SetupWindowDesign(), *this).Show(); }

void SetupWindow::Load(Form& form) {
  form_ = &form;
  Controls& c = controls_.emplace(form);
  c.okButton.OnClick([this] { SaveDelayAndClose(); });
  c.cancelButton.OnClick([this] { Close(); });
  c.upgradeButton.OnClick([this] { OpenUpgradeCheck(); });
  c.siteButton.OnClick([this] { OpenSite(); });
  c.callsOffer.link.OnClick([this] { OpenCallsOffer(); });
  c.internetOffer.link.OnClick([this] { OpenInternetOffer(); });
  c.installButton.OnClick([this] { OfferTheInstaller(); });
  c.offerTimer.OnTick([this] { SwapOffers(); });
  ShowSettings();
}

// The close box is Cancel.
void SetupWindow::CloseRequested(Form&) { Close(); }

void SetupWindow::ShowSettings() {
  // At the top-left corner, wherever the system would have put it.
  form_->Move(0, 0);
  controls_->productLabel.SetText(ProductName);
  controls_->versionLabel.SetText(AppVersion);
  form_->SetCaption(ProductName + " Setup");
  controls_->delayBox.SetText(std::string_view(state_.DelayText).substr(0, kDelayBoxLength));
}

void SetupWindow::SaveDelayAndClose() {
  Control& delayBox = controls_->delayBox;
  // A number too large to be one at all (1E400) is out of range too, not a
  // reason to end the program.
  const std::optional<MessageDelay> delay = MessageDelay::Typed(delayBox.Text());
  if (!delay || !delay->Accepted()) {
    platform_.ShowMessage(DelayOutOfRangeText(), DelayOutOfRangeTitle(), kMessageBoxWarning);
    // Back to the box, its text selected, so that the user types again at once.
    delayBox.SetFocus();
    return;
  }
  state_.DelayText = delay->Text();
  if (!SaveSettings(platform_, platform_, state_.DelayText)) {
    platform_.ShowMessage(SettingsNotWrittenText(), SettingsNotWrittenTitle(), kMessageBoxWarning);
  }
  form_->Unload();
}

void SetupWindow::Close() { form_->Unload(); }

void SetupWindow::OpenUpgradeCheck() {
  // The version installed now: the database may have been upgraded while
  // the window was open.
  OpenWebPage(platform_, platform_.ProgramDirectory(), form_->Handle(),
              UpgradeCheckAddress(ReadDatabaseVersion(platform_)));
}

void SetupWindow::OpenSite() {
  OpenWebPage(platform_, platform_.ProgramDirectory(), form_->Handle(), SiteVisitAddress());
}

void SetupWindow::OpenCallsOffer() {
  OpenBounceLink(platform_, platform_.ProgramDirectory(), form_->Handle(), "cheapcalls");
}

void SetupWindow::OpenInternetOffer() {
  OpenBounceLink(platform_, platform_.ProgramDirectory(), form_->Handle(), "internet");
}

void SetupWindow::OfferTheInstaller() {
  if (platform_.ShowMessage(IspQuestionText(), IspQuestionTitle(),
                            kMessageBoxQuestionYesNoToFront) != kAnswerYes) {
    return;
  }
  long task = 0;
  try {
    task = platform_.StartProgram(ProgramFilePath(platform_, kInstallerFileName), kShowNormal);
  } catch (const PlatformError&) {
    // A missing or unstartable installer is told by the message below.
  }
  if (task == 0) {
    platform_.ShowMessage(InstallerNotStartedText(), InstallerNotStartedTitle(),
                          kMessageBoxInformation);
  }
}

void SetupWindow::SwapOffers() {
  Controls& c = *controls_;
  const bool callsShown = c.callsOffer.panel.Visible();
  const Offer& shown = callsShown ? c.callsOffer : c.internetOffer;
  const Offer& next = callsShown ? c.internetOffer : c.callsOffer;
  // The focus goes straight from one offer to the other before the first is
  // hidden: hidden first, it would pass through the delay box, and a screen
  // reader would announce that on the way.
  Control* focus = nullptr;
  if (shown.button && shown.button->HasFocus()) {
    focus = next.button ? next.button : &next.link;
  } else if (shown.link.HasFocus()) {
    focus = &next.link;
  }
  next.panel.SetVisible(true);
  if (focus) focus->SetFocus();
  shown.panel.SetVisible(false);
}

}  // namespace porthaven
