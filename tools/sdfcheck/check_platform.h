#pragma once

#include <memory>

#include "check_options.h"

namespace porthaven {

class PlatformServices;

// The platform sdfcheck runs the loader on: files by the path as given, the
// chosen regional setting's date and time parser, and the chosen (or the
// real) date and time.
std::unique_ptr<PlatformServices> MakeCheckPlatform(const CheckOptions& options);

}  // namespace porthaven
