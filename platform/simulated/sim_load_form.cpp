// Loading a simulated window: its design is checked as on every platform,
// then its load handler runs before the window is handed back.

#include "platform/form_check.h"
#include "platform/simulated/sim_form.h"
#include "platform/simulated/simulated_platform.h"

namespace porthaven {

Form& SimulatedPlatform::LoadForm(const FormSpec& design, FormEvents& events) {
  CheckFormSpec(design);
  forms_.push_back(std::make_unique<SimForm>(*this, design, events, 0x2000 + forms_.size()));
  SimForm& form = *forms_.back();
  events.Load(form);
  return form;
}

}  // namespace porthaven
