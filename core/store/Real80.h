// The 80-bit extended real of the x87 format: every real of the problem
// store, every tolerance and every sum of the solver and the check.
#pragma once

#include <cstdint>
#include <cstring>
#include <limits>

namespace simplex {

using Real80 = long double;

static_assert(std::numeric_limits<Real80>::digits == 64,
              "Real80 must be the x87 extended format with a 64-bit significand");
static_assert(std::numeric_limits<Real80>::max_exponent == 16384,
              "Real80 must have the 15-bit exponent of the x87 extended format");

// The parts of an 80-bit value as the x87 format lays them out in memory: a
// 64-bit significand with its integer bit, then the sign and the biased
// 15-bit exponent (0 for zeros and denormals, 0x7FFF for infinities and
// not-a-number).
struct ExtendedParts {
  uint64_t significand;
  int biasedExponent;
  bool negative;
};

inline ExtendedParts PartsOf(Real80 x) {
  uint64_t significand;
  uint16_t signAndExponent;
  std::memcpy(&significand, &x, sizeof significand);
  std::memcpy(&signAndExponent, reinterpret_cast<const char*>(&x) + 8, sizeof signAndExponent);
  return {significand, signAndExponent & 0x7FFF, (signAndExponent & 0x8000) != 0};
}

}  // namespace simplex
