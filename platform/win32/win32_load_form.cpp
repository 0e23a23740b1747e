// Loading a form: its design is checked as on every platform, its window
// and controls are made, and its load handler runs before it is handed back.

#include <memory>

#include "win32_form.h"
#include "win32_platform.h"

namespace porthaven {

Form& Win32Platform::LoadForm(const FormSpec& design, FormEvents& events) {
  forms_.push_back(std::make_unique<Win32Form>(*this, design, events));
  Win32Form& form = *forms_.back();
  try {
    form.Create();
  } catch (...) {
    form.Unload();
    throw;
  }
  events.Load(form);
  return form;
}

}  // namespace porthaven
