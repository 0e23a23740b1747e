// Dates, times, the decimal separator and random numbers. Date and time texts
// are read by the system's own parser (VarDateFromStr) under the platform's
// locale, the way the user's regional settings read them.

#include <string>

#include "runtime/platform_error.h"
#include "win32_platform.h"

namespace porthaven {

namespace {

// The parser and its conversions, in the automation library, which is
// loaded at the first date read: it brings the COM libraries with it, which
// nothing else of a program's start needs. They are taken from the library
// by name, not through a delay-loading import: the linker's delay-loading
// call keeps only the integer arguments of a function's first call, and
// VariantTimeToSystemTime's first, a double, would be lost. Null where the
// library or a function is missing, which every caller treats as a date the
// system cannot read.
struct DateFunctions {
  decltype(&::VarDateFromStr) parse = nullptr;
  decltype(&::VariantTimeToSystemTime) toSystemTime = nullptr;
  decltype(&::SystemTimeToVariantTime) toVariantTime = nullptr;
};

template <class Function>
void Take(HMODULE library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

const DateFunctions& SystemDates() {
  static const DateFunctions functions = [] {
    DateFunctions taken;
    if (HMODULE library = LoadLibraryA("oleaut32.dll")) {
      Take(library, "VarDateFromStr", taken.parse);
      Take(library, "VariantTimeToSystemTime", taken.toSystemTime);
      Take(library, "SystemTimeToVariantTime", taken.toVariantTime);
    }
    return taken;
  }();
  return functions;
}

std::wstring Widened(const std::string& text) {
  if (text.empty()) return {};
  const int length = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
  return wide;
}

// The date and time of a text as the system parser reads it; error 13 with
// `operation` as the source when it is not a date or time.
SYSTEMTIME ParsedDateTime(const std::string& text, LCID locale, const char* operation) {
  std::wstring wide = Widened(text);
  const DateFunctions& dates = SystemDates();
  DATE value = 0;
  SYSTEMTIME parsed{};
  if (!dates.parse || !dates.toSystemTime || FAILED(dates.parse(wide.data(), locale, 0, &value)) ||
      !dates.toSystemTime(value, &parsed)) {
    RaiseError(kTypeMismatch, operation);
  }
  return parsed;
}

int SecondsOf(const SYSTEMTIME& time) {
  return time.wHour * 3600 + time.wMinute * 60 + time.wSecond;
}

}  // namespace

Date Win32Platform::Today() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  return {now.wYear, now.wMonth, now.wDay};
}

TimeOfDay Win32Platform::TimeNow() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  return {SecondsOf(now)};
}

double Win32Platform::SecondsSinceMidnight() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  return SecondsOf(now) + now.wMilliseconds / 1000.0;
}

Date Win32Platform::ParseDate(const std::string& text) {
  const SYSTEMTIME parsed = ParsedDateTime(text, locale_, "DateValue");
  return {parsed.wYear, parsed.wMonth, parsed.wDay};
}

TimeOfDay Win32Platform::ParseTime(const std::string& text) {
  return {SecondsOf(ParsedDateTime(text, locale_, "TimeValue"))};
}

int Win32Platform::Weekday(const Date& date) {
  SYSTEMTIME day{};
  day.wYear = static_cast<WORD>(date.year);
  day.wMonth = static_cast<WORD>(date.month);
  day.wDay = static_cast<WORD>(date.day);
  const DateFunctions& dates = SystemDates();
  DATE value = 0;
  SYSTEMTIME normalised{};
  if (!IsValidDate(date.year, date.month, date.day) || !dates.toVariantTime ||
      !dates.toSystemTime || !dates.toVariantTime(&day, &value) ||
      !dates.toSystemTime(value, &normalised)) {
    RaiseError(kInvalidProcedureCall, "Weekday");
  }
  return normalised.wDayOfWeek + 1;
}

char Win32Platform::DecimalSeparator() {
  char separator[8] = {};
  if (GetLocaleInfoA(locale_, LOCALE_SDECIMAL, separator, sizeof(separator)) < 2) return '.';
  return separator[0];
}

void Win32Platform::Randomize() { random_.Reseed(SecondsSinceMidnight()); }

float Win32Platform::Rnd() { return random_.Draw(); }

}  // namespace porthaven
