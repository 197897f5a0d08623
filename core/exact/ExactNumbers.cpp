#include "exact/ExactNumbers.h"
#include "text/Plural.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <vector>

#include "input/NumberReader.h"

namespace simplex {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

mpz_class PowerOfTen(unsigned long exponent) {
  mpz_class p;
  mpz_ui_pow_ui(p.get_mpz_t(), 10, exponent);
  return p;
}

// 10^exponent from a table kept per thread: writing a table of long
// fractions asks for the same few hundred powers again and again.
const mpz_class& KeptPowerOfTen(unsigned long exponent) {
  constexpr unsigned long kKept = 4096;
  if (exponent >= kKept) {
    thread_local mpz_class once;
    once = PowerOfTen(exponent);
    return once;
  }
  thread_local std::vector<mpz_class> powers{mpz_class(1)};
  while (powers.size() <= exponent) powers.push_back(powers.back() * 10);
  return powers[exponent];
}

// The number of decimal digits of |v| (1 for 0), given most =
// mpz_sizeinbase(v, 10). That count may be one too many; the comparison
// with 10^(most-1) settles it without writing the number out.
size_t DecimalDigits(mpz_srcptr v, size_t most) {
  if (most == 1) return 1;
  return mpz_cmpabs(v, KeptPowerOfTen(static_cast<unsigned long>(most - 1)).get_mpz_t()) < 0 ? most - 1 : most;
}

size_t DecimalDigits(const mpz_class& v) { return DecimalDigits(v.get_mpz_t(), mpz_sizeinbase(v.get_mpz_t(), 10)); }

// The value of a plain decimal text of at most 18 significant digits
// without an exponent ("-12.375"), the form data files mostly hold, in
// word arithmetic: no digit string, no power of ten, no gcd of long
// numbers. False for any other text, which the general reading takes.
bool ShortDecimal(const std::string& text, mpq_class& value) {
  if (sizeof(unsigned long) < sizeof(uint64_t)) return false;
  size_t i = 0;
  const size_t n = text.size();
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  uint64_t mantissa = 0;
  int digits = 0, scale = 0;
  bool seenPoint = false;
  for (; i < n; ++i) {
    const char c = text[i];
    if (c == '.' && !seenPoint) {
      seenPoint = true;
      continue;
    }
    if (!IsDigit(c)) return false;
    if (mantissa != 0 || c != '0') ++digits;
    if (seenPoint) ++scale;
    if (digits > 18 || scale > 18) return false;
    mantissa = mantissa * 10 + static_cast<uint64_t>(c - '0');
  }
  if (mantissa == 0) {
    value = 0;
    return true;
  }
  uint64_t den = 1;
  for (int k = 0; k < scale; ++k) den *= 10;
  const uint64_t g = std::gcd(mantissa, den);
  mpz_set_ui(value.get_num_mpz_t(), static_cast<unsigned long>(mantissa / g));
  mpz_set_ui(value.get_den_mpz_t(), static_cast<unsigned long>(den / g));
  if (negative) mpq_neg(value.get_mpq_t(), value.get_mpq_t());
  return true;
}

}  // namespace

mpq_class ExactDecimal(const std::string& text) {
  if (text.empty()) return 0;
  // The 80-bit reader decides what is a number: the exact path takes
  // exactly the texts it takes, and refuses what it refuses.
  ParseReal(text);
  mpq_class shortValue;
  if (ShortDecimal(text, shortValue)) return shortValue;

  size_t i = 0;
  const size_t n = text.size();
  bool negative = false;
  if (text[i] == '+' || text[i] == '-') negative = text[i++] == '-';
  std::string digits;
  long scale = 0;  // value = digits * 10^(exponent - scale)
  for (; i < n && IsDigit(text[i]); ++i) digits.push_back(text[i]);
  if (i < n && text[i] == '.') {
    for (++i; i < n && IsDigit(text[i]); ++i, ++scale) digits.push_back(text[i]);
  }
  if (digits.find_first_not_of('0') == std::string::npos) return 0;
  long exponent = 0;
  if (i < n && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    bool negativeExponent = false;
    if (text[i] == '+' || text[i] == '-') negativeExponent = text[i++] == '-';
    // Leading zeros carry nothing; more than ten significant digits are an
    // exponent far beyond any limit.
    while (i + 1 < n && text[i] == '0') ++i;
    if (n - i > 10) {
      throw ExactInputError("Число " + text + " слишком велико или слишком мало для точной арифметики: " +
                            "показатель степени по модулю больше " + std::to_string(kMaxDecimalExponent));
    }
    exponent = std::strtol(text.c_str() + i, nullptr, 10);
    if (negativeExponent) exponent = -exponent;
  }
  mpz_class mantissa(digits, 10);
  // Trailing zeros of the mantissa move into the exponent, so "1000e-3"
  // counts as 1 and not as a number of thousandths.
  while (mpz_divisible_ui_p(mantissa.get_mpz_t(), 10)) {
    mantissa /= 10;
    ++exponent;
  }
  const long power = exponent - scale;
  const long magnitude = power + static_cast<long>(DecimalDigits(mantissa)) - 1;
  if (magnitude > kMaxDecimalExponent || magnitude < -kMaxDecimalExponent) {
    throw ExactInputError("Число " + text + " слишком велико или слишком мало для точной арифметики: " +
                          "показатель степени по модулю больше " + std::to_string(kMaxDecimalExponent));
  }
  mpq_class value;
  if (power >= 0) {
    value = mpq_class(mantissa * PowerOfTen(static_cast<unsigned long>(power)));
  } else {
    value = mpq_class(mantissa, PowerOfTen(static_cast<unsigned long>(-power)));
    value.canonicalize();
  }
  return negative ? mpq_class(-value) : value;
}

