#include "fixture_message.h"

#include "core/special_fixtures.h"
#include "core/text_lines.h"
#include "core/weekday_name.h"

namespace porthaven {

std::string FixtureMessage(PlatformServices& platform, const SpecialFixtureTable& specials,
                           const FixtureRecord& record, bool tagged) {
  std::string message = FindSpecialText(specials, record.match);
  message += record.competition;
  message += " - ";
  message += WeekdayName(platform, record.date);
  message += ", ";
  message += record.date;
  message += kCrLf;
  message += record.match;
  message += " - K/O: ";
  message += record.kickOff;
  if (tagged) message += " **TODAY!**";
  return message;
}

}  // namespace porthaven
