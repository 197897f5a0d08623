// The three text forms of numbers. Every number the program shows, in the
// grid, the results lines or the trace file, is written by one of them.
#pragma once

#include <cstdint>
#include <string>

#include "Real80.h"

namespace simplex {

// The text of i right-aligned in w characters; a longer text is never cut.
std::string FormatInt(int64_t i, int w);

// x in fixed-point notation with d decimals, right-aligned in w characters.
// The separator is always "."; a negative sign is kept even when every digit
// is 0. Values exactly halfway between two results round to the even one.
std::string FormatFixed(Real80 x, int w, int d);

// Appends FormatFixed(x, w, d) to out.
void AppendFixed(std::string& out, Real80 x, int w, int d);

// The room WriteFixed needs at out besides the width w.
inline constexpr int kFixedRoom = 32;

// Writes FormatFixed(x, w, d) at out and returns the end of the text, for
// finite x below 2^63 in magnitude and d <= 9 (everything a table of the
// trace file holds in practice); otherwise writes nothing and returns
// nullptr, and AppendFixed takes the general way. out must have room for
// w + kFixedRoom characters.
char* WriteFixed(char* out, Real80 x, int w, int d);

// WriteFixed for values[0], values[1], ... one after another, advancing
// out, as long as each takes the fast way and out is below limit before it;
// returns how many were written. out must have room for w + kFixedRoom
// characters past limit.
int WriteFixedRun(char*& out, const char* limit, const Real80* values, int count, int w, int d);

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
