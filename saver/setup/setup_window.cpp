#include "setup_window.h"

#include <optional>
#include <string>

#include "core/database_loader.h"
#include "core/identity.h"
#include "core/message_delay.h"
#include "core/saver_state.h"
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
    : Label1(form.Item("Label1")),
      Label2(form.Item("Label2")),
      Text1(form.Item("Text1")),
      Picture1(form.Item("Picture1")),
      Picture2(form.Item("Picture2")),
      Timer1(form.Timer("Timer1")) {}

void SetupWindow::Show() { platform_.LoadForm(SetupWindowDesign(), *this).Show(); }

void SetupWindow::Load(Form& form) {
  form_ = &form;
  controls_.emplace(form);
  Form_Load();
}

void SetupWindow::RunHandler(FormEvent event, std::string_view name) {
  static constexpr EventHandler<SetupWindow> kHandlers[] = {
      {FormEvent::Click, "Command1", &SetupWindow::Command1_Click},
      {FormEvent::Click, "Command3", &SetupWindow::Command3_Click},
      {FormEvent::Click, "Command4", &SetupWindow::Command4_Click},
      {FormEvent::Click, "Command5", &SetupWindow::Command5_Click},
      {FormEvent::Click, "Label15", &SetupWindow::Label15_Click},
      {FormEvent::Click, "Label18", &SetupWindow::Label18_Click},
      {FormEvent::Click, "Command2", &SetupWindow::Command2_Click},
      {FormEvent::Timer, "Timer1", &SetupWindow::Timer1_Timer},
  };
  porthaven::RunHandler(*this, kHandlers, event, name);
}

void SetupWindow::Click(std::string_view control) { RunHandler(FormEvent::Click, control); }

void SetupWindow::TimerTick(std::string_view timer) { RunHandler(FormEvent::Timer, timer); }

// The close box is Cancel.
void SetupWindow::CloseRequested(Form&) { Command3_Click(); }

void SetupWindow::Form_Load() {
  // At the top-left corner, wherever the system would have put it.
  form_->Move(0, 0);
  controls_->Label1.SetText(ProductName);
  controls_->Label2.SetText(AppVersion);
  form_->SetCaption(ProductName + " Setup");
  controls_->Text1.SetText(std::string_view(state_.DelayText).substr(0, kDelayBoxLength));
}

void SetupWindow::Command1_Click() {
  Control& delayBox = controls_->Text1;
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
  if (!SaveSettings(platform_, state_.DelayText)) {
    platform_.ShowMessage(SettingsNotWrittenText(), SettingsNotWrittenTitle(), kMessageBoxWarning);
  }
  form_->Unload();
}

void SetupWindow::Command3_Click() { form_->Unload(); }

void SetupWindow::Command4_Click() {
  // The version installed now: the database may have been upgraded while
  // the window was open.
  OpenWebPage(platform_, platform_.ProgramDirectory(), form_->Handle(),
              UpgradeCheckAddress(ReadDatabaseVersion(platform_)));
}

void SetupWindow::Command5_Click() {
  OpenWebPage(platform_, platform_.ProgramDirectory(), form_->Handle(), SiteVisitAddress());
}

void SetupWindow::Label15_Click() {
  OpenBounceLink(platform_, platform_.ProgramDirectory(), form_->Handle(), "cheapcalls");
}

void SetupWindow::Label18_Click() {
  OpenBounceLink(platform_, platform_.ProgramDirectory(), form_->Handle(), "internet");
}

void SetupWindow::Command2_Click() {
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

void SetupWindow::Timer1_Timer() {
  Control& calls = controls_->Picture1;
  Control& internet = controls_->Picture2;
  if (calls.Visible()) {
    calls.SetVisible(false);
    internet.SetVisible(true);
  } else {
    internet.SetVisible(false);
    calls.SetVisible(true);
  }
}

}  // namespace porthaven
