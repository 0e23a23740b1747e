#include "special_fixtures.h"

#include "core/text_lines.h"
#include "core/versus_line.h"

namespace porthaven {

bool NamesTeams(const SpecialFixture& record, const TeamNames& teams) {
  return (teams.first == record.firstTeam && teams.second == record.secondTeam) ||
         (teams.second == record.firstTeam && teams.first == record.secondTeam);
}

std::string FindSpecialText(const SpecialFixtureTable& table, std::string_view matchLine) {
  const TeamNames teams = SplitVersusLine(matchLine);
  std::string result;
  // No early stop: a later special fixture replaces an earlier one.
  for (int slot = 1; slot <= table.Count(); ++slot) {
    const SpecialFixture& record = table.Record(slot);
    if (NamesTeams(record, teams)) result = record.specialText + kCrLf;
  }
  return result;
}

}  // namespace porthaven
