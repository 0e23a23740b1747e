#pragma once

#include <cstddef>
#include <string_view>

namespace porthaven {

// The events of a window that come from one of its controls or timers.
enum class FormEvent { Click, Timer };

// One row of a window's table of handlers: which event of which control
// runs which handler. A window keeps one such table for all its events, so
// that it reads like the list of its event procedures.
template <class Window>
struct EventHandler {
  FormEvent event;
  std::string_view name;
  void (Window::*handler)();
};

// Runs the handler the table gives for the event, if any: events that a
// window does not handle are dropped.
template <class Window, std::size_t N>
void RunHandler(Window& window, const EventHandler<Window> (&table)[N], FormEvent event,
                std::string_view name) {
  for (const EventHandler<Window>& row : table) {
    if (row.event == event && row.name == name) {
      (window.*row.handler)();
      return;
    }
  }
}

}  // namespace porthaven
