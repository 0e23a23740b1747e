// The one way a platform hands a window the click of a control or the tick
// of a timer, so that a handler bound to the control runs on every platform
// alike.

#include "platform/form.h"

namespace porthaven {

void DispatchClick(Form& form, FormEvents& events, std::string_view control) {
  if (!control.empty()) {
    // A copy: the handler may bind another in its place.
    if (const std::function<void()> handler = form.Item(control).ClickHandler()) {
      handler();
      return;
    }
  }
  events.Click(control);
}

void DispatchTick(Form& form, FormEvents& events, std::string_view timer) {
  if (const std::function<void()> handler = form.Timer(timer).TickHandler()) {
    handler();
    return;
  }
  events.TimerTick(timer);
}

}  // namespace porthaven
