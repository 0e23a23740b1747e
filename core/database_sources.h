#pragma once

#include "platform/clock.h"
#include "platform/file_services.h"
#include "platform/regional_settings.h"

namespace porthaven {

// What reading a team database takes of the platform: its files, the clock
// (fixtures before today are dropped) and the regional settings (dates,
// kick-off times and the version's number).
struct DatabaseSources {
  FileReading& files;
  Clock& clock;
  RegionalSettings& regional;

  // Any platform that gives all three, the programs' own or the checker's,
  // stands for its sources wherever they are asked for.
  template <class Platform>
  DatabaseSources(Platform& platform) : files(platform), clock(platform), regional(platform) {}
};

}  // namespace porthaven
