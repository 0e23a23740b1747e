#pragma once

#include <optional>
#include <string>
#include <string_view>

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

}  // namespace porthaven
