/*
 * Turns what happens while a team database file is read into English sentences for whoever writes
 * the file. A failed read is explained from the loader's stage and the error number, while a line
 * that was accepted but looks unintended is judged from its text and, for data lines, from the
 * role it was read in. The check for near misses of an end line is shared by the stop reasons, the
 * data-line warnings and the heading warnings. The functions read no file and keep nothing between
 * calls, so the caller supplies lines, line numbers and dates. An absent optional or an empty list
 * means there is nothing to remark.
 */
#include "load_diagnosis.h"

#include <array>

#include "core/database_format.h"
#include "core/identity.h"
#include "runtime/file_stem.h"
#include "runtime/western_code_page.h"
#include "runtime/platform_error.h"

namespace porthaven {

namespace {

// Long lines are shown by their start only.
std::string Quoted(std::string_view line) {
  // The limit counts bytes: a line of 60 is quoted whole, one of 61 loses its last byte and gains
  // "...". Quotes inside the line are not escaped.
  constexpr std::size_t kShown = 60;
  if (line.size() <= kShown) return "\"" + std::string(line) + "\"";
  return "\"" + std::string(line.substr(0, kShown)) + "...\"";
}

// Drops spaces and tabs and lowers A to Z only, so "END  Fixtures" and "endfixtures" both give
// "endfixtures". Bytes beyond ASCII pass through unchanged, whatever the locale.
std::string Folded(std::string_view text) {
  std::string folded;
  for (char c : text) {
    if (c == ' ' || c == '\t') continue;
    folded += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return folded;
}

// The end line that `line` resembles, case, spaces and tabs aside.
std::optional<std::string_view> ResembledEndLine(std::string_view line) {
  // The result is a view of one of these constants, not of `line`, so it stays valid after the
  // line is gone and can be compared with the constants by value.
  static constexpr std::array<std::string_view, 4> kEndLines = {kEndSpecialFixtures, kEndFixtures,
                                                                kEndTrivia, kEndAds};
  // Spares the folding of long lines. The length is taken before blanks are removed, so an end
  // line padded beyond this limit is not recognised.
  if (line.size() > 2 * kEndSpecialFixtures.size()) return std::nullopt;
  const std::string folded = Folded(line);
  for (std::string_view end : kEndLines)
    if (folded == Folded(end)) return end;
  return std::nullopt;
}

// The parts of a sentence that depend on the role. `readAs` follows the words "is read as" in
// EndLineWarning and in BlankItemWarning, so it must be a noun phrase with its article.
struct RoleText {
  const char* readAs;
  std::string_view ownEnd;  // the end line of the section the line stands in, if any
  const char* endRule;      // where the section's end really lies
};

// An empty `ownEnd` marks a role in which even an exactly written end line is taken as data; it
// matches no end line, so EndLineWarning then gives `endRule`.
RoleText TextOf(LineRole role) {
  static constexpr const char* kRecordRule =
      "\"End Fixtures\" ends the fixtures section only in place of a date line";
  switch (role) {
    case LineRole::SpecialMatch:
      return {"a special pair's match line", kEndSpecialFixtures,
              "this section ends only at \"End special fixtures\""};
    case LineRole::SpecialText:
      return {"a special text", {}, "the line after a special pair's match line is its text"};
    case LineRole::Competition: return {"a fixture's competition line", {}, kRecordRule};
    case LineRole::FixtureMatch: return {"a fixture's match line", {}, kRecordRule};
    case LineRole::KickOff: return {"a fixture's kick-off line", {}, kRecordRule};
    case LineRole::FifthLine: return {"the fifth line of a fixture record", {}, kRecordRule};
    case LineRole::Trivia: return {"a trivia line", kEndTrivia, "this section ends only at \"End Trivia\""};
    case LineRole::Ad: return {"an ad line", kEndAds, "this section ends only at \"End Ads\""};
  }
  // Reached only for a value outside the enumeration. The switch has no default, so compilers that
  // warn about unhandled enumerators can point out a new role.
  return {"a line", {}, ""};
}

// Unlike Folded, this keeps blanks significant, so " porthaven" differs from "porthaven";
// FirstLineWarnings relies on that to tell padding from another name. Only ASCII letters are
// matched across case.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const char x = (a[i] >= 'A' && a[i] <= 'Z') ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
    const char y = (b[i] >= 'A' && b[i] <= 'Z') ? static_cast<char>(b[i] - 'A' + 'a') : b[i];
    if (x != y) return false;
  }
  return true;
}

// "12", "12 and 17", "12, 17 and 22".
std::string LineList(const std::vector<long long>& lines) {
  std::string list;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The separator goes in front of each item but the first. With 12, 17 and 22, index 1 adds ",
    // " and index 2, the last, adds " and ".
    if (i > 0) list += i + 1 == lines.size() ? " and " : ", ";
    list += std::to_string(lines[i]);
  }
  return list;
}

