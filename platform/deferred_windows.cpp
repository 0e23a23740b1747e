#include "platform/deferred_windows.h"

#include <string>

#include "platform/form_check.h"

namespace porthaven {

namespace {

bool PaintedAlone(const ControlSpec& control) {
  return (control.kind == ControlKind::Label || HoldsControls(control.kind)) && !control.link &&
         control.tooltip.empty();
}

// Every control inside `container`, at any depth, is painted alone. The
// design is checked, so its parent chains end.
bool HoldsPaintedAlone(const FormSpec& design, const std::string& container) {
  for (const ControlSpec& control : design.controls) {
    if (control.parent != container) continue;
    if (!PaintedAlone(control) || !HoldsPaintedAlone(design, control.name)) return false;
  }
  return true;
}

}  // namespace

bool WindowWaitsToBeShown(const FormSpec& design, const ControlSpec& control) {
  return !control.visible && HoldsControls(control.kind) && PaintedAlone(control) &&
         HoldsPaintedAlone(design, control.name);
}

}  // namespace porthaven
