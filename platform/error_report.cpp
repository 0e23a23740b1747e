/*
 * Turns an escaped exception into a PlatformError, shows it and ends the program; both functions
 * finish in ReportUnhandledError.
 */
#include "error_report.h"

#include <new>
#include <string>

#include "platform_services.h"

namespace porthaven {

void ReportUnhandledError(PlatformServices& platform, const PlatformError& error) {
  const std::string text =
      "Run-time error '" + std::to_string(error.number()) + "':\r\n\r\n" + error.description();
  platform.MessageBox(text, platform.ProgramTitle(), kMessageBoxError);
  // This call must not return, because the function is declared [[noreturn]].
  platform.End();
}

void ReportUnhandledException(PlatformServices& platform, std::exception_ptr escaped) {
  try {
    // Rethrowing lets the handlers below pick by type; `escaped` must not be null.
    std::rethrow_exception(escaped);
  } catch (const PlatformError& error) {
    ReportUnhandledError(platform, error);
  } catch (const std::bad_alloc&) {
    ReportUnhandledError(platform, PlatformError(kOutOfMemory, "run time"));
  } catch (...) {
    ReportUnhandledError(platform, PlatformError(kInternalError, "run time"));
  }
}

}  // namespace porthaven
