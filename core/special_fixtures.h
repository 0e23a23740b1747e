#pragma once

#include <string>
#include <string_view>

#include "core/team_database.h"
#include "core/versus_line.h"

namespace porthaven {

// The special text for a fixture's match line, followed by CR LF, or the
// empty text when no special fixture names the same two teams (in either
// order). Of several that match, the last in the table wins. Error 5 as
// SplitVersusLine gives it.
std::string FindSpecialText(const SpecialFixtureTable& table, std::string_view matchLine);

// The special fixture whose text FindSpecialText gives, or null when none
// names the match line's teams; the same error 5.
const SpecialFixture* FindSpecialFixture(const SpecialFixtureTable& table, std::string_view matchLine);

// True when the special fixture names these two teams, in either order.
bool NamesTeams(const SpecialFixture& record, const TeamNames& teams);

}  // namespace porthaven
