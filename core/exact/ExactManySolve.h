// Exact solution of B X = R for one square integer matrix B and many
// integer right-hand sides at once, by Chinese remaindering: B is factored
// modulo word-sized primes, every column of det(B) B^-1 R is solved modulo
// each prime in word arithmetic, and the residues are combined until the
// product of the primes exceeds twice the Hadamard bound of the numerators
// (Cramer's rule: each is a determinant of B with one column replaced by a
// right-hand side), or earlier, once the combined values have settled and
// B X = d R is proven in whole numbers from their sizes. The cost is
// O(n^3 + n^2 k) word operations per prime and a number of primes in
// proportion to the length of det B, against one p-adic lifting per
// right-hand side with ExactFactor: the form for a whole simplex table,
// where k is the number of columns of the problem.
#pragma once

#include <vector>

#include <gmpxx.h>

#include "exact/ExactControl.h"
#include "exact/ExactLinearSolve.h"

namespace simplex {

// Column c of the solution is num[c] / den, entry by entry (not reduced).
struct CommonDenominatorColumns {
  // > 0, with B num = den R exactly: |det B|, unless a solve that stops
  // before the Hadamard bound meets a determinant beyond half the product
  // of its primes (then a multiple of every reduced denominator all the same).
  mpz_class den = 1;
  std::vector<std::vector<mpz_class>> num;    // [column][row]
  int primes = 0;                             // the primes combined
};

// The exact X with B X = R, R given by its columns. Throws ArithmeticError
// when B is singular, and ExactStopped when `control` stops it (asked
// before each prime: a largest table takes about a hundred of them).
CommonDenominatorColumns SolveColumnsByRemainders(const IntegerMatrix& b,
                                                  const std::vector<const std::vector<mpz_class>*>& columns,
                                                  const ExactControl& control = ExactControl());

}  // namespace simplex
