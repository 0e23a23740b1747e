/*
 * Works out when a simulated timer next falls due on the virtual clock; the platform compares
 * these times and delivers the ticks.
 */
#include "platform/simulated/sim_timer.h"

#include "platform/simulated/simulated_platform.h"
#include "runtime/platform_error.h"

namespace porthaven {

SimTimer::SimTimer(SimulatedPlatform& platform, const ControlSpec& design)
    : platform_(platform), name_(design.name), interval_(design.interval), enabled_(design.enabled) {
  Reschedule(platform_.NowMs());
}

void SimTimer::SetInterval(int milliseconds) {
  if (milliseconds < 1) RaiseError(kInvalidProcedureCall, "Timer.Interval");
  interval_ = milliseconds;
  Reschedule(platform_.NowMs());
}

void SimTimer::SetEnabled(bool enabled) {
  // Only going from off to on restarts the interval, so enabling a running timer does not delay
  // its tick.
  if (enabled && !enabled_) Reschedule(platform_.NowMs());
  enabled_ = enabled;
}

}  // namespace porthaven
