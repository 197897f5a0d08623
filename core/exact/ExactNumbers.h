// Exact rational values of the data file's numbers and their display.
#pragma once

#include <string>

#include <gmpxx.h>

#include "store/Errors.h"
#include "store/Real80.h"

namespace simplex {

// A number the exact arithmetic will not take although the 80-bit reader
// did: an exponent that would make a fraction of unmanageable length.
class ExactInputError : public SimplexError {
 public:
  using SimplexError::SimplexError;
};

// The largest power of ten a number's exact value may carry. The 80-bit
// format spans about 10^-4951..10^4932; anything farther reads there as 0
// or is refused, and the exact path takes the same texts up to here.
inline constexpr long kMaxDecimalExponent = 5000;

// The exact value of a data-file number, by the reader's grammar: an
// optional sign, digits with an optional "." and an optional exponent
// ("E" or "e", optional sign, digits). An empty text is 0 (a number missing
// at the end of the file). Throws InOutError for a text the reader refuses
// and ExactInputError for an exponent beyond kMaxDecimalExponent.
mpq_class ExactDecimal(const std::string& text);

// The exact value of an 80-bit real: every finite one is a fraction whose
// denominator is a power of two.
mpq_class ExactReal80(Real80 value);

// The texts of fractions below take them reduced, as GMP keeps every
// mpq_class (a fraction built from a numerator and a denominator is
// canonicalized where it is built); they never reduce them again, which on
// numbers of a thousand digits would cost more than the writing.

// "4/3", "-7", "1/10": the reduced fraction. When that is longer than 40
// characters, its decimal value to 20 significant digits followed by
// " (дробь: N цифр)", N being the digits of numerator and denominator.
std::string FormatFraction(const mpq_class& value);

// The fraction in full, reduced ("p/q" or "p"), for machine-readable output.
std::string FullFraction(const mpq_class& value);

// The value's decimal to `digits` significant digits, rounded to nearest;
// positional for moderate exponents, else with an "e" exponent.
std::string DecimalText(const mpq_class& value, int digits);

}  // namespace simplex
