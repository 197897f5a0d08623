// Word-sized modular arithmetic and size bounds shared by the exact linear
// solvers: the primes below 2^31 they work modulo, powers and inverses
// modulo such a prime, and log2 of the Euclidean norm of an integer vector
// (the factors of the Hadamard bound of a determinant).
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include <gmpxx.h>

namespace simplex {

// The primes below 2^31, from the top: NthPrime(0) = 2^31 - 1.
uint32_t NthPrime(int index);
// The primes below 2^28, from the top: a product of two fits 56 bits, and
// a sum of 255 such products a word.
uint32_t NthSmallPrime(int index);

uint64_t PowerModulo(uint64_t base, uint64_t exponent, uint64_t p);
// The inverse of a (not a multiple of the prime p) modulo p.
inline uint64_t InverseModulo(uint64_t a, uint64_t p) { return PowerModulo(a, p - 2, p); }

// Reduction modulo one number p (2 <= p < 2^32) without a division
// instruction (Barrett): with m = floor(2^64 / p), q = floor(x m / 2^64) is
// floor(x / p) or one less, so x - q p is below 2p and one subtraction
// finishes. The word loops reduce several times per entry and prime; a
// division costs tens of cycles, this a multiplication.
class WordModulus {
 public:
  explicit WordModulus(uint64_t p)
      : p_(p), m_(static_cast<uint64_t>((static_cast<unsigned __int128>(1) << 64) / p)) {}
  uint64_t P() const { return p_; }
  // x mod p for any x.
  uint64_t Reduce(uint64_t x) const {
    const uint64_t q = static_cast<uint64_t>((static_cast<unsigned __int128>(x) * m_) >> 64);
    const uint64_t r = x - q * p_;
    return r >= p_ ? r - p_ : r;
  }
  // v mod p in [0, p) for a signed v.
  uint64_t ReduceSigned(int64_t v) const {
    if (v >= 0) return Reduce(static_cast<uint64_t>(v));
    const uint64_t r = Reduce(0 - static_cast<uint64_t>(v));
    return r == 0 ? 0 : p_ - r;
  }
  // a b mod p for a, b below p.
  uint64_t Multiply(uint64_t a, uint64_t b) const { return Reduce(a * b); }

 private:
  uint64_t p_, m_;
};

// log2 of the Euclidean norm of the n integers entry(0..n-1) (-infinity when
// all are 0), without overflowing a double on entries of thousands of digits.
template <typename Entry>
double Log2Norm(int n, Entry entry) {
  double maxLog = -std::numeric_limits<double>::infinity();
  std::vector<double> logs(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    const mpz_class& v = entry(i);
    if (v == 0) {
      logs[static_cast<size_t>(i)] = -std::numeric_limits<double>::infinity();
      continue;
    }
    long exp = 0;
    const double d = std::fabs(mpz_get_d_2exp(&exp, v.get_mpz_t()));
    logs[static_cast<size_t>(i)] = std::log2(d) + static_cast<double>(exp);
    maxLog = std::max(maxLog, logs[static_cast<size_t>(i)]);
  }
  if (!std::isfinite(maxLog)) return maxLog;
  double sum = 0;
  for (double l : logs) {
    if (std::isfinite(l)) sum += std::exp2(2 * (l - maxLog));
  }
  return maxLog + 0.5 * std::log2(sum);
}

}  // namespace simplex
