#include "setup_window.h"

#include <optional>
#include <string>
#include <utility>

#include "core/database_loader.h"
#include "core/identity.h"
#include "core/saver_state.h"
#include "core/settings_files.h"
#include "core/web_links.h"
#include "runtime/conversions.h"
#include "runtime/platform_error.h"
#include "platform/platform_services.h"
#include "saver/setup/setup_design.h"
#include "saver/setup/setup_messages.h"
#include "saver/setup/web_pages.h"

namespace porthaven {

namespace {

constexpr double kShortestDelay = 2;
constexpr double kLongestDelay = 30;

// The maker's installer, looked for in the saver's own folder only.
constexpr const char* kInstallerFileName = "setup_ashmoore_internet_access.exe";

// The delay typed, or nothing when it is too large to be a number at all
// (1E400): that is out of range too, not a reason to end the program.
std::optional<double> TypedDelay(const std::string& text) {
  try {
    return LeadingNumber(text);
  } catch (const PlatformError&) {
    return std::nullopt;
  }
}

}  // namespace

void SetupWindow::Show() { platform_.LoadForm(SetupWindowDesign(), *this).Show(); }

void SetupWindow::Load(Form& form) {
  form_ = &form;
  Form_Load();
}

void SetupWindow::Click(std::string_view control) {
  static constexpr std::pair<std::string_view, void (SetupWindow::*)()> kHandlers[] = {
      {"Command1", &SetupWindow::Command1_Click}, {"Command3", &SetupWindow::Command3_Click},
      {"Command4", &SetupWindow::Command4_Click}, {"Command5", &SetupWindow::Command5_Click},
      {"Label15", &SetupWindow::Label15_Click},   {"Label18", &SetupWindow::Label18_Click},
      {"Command2", &SetupWindow::Command2_Click},
  };
  for (const auto& [name, handler] : kHandlers) {
    if (name == control) (this->*handler)();
  }
}

void SetupWindow::TimerTick(std::string_view timer) {
  if (timer == "Timer1") Timer1_Timer();
}

// The close box is Cancel.
void SetupWindow::CloseRequested(Form&) { Command3_Click(); }

void SetupWindow::Form_Load() {
  // At the top-left corner, wherever the system would have put it.
  form_->Move(0, 0);
  form_->Item("Label1").SetText(ProductName);
  form_->Item("Label2").SetText(AppVersion);
  form_->SetCaption(ProductName + " Setup");
  form_->Item("Text1").SetText(state_.DelayText);
}

void SetupWindow::Command1_Click() {
  const std::optional<double> delay = TypedDelay(form_->Item("Text1").Text());
  if (!delay || *delay < kShortestDelay || *delay > kLongestDelay) {
    platform_.MessageBox(DelayOutOfRangeText(), DelayOutOfRangeTitle(), kMessageBoxWarning);
    return;
  }
  // Always with "." as the decimal point: the settings file reads a field
  // only up to a comma, so "2,5" would come back as "2".
  state_.DelayText = NumberText(*delay);
  if (!SaveSettings(platform_, state_.DelayText)) {
    platform_.MessageBox(SettingsNotWrittenText(), SettingsNotWrittenTitle(), kMessageBoxWarning);
  }
  form_->Unload();
}

void SetupWindow::Command3_Click() { form_->Unload(); }

void SetupWindow::Command4_Click() {
  // The version installed now: the database may have been upgraded while
  // the window was open.
  OpenWebPage(platform_, form_->Handle(), UpgradeCheckAddress(ReadDatabaseVersion(platform_)));
}

void SetupWindow::Command5_Click() { OpenWebPage(platform_, form_->Handle(), SiteVisitAddress()); }

void SetupWindow::Label15_Click() { OpenBounceLink(platform_, form_->Handle(), "cheapcalls"); }

void SetupWindow::Label18_Click() { OpenBounceLink(platform_, form_->Handle(), "internet"); }

void SetupWindow::Command2_Click() {
  if (platform_.MessageBox(IspQuestionText(), IspQuestionTitle(),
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
    platform_.MessageBox(InstallerNotStartedText(), InstallerNotStartedTitle(),
                         kMessageBoxInformation);
  }
}

void SetupWindow::Timer1_Timer() {
  Control& calls = form_->Item("Picture1");
  Control& internet = form_->Item("Picture2");
  if (calls.Visible()) {
    calls.SetVisible(false);
    internet.SetVisible(true);
  } else {
    internet.SetVisible(false);
    calls.SetVisible(true);
  }
}

}  // namespace porthaven
