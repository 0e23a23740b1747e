/*
 * Holds a command's words and lets the command take out the ones it knows. TakeOption and TakeFlag
 * remove what they find, so they have to run before TakePositionals or RequireNothingLeft, which
 * refuse an option word that is still there. For the three Take methods a bare "--" ends the
 * options, and the words behind it are not read as such. The parsing functions turn one word into
 * a number or throw UsageError.
 */
#include "arguments.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "failures.h"

namespace winprobe {

namespace {

constexpr const char* kEndOfOptions = "--";

// The bare "--" is no option word, and neither is a word with a single dash, such as "-5".
bool IsOptionWord(const std::string& word) { return word.size() > 2 && word.starts_with("--"); }

// The C conversions skip leading blanks and take a sign where a number
// starts; a word given to us must start with the number's digits.
bool StartsWithDigit(const char* text, bool hex = false) {
  return hex ? std::isxdigit(static_cast<unsigned char>(*text)) != 0 : *text >= '0' && *text <= '9';
}

}  // namespace

Arguments::Arguments(std::vector<std::string> words) : words_(std::move(words)) {}

std::optional<std::string> Arguments::TakeOption(const std::string& name) {
  const std::string word = "--" + name;
  const auto end = std::find(words_.begin(), words_.end(), kEndOfOptions);
  const auto found = std::find(words_.begin(), end, word);
  if (found == end) return std::nullopt;
  // The end marker is not accepted as a value, but another option word is: "--timeout --focus"
  // gives "--focus".
  if (found + 1 == end) throw UsageError{"option " + word + " needs a value"};
  std::string value = *(found + 1);
  // Only the first use is removed; a second one stays behind and is later refused as unknown.
  words_.erase(found, found + 2);
  return value;
}

bool Arguments::TakeFlag(const std::string& name) {
  const std::string word = "--" + name;
  const auto end = std::find(words_.begin(), words_.end(), kEndOfOptions);
  const auto found = std::find(words_.begin(), end, word);
  if (found == end) return false;
  words_.erase(found);
  return true;
}

std::vector<std::string> Arguments::TakePositionals() {
  std::vector<std::string> positionals;
  bool optionsEnded = false;
  for (const std::string& word : words_) {
    // Only the first marker is dropped; a later one is a positional like other words.
    if (!optionsEnded && word == kEndOfOptions) {
      optionsEnded = true;
    } else if (!optionsEnded && IsOptionWord(word)) {
      throw UsageError{"unknown option " + word};
    } else {
      positionals.push_back(word);
    }
  }
  words_.clear();
  return positionals;
}

void Arguments::RequireNothingLeft() const {
  for (const std::string& word : words_) {
    if (word == kEndOfOptions) continue;
    throw UsageError{(IsOptionWord(word) ? "unknown option " : "unexpected word ") + word};
  }
}

long long ParseInteger(const std::string& text, const std::string& what) {
  const bool hex = text.starts_with("0x") || text.starts_with("0X");
  const char* digits = text.c_str() + (hex ? 2 : 0);
  const bool negative = !hex && *digits == '-';
  char* end = nullptr;
  // strtoll sets errno on overflow but does not clear it on success, so an old ERANGE would refuse
  // a good number.
  errno = 0;
  const long long value = std::strtoll(digits, &end, hex ? 16 : 10);
  // "0x1F" gives 31 and "-12" gives -12. "0x" and "0x-5" are refused for want of a digit after the
  // prefix, and "-0x5" because the decimal conversion stops at the x.
  if (!StartsWithDigit(digits + (negative ? 1 : 0), hex) || *end != '\0' || errno == ERANGE) {
    throw UsageError{what + " must be a number, not \"" + text + "\""};
  }
  return value;
}

unsigned long long ParseSecondsAsMilliseconds(const std::string& text, const std::string& what) {
  char* end = nullptr;
  const double seconds = std::strtod(text.c_str(), &end);
  // The digit test refuses "-1", ".5" and "inf"; isfinite refuses a number too large for a double,
  // such as "1e999".
  if (!StartsWithDigit(text.c_str()) || *end != '\0' || !std::isfinite(seconds)) {
    throw UsageError{what + " must be a number of seconds, not \"" + text + "\""};
  }
  // "1.5" gives 1500, and less than half a millisecond gives 0.
  return static_cast<unsigned long long>(std::llround(seconds * 1000.0));
}

// The fallback is in milliseconds already, while the option's value is in seconds.
unsigned long long TakeTimeoutMilliseconds(Arguments& arguments, unsigned long long fallback) {
  const auto text = arguments.TakeOption("timeout");
  return text ? ParseSecondsAsMilliseconds(*text, "--timeout") : fallback;
}

}  // namespace winprobe
