#include "NumberFormat.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <locale.h>

namespace simplex {
namespace {

using u128 = unsigned __int128;

std::string separator = ".";

// The C locale, so that printf-family fall-backs always write a point.
locale_t CLocale() {
  static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  return c;
}

class ScopedCLocale {
 public:
  ScopedCLocale() : previous_(uselocale(CLocale())) {}
  ~ScopedCLocale() { uselocale(previous_); }
  ScopedCLocale(const ScopedCLocale&) = delete;
  ScopedCLocale& operator=(const ScopedCLocale&) = delete;

 private:
  locale_t previous_;
};

void PadLeft(std::string& out, size_t start, int w) {
  size_t len = out.size() - start;
  if (w > 0 && len < static_cast<size_t>(w)) out.insert(start, static_cast<size_t>(w) - len, ' ');
}

constexpr uint64_t kPow10[20] = {1ULL,
                                 10ULL,
                                 100ULL,
                                 1000ULL,
                                 10000ULL,
                                 100000ULL,
                                 1000000ULL,
                                 10000000ULL,
                                 100000000ULL,
                                 1000000000ULL,
                                 10000000000ULL,
                                 100000000000ULL,
                                 1000000000000ULL,
                                 10000000000000ULL,
                                 100000000000000ULL,
                                 1000000000000000ULL,
                                 10000000000000000ULL,
                                 100000000000000000ULL,
                                 1000000000000000000ULL,
                                 10000000000000000000ULL};

// Writes the decimal digits of q into the end of buf, returns the start.
char* U128Digits(u128 q, char* end) {
  char* p = end;
  while (q > UINT64_MAX) {
    *--p = static_cast<char>('0' + static_cast<int>(q % 10));
    q /= 10;
  }
  uint64_t v = static_cast<uint64_t>(q);
  do {
    *--p = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v != 0);
  return p;
}

// Rounds |x| * 10^d to an integer exactly, ties to even. False when the
// value does not fit the 128-bit fast path.
bool ScaledMagnitude(Real80 a, int d, u128& q) {
  if (d > 19) return false;
  if (a == 0) {
    q = 0;
    return true;
  }
  int exp = 0;
  Real80 f = std::frexp(a, &exp);  // a = f * 2^exp, f in [0.5, 1)
  uint64_t m = static_cast<uint64_t>(std::ldexp(f, 64));  // exact: 64-bit significand
  int e2 = exp - 64;                                      // a = m * 2^e2
  u128 p = static_cast<u128>(m) * kPow10[d];              // < 2^128
  if (e2 >= 0) {
    if (e2 >= 128) return false;
    if (e2 > 0 && (p >> (128 - e2)) != 0) return false;
    q = p << e2;
    return true;
  }
  int s = -e2;
  if (s > 128) {
    q = 0;
    return true;
  }
  if (s == 128) {  // the value is p / 2^128 < 1; the half is 2^127
    const u128 half = static_cast<u128>(1) << 127;
    q = p > half ? 1 : 0;
    return true;
  }
  q = p >> s;
  u128 rem = p & ((static_cast<u128>(1) << s) - 1);
  u128 half = static_cast<u128>(1) << (s - 1);
  if (rem > half || (rem == half && (q & 1) != 0)) ++q;
  return true;
}

}  // namespace

std::string FormatInt(int64_t i, int w) {
  std::string out = std::to_string(i);
  PadLeft(out, 0, w);
  return out;
}

void AppendFixed(std::string& out, Real80 x, int w, int d) {
  const size_t start = out.size();
  if (d < 0) d = 0;
  const bool negative = std::signbit(x);
  u128 q = 0;
  if (std::isfinite(x) && ScaledMagnitude(std::fabs(x), d, q)) {
    char buf[64];
    char* end = buf + sizeof buf;
    char* p = U128Digits(q, end);
    while (end - p < d + 1) *--p = '0';
    if (negative) out.push_back('-');
    char* point = end - d;
    out.append(p, static_cast<size_t>(point - p));
    if (d > 0) {
      out.push_back('.');
      out.append(point, static_cast<size_t>(end - point));
    }
  } else {
    // Huge magnitudes, non-finite values and very many decimals: glibc's
    // printf converts exactly, with the same ties-to-even rounding.
    ScopedCLocale c;
    char buf[128];
    int n = std::snprintf(buf, sizeof buf, "%.*Lf", d, std::fabs(x));
    if (negative) out.push_back('-');
    if (n >= 0 && static_cast<size_t>(n) < sizeof buf) {
      out.append(buf, static_cast<size_t>(n));
    } else {
      std::string big(static_cast<size_t>(n) + 1, '\0');
      std::snprintf(big.data(), big.size(), "%.*Lf", d, std::fabs(x));
      big.pop_back();
      out += big;
    }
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

  char buf[64];
  {
    ScopedCLocale c;
    std::snprintf(buf, sizeof buf, "%.14Le", std::fabs(x));  // d.dddddddddddddde±X
  }
  char digits[16];
  int k = 0;
  const char* p = buf;
  for (; *p != 'e'; ++p) {
    if (*p >= '0' && *p <= '9') digits[k++] = *p;
  }
  const int exponent10 = std::atoi(p + 1);
  while (k > 1 && digits[k - 1] == '0') --k;
  const int e = exponent10 + 1;  // the value is 0.d1d2...dk * 10^e

  std::string out;
  if (x < 0) out.push_back('-');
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
  separator = (point != nullptr && *point != '\0') ? point : ".";
  uselocale(previous);
  freelocale(user);
}

}  // namespace simplex
