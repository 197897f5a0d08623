#include "exact/WordModular.h"

#include <mutex>

namespace simplex {

uint64_t PowerModulo(uint64_t base, uint64_t exponent, uint64_t p) {
  uint64_t result = 1;
  base %= p;
  while (exponent > 0) {
    if (exponent & 1) result = result * base % p;
    base = base * base % p;
    exponent >>= 1;
  }
  return result;
}

namespace {

// The primes below `top` (odd), from the top, found once and kept; the
// lock lets solves in several threads share them.
uint32_t NthPrimeBelow(uint32_t top, std::vector<uint32_t>& primes, int index) {
  static std::mutex lock;
  const std::lock_guard<std::mutex> hold(lock);
  uint32_t candidate = primes.empty() ? top : primes.back() - 2;
  while (static_cast<int>(primes.size()) <= index) {
    if (mpz_probab_prime_p(mpz_class(candidate).get_mpz_t(), 30) > 0) primes.push_back(candidate);
    candidate -= 2;
  }
  return primes[static_cast<size_t>(index)];
}

}  // namespace

uint32_t NthPrime(int index) {
  static std::vector<uint32_t> primes;
  return NthPrimeBelow(2147483647u, primes, index);
}

uint32_t NthSmallPrime(int index) {
  static std::vector<uint32_t> primes;
  return NthPrimeBelow((1u << 28) - 1, primes, index);
}

}  // namespace simplex
