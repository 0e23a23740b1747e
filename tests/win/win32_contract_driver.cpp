// The form contract on Win32: input is posted to the windows a user's key
// or click would reach, and the platform's own event loop delivers it.

#include "platform/win32/win32_platform.h"
#include "platform/win32/win32_units.h"
#include "tests/contract/contract_driver.h"

namespace porthaven {

namespace {

HWND WindowOf(Form& form) { return reinterpret_cast<HWND>(form.Handle()); }

class Win32ContractDriver : public ContractDriver {
 public:
  PlatformServices& Platform() override { return platform_; }

  void RunUntilUnloaded() override { platform_.RunEventLoop(); }

  void PressEscape(Form& form) override {
    HWND window = WindowOf(form);
    HWND focus = GetFocus();
    if (!focus || !IsChild(window, focus)) focus = GetNextDlgTabItem(window, nullptr, FALSE);
    PostMessageA(focus ? focus : window, WM_KEYDOWN, VK_ESCAPE, 0);
    PostMessageA(focus ? focus : window, WM_KEYUP, VK_ESCAPE, 0);
  }

  // The innermost visible child window at the point gets the press and
  // release, in its own client co-ordinates, as from a real pointer.
  void ClickAt(Form& form, Twips x, Twips y) override {
    const PixelScale& scale = PixelScale::Screen();
    HWND target = WindowOf(form);
    POINT at{scale.ToPixelsX(x), scale.ToPixelsY(y)};
    for (;;) {
      HWND child = ChildWindowFromPointEx(target, at, CWP_SKIPINVISIBLE | CWP_SKIPDISABLED);
      if (!child || child == target) break;
      MapWindowPoints(target, child, &at, 1);
      target = child;
    }
    PostMessageA(target, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
    PostMessageA(target, WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
  }

 private:
  Win32Platform platform_;
};

}  // namespace

std::unique_ptr<ContractDriver> MakeContractDriver() { return std::make_unique<Win32ContractDriver>(); }

}  // namespace porthaven
