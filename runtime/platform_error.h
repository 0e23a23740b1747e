#pragma once

#include <stdexcept>
#include <string>

namespace porthaven {

// The numbered run-time errors that platform operations raise. Callers test
// the numbers, so they are part of the interface; the descriptions are what
// the user reads in error messages.
enum ErrorNumber : int {
  kInvalidProcedureCall = 5,
  kOverflow = 6,
  kOutOfMemory = 7,
  kSubscriptOutOfRange = 9,
  kTypeMismatch = 13,
  kInternalError = 51,
  kBadFileNameOrNumber = 52,
  kFileNotFound = 53,
  kBadFileMode = 54,
  kFileAlreadyOpen = 55,
  kDeviceIoError = 57,
  kFileAlreadyExists = 58,
  kDiskFull = 61,
  kInputPastEndOfFile = 62,
  kTooManyFiles = 67,
  kDeviceUnavailable = 68,
  kPermissionDenied = 70,
  kDiskNotReady = 71,
  kPathFileAccessError = 75,
  kPathNotFound = 76,
  kInvalidPicture = 481,
};

// The standard description of an error number ("Application-defined or
// object-defined error" for a number without one of its own).
std::string ErrorDescription(int number);

// A failed platform operation. `source` names the operation that raised it.
class PlatformError : public std::runtime_error {
 public:
  PlatformError(int number, std::string source);
  PlatformError(int number, std::string description, std::string source);

  int number() const { return number_; }
  const std::string& description() const { return description_; }
  const std::string& source() const { return source_; }

 private:
  int number_;
  std::string description_;
  std::string source_;
};

[[noreturn]] void RaiseError(int number, const std::string& source);

}  // namespace porthaven