bool IsFileEnd(const PlatformError& error) { return error.number() == kInputPastEndOfFile; }

// `stage` is where the read that found no line was made. `linesRead` matters only in the header
// stages, where 0 tells an empty file from one cut short.
std::string FileEndReason(LoadStage stage, long long linesRead) {
  switch (stage) {
    case LoadStage::Opening:
    case LoadStage::Header:
    case LoadStage::FormatVersion:
    case LoadStage::SpecialHeading:
      return linesRead == 0 ? "the file is empty" : "the file ends inside its header of seven lines";
    case LoadStage::SpecialMatch:
      return "the file ends inside the special-fixtures section, before its end line "
             "\"End special fixtures\"";
    case LoadStage::SpecialText:
      return "the file ends after a special pair's match line, before its special text";
    case LoadStage::FixturesHeading: return "the file ends before the fixtures section's heading";
    case LoadStage::DateLine:
      return "the file ends inside the fixtures section, before its end line \"End Fixtures\"";
    case LoadStage::RecordLines: return "the file ends inside a fixture record of five lines";
    case LoadStage::TriviaHeading: return "the file ends before the trivia section's heading";
    case LoadStage::Trivia:
      return "the file ends inside the trivia section, before its end line \"End Trivia\"";
    case LoadStage::AdsHeading: return "the file ends before the ads section's heading";
    case LoadStage::Ads:
      return "the file ends inside the ads section, before its end line \"End Ads\"";
    // Left for the stages that parse, store or compose and have no wording of their own for a
    // file's end.
    default: return "the file ends";
  }
}

// Completes "error N (...) in" at the end of StopReason. Composing and adding a fixture message
// share one wording, since the difference means nothing to the file's writer.
const char* StageNoun(LoadStage stage) {
  switch (stage) {
    case LoadStage::Opening: return "opening the file";
    case LoadStage::Header: return "the header";
    case LoadStage::FormatVersion: return "the format version line";
    case LoadStage::SpecialHeading: return "the special-fixtures heading";
    case LoadStage::SpecialMatch: return "a special pair's match line";
    case LoadStage::SpecialText: return "a special text";
    case LoadStage::SpecialRecord: return "a special pair";
    case LoadStage::FixturesHeading: return "the fixtures heading";
    case LoadStage::DateLine: return "a fixture's date line";
    case LoadStage::RecordLines: return "a fixture record";
    case LoadStage::FixtureDate: return "a fixture's date";
    case LoadStage::KickOff: return "a fixture's kick-off time";
    case LoadStage::FixtureMessage: return "a fixture's message";
    case LoadStage::FixtureAdd: return "a fixture's message";
    case LoadStage::OutOfDateWarnings: return "the out-of-date warnings";
    case LoadStage::TriviaHeading: return "the trivia heading";
    case LoadStage::Trivia: return "the trivia section";
    case LoadStage::AdsHeading: return "the ads heading";
    case LoadStage::Ads: return "the ads section";
  }
  return "the file";
}

}  // namespace

// Goes from the particular to the general: the file's end, then memory, then pairs of stage and
// error number that have a known cause, then full tables, and last the bare error. The number
// alone is not enough, as a type mismatch means a bad date at one stage and a bad time at another.
std::string StopReason(LoadStage stage, const PlatformError& error, std::string_view subject,
                       long long linesRead) {
  if (IsFileEnd(error)) return FileEndReason(stage, linesRead);
  const int number = error.number();
  if (number == kOutOfMemory) return "a line too long to be held in memory";
  if (stage == LoadStage::FixtureDate && number == kTypeMismatch) {
    std::string reason = "the date line " + Quoted(subject) + " is not a date";
    // A misspelt end line such as "end fixtures" stands where a date line is expected, so it fails
    // as a date; the hint names the likelier mistake. An absent result compares unequal, so an
    // ordinary bad date gets no hint.
    if (ResembledEndLine(subject) == kEndFixtures)
      reason += "; the fixtures section ends only at a line that reads exactly \"End Fixtures\"";
    return reason;
  }
  if (stage == LoadStage::KickOff && number == kTypeMismatch)
    return "the kick-off line " + Quoted(subject) +
           " is not a time; only a fixture in the past may have such a line";
  // At both stages the caller must pass the match line as `subject`, because it is quoted as one.
  if ((stage == LoadStage::SpecialRecord || stage == LoadStage::FixtureMessage) &&
      number == kInvalidProcedureCall)
    return "the match line " + Quoted(subject) + " begins or ends with \"vs\"";
  // The capacities are written out in these texts and not taken from the tables, so a change of a
  // table's size must be repeated here.
  if (number == kSubscriptOutOfRange) {
    switch (stage) {
      case LoadStage::SpecialRecord: return "an 11th special pair; the table holds 10";
      case LoadStage::FixtureAdd: return "a 101st fixture message; the fixture pool holds 100";
      case LoadStage::OutOfDateWarnings:
        return "no room for the out-of-date warnings; the fixture pool holds 100 messages";
      case LoadStage::Trivia:
        // The end line takes a place too: 99 trivia lines and "End Trivia" make 100, while a
        // hundredth trivia line pushes the end line to 101.
        return "a 101st line in the trivia section; it holds 100, \"End Trivia\" included";
      case LoadStage::Ads: return "a 101st line in the ads section; it holds 100, \"End Ads\" included";
      default: break;
    }
  }
  // Also reached by a subscript error at a stage the switch above does not name.
  return "error " + std::to_string(number) + " (" + error.description() + ") in " + StageNoun(stage);
}

