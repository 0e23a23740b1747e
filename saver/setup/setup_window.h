#pragma once

#include <optional>
#include <string_view>

#include "platform/event_table.h"
#include "platform/form.h"

namespace porthaven {

class PlatformServices;
struct SaverState;

// setupWindow: the settings window of settings mode. It shows and replaces
// the delay, opens the maker's pages, offers the Internet-service installer
// and swaps its two offer panels every 20 seconds. Closing it ends the run.
class SetupWindow : public FormEvents {
 public:
  SetupWindow(PlatformServices& platform, SaverState& state) : platform_(platform), state_(state) {}
  SetupWindow(const SetupWindow&) = delete;
  SetupWindow& operator=(const SetupWindow&) = delete;

  // Loads the window (Form_Load runs) and shows it without waiting.
  void Show();

  void Load(Form& form) override;
  void Click(std::string_view control) override;
  void TimerTick(std::string_view timer) override;
  void CloseRequested(Form& form) override;

 private:
  void Form_Load();
  void Command1_Click();
  void Command3_Click();
  void Command4_Click();
  void Command5_Click();
  void Label15_Click();
  void Label18_Click();
  void Command2_Click();
  void Timer1_Timer();
  void RunHandler(FormEvent event, std::string_view name);

  // The controls and the timer of the window's design that the handlers
  // use, bound by name once, at load.
  struct Controls {
    explicit Controls(Form& form);
    Control &Label1, &Label2, &Text1, &Picture1, &Picture2;
    FormTimer& Timer1;
  };

  PlatformServices& platform_;
  SaverState& state_;
  Form* form_ = nullptr;
  std::optional<Controls> controls_;
};

}  // namespace porthaven
