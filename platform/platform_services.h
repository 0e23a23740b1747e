#pragma once

#include <exception>

#include "clock.h"
#include "file_installing.h"
#include "file_services.h"
#include "program_services.h"
#include "random_numbers.h"
#include "regional_settings.h"
#include "runtime/error_report.h"
#include "shell.h"
#include "user_messages.h"
#include "window_system.h"

namespace porthaven {

// Everything of the operating system and the window run time, as one object
// per program: each part of a program takes only the narrow doors it uses,
// and the program's start hands this object to each. Every operation that
// can fail raises a PlatformError with its number.
class PlatformServices : public ProgramServices,
                         public FileServices,
                         public FileInstalling,
                         public Clock,
                         public RegionalSettings,
                         public RandomNumbers,
                         public Shell,
                         public UserMessages,
                         public WindowSystem {
 public:
  // The run-time error report of an error that nothing handled, then End.
  [[noreturn]] void ReportUnhandled(std::exception_ptr escaped) {
    ShowMessage(ErrorReportText(ErrorOfEscaped(escaped)), ProgramTitle(), kMessageBoxError);
    End();
  }
};

}  // namespace porthaven
