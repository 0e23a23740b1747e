/*
 * Validates a form's control table in three passes and raises an error at the first fault found.
 * The first pass indexes the controls by name, the second checks each control's kind, place and
 * parent against that index, and the third follows the parent chains. The order matters: the third
 * pass uses its lookups untested, which holds only because the second has already rejected unknown
 * parents.
 */
#include "platform/form_check.h"

#include <map>
#include <string>

#include "runtime/platform_error.h"

namespace porthaven {

namespace {

[[noreturn]] void Reject(int number, const FormSpec& design, const ControlSpec& control) {
  RaiseError(number, "LoadForm " + design.name + "." + control.name);
}

// Edges may touch: in a container 100 wide, a control at left 40 fits with width 60 but not with
// 61.
bool Inside(const ControlSpec& control, Twips width, Twips height) {
  return control.left >= 0 && control.top >= 0 && control.left + control.width <= width &&
         control.top + control.height <= height;
}

}  // namespace

bool HoldsControls(ControlKind kind) {
  return kind == ControlKind::Panel || kind == ControlKind::Picture || kind == ControlKind::Frame;
}

void CheckFormSpec(const FormSpec& design) {
  std::map<std::string, const ControlSpec*, std::less<>> byName;
  for (const ControlSpec& control : design.controls) {
    // An empty name would clash with the empty parent that means the window itself. emplace gives
    // false for a name already present, so the later of two equal names is reported.
    if (control.name.empty() || !byName.emplace(control.name, &control).second) {
      Reject(kInvalidProcedureCall, design, control);
    }
  }
  for (const ControlSpec& control : design.controls) {
    // Only a label is drawn as a link; any other control has its own keys.
    if (control.link && control.kind != ControlKind::Label) {
      Reject(kInvalidProcedureCall, design, control);
    }
    if (control.parent.empty()) {
      const bool starts = control.left >= 0 && control.top >= 0;
      if (control.kind != ControlKind::Timer && !starts) Reject(kInvalidProcedureCall, design, control);
      continue;
    }
    if (control.kind == ControlKind::Timer) Reject(kInvalidProcedureCall, design, control);
    const auto parent = byName.find(control.parent);
    if (parent == byName.end()) Reject(kSubscriptOutOfRange, design, control);
    const ControlSpec& container = *parent->second;
    if (!HoldsControls(container.kind) || !Inside(control, container.width, container.height)) {
      Reject(kInvalidProcedureCall, design, control);
    }
  }
  // A parent chain that comes back to where it began holds nothing on screen.
  for (const ControlSpec& control : design.controls) {
    const ControlSpec* step = &control;
    for (std::size_t depth = 0; !step->parent.empty(); ++depth) {
      // A chain without a loop ends in fewer steps than there are controls; two controls that name
      // each other are rejected at depth 2.
      if (depth == design.controls.size()) Reject(kInvalidProcedureCall, design, control);
      step = byName.find(step->parent)->second;
    }
  }
}

}  // namespace porthaven
