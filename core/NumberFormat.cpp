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

}  // namespace

namespace {

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes the last `count` digits of v (with leading zeros) ending at end.
inline char* PutDigits(char* end, uint64_t v, int count) {
  for (; count >= 2; count -= 2) {
    end -= 2;
    std::memcpy(end, kDigitPairs + 2 * (v % 100), 2);
    v /= 100;
  }
  if (count == 1) *--end = static_cast<char>('0' + v % 10);
  return end;
}

inline int DigitCount(uint64_t v) {
  int n = 1;
  for (; n < 20 && v >= kPow10[n]; ++n) {
  }
  return n;
}

// |x| * 10^D rounded to an integer, exactly, ties to even, in q; false for
// a value that is not finite or not below 2^63. The product m * 10^D of
// the significand (below 2^94) is shifted right by s, where |x| = m * 2^-s,
// and the dropped bits decide the rounding. There are no branches on the
// value's class: a table mixes zeros, small and large values of either
// sign in no predictable order.
template <int D>
inline bool ScaleToInteger(const ExtendedParts& x, u128& q) {
  // Denormals have the exponent of the smallest normal.
  int s = 16383 + 63 - (x.biasedExponent == 0 ? 1 : x.biasedExponent);
  if (x.biasedExponent == 0x7FFF || s <= 0) return false;
  // Below 2^-64 the value is far below half a unit of the last decimal:
  // taking m = 0 there keeps the shifts within 1..127.
  const uint64_t m = s > 127 ? 0 : x.significand;
  s = s > 127 ? 127 : s;
  const u128 p = static_cast<u128>(m) * kPow10[D];
  const u128 whole = p >> s;
  const u128 rest = p << (128 - s);  // the dropped bits, at the top
  const u128 half = static_cast<u128>(1) << 127;
  q = whole + static_cast<u128>((rest > half) | ((rest == half) & static_cast<bool>(whole & 1)));
  return true;
}

// WriteFixed for a fixed number of decimals, so that the divisions by
// powers of ten become multiplications.
template <int D>
inline char* WriteFixedWith(char* out, Real80 x, int w) {
  const ExtendedParts parts = PartsOf(x);
  u128 scaled;
  if (!ScaleToInteger<D>(parts, scaled) || (scaled >> 64) != 0) return nullptr;
  const uint64_t q = static_cast<uint64_t>(scaled);

  const uint64_t integer = q / kPow10[D];
  const bool negative = parts.negative;
  const int integerDigits = DigitCount(integer);
  const int length = (negative ? 1 : 0) + integerDigits + (D > 0 ? D + 1 : 0);
  char* end = out + (length > w ? length : w);
  // Blanks first, in blocks of 8 (the room after out allows a block to run
  // past the end), then the text from its end backwards.
  for (char* b = out; b < end - length; b += 8) std::memcpy(b, "        ", 8);
  char* t = end;
  if (D > 0) {
    t = PutDigits(t, q % kPow10[D], D);
    *--t = '.';
  }
  t = PutDigits(t, integer, integerDigits);
  if (negative) *--t = '-';
  return end;
}

// The two table formats (width 7 with 2 decimals, width 10 with 4) laid out
// as a fixed block: a slot for the sign, I integer digits, the point and
// the D decimals; the integer digits' leading zeros become blanks and the
// sign goes just before the first digit kept, again without branches on
// the value. A value whose text does not fit this block (|x| >= 10^I less
// half a unit of the last decimal, or beyond the exact way's range) takes
// the way above.
template <int W, int D>
inline char* WriteFixedBlock(char* out, Real80 x) {
  constexpr int I = W - 2 - D;  // integer digits after the sign slot
  constexpr int K = I + D;      // all digits
  static_assert(D > 0 && I >= 1 && K <= 19);
  const ExtendedParts parts = PartsOf(x);
  u128 q;
  if (!ScaleToInteger<D>(parts, q) || q >= kPow10[K]) return WriteFixedWith<D>(out, x, W);

  const uint64_t v = static_cast<uint64_t>(q);
  int digits = 1;
  for (int i = 1; i < K; ++i) digits += v >= kPow10[i] ? 1 : 0;
  const int integerDigits = digits > D ? digits - D : 1;
  // Written straight to out: characters put together on the stack and
  // copied as a word would stall the processor's store forwarding.
  PutDigits(out + W, v % kPow10[D], D);
  out[1 + I] = '.';
  PutDigits(out + 1 + I, v / kPow10[D], I);
  const int first = 1 + I - integerDigits;  // the first integer digit shown
  for (int i = 1; i < I; ++i) out[i] = i < first ? ' ' : out[i];
  out[0] = ' ';
  out[first - 1] = parts.negative ? '-' : ' ';
  return out + W;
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
    if (s > 0) {
      const u128 rest = p & ((static_cast<u128>(1) << s) - 1);
      const u128 half = static_cast<u128>(1) << (s - 1);
      if (rest > half || (rest == half && (whole & 1) != 0)) ++whole;
    }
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

namespace {

// Writes values[0..count-1] one after the other with writeOne(at, value)
// until one declines (returns null) or the position reaches limit.
template <typename WriteOne>
int WriteRun(char*& out, const char* limit, const Real80* values, int count, WriteOne writeOne) {
  char* at = out;  // a local copy: the text written through it cannot change it
  int done = 0;
  while (done < count && at < limit) {
    char* end = writeOne(at, values[done]);
    if (end == nullptr) break;
    at = end;
    ++done;
  }
  out = at;
  return done;
}

}  // namespace

int WriteFixedRun(char*& out, const char* limit, const Real80* values, int count, int w, int d) {
  if (w == 7 && d == 2) {
    return WriteRun(out, limit, values, count, [](char* at, Real80 x) { return WriteFixedBlock<7, 2>(at, x); });
  }
  if (w == 10 && d == 4) {
    return WriteRun(out, limit, values, count, [](char* at, Real80 x) { return WriteFixedBlock<10, 4>(at, x); });
  }
  return WriteRun(out, limit, values, count, [w, d](char* at, Real80 x) { return WriteFixed(at, x, w, d); });
}

char* WriteFixed(char* out, Real80 x, int w, int d) {
  switch (d) {
    case 0: return WriteFixedWith<0>(out, x, w);
    case 1: return WriteFixedWith<1>(out, x, w);
    case 2: return WriteFixedWith<2>(out, x, w);
    case 3: return WriteFixedWith<3>(out, x, w);
    case 4: return WriteFixedWith<4>(out, x, w);
    case 5: return WriteFixedWith<5>(out, x, w);
    case 6: return WriteFixedWith<6>(out, x, w);
    case 7: return WriteFixedWith<7>(out, x, w);
    case 8: return WriteFixedWith<8>(out, x, w);
    case 9: return WriteFixedWith<9>(out, x, w);
    default: return nullptr;
  }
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
  if (d < 0) d = 0;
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
