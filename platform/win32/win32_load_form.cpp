// Loading a form: its design is checked as on every platform, its window
// and controls are made, and its load handler runs before it is handed back.

#include <memory>

#include "win32_form.h"
#include "win32_platform.h"

namespace porthaven {

namespace {

// Buttons, text boxes, frames and tooltips are the common controls
// library's (version 6, by the programs' manifest). A form of our own
// windows and labels alone, such as the saver's, never loads the library.
bool UsesCommonControls(const FormSpec& design) {
  for (const ControlSpec& row : design.controls) {
    if (row.kind == ControlKind::Button || row.kind == ControlKind::TextBox ||
        row.kind == ControlKind::Frame || !row.tooltip.empty()) {
      return true;
    }
  }
  return false;
}

}  // namespace

Form& Win32Platform::LoadForm(const FormSpec& design, FormEvents& events) {
  if (UsesCommonControls(design)) {
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
  }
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
