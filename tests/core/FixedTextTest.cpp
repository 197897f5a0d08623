// The fast fixed-point writer that the trace file uses must give exactly
// what glibc's printf("%*.*Lf") gives (it converts the binary value exactly
// and rounds halfway cases to even), for every value it accepts, and must
// leave the values it does not accept to the general way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "text/NumberFormat.h"

namespace simplex {
namespace {

std::string Printf(Real80 x, int w, int d) {
  char buf[6000];
  std::snprintf(buf, sizeof buf, "%*.*Lf", w, d, x);
  return buf;
}

// The text of WriteFixed, or "(general)" when it declines.
std::string Fast(Real80 x, int w, int d) {
  char buf[64 + kFixedRoom];
  char* end = WriteFixed(buf, x, w, d);
  return end == nullptr ? "(general)" : std::string(buf, static_cast<size_t>(end - buf));
}

// std::mt19937_64's output is fixed by the standard (its distributions are
// not), so the values are the same everywhere.
class Random {
 public:
  explicit Random(uint64_t seed) : engine_(seed) {}
  uint64_t Next() { return engine_(); }
  int Uniform(int lo, int hi) { return lo + static_cast<int>(engine_() % static_cast<uint64_t>(hi - lo + 1)); }

 private:
  std::mt19937_64 engine_;
};

Real80 Scaled(uint64_t significand, int exponent, bool negative) {
  const Real80 x = std::ldexp(static_cast<Real80>(significand), exponent);
  return negative ? -x : x;
}

// Values exactly halfway between two results with d decimals, the values
// next to them (one unit in the last place either way), and random values
// over the whole range the fast way covers.
TEST(FixedTextTest, AgreesWithPrintfOnHalfwayNeighboursAndRandomValues) {
  Random random(20261215);
  for (int n = 0; n < 300000; ++n) {
    const int d = random.Uniform(0, 9);
    const int w = random.Uniform(0, 12);
    const bool negative = random.Uniform(0, 1) == 1;
    Real80 x;
    switch (n % 3) {
      case 0: {
        // (2k + 1) / 2 / 10^d is exactly halfway when it is a binary fraction:
        // take k / 2^b for small b, which lands on halves of 10^-d for d <= b.
        const int b = random.Uniform(1, 12);
        x = Scaled(random.Next() % 100000000, -b, negative);
        break;
      }
      case 1: {
        const Real80 half = (static_cast<Real80>(random.Next() % 1000000) + 0.5L) / std::pow(10.0L, d);
        const int step = random.Uniform(-1, 1);
        x = step == 0 ? half : std::nextafter(half, step < 0 ? 0.0L : 1e30L);
        if (negative) x = -x;
        break;
      }
      default:
        x = Scaled(random.Next() | (1ULL << 63), random.Uniform(-140, 0), negative);
        break;
    }
    const std::string fast = Fast(x, w, d);
    if (fast == "(general)") continue;
    ASSERT_EQ(fast, Printf(x, w, d)) << "d=" << d << " w=" << w;
  }
}

struct EdgeCase {
  Real80 value;
  int width, decimals;
};

TEST(FixedTextTest, EdgesOfTheFastWay) {
  const EdgeCase cases[] = {
      {0.0L, 7, 2},
      {-0.0L, 7, 2},
      {0.005L, 7, 2},                        // the nearest 80-bit value is just above a half
      {0.125L, 7, 2},                        // exactly halfway: to even, 0.12
      {-0.375L, 7, 2},                       // exactly halfway: to even, -0.38
      {std::ldexp(1.0L, -16445), 7, 2},      // the smallest denormal
      {std::ldexp(1.0L, -16382), 10, 4},     // the smallest normal
      {std::ldexp(1.0L, 63) - 1, 1, 0},      // just below 2^63
      {1844674407370955.0L, 7, 4},           // q just below 2^64
      {12345.678L, 7, 2},                    // wider than the field
      {99.995L, 7, 2},
      {-1e-30L, 7, 2},
  };
  for (const EdgeCase& c : cases) {
    const std::string fast = Fast(c.value, c.width, c.decimals);
    if (fast != "(general)") {
      EXPECT_EQ(fast, Printf(c.value, c.width, c.decimals));
    }
    // FormatFixed gives the same text whichever way it takes.
    EXPECT_EQ(FormatFixed(c.value, c.width, c.decimals), Printf(c.value, c.width, c.decimals));
  }
  // 2^63 and above, infinities and more than 9 decimals take the general way.
  EXPECT_EQ(Fast(std::ldexp(1.0L, 63), 1, 0), "(general)");
  EXPECT_EQ(Fast(1e300L, 7, 2), "(general)");
  EXPECT_EQ(Fast(INFINITY, 7, 2), "(general)");
  EXPECT_EQ(Fast(1.5L, 7, 10), "(general)");
  EXPECT_EQ(FormatFixed(std::ldexp(1.0L, 63), 1, 0), "9223372036854775808");
}

TEST(FixedTextTest, RunStopsAtTheMarkAndAtValuesOfTheGeneralWay) {
  const Real80 values[] = {1.5L, -2.25L, 1e300L, 3.0L};
  char buf[256] = {};
  char* out = buf;
  // Stops before the value that needs the general way.
  EXPECT_EQ(WriteFixedRun(out, buf + 200, values, 4, 7, 2), 2);
  EXPECT_EQ(std::string(buf, static_cast<size_t>(out - buf)), "   1.50  -2.25");
  // Stops once the position has reached the mark.
  out = buf;
  EXPECT_EQ(WriteFixedRun(out, buf + 1, values, 2, 7, 2), 1);
  EXPECT_EQ(std::string(buf, static_cast<size_t>(out - buf)), "   1.50");
}

// The trace tables write whole rows in the widths 7 and 10 with 2 and 4
// decimals: a row's text is the one printf gives number by number, for
// zeros of either sign, denormals, halfway values and their neighbours,
// values at the edge of the width, and random values of every magnitude.
TEST(FixedTextTest, TableRowsAgreeWithPrintf) {
  struct Format {
    int width, decimals;
  };
  for (const Format f : {Format{7, 2}, Format{10, 4}}) {
    Random random(static_cast<uint64_t>(f.width));
    const Real80 scale = std::pow(10.0L, f.decimals);
    const Real80 edge = std::pow(10.0L, f.width - 2 - f.decimals);  // the first value wider than the block
    std::vector<Real80> values = {0.0L, -0.0L, std::ldexp(1.0L, -16445), -std::ldexp(1.0L, -16382),
                                  edge, -edge, std::nextafter(edge, 0.0L), -std::nextafter(edge, 0.0L),
                                  edge - 0.5L / scale, -(edge - 0.5L / scale), std::ldexp(1.0L, -64),
                                  std::ldexp(1.0L, -65), 1e300L, -INFINITY};
    for (int n = 0; n < 200000; ++n) {
      const bool negative = random.Uniform(0, 1) == 1;
      Real80 x;
      switch (n % 4) {
        case 0:
          x = Scaled(random.Next() % 100000000, -random.Uniform(1, 16), negative);
          break;
        case 1: {
          const Real80 half = (static_cast<Real80>(random.Next() % 100000) + 0.5L) / scale;
          const int step = random.Uniform(-1, 1);
          x = step == 0 ? half : std::nextafter(half, step < 0 ? 0.0L : 1e30L);
          if (negative) x = -x;
          break;
        }
        case 2:
          x = random.Uniform(0, 1) == 0 ? (negative ? -0.0L : 0.0L) : Scaled(random.Next() | (1ULL << 63), -random.Uniform(60, 140), negative);
          break;
        default:
          x = Scaled(random.Next() | (1ULL << 63), random.Uniform(-140, -40), negative);
          break;
      }
      values.push_back(x);
    }
    std::string expected;
    for (const Real80 x : values) expected += Printf(x, f.width, f.decimals);

    // Rows of 16 values; a value the run declines is written by FormatFixed.
    std::string written;
    std::vector<char> row(16 * (f.width + 8) + kFixedRoom);
    for (size_t start = 0; start < values.size(); start += 16) {
      const int count = static_cast<int>(std::min<size_t>(16, values.size() - start));
      int t = 0;
      while (t < count) {
        char* out = row.data();
        t += WriteFixedRun(out, row.data() + 16 * (f.width + 8), &values[start + t], count - t, f.width, f.decimals);
        written.append(row.data(), static_cast<size_t>(out - row.data()));
        if (t < count) written += FormatFixed(values[start + t++], f.width, f.decimals);
      }
    }
    if (written != expected) {
      size_t at = 0;
      while (at < written.size() && at < expected.size() && written[at] == expected[at]) ++at;
      const size_t from = at < 24 ? 0 : at - 24;
      FAIL() << "width " << f.width << ", first difference at " << at << ": \"" << written.substr(from, 48)
             << "\" against \"" << expected.substr(from, 48) << "\"";
    }
  }
}

// The digits FormatGeneral starts from agree with printf("%.14Le") wherever
// the integer way takes them, halfway cases at the 15th digit included.
TEST(FixedTextTest, SignificantDigitsAgreeWithPrintf) {
  Random random(1215);
  int taken = 0;
  for (int n = 0; n < 300000; ++n) {
    Real80 a;
    if (n % 2 == 0) {
      // Short decimals as data files hold them, and values exactly halfway
      // at the 15th digit (only whole numbers of 15 digits plus a half are).
      a = static_cast<Real80>(random.Next() % 10000000000000000ULL) * std::pow(10.0L, random.Uniform(-20, 0));
      if (n % 4 == 0) a = static_cast<Real80>(100000000000000ULL + random.Next() % 900000000000000ULL) + 0.5L;
    } else {
      a = std::ldexp(static_cast<Real80>(random.Next() | (1ULL << 63)), random.Uniform(-90, 0));
    }
    if (!(a > 0)) continue;
    char digits[kSignificantDigits];
    int exponent10 = 0;
    if (!SignificantDigits(a, digits, exponent10)) continue;
    ++taken;
    char expected[64];
    std::snprintf(expected, sizeof expected, "%.14Le", a);
    char text[64];
    std::snprintf(text, sizeof text, "%c.%.14se%c%02d", digits[0], digits + 1, exponent10 < 0 ? '-' : '+',
                  exponent10 < 0 ? -exponent10 : exponent10);
    ASSERT_STREQ(text, expected);
  }
  EXPECT_GT(taken, 200000);
  char digits[kSignificantDigits];
  int exponent10;
  EXPECT_FALSE(SignificantDigits(1e15L, digits, exponent10));
  EXPECT_FALSE(SignificantDigits(1e-6L, digits, exponent10));
}

}  // namespace
}  // namespace simplex
