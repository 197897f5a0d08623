/*
 * Holds the number formatters to fixed texts and, for fixed-point output, to printf. The integer
 * and fixed-point ones pad to a minimum width, while the general one picks plain or exponent
 * notation by magnitude and writes the decimal separator that is set. That separator is state
 * shared by the whole process, so a test that relies on it sets it first, and the one that changes
 * it puts the point back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>

#include "text/NumberFormat.h"

namespace simplex {
namespace {

struct IntCase {
  int64_t value;
  int width;
  const char* text;
};

// The width is a minimum: 1234 in width 3 keeps all four digits. The sign counts towards it, so -5
// in width 4 gets two spaces.
TEST(FormatIntTest, RightAlignsWithoutCutting) {
  const IntCase cases[] = {
      {7, 3, "  7"}, {1234, 3, "1234"}, {-5, 4, "  -5"}, {0, 0, "0"}, {12, 0, "12"}, {-2147483648LL, 0, "-2147483648"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatInt(c.value, c.width), c.text) << c.value << " in " << c.width;
}

struct FixedCase {
  Real80 value;
  int width, decimals;
  const char* text;
};

// Rounding may lengthen the number, as 999.9996 with three decimals becomes 1000.000. A negative
// value that rounds to zero keeps its sign, as does negative zero.
TEST(FormatFixedTest, Examples) {
  const FixedCase cases[] = {
      {3.14159L, 7, 2, "   3.14"},
      {-2.5L, 10, 4, "   -2.5000"},
      {12345.678L, 8, 3, "12345.678"},
      {12345.678L, 7, 2, "12345.68"},
      {2.8L, 1, 3, "2.800"},
      {-0.0001L, 7, 2, "  -0.00"},
      {-0.0001L, 8, 3, "  -0.000"},
      {-0.0L, 8, 3, "  -0.000"},
      {0.0L, 10, 4, "    0.0000"},
      {0.5L, 7, 2, "   0.50"},
      {1.2L, 8, 3, "   1.200"},
      {-1e-30L, 1, 3, "-0.000"},
      {999.9996L, 1, 3, "1000.000"},
      {7.0L, 3, 0, "  7"},
      {1e20L, 1, 2, "100000000000000000000.00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatFixed(c.value, c.width, c.decimals), c.text) << static_cast<double>(c.value);
  }
}

// These values are exact binary fractions and so true ties: 0.125 lies midway between 0.12 and
// 0.13 and goes to the even 2, 0.375 to the even 8.
TEST(FormatFixedTest, HalfwayValuesRoundToEven) {
  const FixedCase cases[] = {
      {0.125L, 1, 2, "0.12"}, {0.375L, 1, 2, "0.38"}, {2.5L, 1, 0, "2"}, {3.5L, 1, 0, "4"},
      {-0.125L, 1, 2, "-0.12"}, {-2.5L, 1, 0, "-2"}, {0.0625L, 1, 3, "0.062"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatFixed(c.value, c.width, c.decimals), c.text);
}

// The exact formatter must agree with glibc's printf, which converts the
// binary value exactly, on every value, halfway cases included.
TEST(FormatFixedTest, AgreesWithPrintfOnRandomValues) {
  std::mt19937_64 rng(20261215);
  std::uniform_int_distribution<int> exponent(-40, 70);
  std::uniform_int_distribution<int> decimals(0, 6);
  char buf[256];
  for (int n = 0; n < 200000; ++n) {
    Real80 x;
    if (n % 4 == 0) {
      // Values with few binary digits after the point: many exact halves.
      x = std::ldexp(static_cast<Real80>(static_cast<int64_t>(rng() % 2000000) - 1000000), -static_cast<int>(rng() % 12));
    } else {
      // A fraction below 1 scaled by 2^-40 to 2^70 gives both values that print as zero and whole
      // numbers beyond 64 bits.
      x = std::ldexp(static_cast<Real80>(rng()) / 18446744073709551616.0L, exponent(rng));
      if (rng() & 1) x = -x;
    }
    const int d = decimals(rng);
    std::snprintf(buf, sizeof buf, "%*.*Lf", 10, d, x);
    ASSERT_EQ(FormatFixed(x, 10, d), buf) << "d=" << d;
  }
}

struct GeneralCase {
  Real80 value;
  const char* text;
};

// At most 15 significant digits are kept, and exponent notation is used from 1E15 upwards and
// below 0.0001. The choice follows the rounded value: 999999999999999.9 rounds up to 10^15 and so
// prints as 1E15. Negative zero loses its sign here.
TEST(FormatGeneralTest, Examples) {
  SetDecimalSeparator(".");
  const GeneralCase cases[] = {
      {12.5L, "12.5"},
      {0.0001L, "0.0001"},
      {0.00001L, "1E-5"},
      {1e15L, "1E15"},
      {1e14L, "100000000000000"},
      {1.0L / 3, "0.333333333333333"},
      {-2.0L, "-2"},
      {1.5e-7L, "1.5E-7"},
      {123456789012345678.0L, "1.23456789012346E17"},
      {0.0L, "0"},
      {-0.0L, "0"},
      {0.5L, "0.5"},
      {-0.00025L, "-0.00025"},
      {1234567.0L, "1234567"},
      {999999999999999.9L, "1E15"},
      {2.66666666666666667L, "2.66666666666667"},
      {1e-4000L, "1E-4000"},
      {100.0L, "100"},
      {0.1L, "0.1"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatGeneral(c.value), c.text) << static_cast<double>(c.value);
}

TEST(FormatGeneralTest, UsesTheDecimalSeparatorWhileFixedKeepsThePoint) {
  SetDecimalSeparator(",");
  EXPECT_EQ(FormatGeneral(0.5L), "0,5");
  EXPECT_EQ(FormatGeneral(1.5e-7L), "1,5E-7");
  EXPECT_EQ(FormatGeneral(-12.25L), "-12,25");
  EXPECT_EQ(FormatFixed(0.5L, 7, 2), "   0.50");
  // Left at the comma, the separator would reach later tests in the same process.
  SetDecimalSeparator(".");
}

}  // namespace
}  // namespace simplex
