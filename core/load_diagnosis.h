#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/calendar.h"

namespace porthaven {

class PlatformError;

// Where the loader is in the file; a stop is explained by the stage it
// happened in.
enum class LoadStage {
  Opening,
  Header,          // lines 1 to 5
  FormatVersion,   // line 6
  SpecialHeading,  // line 7
  SpecialMatch,
  SpecialText,
  SpecialRecord,   // splitting and storing a special pair
  FixturesHeading,
  DateLine,
  RecordLines,     // lines 2 to 5 of a fixture record
  FixtureDate,     // parsing the date line
  KickOff,         // parsing the kick-off line
  FixtureMessage,  // composing the message
  FixtureAdd,
  OutOfDateWarnings,
  TriviaHeading,
  Trivia,
  AdsHeading,
  Ads,
};

// Why reading stopped, in plain words, for an error raised at `stage`.
// `subject` is the line the stage works on, quoted where it helps;
// `linesRead` counts the lines read before the error.
std::string StopReason(LoadStage stage, const PlatformError& error, std::string_view subject,
                       long long linesRead);
std::string TooNewReason(std::string_view formatLine);

// What a line of data is read as, for warnings about lines that look like
// end lines.
enum class LineRole { SpecialMatch, SpecialText, Competition, FixtureMatch, KickOff, FifthLine,
                      Trivia, Ad };

// A warning when a data line looks like one of the end lines (ignoring case,
// spaces and tabs) without ending its section there; none otherwise. The
// caller has already ended the section on an exact end line.
std::optional<std::string> EndLineWarning(std::string_view line, LineRole role);
// A warning when a match line has no lower-case "vs".
std::optional<std::string> MissingVersusWarning(std::string_view matchLine);
// A warning for a special fixture whose two teams no fixture names.
std::string UnmatchedSpecialWarning(std::string_view firstTeam, std::string_view secondTeam);
// A warning for a special fixture whose text stands on each of the fixtures
// at `fixtureLines` (two or more), as they name the same two teams.
std::string SharedSpecialWarning(const std::vector<long long>& fixtureLines);
// A warning for the first fixture dated before `today`, which the saver
// leaves out; `laterLines` are the other past fixtures. `someCurrent`: some
// fixture is not past, so the saver says that some fixtures, not all, are
// out of date.
std::string PastFixturesWarning(const std::vector<long long>& laterLines, const Date& today,
                                bool someCurrent);

// Warnings about the header, which the loader passes over and other readers
// use: a first line that does not name the file the installed saver reads
// (a byte-order mark, blanks at its start, another stem) or that the
// upgrader refuses as no name a file can have; a comma or double quote in lines 1 to 3, which moves
// the version reader off line 4; a version line that is not a whole number
// the version reader takes as it stands; a format version line that the
// loader accepts without its being "1".
std::vector<std::string> FirstLineWarnings(std::string_view line);
std::optional<std::string> FieldBreakWarning(std::string_view line);
std::optional<std::string> VersionLineWarning(std::string_view line);
std::optional<std::string> FormatVersionWarning(std::string_view line);

// A warning for a heading line, which the loader passes over whatever it
// holds, when it looks like an end line: the section before it probably
// ended a line early, or the heading is missing.
std::optional<std::string> HeadingWarning(std::string_view line, std::string_view heading);
// A warning for a special pair whose text the saver never shows, because
// the pair at `laterLine` names the same two teams.
std::string OverriddenSpecialWarning(long long laterLine);

// A warning for a blank trivia or ad line, which the saver shows as an
// empty message, or a blank special text, an empty first line.
std::optional<std::string> BlankItemWarning(std::string_view line, LineRole role);
// A warning for the lines after "End Ads", `first` to `last`, which no reader
// reads.
std::string UnreadLinesWarning(long long first, long long last);

}  // namespace porthaven
