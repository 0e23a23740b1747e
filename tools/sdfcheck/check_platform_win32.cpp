// On Windows the loader runs on the real platform, whose date and time
// parser follows the chosen locale; only the clock may be fixed.
#include <optional>

#include "check_platform.h"
#include "platform/win32/win32_platform.h"

namespace porthaven {

namespace {

constexpr LCID kLocaleUk = 0x0809;
constexpr LCID kLocaleUs = 0x0409;

class Win32CheckPlatform : public Win32Platform {
 public:
  Win32CheckPlatform(LCID locale, std::optional<Date> today, std::optional<TimeOfDay> now)
      : Win32Platform(locale), today_(today), now_(now) {}
  Date Today() override { return today_ ? *today_ : Win32Platform::Today(); }
  TimeOfDay TimeNow() override { return now_ ? *now_ : Win32Platform::TimeNow(); }

 private:
  std::optional<Date> today_;
  std::optional<TimeOfDay> now_;
};

}  // namespace

std::unique_ptr<PlatformServices> MakeCheckPlatform(const CheckOptions& options) {
  return std::make_unique<Win32CheckPlatform>(
      options.region == CheckRegion::UK ? kLocaleUk : kLocaleUs, options.today, options.now);
}

}  // namespace porthaven