mpq_class ExactReal80(Real80 value) {
  if (value == 0 || !std::isfinite(value)) return 0;
  int exponent = 0;
  const Real80 fraction = std::frexp(value, &exponent);  // |fraction| in [0.5, 1)
  // 64 significand bits make an exact integer.
  const Real80 scaled = std::ldexp(fraction, 64);
  const bool negative = scaled < 0;
  const unsigned long long bits = static_cast<unsigned long long>(negative ? -scaled : scaled);
  mpz_class mantissa;
  mpz_import(mantissa.get_mpz_t(), 1, 1, sizeof bits, 0, 0, &bits);
  mpq_class result(mantissa);
  const int shift = exponent - 64;
  if (shift >= 0) {
    mpq_mul_2exp(result.get_mpq_t(), result.get_mpq_t(), static_cast<mp_bitcnt_t>(shift));
  } else {
    mpq_div_2exp(result.get_mpq_t(), result.get_mpq_t(), static_cast<mp_bitcnt_t>(-shift));
  }
  return negative ? mpq_class(-result) : result;
}

std::string FullFraction(const mpq_class& value) { return value.get_str(); }

namespace {

using u128 = unsigned __int128;

// Appends n in decimal, at least `width` digits (zeros in front); two
// digits at a time.
void AppendUnsigned(std::string& out, unsigned long long n, int width = 1) {
  static const char kPairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  char digits[20];
  char* const end = digits + sizeof digits;
  char* at = end;
  while (n >= 100) {
    const unsigned pair = static_cast<unsigned>(n % 100) * 2;
    n /= 100;
    *--at = kPairs[pair + 1];
    *--at = kPairs[pair];
  }
  if (n >= 10) {
    *--at = kPairs[n * 2 + 1];
    *--at = kPairs[n * 2];
  } else {
    *--at = static_cast<char>('0' + n);
  }
  while (end - at < width) *--at = '0';
  out.append(at, end);
}

// Appends n in decimal: 19 digits at a time, each a word.
void AppendUnsigned(std::string& out, u128 n) {
  constexpr unsigned long long kChunk = 10000000000000000000ull;  // 10^19
  if (n <= ~0ull) {
    AppendUnsigned(out, static_cast<unsigned long long>(n));
    return;
  }
  AppendUnsigned(out, n / kChunk);
  AppendUnsigned(out, static_cast<unsigned long long>(n % kChunk), 19);
}

// Appends v in decimal, "-" first when negative. A number of up to two
// limbs is written by hand and a longer one by GMP straight into the
// string's end: a table writes tens of thousands of them, and neither way
// allocates.
void AppendInteger(std::string& out, mpz_srcptr v) {
  static_assert(sizeof(mp_limb_t) == sizeof(unsigned long long), "a limb is a 64-bit word");
  const size_t limbs = mpz_size(v);
  if (limbs <= 2) {
    if (mpz_sgn(v) < 0) out += '-';
    const u128 n = static_cast<u128>(mpz_getlimbn(v, 1)) << 64 | mpz_getlimbn(v, 0);
    AppendUnsigned(out, n);
    return;
  }
  const size_t start = out.size();
  out.resize(start + mpz_sizeinbase(v, 10) + 2);  // room for the sign and the end
  mpz_get_str(&out[start], 10, v);
  out.resize(start + std::char_traits<char>::length(&out[start]));
}

// The decimal text of a nonzero value, as DecimalText, appended to out;
// numDigits and denDigits are the decimal digits of its numerator and
// denominator.
void AppendDecimalText(std::string& out, const mpq_class& value, int digits, size_t numDigits, size_t denDigits) {
  // |num| read in place, and scratch numbers kept per thread: a table of
  // long fractions writes tens of thousands of them.
  mpz_t magnitude;
  const mpz_srcptr num = mpz_roinit_n(magnitude, mpz_limbs_read(value.get_num_mpz_t()),
                                      static_cast<mp_size_t>(mpz_size(value.get_num_mpz_t())));
  const mpz_srcptr den = value.get_den_mpz_t();
  thread_local mpz_class scaled, quotient, remainder;
  thread_local std::string significand;
  // From the lengths of numerator and denominator, |v| lies in
  // [10^(e0-1), 10^(e0+1)) with e0 their difference: the decimal exponent e
  // (10^e <= |v| < 10^(e+1)) is e0 - 1 or e0. One division tells which and
  // gives the significand: the quotient q of N / D = |v| 10^(digits - e0)
  // has digits + 1 digits when e = e0 and `digits` digits when e = e0 - 1.
  long e = static_cast<long>(numDigits) - static_cast<long>(denDigits);
  const long k = digits - e;
  mpz_srcptr n = num, d = den;
  if (k > 0) {
    mpz_mul(scaled.get_mpz_t(), num, KeptPowerOfTen(static_cast<unsigned long>(k)).get_mpz_t());
    n = scaled.get_mpz_t();
  } else if (k < 0) {
    mpz_mul(scaled.get_mpz_t(), den, KeptPowerOfTen(static_cast<unsigned long>(-k)).get_mpz_t());
    d = scaled.get_mpz_t();
  }
  mpz_tdiv_qr(quotient.get_mpz_t(), remainder.get_mpz_t(), n, d);
  const mpz_srcptr limit = KeptPowerOfTen(static_cast<unsigned long>(digits)).get_mpz_t();
  // Rounded half up to `digits` digits. With one digit too many, that digit
  // alone decides (q = 10a + b rounds to a + 1 exactly when b + r/D >= 5,
  // that is b >= 5); else the remainder does: up when it is at least half
  // of D.
  bool up;
  if (mpz_cmp(quotient.get_mpz_t(), limit) >= 0) {
    up = mpz_tdiv_q_ui(quotient.get_mpz_t(), quotient.get_mpz_t(), 10) >= 5;
  } else {
    --e;
    mpz_mul_2exp(remainder.get_mpz_t(), remainder.get_mpz_t(), 1);
    up = mpz_cmp(remainder.get_mpz_t(), d) >= 0;
  }
  if (up) mpz_add_ui(quotient.get_mpz_t(), quotient.get_mpz_t(), 1);
  significand.clear();
  AppendInteger(significand, quotient.get_mpz_t());
  if (significand.size() > static_cast<size_t>(digits)) {  // 9.99.. rounded up to 10.0..
    ++e;
    significand.pop_back();
  }
  const std::string& s = significand;
  if (mpz_sgn(value.get_num_mpz_t()) < 0) out += '-';
  if (e >= 0 && e < digits) {
    out.append(s, 0, static_cast<size_t>(e + 1));
    out += '.';
    out.append(s, static_cast<size_t>(e + 1), std::string::npos);
  } else if (e < 0 && e >= -6) {
    out += "0.";
    out.append(static_cast<size_t>(-e - 1), '0');
    out += s;
  } else {
    out += s[0];
    out += '.';
    out.append(s, 1, std::string::npos);
    out += e < 0 ? "e-" : "e+";
    AppendUnsigned(out, static_cast<unsigned long long>(e < 0 ? -e : e));
  }
}

}  // namespace

