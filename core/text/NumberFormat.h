// The three text forms of numbers. Every number the program shows, in the
// grid, the results lines or the trace file, is written by one of them.
#pragma once

#include <cstdint>
#include <string>

#include "text/FixedPointWriters.h"
#include "store/Real80.h"

namespace simplex {

// The text of i right-aligned in w characters; a longer text is never cut.
std::string FormatInt(int64_t i, int w);

// x in fixed-point notation with d decimals, right-aligned in w characters.
// The separator is always "."; a negative sign is kept even when every digit
// is 0. Values exactly halfway between two results round to the even one.
std::string FormatFixed(Real80 x, int w, int d);

// Appends FormatFixed(x, w, d) to out.
void AppendFixed(std::string& out, Real80 x, int w, int d);

// The exact writers that FormatFixed and AppendFixed try first (WriteFixed,
// WriteFixedRun) are declared in FixedPointWriters.h.

// x with at most 15 significant digits, in fixed notation for decimal
// exponents -3..15 and in E notation otherwise; zero (either sign) is "0".
// The decimal separator is DecimalSeparator().
std::string FormatGeneral(Real80 x);

// The 15 significant digits of a > 0 that FormatGeneral starts from,
// rounded exactly (ties to even) as printf("%.14Le") rounds them, and the
// decimal exponent of the first: a = d1.d2...d15 * 10^exponent10. Done in
// 128-bit integers for 1e-5 <= a < 1e15, which covers the numbers of data
// files; false otherwise (FormatGeneral then asks printf).
inline constexpr int kSignificantDigits = 15;
bool SignificantDigits(Real80 a, char digits[kSignificantDigits], int& exponent10);

// The decimal separator of FormatGeneral: "." until set.
const std::string& DecimalSeparator();
void SetDecimalSeparator(const std::string& separator);

// Sets the separator from the user's regional settings (LC_NUMERIC of the
// environment) without changing the process's own locale.
void UseLocaleDecimalSeparator();

}  // namespace simplex
