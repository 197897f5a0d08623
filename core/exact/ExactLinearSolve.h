// Exact solution of square integer systems B z = r and B^T z = r by p-adic
// lifting: B is factored once modulo a word-sized prime p; each lifting step
// solves for the next p-adic digit of z in word arithmetic and carries the
// exact integer residual down by one factor p. Once p^K exceeds the
// Hadamard bounds of numerator and denominator, rational reconstruction
// turns the p-adic expansion into the fractions, and a final substitution
// checks the answer exactly. Costs O(n^3) word operations once and
// O(n^2 K) per right-hand side, against O(n^3) operations on ever longer
// fractions for Gaussian elimination over the rationals.
#pragma once

#include <cstdint>
#include <vector>

#include <gmpxx.h>

namespace simplex {

// A square integer matrix, stored by rows.
class IntegerMatrix {
 public:
  explicit IntegerMatrix(int n = 0) : n_(n), a_(static_cast<size_t>(n) * static_cast<size_t>(n)) {}
  int Size() const { return n_; }
  mpz_class& At(int i, int j) { return a_[static_cast<size_t>(i) * static_cast<size_t>(n_) + static_cast<size_t>(j)]; }
  const mpz_class& At(int i, int j) const {
    return a_[static_cast<size_t>(i) * static_cast<size_t>(n_) + static_cast<size_t>(j)];
  }

 private:
  int n_;
  std::vector<mpz_class> a_;
};

// A rational vector as integer numerators over one positive denominator.
struct RationalVector {
  std::vector<mpz_class> num;
  mpz_class den = 1;
  mpq_class At(size_t i) const {
    mpq_class q(num[i], den);
    q.canonicalize();
    return q;
  }
  size_t Size() const { return num.size(); }
};

class ExactFactor {
 public:
  // Factors b modulo a prime for which it is invertible. Singular() tells
  // when no prime would do: the primes tried multiply to more than the
  // Hadamard bound of |det b| and all divide det b, so det b is 0.
  explicit ExactFactor(const IntegerMatrix& b);
  bool Singular() const { return singular_; }

  // The exact z with B z = rhs.
  RationalVector Solve(const std::vector<mpz_class>& rhs) const;
  // The exact z with B^T z = rhs.
  RationalVector SolveTransposed(const std::vector<mpz_class>& rhs) const;

 private:
  bool FactorModulo(uint32_t prime);
  void SolveModulo(std::vector<uint64_t>& v, bool transposed) const;
  RationalVector Lift(const std::vector<mpz_class>& rhs, bool transposed) const;

  const IntegerMatrix& b_;
  int n_;
  uint32_t p_ = 0;
  bool singular_ = false;
  std::vector<uint32_t> lu_;  // L (unit lower, below the diagonal) and U, by rows
  std::vector<int> perm_;     // row i of P B is row perm_[i] of B
  std::vector<uint64_t> diagonalInverse_;  // of U, modulo p
  double log2ColumnNorms_ = 0, log2RowNorms_ = 0;  // Hadamard bounds of |det B|
  double minLog2Column_ = 0, minLog2Row_ = 0;
};

}  // namespace simplex
