#include "database_loader.h"

#include <array>
#include <new>
#include <utility>
#include <vector>

#include "core/database_format.h"
#include "core/database_messages.h"
#include "core/fixture_message.h"
#include "core/load_diagnosis.h"
#include "core/load_report.h"
#include "core/settings_files.h"
#include "core/special_fixtures.h"
#include "core/versus_line.h"
#include "runtime/conversions.h"
#include "platform/user_messages.h"

namespace porthaven {

namespace {

LoadOutcome OutcomeOf(int errorNumber) {
  switch (errorNumber) {
    case kFileNotFound: return LoadOutcome::NotFound;
    case kBadFileNameOrNumber:
    case kPathNotFound: return LoadOutcome::NoAccess;
    case kInputPastEndOfFile: return LoadOutcome::Damaged;
    default: return LoadOutcome::ErrorBox;
  }
}

const char* RefusalText(LoadOutcome outcome) {
  switch (outcome) {
    case LoadOutcome::NotFound: return kDatabaseNotFoundText;
    case LoadOutcome::NoAccess: return kDatabaseNoAccessText;
    case LoadOutcome::Damaged: return kDatabaseDamagedText;
    default: return kDatabaseTooNewText;
  }
}

// A refused database leaves one explanation in each of the two pools that
// the rotation always draws from, so the saver still has something to show.
void ExplainRefusal(TeamDatabase& database, LoadOutcome outcome) {
  for (MessagePool* pool : {&database.fixturePool, &database.triviaPool}) {
    *pool = MessagePool{};
    pool->Add(RefusalText(outcome));
  }
}

// One pass over the file, from line 1 to "End Ads". It keeps the stage it
// is in and the line it works on so that a stop can be explained to a
// report; with no report it does nothing more than the saver needs.
class DatabaseReading {
 public:
  DatabaseReading(const DatabaseSources& sources, TeamDatabase& database, LoadReport* report)
      : sources_(sources), database_(database), report_(report) {}

  // Loaded, or TooNew when line 6 names a newer format; raises on a failure.
  LoadOutcome ReadAll(TextInput& file);
  void NoteStop(const PlatformError& error);

 private:
  void Read(TextInput& file, LoadStage stage, std::string& into);
  void Pass(TextInput& file, LoadStage stage);
  void PassHeading(TextInput& file, LoadStage stage, std::string_view heading);
  void WorkOn(LoadStage stage, long long line, const std::string* text);
  void ReadSpecialFixtures(TextInput& file);
  void ReadFixtures(TextInput& file);
  void AddFixture();
  void ReadSection(TextInput& file, MessagePool& pool, std::string_view endLine, LoadStage stage,
                   LineRole role);

  // For a report only.
  void Warn(long long line, std::optional<std::string> text);
  void CheckHeaderLine(int line);
  void WarnUnreadLines(TextInput& file);
  void CheckSpecialPair(long long matchLine);
  void CheckRecord(const std::string& fifthLine);
  void WarnPastFixtures();
  void WarnSpecialMatches();

  DatabaseSources sources_;
  TeamDatabase& database_;
  LoadReport* report_;

  LoadStage stage_ = LoadStage::Opening;
  long long linesRead_ = 0;
  long long subjectLine_ = 0;            // the line the stage works on
  const std::string* subject_ = nullptr;  // its text, where a stop quotes it
  std::string line_;
  std::string specialText_;
  std::string message_;  // a fixture's message, before the pool takes a copy
  FixtureRecord record_;
  long long recordLine_ = 0;  // the record's date line
  bool somePast_ = false;
  bool someCurrent_ = false;

