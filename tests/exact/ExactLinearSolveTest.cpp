// The exact solution of integer systems by p-adic lifting, against
// hand-worked fractions and against Gaussian elimination over the rationals
// done here on its own.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "exact/ExactLinearSolve.h"
#include "exact/ExactNumbers.h"

namespace simplex {
namespace {

IntegerMatrix Matrix(const std::vector<std::vector<long>>& rows) {
  IntegerMatrix m(static_cast<int>(rows.size()));
  for (size_t i = 0; i < rows.size(); ++i)
    for (size_t j = 0; j < rows.size(); ++j) m.At(static_cast<int>(i), static_cast<int>(j)) = rows[i][j];
  return m;
}

std::vector<std::string> Texts(const RationalVector& v) {
  std::vector<std::string> out;
  for (size_t i = 0; i < v.Size(); ++i) out.push_back(FullFraction(v.At(i)));
  return out;
}

std::vector<mpz_class> Vec(const std::vector<long>& values) { return {values.begin(), values.end()}; }

TEST(ExactFactor, SolvesSmallSystemsByHand) {
  // 2x + y = 1, x + 3y = 2: x = 1/5, y = 3/5. Transposed: 2x + y = 1,
  // x + 3y = 2 as well (the matrix is symmetric), so another one:
  const IntegerMatrix b = Matrix({{2, 1}, {1, 3}});
  const ExactFactor f(b);
  ASSERT_FALSE(f.Singular());
  EXPECT_EQ(Texts(f.Solve(Vec({1, 2}))), (std::vector<std::string>{"1/5", "3/5"}));
  // [[1, 2], [3, 4]] z = (5, 6): z = (-4, 9/2); its transpose: z = (-1, 2).
  const IntegerMatrix c = Matrix({{1, 2}, {3, 4}});
  const ExactFactor g(c);
  EXPECT_EQ(Texts(g.Solve(Vec({5, 6}))), (std::vector<std::string>{"-4", "9/2"}));
  EXPECT_EQ(Texts(g.SolveTransposed(Vec({5, 6}))), (std::vector<std::string>{"-1", "2"}));
  // A zero right-hand side and an integer solution.
  EXPECT_EQ(Texts(g.Solve(Vec({0, 0}))), (std::vector<std::string>{"0", "0"}));
  EXPECT_EQ(Texts(g.Solve(Vec({-3, -7}))), (std::vector<std::string>{"-1", "-1"}));
}

TEST(ExactFactor, TellsASingularMatrix) {
  EXPECT_TRUE(ExactFactor(Matrix({{1, 2}, {2, 4}})).Singular());
  EXPECT_TRUE(ExactFactor(Matrix({{0, 0}, {1, 4}})).Singular());
  // Singular modulo 2^31 - 1, the first prime tried, but not over the integers.
  EXPECT_FALSE(ExactFactor(Matrix({{2147483647, 0}, {0, 1}})).Singular());
  EXPECT_EQ(Texts(ExactFactor(Matrix({{2147483647, 0}, {0, 1}})).Solve(Vec({1, 1}))),
            (std::vector<std::string>{"1/2147483647", "1"}));
}

// Whole-number solutions end the p-adic expansion early; a component above
// half of p^K is a large positive number, not the complement of a negative
// one. p = 2^31 - 1 is the first prime tried: p^1 / 2 is about 1.07e9 and
// p^2 / 2 about 2.3e18.
TEST(ExactFactor, KeepsLargeWholeNumberSolutions) {
  EXPECT_EQ(Texts(ExactFactor(Matrix({{1}})).Solve(Vec({2000000000}))), (std::vector<std::string>{"2000000000"}));
  EXPECT_EQ(Texts(ExactFactor(Matrix({{1}})).SolveTransposed(Vec({2000000000}))),
            (std::vector<std::string>{"2000000000"}));
  const std::vector<mpz_class> big{mpz_class("3000000000000000000"), mpz_class("-3000000000000000000")};
  // [[1, 0], [0, 1]] z = (3e18, -3e18): the negative one has an endless
  // expansion and is reconstructed; the positive one ends at two digits.
  EXPECT_EQ(Texts(ExactFactor(Matrix({{1, 0}, {0, 1}})).Solve(big)),
            (std::vector<std::string>{"3000000000000000000", "-3000000000000000000"}));
  // [[1, 1], [0, 1]] z = (3e18 + 2e9, 2e9): z = (3e18, 2e9).
  EXPECT_EQ(Texts(ExactFactor(Matrix({{1, 1}, {0, 1}})).Solve({mpz_class("3000000002000000000"), mpz_class(2000000000)})),
            (std::vector<std::string>{"3000000000000000000", "2000000000"}));
}

// A number that all six largest primes below 2^31 divide is not singular:
// 3 times their product, as a 1x1 matrix, solves 3P z = 6P as z = 2.
TEST(ExactFactor, TellsANonSingularMatrixThatManyPrimesDivide) {
  const mpz_class threeP("294239098082983375390348723293912831046765577816946080439");
  IntegerMatrix b(1);
  b.At(0, 0) = threeP;
  const ExactFactor f(b);
  ASSERT_FALSE(f.Singular());
  EXPECT_EQ(Texts(f.Solve({threeP * 2})), (std::vector<std::string>{"2"}));
  EXPECT_EQ(Texts(f.Solve({mpz_class(1)})), (std::vector<std::string>{"1/" + threeP.get_str()}));
}

// Gauss-Jordan over the rationals: slow, plain, and independent of the
// lifting.
std::vector<mpq_class> RationalSolve(const IntegerMatrix& b, const std::vector<mpz_class>& rhs, bool transposed) {
  const int n = b.Size();
  std::vector<std::vector<mpq_class>> a(static_cast<size_t>(n), std::vector<mpq_class>(static_cast<size_t>(n) + 1));
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) a[i][j] = transposed ? b.At(j, i) : b.At(i, j);
    a[i][n] = rhs[static_cast<size_t>(i)];
  }
  for (int k = 0; k < n; ++k) {
    int p = k;
    while (a[p][k] == 0) ++p;
    std::swap(a[p], a[k]);
    for (int i = 0; i < n; ++i) {
      if (i == k || a[i][k] == 0) continue;
      const mpq_class f = a[i][k] / a[k][k];
      for (int j = k; j <= n; ++j) a[i][j] -= f * a[k][j];
    }
  }
  std::vector<mpq_class> x(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) x[i] = a[i][n] / a[i][i];
  return x;
}

