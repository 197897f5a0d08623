/*
 * Checks how the text of a data file becomes integers and 80-bit reals. A helper writes bytes to a
 * temporary file, reads them back in a given order of kinds and turns the values and a final error
 * into strings, so that a table of cases can be compared directly. The conversion of reals is then
 * checked apart from file reading, against strtold on fixed and random decimals.
 */
#include <gtest/gtest.h>

#include <locale.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "text/CLocale.h"
#include "store/Errors.h"
#include "input/InputFile.h"
#include "input/NumberReader.h"
#include "TestSupport.h"

namespace simplex {
namespace {

using testing::TempDir;
using testing::WriteFile;

// Reads integers while kinds has 'i' and reals while it has 'r', and
// writes the values read as text ("I<n>" or "R<value>") or "error:<text>".
std::vector<std::string> ReadAs(const std::string& bytes, const std::string& kinds) {
  TempDir dir;
  WriteFile(dir.File("numbers.dat"), bytes);
  InputFile file(dir.File("numbers.dat"));
  NumberReader reader(file);
  std::vector<std::string> out;
  try {
    // An error ends the loop, so the values read before it stay in the list and the error text
    // becomes its last entry.
    for (char kind : kinds) {
      if (kind == 'i') {
        out.push_back(std::string("I").append(std::to_string(reader.ReadInteger())));
      } else {
        char buf[64];
        // 21 significant digits are enough to tell neighbouring 80-bit values apart, so equal
        // texts mean equal values.
        std::snprintf(buf, sizeof buf, "R%.21Lg", reader.ReadReal());
        out.push_back(buf);
      }
    }
  } catch (const InOutError& e) {
    out.push_back(std::string("error:") + e.what());
  }
  return out;
}

// kinds has one letter for each read and may ask for more numbers than bytes holds; expected then
// has a zero for each missing one.
struct ReadCase {
  const char* name;
  std::string bytes;
  const char* kinds;
  std::vector<std::string> expected;
};

TEST(NumberReaderTest, ReadsByTheRules) {
  // Some literals are split after a hexadecimal escape, which would otherwise swallow the digit
  // that follows, and the explicit length 7 carries the zero byte within. An integer run is cut
  // after 32 characters and a real one after 64: 63 zeros and 12 give 1 from the first 64
  // characters, then 2 from the rest.
  const ReadCase cases[] = {
      {"blanks tabs and line breaks separate", "1\t2\r\n3\n\n4 0.5", "iiiir", {"I1", "I2", "I3", "I4", "R0.5"}},
      {"control characters separate", std::string("7\x01\x1f" "8\0" "9", 7), "iii", {"I7", "I8", "I9"}},
      {"signs", "+5 -6 -0.25 +.5 5. 1e3 -25E-2 1.5e+1", "iirrrrrr",
       {"I5", "I-6", "R-0.25", "R0.5", "R5", "R1000", "R-0.25", "R15"}},
      {"missing numbers at the end read as 0", "3", "iirr", {"I3", "I0", "R0", "R0"}},
      {"empty file", "", "ir", {"I0", "R0"}},
      {"Ctrl-Z ends the file", "1 2\x1a 3 4", "iii", {"I1", "I2", "I0"}},
      {"Ctrl-Z right after a number", "12\x1a" "34", "ii", {"I12", "I0"}},
      {"decimal comma", "0,0001", "r", {"error:Invalid numeric input"}},
      {"real as a count", "2.0", "i", {"error:Invalid numeric input"}},
      {"letters", "abc", "r", {"error:Invalid numeric input"}},
      {"binary garbage", "\xff\xfe\x80", "i", {"error:Invalid numeric input"}},
      {"lone sign", "- 5", "i", {"error:Invalid numeric input"}},
      {"lone point", ".", "r", {"error:Invalid numeric input"}},
      {"exponent without digits", "1e", "r", {"error:Invalid numeric input"}},
      {"hexadecimal", "0x10", "r", {"error:Invalid numeric input"}},
      {"infinity is not a number here", "inf", "r", {"error:Invalid numeric input"}},
      {"beyond the 80-bit range", "1e5000", "r", {"error:Invalid numeric input"}},
      {"tiny values underflow quietly", "1e-5000", "r", {"R0"}},
      {"largest 32-bit integers", "2147483647 -2147483648", "ii", {"I2147483647", "I-2147483648"}},
      {"integer overflow", "2147483648", "i", {"error:Invalid numeric input"}},
      {"33 digits: split after 32", std::string(32, '0') + "7", "ii", {"I0", "I7"}},
      {"65 characters: split after 64", std::string(63, '0') + "12", "rr", {"R1", "R2"}},
      {"a split run whose rest is not a number", std::string(32, '1') + "x", "i", {"error:Invalid numeric input"}},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadAs(c.bytes, c.kinds), c.expected) << c.name;
}

TEST(NumberReaderTest, DecimalsBecomeTheNearest80BitValue) {
  const std::vector<std::string> read = ReadAs("0.1 0.0001 123456789.123456789", "rrr");
  char expected[64];
  // The L suffix matters: without it 0.1 would first be rounded to double and differ in the
  // printed digits.
  std::snprintf(expected, sizeof expected, "R%.21Lg", 0.1L);
  EXPECT_EQ(read[0], expected);
  std::snprintf(expected, sizeof expected, "R%.21Lg", 0.0001L);
  EXPECT_EQ(read[1], expected);
  std::snprintf(expected, sizeof expected, "R%.21Lg", 123456789.123456789L);
  EXPECT_EQ(read[2], expected);
}

// Every decimal a data file may hold converts to the same 80-bit value as
// the C library's correctly rounded strtold gives: short decimals of up to
// 19 digits (the common case, converted by one exact division), longer
// ones, exponents, signs, leading zeros and a bare point on either side.
TEST(NumberReaderTest, ConversionAgreesBitForBitWithStrtold) {
  std::mt19937_64 random(20261215);
  // Both bounds are included: uniform(0, 3) takes the remainder by 4, and uniform(-30, 30) the
  // remainder by 61 before adding -30.
  auto uniform = [&](int lo, int hi) { return lo + static_cast<int>(random() % static_cast<uint64_t>(hi - lo + 1)); };
  // Fixed runs at the edges: 9999999999999999999 has 19 digits, the next is the largest unsigned
  // 64-bit value with 20, and the negative zeros must keep their sign.
  std::vector<std::string> runs = {"0", "-0", "+0", "-0.000", ".5", "5.", "-.0", "9999999999999999999",
                                   "18446744073709551615", "0.0000000000000000001", "1.000000000000000001",
                                   "123456789.123456789", "0.1", "-2.675", "1e5", "1.5E-3", "00000000000000000001.5"};
  for (int n = 0; n < 200000; ++n) {
    std::string run;
    const int sign = uniform(0, 3);
    if (sign == 1) run += '-';
    if (sign == 2) run += '+';
    const int digits = uniform(1, 22);
    // -1 leaves the point out, 0 puts it before the first digit, and a value equal to digits puts
    // it after the last, which the loop does not reach and the line after it handles.
    const int point = uniform(-1, digits);  // where the point goes, or none
    for (int d = 0; d < digits; ++d) {
      if (d == point) run += '.';
      // The first digit is forced to 0 in about a quarter of the runs, beyond the zeros that come
      // by chance, to get leading zeros.
      run += static_cast<char>('0' + (d == 0 && uniform(0, 3) == 0 ? 0 : uniform(0, 9)));
    }
    if (point == digits) run += '.';
    if (uniform(0, 9) == 0) {
      run += 'e';
      run += std::to_string(uniform(-30, 30));
    }
    runs.push_back(run);
  }
  for (const std::string& run : runs) {
    // With the C locale the point is the decimal separator whatever locale the process has set;
    // under a comma locale plain strtold would stop at it.
    const long double expected = strtold_l(run.c_str(), nullptr, CLocale());
    const long double got = ParseReal(run);
    // An 80-bit value fills 10 bytes and the rest of a long double is padding without a set
    // content, so just those 10 are compared. Comparing bytes also tells -0 from 0, which == would
    // not.
    ASSERT_EQ(std::memcmp(&got, &expected, 10), 0) << run;
  }
}

}  // namespace
}  // namespace simplex
