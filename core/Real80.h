// The 80-bit extended real of the x87 format: every real of the problem
// store, every tolerance and every sum of the solver and the check.
#pragma once

#include <limits>

namespace simplex {

using Real80 = long double;

static_assert(std::numeric_limits<Real80>::digits == 64,
              "Real80 must be the x87 extended format with a 64-bit significand");
static_assert(std::numeric_limits<Real80>::max_exponent == 16384,
              "Real80 must have the 15-bit exponent of the x87 extended format");

}  // namespace simplex
