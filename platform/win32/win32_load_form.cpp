// Loading a form: its design is checked as on every platform, its window
// and controls are made, and its load handler runs before it is handed back.

#include <memory>

#include "platform/form_check.h"
#include "win32_form.h"
#include "win32_platform.h"

namespace porthaven {

namespace {

// Buttons, text boxes and tooltips are the common controls library's
// (version 6, by the programs' manifest). A form of our own windows and
// labels alone, such as the saver's, never loads the library.
bool UsesCommonControls(const FormSpec& design) {
  for (const ControlSpec& row : design.controls) {
    if (row.kind == ControlKind::Button || row.kind == ControlKind::TextBox ||
        !row.tooltip.empty()) {
      return true;
    }
  }
  return false;
}

}  // namespace

Form& Win32Platform::LoadForm(const FormSpec& design, FormEvents& events) {
  // A faulty design is refused before any window or class of it exists.
  CheckFormSpec(design);
  if (UsesCommonControls(design)) {
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
  }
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
