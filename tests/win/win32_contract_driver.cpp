// The form contract on Win32: input is posted to the windows a user's key
// or click would reach, and the platform's own event loop delivers it.

#include <thread>
#include <vector>

#include "platform/win32/win32_form.h"
#include "platform/win32/win32_platform.h"
#include "platform/win32/win32_units.h"
#include "tests/contract/contract_driver.h"

namespace porthaven {

namespace {

HWND WindowOf(Form& form) { return reinterpret_cast<HWND>(form.Handle()); }

class Win32ContractDriver : public ContractDriver {
 public:
  PlatformServices& Platform() override { return platform_; }

  ~Win32ContractDriver() override { JoinSenders(); }

  void RunUntilUnloaded() override {
    platform_.RunEventLoop();
    JoinSenders();
  }

  void PressKey(Form& form, Key key) override {
    HWND focus = FocusOf(form);
    const WPARAM code = key == Key::Escape ? VK_ESCAPE : VK_RETURN;
    PostMessageA(focus, WM_KEYDOWN, code, 0);
    PostMessageA(focus, WM_KEYUP, code, 0);
  }

  void TypeCharacter(Form& form, char character) override {
    PostMessageA(FocusOf(form), WM_CHAR, static_cast<unsigned char>(character), 1);
  }

  std::string FocusedControl(Form& form) override {
    const Win32Control* control = static_cast<Win32Form&>(form).ControlOfWindow(GetFocus());
    return control ? control->Name() : std::string();
  }

  std::optional<WindowPlace> ControlWindow(Form& form, const std::string& name) override {
    HWND window = static_cast<Win32Control&>(form.Item(name)).Window();
    if (!window) return std::nullopt;
    RECT place;
    GetWindowRect(window, &place);
    MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&place), 2);
    const PixelScale& scale = PixelScale::Screen();
    return WindowPlace{scale.ToTwipsX(place.left), scale.ToTwipsY(place.top),
                       scale.ToTwipsX(place.right - place.left),
                       scale.ToTwipsY(place.bottom - place.top)};
  }

  // Sent from a thread of its own, the message is handled inside the loop's
  // wait for a posted one, as one from another program is.
  void SendClose(Form& form, Close close) override {
    HWND window = WindowOf(form);
    const UINT message = close == Close::Request ? WM_CLOSE : WM_SYSCOMMAND;
    const WPARAM command = close == Close::Request ? 0 : SC_CLOSE;
    senders_.emplace_back([window, message, command] { SendMessageA(window, message, command, 0); });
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
  // Where a key goes: the focus, or the window's first control.
  static HWND FocusOf(Form& form) {
    HWND window = WindowOf(form);
    HWND focus = GetFocus();
    if (!focus || !IsChild(window, focus)) focus = GetNextDlgTabItem(window, nullptr, FALSE);
    return focus ? focus : window;
  }

  void JoinSenders() {
    for (std::thread& sender : senders_) sender.join();
    senders_.clear();
  }

  Win32Platform platform_;
  std::vector<std::thread> senders_;
};

}  // namespace

std::unique_ptr<ContractDriver> MakeContractDriver() { return std::make_unique<Win32ContractDriver>(); }

}  // namespace porthaven