TEST(ExactFactor, AgreesWithRationalEliminationOnRandomSystems) {
  uint64_t state = 12345;
  auto next = [&](long lo, long hi) {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return lo + static_cast<long>((state >> 33) % static_cast<uint64_t>(hi - lo + 1));
  };
  for (int trial = 0; trial < 12; ++trial) {
    const int n = 1 + trial * 2;
    IntegerMatrix b(n);
    std::vector<mpz_class> rhs(static_cast<size_t>(n));
    // Entries from small to 10^12, a third of them zero.
    const long span = trial % 3 == 0 ? 9 : trial % 3 == 1 ? 1000 : 1000000000000L;
    for (int i = 0; i < n; ++i) {
      for (int j = 0; j < n; ++j) b.At(i, j) = next(0, 2) == 0 ? 0 : next(-span, span);
      b.At(i, i) += span + 1;  // keeps the matrix away from singular
      rhs[static_cast<size_t>(i)] = next(-span, span);
    }
    const ExactFactor f(b);
    ASSERT_FALSE(f.Singular());
    for (bool transposed : {false, true}) {
      const RationalVector z = transposed ? f.SolveTransposed(rhs) : f.Solve(rhs);
      const std::vector<mpq_class> expected = RationalSolve(b, rhs, transposed);
      for (int i = 0; i < n; ++i) EXPECT_EQ(z.At(static_cast<size_t>(i)), expected[static_cast<size_t>(i)]) << n;
    }
  }
}

}  // namespace
}  // namespace simplex
