#pragma once

#include <memory>
#include <string>

#include "check_options.h"
#include "platform/clock.h"
#include "platform/file_services.h"
#include "platform/regional_settings.h"

namespace porthaven {

// The platform sdfcheck runs the loader on: files by the path as given, the
// chosen regional setting's date and time parser, and the chosen (or the
// real) date and time. It only reads: it has no door to write, show or
// start anything through.
class CheckPlatform : public FileReading, public Clock, public RegionalSettings {
 public:
  // Whether the system takes `path` for a device by its name alone, so that
  // opening it would reach the device: on Windows CON, COM1, aux.sdf or
  // \\.\COM1, whose file status reads as that of a file or of nothing.
  virtual bool NamesADevice(const std::string& path) = 0;
};

std::unique_ptr<CheckPlatform> MakeCheckPlatform(const CheckOptions& options);

}  // namespace porthaven
