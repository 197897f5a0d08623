/*
 * Turns numbers into text along two paths. Fixed-point text goes through AppendFixed, which tries
 * the integer writer WriteFixed and otherwise prints under the C locale, so the separator set here
 * does not touch it. FormatGeneral takes 15 digits from SignificantDigits, or picks them out of
 * printf's output when that declines, then drops trailing zeros and places the file-wide separator
 * itself.
 */
#include "text/NumberFormat.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <locale.h>

#include "text/CLocale.h"
#include "text/DecimalPowers.h"

namespace simplex {
namespace {

using u128 = unsigned __int128;

std::string separator = ".";

// Only the text from start on counts toward w, so the blanks land in front of the number and not
// of what out already held.
void PadLeft(std::string& out, size_t start, int w) {
  size_t len = out.size() - start;
  if (w > 0 && len < static_cast<size_t>(w)) out.insert(start, static_cast<size_t>(w) - len, ' ');
}

}  // namespace

bool SignificantDigits(Real80 a, char digits[kSignificantDigits], int& exponent10) {
  const ExtendedParts parts = PartsOf(a);
  const uint64_t m = parts.significand;
  const int biased = parts.biasedExponent;
  if (biased == 0 || biased == 0x7FFF || m == 0) return false;
  const int s = 16383 + 63 - biased;  // a = m * 2^-s
  if (s < 0 || s > 127) return false;
  // A first guess of the exponent; the loop corrects it by one either way.
  int e = static_cast<int>(std::floor(std::log10(static_cast<double>(a))));
  for (int tries = 0; tries < 3; ++tries) {
    const int scale = kSignificantDigits - 1 - e;  // a * 10^scale has 15 digits before the point
    // The table ends at 10^19; with the significand below 2^64 the product then stays below 2^128.
    if (scale < 0 || scale > 19) return false;
    const u128 p = static_cast<u128>(m) * kPow10[scale];
    u128 whole = p >> s;
    if (whole < kPow10[kSignificantDigits - 1]) {
      --e;
      continue;
    }
    if (whole >= kPow10[kSignificantDigits]) {
      ++e;
      continue;
    }
    // With s at 0 no bits were dropped, and half would need a shift by -1.
    if (s > 0) {
      const u128 rest = p & ((static_cast<u128>(1) << s) - 1);
      const u128 half = static_cast<u128>(1) << (s - 1);
      if (rest > half || (rest == half && (whole & 1) != 0)) ++whole;
    }
    // Rounding can carry into a sixteenth digit. For 9.9999999999999996 the guess is e = 1; whole
    // comes out below 10^14, so e drops to 0, then 999999999999999.96 rounds up to 10^15, and the
    // digits become 1 and fourteen zeros with e back at 1.
    if (whole == kPow10[kSignificantDigits]) {
      whole = kPow10[kSignificantDigits - 1];
      ++e;
    }
    uint64_t v = static_cast<uint64_t>(whole);
    for (int i = kSignificantDigits - 1; i >= 0; --i) {
      digits[i] = static_cast<char>('0' + v % 10);
      v /= 10;
    }
    exponent10 = e;
    return true;
  }
  return false;
}

std::string FormatInt(int64_t i, int w) {
  std::string out = std::to_string(i);
  PadLeft(out, 0, w);
  return out;
}

void AppendFixed(std::string& out, Real80 x, int w, int d) {
  if (w <= 64) {
    char text[64 + kFixedRoom];
    if (const char* end = WriteFixed(text, x, w, d)) {
      out.append(text, static_cast<size_t>(end - text));
      return;
    }
  }
  // Huge magnitudes, non-finite values and many decimals: glibc's printf
  // converts the binary value exactly, with the same ties-to-even rounding.
  const size_t start = out.size();
  // printf takes a negative precision as none given, which would mean 6 decimals.
  if (d < 0) d = 0;
  // signbit also catches -0, and fabs below keeps printf from adding a second sign.
  if (std::signbit(x)) out.push_back('-');
  ScopedCLocale c;
  char buf[128];
  const int n = std::snprintf(buf, sizeof buf, "%.*Lf", d, std::fabs(x));
  if (n >= 0 && static_cast<size_t>(n) < sizeof buf) {
    out.append(buf, static_cast<size_t>(n));
  } else {
    std::string big(static_cast<size_t>(n) + 1, '\0');
    std::snprintf(big.data(), big.size(), "%.*Lf", d, std::fabs(x));
    big.pop_back();
    out += big;
  }
  PadLeft(out, start, w);
}

std::string FormatFixed(Real80 x, int w, int d) {
  std::string out;
  AppendFixed(out, x, w, d);
  return out;
}

std::string FormatGeneral(Real80 x) {
  if (x == 0) return "0";
  if (std::isnan(x)) return "NAN";
  if (std::isinf(x)) return x < 0 ? "-INF" : "INF";

  char digits[16];
  int exponent10;
  if (!SignificantDigits(std::fabs(x), digits, exponent10)) {
    char buf[64];
    {
      ScopedCLocale c;
      std::snprintf(buf, sizeof buf, "%.14Le", std::fabs(x));  // d.dddddddddddddde±X
    }
    int n = 0;
    const char* p = buf;
    for (; *p != 'e'; ++p) {
      if (*p >= '0' && *p <= '9') digits[n++] = *p;
    }
    exponent10 = std::atoi(p + 1);
  }
  int k = kSignificantDigits;
  while (k > 1 && digits[k - 1] == '0') --k;
  const int e = exponent10 + 1;  // the value is 0.d1d2...dk * 10^e

  std::string out;
  if (x < 0) out.push_back('-');
  // 0.000123 has e = -3 and gives "0.000123"; 0.0000123 has e = -4 and gives "1.23E-5".
  if (e >= -3 && e <= 15) {
    if (e <= 0) {
      out.push_back('0');
      out += separator;
      out.append(static_cast<size_t>(-e), '0');
      out.append(digits, static_cast<size_t>(k));
    } else {
      for (int i = 0; i < e; ++i) out.push_back(i < k ? digits[i] : '0');
      if (k > e) {
        out += separator;
        out.append(digits + e, static_cast<size_t>(k - e));
      }
    }
  } else {
    out.push_back(digits[0]);
    if (k > 1) {
      out += separator;
      out.append(digits + 1, static_cast<size_t>(k - 1));
    }
    out.push_back('E');
    out += std::to_string(e - 1);
  }
  return out;
}

const std::string& DecimalSeparator() { return separator; }

void SetDecimalSeparator(const std::string& s) { separator = s; }

void UseLocaleDecimalSeparator() {
  locale_t user = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
  if (user == static_cast<locale_t>(0)) return;  // unknown locale: keep the point
  locale_t previous = uselocale(user);
  const char* point = std::localeconv()->decimal_point;
  // The text of the point belongs to the locale's data, so it is copied before the thread is
  // switched back, and user is freed only once the thread no longer uses it.
  separator = (point != nullptr && *point != '\0') ? point : ".";
  uselocale(previous);
  freelocale(user);
}

}  // namespace simplex
