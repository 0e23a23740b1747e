// The form contract on the simulated platform: input is delivered at once
// and the virtual clock runs the timers.

#include "platform/simulated/sim_form.h"
#include "platform/simulated/simulated_platform.h"
#include "tests/contract/contract_driver.h"

namespace porthaven {

namespace {

// Far beyond any interval of the contract's windows.
constexpr long kVirtualLimitMs = 10 * 60 * 1000;

// Owns the platform it drives, so a new driver starts with its own clock and windows.
class SimContractDriver : public ContractDriver {
 public:
  PlatformServices& Platform() override { return sim_; }

  void RunUntilUnloaded() override {
    while (sim_.Running() && sim_.ElapsedMilliseconds() < kVirtualLimitMs) sim_.AdvanceBy(10);
  }

  void PressKey(Form& form, Key key) override {
    // Any key other than Escape goes out as Enter.
    sim_.KeyDown(NameOf(form), key == Key::Escape ? SimulatedPlatform::kEscapeKey
                                                  : SimulatedPlatform::kEnterKey);
  }

  void ClickAt(Form& form, Twips x, Twips y) override { sim_.ClickAt(NameOf(form), x, y); }

  void TypeCharacter(Form& form, char character) override { sim_.KeyPress(NameOf(form), character); }

  std::string FocusedControl(Form& form) override { return static_cast<SimForm&>(form).Focused(); }

  std::optional<WindowPlace> ControlWindow(Form& form, const std::string& name) override {
    const Control& control = form.Item(name);
    // A control without a window has no place to report, even though it still carries Left and
    // Top.
    if (!static_cast<const SimControl&>(control).HasWindow()) return std::nullopt;
    return WindowPlace{control.Left(), control.Top(), control.Width(), control.Height()};
  }

  void SendClose(Form& form, Close close) override {
    if (close == Close::Request) {
      sim_.SendClose(NameOf(form));
    } else {
      sim_.PressCloseBox(NameOf(form));
    }
  }

 private:
  // Turns the contract's Form reference into the name by which the platform finds a window. The
  // cast is unchecked, so the form must be a SimForm.
  static std::string NameOf(Form& form) { return static_cast<SimForm&>(form).Design().name; }

  SimulatedPlatform sim_;
};

}  // namespace

std::unique_ptr<ContractDriver> MakeContractDriver() { return std::make_unique<SimContractDriver>(); }

}  // namespace porthaven
