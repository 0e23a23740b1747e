/*
 * Maps error numbers to their descriptions and carries both in the exception that RaiseError
 * throws. An error raised by number alone takes its description from ErrorDescription, while the
 * longer constructor accepts one from the caller. The description also serves as the what() text
 * of the exception.
 */
#include "platform_error.h"

#include <utility>

namespace porthaven {

std::string ErrorDescription(int number) {
  switch (number) {
    case kInvalidProcedureCall: return "Invalid procedure call or argument";
    case kOverflow: return "Overflow";
    case kOutOfMemory: return "Out of memory";
    case kSubscriptOutOfRange: return "Subscript out of range";
    case kTypeMismatch: return "Type mismatch";
    case kInternalError: return "Internal error";
    case kBadFileNameOrNumber: return "Bad file name or number";
    case kFileNotFound: return "File not found";
    case kBadFileMode: return "Bad file mode";
    case kFileAlreadyOpen: return "File already open";
    case kDeviceIoError: return "Device I/O error";
    case kFileAlreadyExists: return "File already exists";
    case kDiskFull: return "Disk full";
    case kInputPastEndOfFile: return "Input past end of file";
    case kTooManyFiles: return "Too many files";
    case kDeviceUnavailable: return "Device unavailable";
    case kPermissionDenied: return "Permission denied";
    case kDiskNotReady: return "Disk not ready";
    case kPathFileAccessError: return "Path/File access error";
    case kPathNotFound: return "Path not found";
    case kInvalidPicture: return "Invalid picture";
    // Unlisted numbers are accepted too, so a caller can raise a number of its own and still get a
    // text.
    default: return "Application-defined or object-defined error";
  }
}

PlatformError::PlatformError(int number, std::string source)
    : PlatformError(number, ErrorDescription(number), std::move(source)) {}

// The base class is initialised before the members, so it copies the description before that is
// moved into description_.
PlatformError::PlatformError(int number, std::string description, std::string source)
    : std::runtime_error(description),
      number_(number),
      description_(std::move(description)),
      source_(std::move(source)) {}

// Does not return, so callers can use it as a guard and go on below it with checked values.
void RaiseError(int number, const std::string& source) { throw PlatformError(number, source); }

}  // namespace porthaven
