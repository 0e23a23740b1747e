// On the host, sdfcheck has a small platform of its own: the host's files by
// the path as given, the UK or US date and time parser, and a clock that
// stands still at the chosen (or the real) date and time for the whole
// check.
#include <algorithm>
#include <ctime>

#include "check_platform.h"
#include "platform/host/host_file_source.h"
#include "platform/host/regional_dates.h"

namespace porthaven {

namespace {

class HostCheckPlatform : public CheckPlatform {
 public:
  HostCheckPlatform(Regional regional, const Date& today, const TimeOfDay& now)
      : regional_(regional), today_(today), now_(now) {}

  std::string ProgramDirectory() override { return "."; }
  std::unique_ptr<ByteSource> OpenFileForReading(const std::string& path) override {
    return OpenHostFileForReading(path);
  }

  Date Today() override { return today_; }
  TimeOfDay TimeNow() override { return now_; }
  double SecondsSinceMidnight() override { return now_.secondsSinceMidnight; }
  Date ParseDate(const std::string& text) override {
    return ParseRegionalDate(text, regional_, today_.year);
  }
  TimeOfDay ParseTime(const std::string& text) override {
    return ParseRegionalTime(text, regional_, today_.year);
  }
  int Weekday(const Date& date) override { return WeekdayOf(date); }
  char DecimalSeparator() override { return '.'; }
  // A device here is a file under /dev, whose file status says so.
  bool NamesADevice(const std::string&) override { return false; }

 private:
  Regional regional_;
  Date today_;
  TimeOfDay now_;
};

}  // namespace

std::unique_ptr<CheckPlatform> MakeCheckPlatform(const CheckOptions& options) {
  const std::time_t seconds = std::time(nullptr);
  std::tm local{};
  localtime_r(&seconds, &local);
  const Date realToday{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
  // A leap second reads as the last second of its minute.
  const TimeOfDay realNow{local.tm_hour * 3600 + local.tm_min * 60 + std::min(local.tm_sec, 59)};
  return std::make_unique<HostCheckPlatform>(
      options.region == CheckRegion::UK ? Regional::UK : Regional::US,
      options.today.value_or(realToday), options.now.value_or(realNow));
}

}  // namespace porthaven
