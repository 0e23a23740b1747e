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

// The body of a window procedure of our own classes: the owner keeps its
// window in `ownWindow` from WM_NCCREATE on and handles every message.
template <class Owner>
LRESULT HandleOwnedMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                           HWND Owner::*ownWindow,
                           LRESULT (Owner::*handle)(UINT, WPARAM, LPARAM)) {
  Owner* owner = WindowOwner<Owner>(window, message, lParam);
  if (!owner) return DefWindowProcA(window, message, wParam, lParam);
  if (message == WM_NCCREATE) owner->*ownWindow = window;
  return (owner->*handle)(message, wParam, lParam);
}

}  // namespace porthaven
