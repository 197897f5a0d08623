// Many fractions over one denominator D (the columns of B^-1 R with
// D = |det B|) reduced to lowest terms without one long gcd per fraction.
// The primes that a numerator shares with D are found for all numerators at
// once: first the factor g0 common to D and every numerator (a divisibility
// test per numerator once it settles), then G = gcd(D / g0, product of the
// numerators / g0 mod D / g0), which every prime a fraction could still
// lose divides. Each fraction is then reduced by its gcd with G, a short
// number (usually one word) where D runs to hundreds of digits.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include <gmpxx.h>

namespace simplex {

// Reduces num[c][i] / den for every column c and row i, and hands each
// reduced fraction to place(c, i) (the numerator is moved out of num).
// den > 0. place is called on the calling thread.
void ReduceOverCommonDenominator(std::vector<std::vector<mpz_class>>& num, const mpz_class& den,
                                 const std::function<mpq_class&(size_t c, size_t i)>& place);

}  // namespace simplex
