/*
 * Builds the title and body of the box shown for a database failure from the identity texts and
 * the error passed in. Both are composed anew at each call, and nothing is kept between calls.
 */
#include "database_messages.h"

#include "core/identity.h"
#include "core/text_lines.h"
#include "runtime/platform_error.h"

namespace porthaven {

std::string DatabaseErrorTitle() {
  // CompanyName is a std::string, which is what lets the literals on both sides be joined with +.
  return "An error occurred - contact " + CompanyName + " tech support";
}

std::string DatabaseErrorText(const PlatformError& error) {
  return "There was an error, but the " + ProductName +
         " does not know what to do. Please e-mail the information below to us and tell us what "
         "you were doing at the time (or anything that may have caused the error)." +
         kCrLf + "Error code: " + std::to_string(error.number()) +
         kCrLf + "Error description: " + error.description() +
         kCrLf + "Error source: " + error.source() +
         kCrLf + kCrLf + "Web site: " + SiteHome +
         kCrLf + "E-mail: " + SupportEmail;
}

}  // namespace porthaven
