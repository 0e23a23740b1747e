#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/platform_services.h"

namespace porthaven {

// What the form contract test needs from a platform besides PlatformServices:
// input as a user gives it, and a run of the event loop. The host build
// drives the simulated platform; the Windows build drives Win32 under Wine.
class ContractDriver {
 public:
  virtual ~ContractDriver() = default;
  virtual PlatformServices& Platform() = 0;
  // Delivers the events of the loaded windows, the input given below among
  // them in the order given, until no window is loaded.
  virtual void RunUntilUnloaded() = 0;
  // A key pressed and released where the window's keyboard focus is.
  enum class Key { Escape, Enter };
  virtual void PressKey(Form& form, Key key) = 0;
  // A press and release of the left button at x, y of the window's client
  // area, reaching whatever a real pointer would reach there.
  virtual void ClickAt(Form& form, Twips x, Twips y) = 0;
  // A character typed where the window's keyboard focus is.
  virtual void TypeCharacter(Form& form, char character) = 0;
  // The control that has the window's keyboard focus; "" for none.
  virtual std::string FocusedControl(Form& form) = 0;
  // A control's own window as the platform has made it: where it stands in
  // its container and its size, in twips; nullopt while it has none.
  struct WindowPlace {
    Twips left, top, width, height;
  };
  virtual std::optional<WindowPlace> ControlWindow(Form& form, const std::string& control) = 0;
  // Another program sends the window a close request (WM_CLOSE) or the
  // close command (SC_CLOSE), handled as the loop runs.
  enum class Close { Request, Command };
  virtual void SendClose(Form& form, Close close) = 0;
};

std::unique_ptr<ContractDriver> MakeContractDriver();

}  // namespace porthaven