  std::array<long long, SpecialFixtureTable::kCapacity> specialLines_{};
  // The date lines of the fixtures each special pair names, past ones too.
  std::array<std::vector<long long>, SpecialFixtureTable::kCapacity> specialFixtureLines_;
  std::vector<long long> pastLines_;  // the date lines of the past fixtures
};

void DatabaseReading::WorkOn(LoadStage stage, long long line, const std::string* text) {
  stage_ = stage;
  subjectLine_ = line;
  subject_ = text;
}

void DatabaseReading::Read(TextInput& file, LoadStage stage, std::string& into) {
  WorkOn(stage, linesRead_ + 1, nullptr);
  file.ReadLine(into);
  ++linesRead_;
}

void DatabaseReading::Pass(TextInput& file, LoadStage stage) {
  WorkOn(stage, linesRead_ + 1, nullptr);
  file.SkipLine();
  ++linesRead_;
}

// A heading carries no meaning; a report looks at it all the same.
void DatabaseReading::PassHeading(TextInput& file, LoadStage stage, std::string_view heading) {
  if (!report_) return Pass(file, stage);
  Read(file, stage, line_);
  Warn(linesRead_, HeadingWarning(line_, heading));
}

LoadOutcome DatabaseReading::ReadAll(TextInput& file) {
  // Lines 1 to 5 (name, two free lines, the version, a free line) serve
  // other readers; a report checks what they will make of them.
  for (int line = 1; line <= 5; ++line) {
    if (report_) {
      Read(file, LoadStage::Header, line_);
      CheckHeaderLine(line);
    } else {
      Pass(file, LoadStage::Header);
    }
  }
  Read(file, LoadStage::FormatVersion, line_);
  if (IsNewerFormat(line_)) {
    if (report_) report_->stop = LoadNote{linesRead_, TooNewReason(line_)};
    return LoadOutcome::TooNew;
  }
  if (report_) Warn(linesRead_, FormatVersionWarning(line_));
  PassHeading(file, LoadStage::SpecialHeading, "the special-fixtures heading");
  ReadSpecialFixtures(file);
  PassHeading(file, LoadStage::FixturesHeading, "the fixtures heading");
  ReadFixtures(file);
  PassHeading(file, LoadStage::TriviaHeading, "the trivia heading");
  ReadSection(file, database_.triviaPool, kEndTrivia, LoadStage::Trivia, LineRole::Trivia);
  PassHeading(file, LoadStage::AdsHeading, "the ads heading");
  ReadSection(file, database_.adPool, kEndAds, LoadStage::Ads, LineRole::Ad);
  if (report_) WarnUnreadLines(file);
  return LoadOutcome::Loaded;
}

void DatabaseReading::ReadSpecialFixtures(TextInput& file) {
  for (;;) {
    Read(file, LoadStage::SpecialMatch, line_);
    if (line_ == kEndSpecialFixtures) return;
    const long long matchLine = linesRead_;
    Read(file, LoadStage::SpecialText, specialText_);
    if (report_) CheckSpecialPair(matchLine);
    WorkOn(LoadStage::SpecialRecord, matchLine, &line_);
    const TeamNames teams = SplitVersusLine(line_);
    database_.specialFixtures.Add(
        {std::move(specialText_), std::string(teams.first), std::string(teams.second)});
  }
}

void DatabaseReading::ReadFixtures(TextInput& file) {
  Read(file, LoadStage::DateLine, record_.date);
  while (record_.date != kEndFixtures) {
    recordLine_ = linesRead_;
    Read(file, LoadStage::RecordLines, record_.competition);
    Read(file, LoadStage::RecordLines, record_.match);
    Read(file, LoadStage::RecordLines, record_.kickOff);
    // Only a report looks at the fifth line.
    if (report_) {
      Read(file, LoadStage::RecordLines, line_);
    } else {
      Pass(file, LoadStage::RecordLines);
    }
    AddFixture();
    Read(file, LoadStage::DateLine, record_.date);
  }

  WorkOn(LoadStage::OutOfDateWarnings, linesRead_, nullptr);
  MessagePool& pool = database_.fixturePool;
  if (somePast_ && someCurrent_) {
    // The warning stands twice so that it comes round twice as often.
    pool.Add(kSomeFixturesOutOfDateText);
    pool.Add(pool.Item(pool.Count()));
  } else if (somePast_) {
    pool.Add(kAllFixturesOutOfDateText);
  }
  if (report_) {
    WarnPastFixtures();
    WarnSpecialMatches();
  }
}

void DatabaseReading::AddFixture() {
  WorkOn(LoadStage::FixtureDate, recordLine_, &record_.date);
  if (report_ && report_->checkDate) report_->checkDate(LoadNote{recordLine_, record_.date});
  const Date date = sources_.regional.ParseDate(record_.date);
  // A record whose date is no date is explained by the stop alone.
  if (report_) CheckRecord(line_);
  const Date today = sources_.clock.Today();
  if (date < today) {
    somePast_ = true;  // a past fixture's kick-off line is never looked at
    if (report_) pastLines_.push_back(recordLine_);
    return;
  }
  WorkOn(LoadStage::KickOff, recordLine_ + 3, &record_.kickOff);
  const TimeOfDay now = sources_.clock.TimeNow();
  const TimeOfDay kickOff = sources_.regional.ParseTime(record_.kickOff);
  const bool tagged = date == today && now < kickOff;
  someCurrent_ = true;
  WorkOn(LoadStage::FixtureMessage, recordLine_ + 2, &record_.match);
  ComposeFixtureMessage(sources_.regional, database_.specialFixtures, record_, date, tagged,
                        message_);
  WorkOn(LoadStage::FixtureAdd, recordLine_, nullptr);
  database_.fixturePool.Add(message_);
}

void DatabaseReading::ReadSection(TextInput& file, MessagePool& pool, std::string_view endLine,
                                  LoadStage stage, LineRole role) {
  // The end line is stored too, as the pool's last item.
  for (;;) {
    Read(file, stage, line_);
    const bool atEnd = line_ == endLine;
    if (report_ && !atEnd) {
      Warn(linesRead_, EndLineWarning(line_, role));
      Warn(linesRead_, BlankItemWarning(line_, role));
    }
    pool.Add(line_);
    if (atEnd) return;
  }
}

void DatabaseReading::NoteStop(const PlatformError& error) {
  if (!report_ || stage_ == LoadStage::Opening) return;
  // At the end of the file the stop lies at its last line.
  const long long line = error.number() == kInputPastEndOfFile ? linesRead_ : subjectLine_;
  report_->stop =
      LoadNote{line, StopReason(stage_, error, subject_ ? *subject_ : std::string(), linesRead_)};
}

void DatabaseReading::Warn(long long line, std::optional<std::string> text) {
  if (text && report_->warn) report_->warn(LoadNote{line, std::move(*text)});
}

void DatabaseReading::CheckHeaderLine(int line) {
  if (line == 1)
    for (std::string& warning : FirstLineWarnings(line_)) Warn(line, std::move(warning));
  if (line <= 3) Warn(line, FieldBreakWarning(line_));
  if (line == 4) Warn(line, VersionLineWarning(line_));
}

// Lines after "End Ads" are never read; blank ones at the very end are
// passed over, as an editor may leave them. The saver stops before them, so
// a failure to read them is no failure of the load.
void DatabaseReading::WarnUnreadLines(TextInput& file) {
  const long long first = linesRead_ + 1;
  long long lastWritten = 0;
  try {
    for (long long line = first; !file.AtEnd(); ++line) {
      file.ReadLine(line_);
      if (line_.find_first_not_of(" \t") != std::string::npos) lastWritten = line;
    }
  } catch (const PlatformError&) {
    // What was read before the failure is still warned of.
  } catch (const std::bad_alloc&) {
    // The same for a line too long to hold.
  }
  if (lastWritten >= first) Warn(first, UnreadLinesWarning(first, lastWritten));
}

void DatabaseReading::CheckSpecialPair(long long matchLine) {
  Warn(matchLine, EndLineWarning(line_, LineRole::SpecialMatch));
  Warn(matchLine, MissingVersusWarning(line_));
  Warn(matchLine + 1, EndLineWarning(specialText_, LineRole::SpecialText));
  Warn(matchLine + 1, BlankItemWarning(specialText_, LineRole::SpecialText));
  const SpecialFixtureTable& specials = database_.specialFixtures;
  try {
    const TeamNames teams = SplitVersusLine(line_);
    for (int earlier = 1; earlier <= specials.Count(); ++earlier)
      if (NamesTeams(specials.Record(earlier), teams))
        Warn(specialLines_[static_cast<std::size_t>(earlier - 1)], OverriddenSpecialWarning(matchLine));
  } catch (const PlatformError&) {
    // The saver's own reading stops on a line it cannot split.
  }
  const int slot = specials.Count();
  if (slot < SpecialFixtureTable::kCapacity) specialLines_[static_cast<std::size_t>(slot)] = matchLine;
}

void DatabaseReading::CheckRecord(const std::string& fifthLine) {
  Warn(recordLine_ + 1, EndLineWarning(record_.competition, LineRole::Competition));
  Warn(recordLine_ + 2, EndLineWarning(record_.match, LineRole::FixtureMatch));
  Warn(recordLine_ + 2, MissingVersusWarning(record_.match));
  Warn(recordLine_ + 3, EndLineWarning(record_.kickOff, LineRole::KickOff));
  Warn(recordLine_ + 4, EndLineWarning(fifthLine, LineRole::FifthLine));
  // Past fixtures count too: a special text for one is out of date, not a
  // mistake.
  try {
    const TeamNames teams = SplitVersusLine(record_.match);
    const SpecialFixtureTable& specials = database_.specialFixtures;
    for (int slot = 1; slot <= specials.Count(); ++slot)
      if (NamesTeams(specials.Record(slot), teams))
        specialFixtureLines_[static_cast<std::size_t>(slot - 1)].push_back(recordLine_);
  } catch (const PlatformError&) {
    // A line the saver cannot split matches nothing; the saver's own reading
    // stops on it when the fixture is not past.
  }
}

// The past fixtures are told of once, at the first of them.
void DatabaseReading::WarnPastFixtures() {
  if (pastLines_.empty()) return;
  const std::vector<long long> later(pastLines_.begin() + 1, pastLines_.end());
  Warn(pastLines_.front(), PastFixturesWarning(later, sources_.clock.Today(), someCurrent_));
}

// A special pair's text stands on every fixture that names its teams,
// unless a later pair for the same teams replaces it (which is warned of
// at the pair itself).
void DatabaseReading::WarnSpecialMatches() {
  const SpecialFixtureTable& specials = database_.specialFixtures;
  for (int slot = 1; slot <= specials.Count(); ++slot) {
    const auto index = static_cast<std::size_t>(slot - 1);
    const SpecialFixture& record = specials.Record(slot);
    const std::vector<long long>& fixtures = specialFixtureLines_[index];
    if (fixtures.empty()) {
      Warn(specialLines_[index], UnmatchedSpecialWarning(record.firstTeam, record.secondTeam));
      continue;
    }
    bool replaced = false;
    for (int later = slot + 1; later <= specials.Count(); ++later)
      replaced = replaced || NamesTeams(specials.Record(later), {record.firstTeam, record.secondTeam});
    if (fixtures.size() > 1 && !replaced) Warn(specialLines_[index], SharedSpecialWarning(fixtures));
  }
}

}  // namespace

std::string TeamDatabasePath(FileReading& files) {
  return ProgramFilePath(files, kDatabaseFileName);
}

void LoadTeamDatabase(const DatabaseSources& sources, UserMessages& messages,
                      TeamDatabase& database) {
  const LoadResult result =
      LoadTeamDatabaseFrom(sources, TeamDatabasePath(sources.files), database);
  if (result.error) {
    messages.ShowMessage(DatabaseErrorText(*result.error), DatabaseErrorTitle(),
                         kMessageBoxInformation);
  }
}

LoadResult LoadTeamDatabaseFrom(const DatabaseSources& sources, const std::string& path,
                                TeamDatabase& database, LoadReport* report) {
  database = TeamDatabase{};
  DatabaseReading reading(sources, database, report);
  LoadOutcome outcome = LoadOutcome::Loaded;
  std::optional<PlatformError> failure;
  try {
    TextInput file = sources.files.OpenForInput(path);
    outcome = reading.ReadAll(file);
  } catch (const PlatformError& error) {
    failure = error;
  } catch (const std::bad_alloc&) {
    // A line longer than memory holds is one more error the saver survives.
    failure = PlatformError(kOutOfMemory, "LoadTeamDatabase");
  }
  // The file is closed by now, on every path.
  if (failure) {
    reading.NoteStop(*failure);
    outcome = OutcomeOf(failure->number());
    if (outcome == LoadOutcome::ErrorBox) return {outcome, failure};
  }
  if (outcome != LoadOutcome::Loaded) ExplainRefusal(database, outcome);
  database.triviaPool.CutStorageToCount();
  database.fixturePool.CutStorageToCount();
  return {outcome, std::nullopt};
}

std::int16_t ReadDatabaseVersion(const DatabaseSources& sources) {
  return ReadDatabaseVersionFrom(sources, TeamDatabasePath(sources.files));
}

std::int16_t ReadDatabaseVersionFrom(const DatabaseSources& sources, const std::string& path) {
  try {
    TextInput file = sources.files.OpenForInput(path);
    std::string field;
    for (int i = 1; i <= 4; ++i) field = file.ReadField();
    file.Close();
    // A blank line 4 is an empty field, which is no number.
    return ToInt16Rounded(ToNumberStrict(field, sources.regional.DecimalSeparator()));
  } catch (const PlatformError&) {
    return -1;
  } catch (const std::bad_alloc&) {
    return -1;
  }
}

}  // namespace porthaven
