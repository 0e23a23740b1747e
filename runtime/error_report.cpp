/*
 * Words the report for a run-time error and turns any escaped exception into a numbered one.
 */
#include "error_report.h"

#include <new>

namespace porthaven {

std::string ErrorReportText(const PlatformError& error) {
  return "Run-time error '" + std::to_string(error.number()) + "':\r\n\r\n" + error.description();
}

PlatformError ErrorOfEscaped(std::exception_ptr escaped) {
  try {
    // Rethrowing is how the exception's type is found; the pointer must not be null.
    std::rethrow_exception(escaped);
  } catch (const PlatformError& error) {
    return error;
  } catch (const std::bad_alloc&) {
    return PlatformError(kOutOfMemory, "run time");
  } catch (...) {
    return PlatformError(kInternalError, "run time");
  }
}

}  // namespace porthaven
