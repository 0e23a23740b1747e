#pragma once

#include <exception>
#include <string>

#include "platform_error.h"

namespace porthaven {

// The run-time error report for an error that nothing handled: its number
// and description, shown in an error box titled with the program's name,
// after which the program ends (PlatformServices::ReportUnhandled).
std::string ErrorReportText(const PlatformError& error);

// What a handler let escape, as a numbered error: a PlatformError as it is,
// an exhausted memory as error 7, anything else as error 51.
PlatformError ErrorOfEscaped(std::exception_ptr escaped);

}  // namespace porthaven
