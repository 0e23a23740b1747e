#pragma once

#include <exception>

#include "platform_error.h"

namespace porthaven {

class PlatformServices;

// The run-time error report for an error that nothing handled: a message box
// with the error's number and description, then the end of the program.
[[noreturn]] void ReportUnhandledError(PlatformServices& platform, const PlatformError& error);

// The same for whatever a handler let escape: a PlatformError as it is, an
// exhausted memory as error 7, anything else as error 51.
[[noreturn]] void ReportUnhandledException(PlatformServices& platform, std::exception_ptr escaped);

}  // namespace porthaven
