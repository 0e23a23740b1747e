#pragma once

#include "win32_windows.h"

namespace porthaven {

// The C++ object behind a window of our own classes: it travels in the
// creation parameter of CreateWindowEx and is kept in GWLP_USERDATA from the
// first message on. Null for the messages that come before it is attached.
template <class Owner>
Owner* WindowOwner(HWND window, UINT message, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* owner = static_cast<Owner*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(owner));
    return owner;
  }
  return reinterpret_cast<Owner*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

}  // namespace porthaven