std::string TooNewReason(std::string_view formatLine) {
  return "the format version " + Quoted(formatLine) + " is newer than this saver's \"" +
         std::string(kFormatVersion) + "\"";
}

// Does not itself test for an exact end line in its proper place, so the caller must have dealt
// with that before; otherwise a correct end line would be reported.
std::optional<std::string> EndLineWarning(std::string_view line, LineRole role) {
  const std::optional<std::string_view> end = ResembledEndLine(line);
  if (!end) return std::nullopt;
  const RoleText text = TextOf(role);
  std::string warning = Quoted(line) + " is read as " + text.readAs + ", not as the end line \"" +
                        std::string(*end) + "\": ";
  // "end trivia" among the trivia resembles that section's own end, so spelling is blamed. "End
  // Ads" there is another section's end, so the text says where the trivia section does end.
  warning += *end == text.ownEnd ? "an end line must match exactly, by case and spaces" : text.endRule;
  return warning;
}

std::optional<std::string> MissingVersusWarning(std::string_view matchLine) {
  if (matchLine.find("vs") != std::string_view::npos) return std::nullopt;
  std::string warning = "the match line " + Quoted(matchLine) + " has no \"vs\", so both team names are empty";
  // Lower-case "vs" was ruled out above, so a hit here is "VS", "Vs" or "vS". Writing the bound as
  // i + 1 < size keeps an empty line from wrapping the unsigned size below zero.
  for (std::size_t i = 0; i + 1 < matchLine.size(); ++i) {
    if ((matchLine[i] == 'v' || matchLine[i] == 'V') && (matchLine[i + 1] == 's' || matchLine[i + 1] == 'S')) {
      warning += " (the separator must be written in lower case)";
      break;
    }
  }
  return warning;
}

std::string UnmatchedSpecialWarning(std::string_view firstTeam, std::string_view secondTeam) {
  return "the special pair for " + Quoted(firstTeam) + " and " + Quoted(secondTeam) +
         " matches no fixture in the file";
}

// The wording is plural throughout, so it needs at least two line numbers.
std::string SharedSpecialWarning(const std::vector<long long>& fixtureLines) {
  return "the text of this special pair stands on each of the " + std::to_string(fixtureLines.size()) +
         " fixtures that name these two teams, at lines " + LineList(fixtureLines) +
         ": a special pair goes by the teams alone, not by date or competition";
}

std::string PastFixturesWarning(const std::vector<long long>& laterLines, const Date& today,
                                bool someCurrent) {
  // `laterLines` leaves out the fixture the warning is attached to, so an empty list means one
  // past fixture and selects the singular forms below.
  const bool one = laterLines.empty();
  std::string warning = "this fixture";
  if (!one) warning += (laterLines.size() == 1 ? " and the one at line " : " and those at lines ") + LineList(laterLines);
  warning += one ? " is" : " are";
  warning += " dated before today, " + YearFirstText(today) + ": the saver leaves ";
  warning += one ? "it" : "them";
  // The quoted words repeat the start of the out-of-date texts in core/database_messages.h and
  // have to be kept in step with them.
  return warning + " out and shows \"" + (someCurrent ? "Some of your" : "All your") +
         " fixtures are out of date\" in " + (one ? "its" : "their") + " place";
}

