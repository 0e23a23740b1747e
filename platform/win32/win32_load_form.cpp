// Loading a form: its design is checked as on every platform, its window
// and controls are made, and its load handler runs before it is handed back.

#include <memory>

#include "platform/form_check.h"
#include "win32_form.h"
#include "win32_platform.h"

namespace porthaven {

Form& Win32Platform::LoadForm(const FormSpec& design, FormEvents& events) {
  // A faulty design is refused before any window or class of it exists.
  CheckFormSpec(design);
  // Only a made form joins the loaded ones: one that fails half-made is
  // destroyed here with whatever windows it has, and the event loop and
  // the program's end never wait for it.
  auto made = std::make_unique<Win32Form>(*this, design, events);
  made->Create();
  forms_.push_back(std::move(made));
  Win32Form& form = *forms_.back();
  events.Load(form);
  return form;
}

}  // namespace porthaven
