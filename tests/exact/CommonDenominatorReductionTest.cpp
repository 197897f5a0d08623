// Fractions over one common denominator reduced at once, against GMP's own
// reduction of each fraction: a common factor of all numerators, factors
// shared by a few only, a factor beyond a word, zeros and signs.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "exact/CommonDenominatorReduction.h"

namespace simplex {
namespace {

// Reduces the columns and compares every fraction with num / den
// canonicalized alone.
void ExpectReducedAsAlone(const std::vector<std::vector<mpz_class>>& columns, const mpz_class& den) {
  std::vector<std::vector<mpz_class>> num = columns;
  std::vector<std::vector<mpq_class>> out(columns.size());
  for (size_t c = 0; c < columns.size(); ++c) out[c].resize(columns[c].size());
  ReduceOverCommonDenominator(num, den, [&](size_t c, size_t i) -> mpq_class& { return out[c][i]; });
  for (size_t c = 0; c < columns.size(); ++c) {
    for (size_t i = 0; i < columns[c].size(); ++i) {
      mpq_class alone(columns[c][i], den);
      alone.canonicalize();
      EXPECT_EQ(out[c][i].get_num(), alone.get_num()) << c << "," << i;
      EXPECT_EQ(out[c][i].get_den(), alone.get_den()) << c << "," << i;
    }
  }
}

TEST(CommonDenominatorReduction, SmallCasesByHand) {
  // 6/12 = 1/2, -4/12 = -1/3, 0/12 = 0/1, 5/12, 12/12 = 1, -24/12 = -2.
  std::vector<std::vector<mpz_class>> num{{6, -4, 0}, {5, 12, -24}};
  std::vector<std::vector<mpq_class>> out{std::vector<mpq_class>(3), std::vector<mpq_class>(3)};
  ReduceOverCommonDenominator(num, 12, [&](size_t c, size_t i) -> mpq_class& { return out[c][i]; });
  EXPECT_EQ(out[0][0].get_str(), "1/2");
  EXPECT_EQ(out[0][1].get_str(), "-1/3");
  EXPECT_EQ(out[0][2].get_str(), "0");
  EXPECT_EQ(out[0][2].get_den(), 1);
  EXPECT_EQ(out[1][0].get_str(), "5/12");
  EXPECT_EQ(out[1][1].get_str(), "1");
  EXPECT_EQ(out[1][2].get_str(), "-2");
  ExpectReducedAsAlone({{7}}, 1);
  ExpectReducedAsAlone({{0, 0}}, 35);
}

TEST(CommonDenominatorReduction, LongNumbersWithCommonAndPartlySharedFactors) {
  std::mt19937_64 random(7);
  gmp_randclass gmp(gmp_randinit_default);
  gmp.seed(11);
  auto longNumber = [&](unsigned long bits) { return mpz_class(gmp.get_z_bits(bits) + 1); };
  // Factors of a word and beyond one, shared by every numerator, by some,
  // by none.
  const mpz_class big = longNumber(150), wordPrime = 4294967291UL, small = 2 * 2 * 3 * 5 * 7;
  // Shapes 6 and 7 have enough long numerators to be reduced in two halves
  // on two threads.
  for (int shape = 0; shape < 8; ++shape) {
    const int rows = shape >= 6 ? 2000 : 20;
    const mpz_class common = shape % 2 == 0 ? mpz_class(small * big) : mpz_class(1);
    const mpz_class den = common * longNumber(400) * (shape >= 2 ? wordPrime : 1) * (shape >= 4 ? big : 1) * 8;
    std::vector<std::vector<mpz_class>> columns(5);
    for (auto& column : columns) {
      for (int i = 0; i < rows; ++i) {
        mpz_class x = common * longNumber(300 + static_cast<unsigned long>(random() % 200));
        switch (random() % 6) {
          case 0: x = 0; break;
          case 1: x *= wordPrime; break;
          case 2: x *= big; break;
          case 3: x *= 16; break;
          default: break;
        }
        if (random() % 2) x = -x;
        column.push_back(x);
      }
    }
    ExpectReducedAsAlone(columns, den);
  }
}

}  // namespace
}  // namespace simplex
