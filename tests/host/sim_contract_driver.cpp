// The form contract on the simulated platform: input is delivered at once
// and the virtual clock runs the timers.

#include "platform/simulated/sim_form.h"
#include "platform/simulated/simulated_platform.h"
#include "tests/contract/contract_driver.h"

namespace porthaven {

namespace {

// Far beyond any interval of the contract's windows.
constexpr long kVirtualLimitMs = 10 * 60 * 1000;

class SimContractDriver : public ContractDriver {
 public:
  PlatformServices& Platform() override { return sim_; }

  void RunUntilUnloaded() override {
    while (sim_.Running() && sim_.ElapsedMilliseconds() < kVirtualLimitMs) sim_.AdvanceBy(10);
  }

  void PressEscape(Form& form) override {
    sim_.KeyDown(NameOf(form), SimulatedPlatform::kEscapeKey);
  }

  void ClickAt(Form& form, Twips x, Twips y) override { sim_.ClickAt(NameOf(form), x, y); }

 private:
  static std::string NameOf(Form& form) { return static_cast<SimForm&>(form).Design().name; }

  SimulatedPlatform sim_;
};

}  // namespace

std::unique_ptr<ContractDriver> MakeContractDriver() { return std::make_unique<SimContractDriver>(); }

}  // namespace porthaven
