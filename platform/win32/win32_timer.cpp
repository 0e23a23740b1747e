/*
 * Keeps a system timer in step with the stored interval and enabled flag; a changed setting is
 * stored first, because Restart reads it.
 */
#include "win32_timer.h"

#include "runtime/platform_error.h"
#include "win32_form.h"

namespace porthaven {

Win32Timer::Win32Timer(Win32Form& form, const ControlSpec& design, UINT_PTR id)
    : form_(form), name_(design.name), id_(id), interval_(design.interval), enabled_(design.enabled) {}

void Win32Timer::SetInterval(int milliseconds) {
  if (milliseconds < 1) RaiseError(kInvalidProcedureCall, "Interval");
  interval_ = milliseconds;
  Restart();
}

void Win32Timer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (enabled) {
    Restart();
  } else {
    Stop();
  }
}

void Win32Timer::Restart() {
  // Without a window the settings are only stored; Restart must be called again once there is one.
  if (!form_.Loaded() || !form_.Window()) return;
  if (enabled_ && interval_ >= 1) {
    // SetTimer with an id already in use replaces that timer, so the interval starts over.
    if (!SetTimer(form_.Window(), id_, static_cast<UINT>(interval_), nullptr)) {
      RaiseError(kOutOfMemory, "Timer");
    }
  } else {
    Stop();
  }
}

void Win32Timer::Stop() {
  if (form_.Window()) KillTimer(form_.Window(), id_);
}

}  // namespace porthaven
