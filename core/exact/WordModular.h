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
