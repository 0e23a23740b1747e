#pragma once

#include <string>

#include "platform/form.h"
#include "win32_windows.h"

namespace porthaven {

class Win32Form;

// A timer of a loaded form: a system timer (SetTimer) on the form's window,
// whose WM_TIMER the form turns into the timer's tick.
class Win32Timer : public FormTimer {
 public:
  Win32Timer(Win32Form& form, const ControlSpec& design, UINT_PTR id);

  int Interval() const override { return interval_; }
  void SetInterval(int milliseconds) override;
  bool Enabled() const override { return enabled_; }
  void SetEnabled(bool enabled) override;

  const std::string& Name() const { return name_; }
  UINT_PTR Id() const { return id_; }
  // Starts the system timer afresh when enabled with a usable interval;
  // error 7 when the system has no timer to give.
  void Restart();
  void Stop();

 private:
  Win32Form& form_;
  std::string name_;
  UINT_PTR id_;
  int interval_;
  bool enabled_;
};

}  // namespace porthaven
