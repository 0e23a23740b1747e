#include "special_fixtures.h"

#include "core/text_lines.h"
#include "core/versus_line.h"

namespace porthaven {

namespace {
// Team names mostly differ in length, so both lengths are compared before
// any characters.
bool SameNames(std::string_view first, std::string_view second, const SpecialFixture& record) {
  return first.size() == record.firstTeam.size() && second.size() == record.secondTeam.size() &&
         first == record.firstTeam && second == record.secondTeam;
}
}  // namespace

bool NamesTeams(const SpecialFixture& record, const TeamNames& teams) {
  return SameNames(teams.first, teams.second, record) || SameNames(teams.second, teams.first, record);
}

const SpecialFixture* FindSpecialFixture(const SpecialFixtureTable& table, std::string_view matchLine) {
  const TeamNames teams = SplitVersusLine(matchLine);
  // A later special fixture replaces an earlier one, so the search runs
  // from the last slot and the first match is the one that counts.
  for (int slot = table.Count(); slot >= 1; --slot) {
    const SpecialFixture& record = table.Record(slot);
    if (NamesTeams(record, teams)) return &record;
  }
  return nullptr;
}

std::string FindSpecialText(const SpecialFixtureTable& table, std::string_view matchLine) {
  const SpecialFixture* record = FindSpecialFixture(table, matchLine);
  return record ? record->specialText + kCrLf : std::string();
}

}  // namespace porthaven
