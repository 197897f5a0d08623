#include "exact/ExactNumbers.h"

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

// The number of decimal digits of |v| (1 for 0). mpz_sizeinbase may count
// one too many; the comparison with 10^(n-1) settles it without writing the
// number out.
size_t DecimalDigits(const mpz_class& v) {
  if (v == 0) return 1;
  const size_t n = mpz_sizeinbase(v.get_mpz_t(), 10);
  if (n == 1) return 1;
  return mpz_cmpabs(v.get_mpz_t(), KeptPowerOfTen(static_cast<unsigned long>(n - 1)).get_mpz_t()) < 0 ? n - 1 : n;
}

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

std::string DecimalText(const mpq_class& value, int digits) {
  if (value == 0) return "0";
  const bool negative = value < 0;
  // |num| read in place, and scratch numbers kept per thread: a table of
  // long fractions writes tens of thousands of them.
  mpz_t magnitude;
  const mpz_srcptr num = mpz_roinit_n(magnitude, mpz_limbs_read(value.get_num_mpz_t()),
                                      static_cast<mp_size_t>(mpz_size(value.get_num_mpz_t())));
  const mpz_srcptr den = value.get_den_mpz_t();
  thread_local mpz_class scaled, quotient, remainder;
  // The decimal exponent e with 10^e <= |v| < 10^(e+1): from the lengths of
  // numerator and denominator it is one of two; one comparison in whole
  // numbers, |num| against den 10^e (or |num| 10^-e against den), tells
  // which.
  long e = static_cast<long>(DecimalDigits(value.get_num())) - static_cast<long>(DecimalDigits(value.get_den()));
  if (e >= 0) {
    mpz_mul(scaled.get_mpz_t(), den, KeptPowerOfTen(static_cast<unsigned long>(e)).get_mpz_t());
    if (mpz_cmp(num, scaled.get_mpz_t()) < 0) --e;
  } else {
    mpz_mul(scaled.get_mpz_t(), num, KeptPowerOfTen(static_cast<unsigned long>(-e)).get_mpz_t());
    if (mpz_cmp(scaled.get_mpz_t(), den) < 0) --e;
  }
  // The significand as an integer of `digits` digits, rounded half up: the
  // quotient q of N / D = |v| 10^(digits - 1 - e), plus one when the
  // remainder is at least half of D.
  const long k = digits - 1 - e;
  mpz_srcptr n = num, d = den;
  if (k > 0) {
    mpz_mul(scaled.get_mpz_t(), num, KeptPowerOfTen(static_cast<unsigned long>(k)).get_mpz_t());
    n = scaled.get_mpz_t();
  } else if (k < 0) {
    mpz_mul(scaled.get_mpz_t(), den, KeptPowerOfTen(static_cast<unsigned long>(-k)).get_mpz_t());
    d = scaled.get_mpz_t();
  }
  mpz_tdiv_qr(quotient.get_mpz_t(), remainder.get_mpz_t(), n, d);
  mpz_mul_2exp(remainder.get_mpz_t(), remainder.get_mpz_t(), 1);
  if (mpz_cmp(remainder.get_mpz_t(), d) >= 0) mpz_add_ui(quotient.get_mpz_t(), quotient.get_mpz_t(), 1);
  std::string s = quotient.get_str();
  if (static_cast<int>(s.size()) > digits) {  // 9.99.. rounded up to 10.0..
    ++e;
    s.pop_back();
  }
  std::string out;
  if (e >= 0 && e < digits) {
    out = s.substr(0, static_cast<size_t>(e + 1)) + "." + s.substr(static_cast<size_t>(e + 1));
  } else if (e < 0 && e >= -6) {
    out = "0." + std::string(static_cast<size_t>(-e - 1), '0') + s;
  } else {
    out = s.substr(0, 1) + "." + s.substr(1) + "e" + (e < 0 ? "-" : "+") + std::to_string(e < 0 ? -e : e);
  }
  return negative ? "-" + out : out;
}

std::string FormatFraction(const mpq_class& value) {
  const size_t numDigits = DecimalDigits(value.get_num());
  const size_t denDigits = value.get_den() == 1 ? 0 : DecimalDigits(value.get_den());
  const size_t length = (value < 0 ? 1 : 0) + numDigits + (denDigits == 0 ? 0 : 1 + denDigits);
  if (length <= 40) return value.get_str();
  return DecimalText(value, 20) + " (дробь: " + std::to_string(numDigits + denDigits) + " цифр)";
}

}  // namespace simplex
