#include "fixture_message.h"

#include <algorithm>
#include <string_view>

#include "core/special_fixtures.h"
#include "core/text_lines.h"
#include "core/weekday_name.h"

namespace porthaven {

void ComposeFixtureMessage(RegionalSettings& regional, const SpecialFixtureTable& specials,
                           const FixtureRecord& record, const Date& date, bool tagged,
                           std::string& message) {
  // The special text is read from the table where it stands, not copied.
  const SpecialFixture* special = FindSpecialFixture(specials, record.match);
  const std::string_view specialText = special ? std::string_view(special->specialText) : "";
  // Choices between two views, where ones between two C texts would have
  // their lengths counted at each message.
  const std::string_view specialEnd = special ? std::string_view(kCrLf) : "";
  const std::string_view tag = tagged ? std::string_view(" **TODAY!**") : "";
  const std::string weekday = WeekdayName(regional, date);
  const std::string_view parts[] = {specialText,    specialEnd,  record.competition, " - ",
                                    weekday,        ", ",        record.date,        kCrLf,
                                    record.match,   " - K/O: ",  record.kickOff,     tag};
  // The message's length is known from its parts, so the buffer is sized
  // once and each part copied into place, without a check per part.
  std::size_t size = 0;
  for (const std::string_view part : parts) size += part.size();
  message.resize(size);
  char* at = message.data();
  for (const std::string_view part : parts) at = std::copy(part.begin(), part.end(), at);
}

}  // namespace porthaven
