// The exact solution of integer systems by p-adic lifting and, for many
// right-hand sides at once, by Chinese remaindering, against hand-worked
// fractions and against Gaussian elimination over the rationals done here
// on its own.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <limits>
#include <vector>

#include "exact/ExactLinearSolve.h"
#include "exact/ExactManySolve.h"
#include "exact/ExactNumbers.h"
#include "exact/WordModular.h"
#include "store/Errors.h"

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

// Whole numbers from lo to hi, the same for a seed everywhere (a linear
// congruential generator).
class SmallRandom {
 public:
  explicit SmallRandom(uint64_t seed) : state_(seed) {}
  long operator()(long lo, long hi) {
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return lo + static_cast<long>((state_ >> 33) % static_cast<uint64_t>(hi - lo + 1));
  }

 private:
  uint64_t state_;
};

TEST(ExactFactor, AgreesWithRationalEliminationOnRandomSystems) {
  SmallRandom next(12345);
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

// The columns of a solution by remainders as reduced fractions.
std::vector<std::vector<std::string>> Texts(const CommonDenominatorColumns& x) {
  std::vector<std::vector<std::string>> out;
  for (const std::vector<mpz_class>& column : x.num) {
    std::vector<std::string> texts;
    for (const mpz_class& v : column) {
      mpq_class q(v, x.den);
      q.canonicalize();
      texts.push_back(FullFraction(q));
    }
    out.push_back(texts);
  }
  return out;
}

CommonDenominatorColumns ByRemainders(const IntegerMatrix& b, const std::vector<std::vector<mpz_class>>& columns) {
  std::vector<const std::vector<mpz_class>*> list;
  for (const auto& c : columns) list.push_back(&c);
  return SolveColumnsByRemainders(b, list);
}

TEST(SolveColumnsByRemainders, SolvesSmallSystemsByHand) {
  const long first = static_cast<long>(NthSmallPrime(0));
  const std::string firstText = std::to_string(first);
  struct Case {
    std::vector<std::vector<long>> b;
    std::vector<std::vector<long>> columns;
    const char* den;
    std::vector<std::vector<std::string>> want;
  };
  const Case cases[] = {
      // 2x + y = 1, x + 3y = 2 and the unit columns: B^-1 itself.
      {{{2, 1}, {1, 3}}, {{1, 2}, {1, 0}, {0, 1}}, "5", {{"1/5", "3/5"}, {"3/5", "-1/5"}, {"-1/5", "2/5"}}},
      // det = -2 < 0: the denominator is |det|, the signs go to the numerators.
      {{{1, 2}, {3, 4}}, {{5, 6}, {0, 0}, {-3, -7}}, "2", {{"-4", "9/2"}, {"0", "0"}, {"-1", "-1"}}},
      // Singular modulo the first prime tried, not over the integers.
      {{{first, 0}, {0, 1}}, {{1, 1}}, firstText.c_str(), {{"1/" + firstText, "1"}}},
      // A solution too long for one prime: 10^12 / 3 and its negative.
      {{{3, 0}, {0, -3}}, {{1000000000000L, 1000000000000L}}, "9", {{"1000000000000/3", "-1000000000000/3"}}},
  };
  for (const Case& c : cases) {
    std::vector<std::vector<mpz_class>> columns;
    for (const auto& v : c.columns) columns.push_back(Vec(v));
    const CommonDenominatorColumns x = ByRemainders(Matrix(c.b), columns);
    EXPECT_EQ(x.den, mpz_class(c.den));
    EXPECT_EQ(Texts(x), c.want);
  }
  // No columns: still the determinant.
  EXPECT_EQ(ByRemainders(Matrix({{2, 1}, {1, 3}}), {}).den, 5);
}

// A control cancelled before the call stops the solve before its first
// prime; the same control not cancelled lets it through to the answer.
TEST(SolveColumnsByRemainders, StopsWhenItsControlIsCancelled) {
  const std::vector<mpz_class> rhs = Vec({1, 2});
  const IntegerMatrix b = Matrix({{2, 1}, {1, 3}});
  std::atomic<bool> cancel{true};
  try {
    SolveColumnsByRemainders(b, {&rhs}, ExactControl(0, &cancel));
    ADD_FAILURE() << "not stopped";
  } catch (const ExactStopped& e) {
    EXPECT_EQ(e.Why(), ExactStopped::Reason::Cancelled);
  }
  cancel = false;
  const CommonDenominatorColumns x = SolveColumnsByRemainders(b, {&rhs}, ExactControl(0, &cancel));
  EXPECT_EQ(Texts(x), (std::vector<std::vector<std::string>>{{"1/5", "3/5"}}));
}

TEST(SolveColumnsByRemainders, RefusesASingularMatrix) {
  EXPECT_THROW(ByRemainders(Matrix({{1, 2}, {2, 4}}), {Vec({1, 1})}), ArithmeticError);
  EXPECT_THROW(ByRemainders(Matrix({{0, 0}, {1, 4}}), {Vec({1, 1})}), ArithmeticError);
  EXPECT_THROW(ByRemainders(Matrix({{1, 0}, {0, 0}}), {Vec({1, 1})}), ArithmeticError);
  // Three times the product of the first six primes tried: each of them
  // fails, the next ones solve it.
  mpz_class threeP = 3;
  for (int i = 0; i < 6; ++i) threeP *= NthSmallPrime(i);
  IntegerMatrix b(1);
  b.At(0, 0) = threeP;
  const CommonDenominatorColumns x = ByRemainders(b, {{threeP * 2}, {mpz_class(1)}});
  EXPECT_EQ(Texts(x), (std::vector<std::vector<std::string>>{{"2"}, {"1/" + threeP.get_str()}}));
}

TEST(SolveColumnsByRemainders, AgreesWithRationalEliminationOnRandomSystems) {
  SmallRandom next(54321);
  for (int trial = 0; trial < 12; ++trial) {
    SCOPED_TRACE("trial " + std::to_string(trial));
    const int n = 1 + trial * 2;
    IntegerMatrix b(n);
    // Entries from small to beyond a machine word, a third of them zero;
    // a unit column now and then, as the slack columns of a basis.
    const mpz_class span = trial % 3 == 0 ? mpz_class(9) : trial % 3 == 1 ? mpz_class(1000) : mpz_class("100000000000000000000000");
    auto entry = [&]() -> mpz_class {
      if (next(0, 2) == 0) return 0;
      return span * next(-1000, 1000) / 1000 + next(-3, 3);
    };
    for (int i = 0; i < n; ++i) {
      for (int j = 0; j < n; ++j) b.At(i, j) = entry();
      b.At(i, i) = (span + 4) * n;  // each column diagonally dominant: not singular
    }
    for (int j = 1; j < n; j += 3) {
      for (int i = 0; i < n; ++i) b.At(i, j) = i == j ? (j % 2 ? -1 : 1) : 0;
    }
    std::vector<std::vector<mpz_class>> columns(3, std::vector<mpz_class>(static_cast<size_t>(n)));
    for (auto& column : columns) {
      for (mpz_class& v : column) v = entry();
    }
    const CommonDenominatorColumns x = ByRemainders(b, columns);
    ASSERT_EQ(x.num.size(), columns.size());
    for (size_t c = 0; c < columns.size(); ++c) {
      const std::vector<mpq_class> expected = RationalSolve(b, columns[c], false);
      for (int i = 0; i < n; ++i) {
        mpq_class got(x.num[c][static_cast<size_t>(i)], x.den);
        got.canonicalize();
        EXPECT_EQ(got, expected[static_cast<size_t>(i)]) << "column " << c << ", row " << i;
      }
    }
  }
}

TEST(SolveColumnsByRemainders, StopsLongBeforeTheBoundOnceTheSolutionIsProven) {
  // B is made of 2x2 blocks of consecutive Fibonacci numbers near 10^12,
  // [F(k+1) F(k); F(k) F(k-1)] with determinant -1 or 1: every column is
  // long, so the Hadamard bound has about 40 bits per column, while the
  // solution (each block's inverse is [F(k-1) -F(k); -F(k) F(k+1)]) has
  // about 45 bits. The solve must stop soon after the values settle, with
  // den = |det B| = 1 and B num = den R exactly; the right-hand sides have
  // negative entries, whose representatives change with every prime until
  // the end. n = 24 runs on one thread, n = 200 on two.
  std::vector<mpz_class> fibonacci{0, 1};
  while (fibonacci.size() < 64) fibonacci.push_back(fibonacci.back() + fibonacci[fibonacci.size() - 2]);
  for (const int n : {24, 200}) {
    SCOPED_TRACE("n = " + std::to_string(n));
    SmallRandom next(static_cast<uint64_t>(n));
    IntegerMatrix b(n);
    for (int i = 0; i < n; ++i) {
      for (int j = 0; j < n; ++j) b.At(i, j) = 0;
    }
    for (int i = 0; i < n; i += 2) {
      const size_t k = 56 + static_cast<size_t>(next(0, 4));
      b.At(i, i) = fibonacci[k + 1];
      b.At(i, i + 1) = fibonacci[k];
      b.At(i + 1, i) = fibonacci[k];
      b.At(i + 1, i + 1) = fibonacci[k - 1];
    }
    std::vector<std::vector<mpz_class>> columns(3, std::vector<mpz_class>(static_cast<size_t>(n)));
    for (auto& column : columns) {
      for (mpz_class& v : column) v = next(-5, 5);
    }
    const CommonDenominatorColumns x = ByRemainders(b, columns);
    EXPECT_EQ(x.den, 1);
    // The bound: the product of the column norms, times the largest right-hand side.
    double boundLog = 0;
    for (int j = 0; j < n; ++j) {
      boundLog += Log2Norm(n, [&](int i) -> const mpz_class& { return b.At(i, j); });
    }
    EXPECT_LT(x.primes * 28, boundLog / 2);
    for (size_t c = 0; c < columns.size(); ++c) {
      for (int i = 0; i < n; ++i) {
        mpz_class sum = 0;
        for (int j = 0; j < n; ++j) sum += b.At(i, j) * x.num[c][static_cast<size_t>(j)];
        ASSERT_EQ(sum, x.den * columns[c][static_cast<size_t>(i)]) << "column " << c << ", row " << i;
      }
    }
  }
}

TEST(WordModulus, ReducesAsTheRemainder) {
  // The largest small prime, a small one and 2; words at the edges, signed
  // values down to the most negative one.
  for (const uint64_t p : {static_cast<uint64_t>(NthSmallPrime(0)), uint64_t{1000003}, uint64_t{2}}) {
    SCOPED_TRACE(p);
    const WordModulus modulus(p);
    for (const uint64_t x : {uint64_t{0}, uint64_t{1}, p - 1, p, p + 1, 2 * p - 1, 2 * p, (p - 1) * (p - 1),
                             ~uint64_t{0}, ~uint64_t{0} - 1, uint64_t{1} << 63}) {
      EXPECT_EQ(modulus.Reduce(x), x % p) << x;
    }
    for (const int64_t v : {int64_t{0}, int64_t{-1}, -static_cast<int64_t>(p), -static_cast<int64_t>(p) - 1,
                            std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max()}) {
      const int64_t r = v % static_cast<int64_t>(p);
      EXPECT_EQ(modulus.ReduceSigned(v), static_cast<uint64_t>(r < 0 ? r + static_cast<int64_t>(p) : r)) << v;
    }
    EXPECT_EQ(modulus.Multiply(p - 1, p - 1), 1 % p);
  }
}

TEST(SolveColumnsByRemainders, SolvesAMatrixLongerThanOneWordSum) {
  // n = 300: a row of the factors is summed in chunks of 255 products. The
  // answer is checked by B num = den R in whole numbers.
  SmallRandom next(777);
  const int n = 300;
  IntegerMatrix b(n);
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) b.At(i, j) = next(0, 3) == 0 ? next(-50, 50) : 0;
    b.At(i, i) = 60 * n;
  }
  for (int j = 5; j < n; j += 7) {
    for (int i = 0; i < n; ++i) b.At(i, j) = i == j ? 1 : 0;
  }
  std::vector<std::vector<mpz_class>> columns(3, std::vector<mpz_class>(static_cast<size_t>(n)));
  for (int i = 0; i < n; ++i) {
    columns[0][static_cast<size_t>(i)] = next(-1000, 1000);
    columns[1][static_cast<size_t>(i)] = i == n - 2 ? 1 : 0;
    columns[2][static_cast<size_t>(i)] = i == 0 ? -1 : 0;
  }
  const CommonDenominatorColumns x = ByRemainders(b, columns);
  ASSERT_GT(x.den, 0);
  for (size_t c = 0; c < columns.size(); ++c) {
    for (int i = 0; i < n; ++i) {
      mpz_class sum = 0;
      for (int j = 0; j < n; ++j) sum += b.At(i, j) * x.num[c][static_cast<size_t>(j)];
      ASSERT_EQ(sum, x.den * columns[c][static_cast<size_t>(i)]) << "column " << c << ", row " << i;
    }
  }
}

}  // namespace
}  // namespace simplex
