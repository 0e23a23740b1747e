#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/message_delay.h"
#include "core/settings_files.h"
#include "core/team_database.h"

namespace porthaven {

class SessionLock;

// The saver's program-wide state: one value per run, made fresh for each
// run (and for each test).
struct SaverState {
  porthaven::SaverSwitches SaverSwitches;
  std::string DelayText = DefaultDelayText();  // seconds between rotating messages, as text
  std::int16_t FixtureCursor = 1;  // 1-based slot of the next fixture message
  porthaven::TeamDatabase TeamDatabase;
  // Held from the start of saver mode to the end of the run, so that no
  // second saver starts beside this one.
  std::shared_ptr<SessionLock> SaverLock;
};

}  // namespace porthaven
