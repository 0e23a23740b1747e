#pragma once

#include <string>

#include "platform/form.h"

namespace porthaven {

class SimulatedPlatform;

// A timer of a simulated window, on the platform's virtual clock: it falls
// due one interval after it was last started or last fired.
class SimTimer : public FormTimer {
 public:
  SimTimer(SimulatedPlatform& platform, const ControlSpec& design);

  const std::string& Name() const { return name_; }
  long DueMs() const { return dueMs_; }
  void Reschedule(long fromMs) { dueMs_ = fromMs + interval_; }

  int Interval() const override { return interval_; }
  void SetInterval(int milliseconds) override;
  bool Enabled() const override { return enabled_; }
  void SetEnabled(bool enabled) override;

 private:
  SimulatedPlatform& platform_;
  std::string name_;
  int interval_;
  bool enabled_;
  long dueMs_ = 0;
};

}  // namespace porthaven
