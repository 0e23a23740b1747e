/*
 * Loads one database through the saver's loader and reports on it in two streams: outcome, version
 * and message pools in one, warnings and notes in the other. Two callbacks on the load report do
 * the gathering: warnings are printed and counted as they arrive, while date lines go to
 * RegionalDateCheck and are told by kind after the load. The exit status then follows from the
 * outcome first and the warning count second.
 */
#include "database_check.h"

#include <ostream>

#include "core/database_loader.h"
#include "core/load_report.h"
#include "printable_text.h"
#include "regional_date_check.h"

namespace porthaven {

namespace {

std::string OutcomeText(const LoadResult& result) {
  switch (result.outcome) {
    case LoadOutcome::Loaded: return "loaded";
    case LoadOutcome::NotFound: return "not found";
    case LoadOutcome::NoAccess: return "no access";
    case LoadOutcome::Damaged: return "damaged";
    case LoadOutcome::TooNew: return "too new";
    case LoadOutcome::ErrorBox: break;
  }
  // ErrorBox leaves the switch for this line and must come with result.error set, which is
  // dereferenced untested.
  return "error " + std::to_string(result.error->number()) + ": " + result.error->description();
}

void PrintPool(std::ostream& out, const char* name, const MessagePool& pool) {
  out << name << ": " << pool.Count() << '\n';
  for (int slot = 1; slot <= pool.Count(); ++slot)
    out << "  " << slot << ": " << PrintableText(pool.Item(slot)) << '\n';
}

}  // namespace

int CheckDatabase(const DatabaseSources& sources, const std::string& path, std::ostream& out,
                  std::ostream& warnings, CheckRegion region, WarningPolicy policy) {
  LoadReport report;
  int warningCount = 0;
  // Both callbacks capture locals by reference, so the report must not be used once this function
  // has returned.
  report.warn = [&](const LoadNote& note) {
    warnings << "warning: line " << note.line << ": " << PrintableText(note.text) << '\n';
    ++warningCount;
  };
  RegionalDateCheck dates(sources, region);
  report.checkDate = [&](const LoadNote& dateLine) { dates.Check(dateLine.line, dateLine.text); };
  TeamDatabase database;
  const LoadResult result = LoadTeamDatabaseFrom(sources, path, database, &report);
  out << "outcome: " << OutcomeText(result) << '\n';
  out << "version: " << ReadDatabaseVersionFrom(sources, path) << '\n';
  PrintPool(out, "fixtures", database.fixturePool);
  PrintPool(out, "trivia", database.triviaPool);
  PrintPool(out, "ads", database.adPool);
  if (report.stop)
    out << "stopped at line " << report.stop->line << ": " << PrintableText(report.stop->text) << '\n';
  // What only the other setting's supporters meet is a note, unless the
  // file is held to both settings.
  for (const DateGroup& group : dates.Groups()) {
    const bool warned =
        group.concern == DateConcern::CheckedSetting || policy == WarningPolicy::FailForBothSettings;
    warnings << (warned ? "warning: " : "note: ") << PrintableText(group.heading) << '\n';
    for (const std::string& entry : group.entries) warnings << "  " << PrintableText(entry) << '\n';
    // A group counts once, however many lines it holds.
    if (warned) ++warningCount;
  }
  if (result.outcome != LoadOutcome::Loaded) return 1;
  // A loaded file whose only finding is an OtherReading group gives 0 under Fail, where that group
  // is a note, and 1 under FailForBothSettings, where it was counted.
  return policy != WarningPolicy::Report && warningCount > 0 ? 1 : 0;
}

}  // namespace porthaven