std::string DecimalText(const mpq_class& value, int digits) {
  if (value == 0) return "0";
  std::string out;
  AppendDecimalText(out, value, digits, DecimalDigits(value.get_num()), DecimalDigits(value.get_den()));
  return out;
}

std::string FormatFraction(const mpq_class& value) {
  constexpr size_t kLongest = 40;  // characters of a fraction shown whole
  const mpz_srcptr num = value.get_num_mpz_t(), den = value.get_den_mpz_t();
  const bool whole = mpz_size(den) == 1 && mpz_getlimbn(den, 0) == 1;
  const size_t sign = mpz_sgn(num) < 0 ? 1 : 0;
  // mpz_sizeinbase counts the digits exactly or one too many: a fraction
  // within the limit by that count is written at once, without counting.
  const size_t numMost = mpz_sizeinbase(num, 10), denMost = whole ? 0 : mpz_sizeinbase(den, 10);
  const size_t most = sign + numMost + (whole ? 0 : 1 + denMost);
  const size_t numDigits = most <= kLongest ? 0 : DecimalDigits(num, numMost);
  const size_t denDigits = most <= kLongest || whole ? 0 : DecimalDigits(den, denMost);
  std::string out;
  if (most <= kLongest || sign + numDigits + (whole ? 0 : 1 + denDigits) <= kLongest) {
    out.reserve(most);
    AppendInteger(out, num);
    if (!whole) {
      out += '/';
      AppendInteger(out, den);
    }
    return out;
  }
  out.reserve(64);
  AppendDecimalText(out, value, 20, numDigits, whole ? 1 : denDigits);
  out += " (дробь: ";
  out += CountOf(static_cast<int64_t>(numDigits + denDigits), "цифра", "цифры", "цифр");
  out += ")";
  return out;
}

}  // namespace simplex
