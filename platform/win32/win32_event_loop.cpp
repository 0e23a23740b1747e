// The windows of the program: the screen's size, and the one message loop
// that delivers their events until no form is loaded.

#include <algorithm>
#include <memory>

#include "win32_form.h"
#include "win32_platform.h"
#include "win32_units.h"

namespace porthaven {

namespace {

// The previous-state bit of a key-down: the key was down already, and this
// is one of the repeats the keyboard sends while it is held.
constexpr LPARAM kKeyWasDown = LPARAM{1} << 30;

}  // namespace

Twips Win32Platform::ScreenWidth() {
  return PixelScale::Screen().ToTwipsX(GetSystemMetrics(SM_CXSCREEN));
}

Twips Win32Platform::ScreenHeight() {
  return PixelScale::Screen().ToTwipsY(GetSystemMetrics(SM_CYSCREEN));
}

void Win32Platform::FormUnloaded(Win32Form& form) {
  const auto found = std::find_if(forms_.begin(), forms_.end(),
                                  [&](const auto& loaded) { return loaded.get() == &form; });
  if (found == forms_.end()) return;
  unloaded_.push_back(std::move(*found));
  forms_.erase(found);
  // A close that another program sends is handled inside GetMessage, which
  // returns only for a posted message: this one lets the loop see that no
  // window is left, whatever delivered the close.
  if (forms_.empty()) PostThreadMessageA(GetCurrentThreadId(), WM_NULL, 0, 0);
}

void Win32Platform::DeleteUnloadedForms() { unloaded_.clear(); }

bool Win32Platform::PreviewKey(const MSG& message) {
  if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN &&
      message.message != WM_CHAR) {
    return true;
  }
  HWND root = GetAncestor(message.hwnd, GA_ROOT);
  for (const auto& form : forms_) {
    if (form->Window() != root || !root) continue;
    if (!form->PreviewsKeys() && message.hwnd != root) return true;
    FormEvents& events = form->Events();
    if (message.message == WM_CHAR) {
      const char character = static_cast<char>(message.wParam);
      form->Deliver([&events, character] { events.KeyPress(character); });
    } else {
      const int keyCode = static_cast<int>(message.wParam);
      form->Deliver([&events, keyCode] { events.KeyDown(keyCode); });
    }
    return IsWindow(message.hwnd) != FALSE;
  }
  return true;
}

void Win32Platform::RunEventLoop() {
  DeleteUnloadedForms();
  MSG message;
  while (!forms_.empty()) {
    const BOOL got = GetMessageA(&message, nullptr, 0, 0);
    if (got == 0 || got == -1) break;
    if (PreviewKey(message)) {
      // Keys go through the dialog manager of their form: Tab, Escape for
      // the cancel button, Enter for the focused button, accelerators of the
      // buttons.
      HWND root = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
      const auto form = std::find_if(forms_.begin(), forms_.end(), [&](const auto& loaded) {
        return root && loaded->Window() == root;
      });
      // A held Enter presses the focused button once: the key's repeats go
      // to the button, which does nothing with them, and not through the
      // dialog manager, which would press it again for each.
      const bool enterRepeated = message.message == WM_KEYDOWN && message.wParam == VK_RETURN &&
                                 (message.lParam & kKeyWasDown) != 0;
      if (form != forms_.end() && enterRepeated && (*form)->FocusedButton()) {
        DispatchMessageA(&message);
      } else if (form == forms_.end() || !IsDialogMessageA(root, &message)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
      }
    }
    // No handler is running here: forms unloaded by the last one can go.
    DeleteUnloadedForms();
  }
  DeleteUnloadedForms();
}

}  // namespace porthaven