// Gives at most two warnings: one for a byte-order mark, and one for the name that remains, which
// is either impossible as a file name or not the saver's.
std::vector<std::string> FirstLineWarnings(std::string_view line) {
  std::vector<std::string> warnings;
  static constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (line.starts_with(kByteOrderMark)) {
    warnings.push_back(
        "the file starts with a UTF-8 byte-order mark, so it was saved as UTF-8: the saver reads "
        "ANSI text, and shows each letter beyond plain ASCII as two or three others; save the file "
        "as ANSI text");
    // Only this function's own view is shortened, so that the name behind the mark is still judged
    // and does not fail the comparison because of the mark.
    line.remove_prefix(kByteOrderMark.size());
  }
  // Read in the Western code page, the line is judged as the upgrader
  // judges it on a Western Windows.
  if (const auto fault = FileStemFault(WesternAnsiAsUtf8(line))) {
    warnings.push_back("the upgrader refuses the file with \"Bad file name or number\": it installs "
                       "the file under its first line, and no file can be named " +
                       Quoted(std::string(line) + ".sdf") + ": the line " + *fault);
    // A line that cannot name a file is not also compared with the saver's name, as the upgrader
    // never gets to install it.
    return warnings;
  }
  // Windows file names ignore case, so "PORTHAVEN.sdf" is the saver's file.
  if (EqualsIgnoringCase(line, DevName)) return warnings;
  // Only spaces are stripped, and only to choose the wording: "  porthaven" is said to have blanks
  // at its start, while a leading tab makes it count as another name.
  std::string_view unpadded = line;
  while (unpadded.starts_with(' ')) unpadded.remove_prefix(1);
  warnings.push_back("the first line " + Quoted(line) +
                     (EqualsIgnoringCase(unpadded, DevName) ? " has blanks at its start"
                                                            : " is not \"" + DevName + "\"") +
                     ": the upgrader installs the file as " + Quoted(std::string(line) + ".sdf") +
                     ", and the installed saver reads only \"" + DevName + ".sdf\"");
  return warnings;
}

std::optional<std::string> FieldBreakWarning(std::string_view line) {
  const std::size_t at = line.find_first_of(",\"");
  if (at == std::string_view::npos) return std::nullopt;
  // Names whichever of the two characters comes first, even when the line holds both.
  return std::string("this line holds ") + (line[at] == ',' ? "a comma" : "a double quote") +
         ": the version reader reads lines 1 to 4 as fields ended by commas and line ends, so "
         "it takes the version from another place than line 4";
}

std::optional<std::string> VersionLineWarning(std::string_view line) {
  // Written plainly: the setup keeps a line only when it reads back the same.
  const bool digits = !line.empty() && line.size() <= 5 &&
                      line.find_first_not_of("0123456789") == std::string_view::npos;
  // `digits` must be tested first: it rules out an empty line before line[0] is read, and its
  // limit of five characters keeps std::stoi within range. "0" and "32767" pass; "07" fails for
  // its leading zero and "32768" for its size.
  if (digits && (line == "0" || line[0] != '0') && std::stoi(std::string(line)) <= 32767)
    return std::nullopt;
  return "the version line " + Quoted(line) +
         " is not a whole number from 0 to 32767 in digits alone: the setup reads it as -1, older "
         "than any version, and the saver's upgrade check reads what stands before any comma as a "
         "number, rounded to a whole one";
}

// Meant for a line the loader has let through. For one that sorts after kFormatVersion the
// sentence would be untrue, and TooNewReason applies.
std::optional<std::string> FormatVersionWarning(std::string_view line) {
  if (line == kFormatVersion) return std::nullopt;
  return "the format version line " + Quoted(line) + " is not \"" + std::string(kFormatVersion) +
         "\": this saver reads the file, as it refuses only a line that sorts after \"" +
         std::string(kFormatVersion) + "\", but it was probably not meant";
}

// An exact end line is reported here too, unlike in a data section, because a heading's place
// never ends anything. `heading` is set in after "passed over as", so it must be a noun phrase.
std::optional<std::string> HeadingWarning(std::string_view line, std::string_view heading) {
  const std::optional<std::string_view> end = ResembledEndLine(line);
  if (!end) return std::nullopt;
  return Quoted(line) + " is passed over as " + std::string(heading) + ", not read as the end line \"" +
         std::string(*end) + "\": each section begins with a heading line of its own";
}

std::string OverriddenSpecialWarning(long long laterLine) {
  return "the special pair at line " + std::to_string(laterLine) +
         " names the same two teams, and the saver shows its text in place of this one";
}

// An empty line counts as blank, as do spaces and tabs alone. The special text is worded apart
// because ComposeFixtureMessage adds its line break whenever a special pair is found, even if the
// text is empty. Other roles would be described as an empty message, which fits trivia and ads.
std::optional<std::string> BlankItemWarning(std::string_view line, LineRole role) {
  if (line.find_first_not_of(" \t") != std::string_view::npos) return std::nullopt;
  return std::string("a blank line is read as ") + TextOf(role).readAs + ", which the saver shows as " +
         (role == LineRole::SpecialText ? "an empty first line of the fixture's message" : "an empty message");
}

// Both ends are included, so equal numbers mean a single line and take the singular wording.
std::string UnreadLinesWarning(long long first, long long last) {
  const std::string after = ", after the end line \"" + std::string(kEndAds) + "\", ";
  if (first == last) return "this line" + after + "is never read";
  return "this line and those up to line " + std::to_string(last) + after + "are never read";
}

}  // namespace porthaven
