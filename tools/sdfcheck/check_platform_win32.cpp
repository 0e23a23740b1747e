// On Windows the loader reads through the real platform, whose date and time
// parser follows the chosen locale; only the clock may be fixed.
#include <optional>

#include "check_platform.h"
#include "platform/win32/win32_platform.h"
#include "runtime/platform_error.h"

namespace porthaven {

namespace {

constexpr LCID kLocaleUk = 0x0809;
constexpr LCID kLocaleUs = 0x0409;

class Win32CheckPlatform : public CheckPlatform {
 public:
  Win32CheckPlatform(LCID locale, std::optional<Date> today, std::optional<TimeOfDay> now)
      : windows_(locale), today_(today), now_(now) {}

  std::string ProgramDirectory() override { return windows_.ProgramDirectory(); }
  // The command line, and so the path, is ANSI text; the platform's file
  // services take UTF-8.
  std::unique_ptr<ByteSource> OpenFileForReading(const std::string& path) override {
    return windows_.OpenFileForReading(windows_.UnicodeOfAnsi(path));
  }
  Date Today() override { return today_ ? *today_ : windows_.Today(); }
  TimeOfDay TimeNow() override { return now_ ? *now_ : windows_.TimeNow(); }
  double SecondsSinceMidnight() override { return windows_.SecondsSinceMidnight(); }
  Date ParseDate(const std::string& text) override { return windows_.ParseDate(text); }
  TimeOfDay ParseTime(const std::string& text) override { return windows_.ParseTime(text); }
  int Weekday(const Date& date) override { return windows_.Weekday(date); }
  char DecimalSeparator() override { return windows_.DecimalSeparator(); }
  // A path the system has no full path for is left to the loader, which
  // says why it cannot open it.
  bool NamesADevice(const std::string& path) override {
    try {
      return windows_.NamesADevice(windows_.UnicodeOfAnsi(path));
    } catch (const PlatformError&) {
      return false;
    }
  }

 private:
  Win32Platform windows_;
  std::optional<Date> today_;
  std::optional<TimeOfDay> now_;
};

}  // namespace

std::unique_ptr<CheckPlatform> MakeCheckPlatform(const CheckOptions& options) {
  return std::make_unique<Win32CheckPlatform>(
      options.region == CheckRegion::UK ? kLocaleUk : kLocaleUs, options.today, options.now);
}

}  // namespace porthaven
