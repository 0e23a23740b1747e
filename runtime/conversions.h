#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace porthaven {

// The run-time's rules for turning texts into numbers and back. Each rule
// lives here once; callers pick the one their behaviour is defined by.

// Strict conversion of a whole text to a number: blanks around the number, a
// leading sign, digits with an optional fraction after `decimalSeparator`, and
// an optional exponent (E or D). Anything else raises error 13.
double ToNumberStrict(std::string_view text, char decimalSeparator);

// Rounds to the nearest whole number, a half to the even neighbour.
double RoundHalfEven(double value);

// Half-even rounding into a 32-bit or 16-bit signed integer; error 6 when the
// rounded value does not fit.
std::int32_t ToInt32Rounded(double value);
std::int16_t ToInt16Rounded(double value);

// The number that a text begins with, as the leading-number reader sees it:
// blanks anywhere in the number are skipped, digits with "." as the decimal
// point, an exponent after E, and a leading "-" or "+". Reading stops at the
// first character that cannot continue the number; no number gives 0.
double LeadingNumber(std::string_view text);

// The usual text form of a number: a whole number without a decimal point
// ("7"), a fraction with its digits ("2.5"), up to 15 significant digits,
// always with "." as the decimal point.
std::string NumberText(double value);

}  // namespace porthaven
