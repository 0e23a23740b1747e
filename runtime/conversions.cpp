/*
 * Converts text to numbers, numbers to text, and doubles to rounded integers. The strict and the
 * lenient reader each scan the characters themselves and collect a plain ASCII form, which
 * ParsePlain hands to strtod. They differ in what they do with bad input: ToNumberStrict raises a
 * type mismatch, while LeadingNumber keeps what it has read so far. Values too large for the
 * result raise an overflow in both readers and in the integer conversions.
 */
#include "conversions.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "platform_error.h"

namespace porthaven {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Builds the number from a plain ASCII form ("-12.5E3") with the C library,
// which reads it exactly; the callers have checked the form already.
double ParsePlain(const std::string& plain) {
  if (plain.empty() || plain == "-" || plain == "+") return 0.0;
  char* end = nullptr;
  const double value = std::strtod(plain.c_str(), &end);
  // strtod returns infinity for a number too large for a double, so "1E400" ends here as error 6.
  if (!std::isfinite(value)) RaiseError(kOverflow, "number conversion");
  return value;
}

}  // namespace

double ToNumberStrict(std::string_view text, char decimalSeparator) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && IsBlank(text[i])) ++i;
  std::string plain;
  if (i < n && (text[i] == '-' || text[i] == '+')) plain += text[i++];
  bool digits = false;
  while (i < n && IsDigit(text[i])) plain += text[i++], digits = true;
  if (i < n && text[i] == decimalSeparator) {
    // The caller's separator is replaced by a dot, so "1,5" read with a comma as separator reaches
    // ParsePlain as "1.5".
    plain += '.';
    ++i;
    while (i < n && IsDigit(text[i])) plain += text[i++], digits = true;
  }
  // One digit on either side of the separator is enough: "5." and ".5" pass, a lone sign or
  // separator does not.
  if (!digits) RaiseError(kTypeMismatch, "number conversion");
  if (i < n && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
    std::string exponent = "e";
    std::size_t j = i + 1;
    if (j < n && (text[j] == '-' || text[j] == '+')) exponent += text[j++];
    bool exponentDigits = false;
    while (j < n && IsDigit(text[j])) exponent += text[j++], exponentDigits = true;
    if (!exponentDigits) RaiseError(kTypeMismatch, "number conversion");
    plain += exponent;
    i = j;
  }
  while (i < n && IsBlank(text[i])) ++i;
  // Text left over after the trailing blanks makes the whole conversion fail, so "12 3" is a type
  // mismatch.
  if (i != n) RaiseError(kTypeMismatch, "number conversion");
  return ParsePlain(plain);
}

double RoundHalfEven(double value) {
  const double floor = std::floor(value);
  const double fraction = value - floor;
  if (fraction > 0.5) return floor + 1.0;
  if (fraction < 0.5) return floor;
  // An exact half goes to the even neighbour: 2.5 has floor 2 and stays 2, 3.5 has floor 3 and
  // becomes 4, and -2.5 has floor -3 and becomes -2.
  return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

namespace {
template <class Integer>
Integer RoundedInto(double value) {
  const double rounded = RoundHalfEven(value);
  // The range is tested after rounding, so for 16 bits 32767.4 fits and 32767.5 becomes 32768 and
  // fails. The negated test also catches NaN, and it must precede the cast, which is undefined for
  // a value out of range.
  if (!(rounded >= std::numeric_limits<Integer>::min() &&
        rounded <= std::numeric_limits<Integer>::max())) {
    RaiseError(kOverflow, "number conversion");
  }
  return static_cast<Integer>(rounded);
}
}  // namespace

std::int32_t ToInt32Rounded(double value) { return RoundedInto<std::int32_t>(value); }
std::int16_t ToInt16Rounded(double value) { return RoundedInto<std::int16_t>(value); }

double LeadingNumber(std::string_view text) {
  // Blanks (spaces, tabs, line feeds) are passed over wherever they stand.
  std::string kept;
  for (char c : text) {
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') kept += c;
  }
  std::size_t i = 0;
  const std::size_t n = kept.size();
  std::string plain;
  if (i < n && (kept[i] == '-' || kept[i] == '+')) plain += kept[i++];
  bool digits = false;
  while (i < n && IsDigit(kept[i])) plain += kept[i++], digits = true;
  if (i < n && kept[i] == '.') {
    plain += kept[i++];
    while (i < n && IsDigit(kept[i])) plain += kept[i++], digits = true;
  }
  if (!digits) return 0.0;
  if (i < n && (kept[i] == 'E' || kept[i] == 'e')) {
    std::string exponent = "e";
    std::size_t j = i + 1;
    if (j < n && (kept[j] == '-' || kept[j] == '+')) exponent += kept[j++];
    bool exponentDigits = false;
    while (j < n && IsDigit(kept[j])) exponent += kept[j++], exponentDigits = true;
    // An E without digits after it is ignored, so "12E" gives 12 where ToNumberStrict raises an
    // error.
    if (exponentDigits) plain += exponent;
  }
  return ParsePlain(plain);
}

std::string NumberText(double value) {
  if (value == 0.0) return "0";  // no "-0"
  char text[40];
  // Fifteen digits hide the binary rounding error: 0.1 + 0.2 is written as "0.3".
  std::snprintf(text, sizeof text, "%.15G", value);
  std::string result = text;
  // %G writes "1E+20"; the usual form drops the exponent's "+" and zeros.
  const auto e = result.find('E');
  if (e != std::string::npos) {
    std::string mantissa = result.substr(0, e);
    std::string exponent = result.substr(e + 1);
    std::string sign = exponent[0] == '-' ? "-" : "+";
    exponent.erase(0, 1);
    while (exponent.size() > 1 && exponent[0] == '0') exponent.erase(0, 1);
    result = mantissa + "E" + sign + exponent;
  }
  return result;
}

}  // namespace porthaven
