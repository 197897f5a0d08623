// The exact values of the data file's number texts and their display.
#include <gtest/gtest.h>

#include <string>

#include "exact/ExactNumbers.h"

namespace simplex {
namespace {

struct DecimalCase {
  const char* text;
  const char* fraction;
};

TEST(ExactDecimal, ReadsTheNumberAsWritten) {
  const DecimalCase cases[] = {
      {"0.1", "1/10"},
      {"1e-3", "1/1000"},
      {"2.5E+10", "25000000000"},
      {"-.5", "-1/2"},
      {"5.", "5"},
      {"+3", "3"},
      {"-0", "0"},
      {"0.000", "0"},
      {"0e999999999999", "0"},
      {"1000e-3", "1"},
      {"12.50", "25/2"},
      {"1.000000001", "1000000001/1000000000"},
      {"3e-0002", "3/100"},
      {"", "0"},  // missing at the end of the file
      // Texts of up to 18 significant digits and 18 decimals are read in
      // word arithmetic, longer ones by the general reading: both sides of
      // each edge.
      {"-123456789012345678", "-123456789012345678"},
      {"1234567890123456789", "1234567890123456789"},
      {"0.000000000000000005", "1/200000000000000000"},
      {"0.0000000000000000005", "1/2000000000000000000"},
      {"-0000000000000000000000.25", "-1/4"},
      {"99999999999999999.9", "999999999999999999/10"},
      {"99999999999999999.99", "9999999999999999999/100"},
      {"18446744073709551616", "18446744073709551616"},
  };
  for (const DecimalCase& c : cases) EXPECT_EQ(FullFraction(ExactDecimal(c.text)), c.fraction) << c.text;
}

TEST(ExactDecimal, TakesTheExtremeExponentsTheReaderTakes) {
  const mpq_class tiny = ExactDecimal("1e-300");
  EXPECT_EQ(tiny.get_num(), 1);
  EXPECT_EQ(tiny.get_den().get_str().size(), 301u);
  EXPECT_EQ(ExactDecimal("1e4932").get_num().get_str().size(), 4933u);
  EXPECT_EQ(ExactDecimal("1e-4950").get_den().get_str().size(), 4951u);
  // The exponent limit at its edge: 10^-5000 is taken, 10^-5001 is not.
  EXPECT_EQ(ExactDecimal("1e-5000"), mpq_class(mpz_class(1), mpz_class("1" + std::string(5000, '0'))));
  EXPECT_EQ(ExactDecimal("0.1e-4999"), ExactDecimal("1e-5000"));
  EXPECT_THROW(ExactDecimal("1e-5001"), ExactInputError);
}

TEST(ExactDecimal, RefusesWhatTheReaderRefusesAndAbsurdExponents) {
  for (const char* text : {"1,5", "0,0001", "1e", "--1", ".", "1e5000", "abc"}) {
    EXPECT_THROW(ExactDecimal(text), InOutError) << text;
  }
  // The reader takes these as 0; their exact values would have thousands
  // to billions of digits.
  for (const char* text : {"1e-6000", "1e-999999999", "5e-99999999999999999999"}) {
    try {
      ExactDecimal(text);
      ADD_FAILURE() << text;
    } catch (const ExactInputError& error) {
      EXPECT_NE(std::string(error.what()).find(text), std::string::npos);
    }
  }
}

TEST(ExactReal80, GivesTheBinaryValueItself) {
  EXPECT_EQ(FullFraction(ExactReal80(0.5L)), "1/2");
  EXPECT_EQ(FullFraction(ExactReal80(-3.0L)), "-3");
  EXPECT_EQ(FullFraction(ExactReal80(0.0L)), "0");
  // 0.1 as the nearest 80-bit value: 14757395258967641293 / 2^67.
  EXPECT_EQ(FullFraction(ExactReal80(0.1L)), "14757395258967641293/147573952589676412928");
}

struct FormatCase {
  const char* value;  // a fraction in GMP's notation
  const char* shown;
};

TEST(FormatFraction, ReducedFractionsAndLongOnesAsDecimals) {
  const FormatCase cases[] = {
      {"4/3", "4/3"},
      {"-7", "-7"},
      {"10/100", "1/10"},
      {"0", "0"},
      // 40 characters are shown whole ...
      {"12345678901234567891/9876543210987654321", "12345678901234567891/9876543210987654321"},
      {"1234567890123456789012345678901234567890", "1234567890123456789012345678901234567890"},
      // ... also where the quick count of digits says 42 (the nines).
      {"9/99999999999999999999999999999999999997", "9/99999999999999999999999999999999999997"},
      // Numbers of one, two and three 64-bit words, the largest of two words.
      {"-18446744073709551615/7", "-18446744073709551615/7"},
      {"-18446744073709551616/3", "-18446744073709551616/3"},
      {"340282366920938463463374607431768211455", "340282366920938463463374607431768211455"},
      {"-340282366920938463463374607431768211456", "-340282366920938463463374607431768211456"},
      // ... longer ones as 20 significant digits and the count of digits.
      {"12345678901234567890123456789012345678901", "1.2345678901234567890e+40 (дробь: 41 цифра)"},
      {"1/3000000000000000000000000000000000000001", "3.3333333333333333333e-40 (дробь: 41 цифра)"},
      {"-200000000000000000000000000000000000000001/3", "-6.6666666666666666667e+40 (дробь: 41 цифра)"},
      {"20000000000000000000003/30000000000000000000000", "0.66666666666666666667 (дробь: 46 цифр)"},
      {"12345678901234567890123456789/1000000000000", "12345678901234567.890 (дробь: 42 цифры)"},
      {"1/1000000000000000000000000000000000000000000000", "1.0000000000000000000e-45 (дробь: 47 цифр)"},
      // 9.99.. rounded up to 10, and with it up to the next power of ten.
      {"999999999999999999995/100000000000000000000", "10.000000000000000000 (дробь: 41 цифра)"},
      {"-999999999999999999995/10000000000000000000000000000000000", "-1.0000000000000000000e-13 (дробь: 55 цифр)"},
  };
  for (const FormatCase& c : cases) {
    mpq_class q(c.value);
    q.canonicalize();
    EXPECT_EQ(FormatFraction(q), c.shown) << c.value;
  }
  // Exponents of thousands: 3/10^4000 and -7*10^4000/3.
  mpz_class power;
  mpz_ui_pow_ui(power.get_mpz_t(), 10, 4000);
  EXPECT_EQ(FormatFraction(mpq_class(3, power)), "3.0000000000000000000e-4000 (дробь: 4002 цифры)");
  mpq_class huge(-7 * power, 3);
  huge.canonicalize();
  EXPECT_EQ(FormatFraction(huge), "-2.3333333333333333333e+4000 (дробь: 4002 цифры)");
}

struct DecimalTextCase {
  const char* value;
  int digits;
  const char* text;
};

TEST(DecimalText, RoundsToTheSignificantDigits) {
  const DecimalTextCase cases[] = {
      {"2/3", 6, "0.666667"},  {"-2/3", 3, "-0.667"},      {"1/100000000", 6, "1.00000e-8"},
      {"999999/1000", 3, "1.00e+3"}, {"12345", 3, "1.23e+4"}, {"1/1000", 2, "0.0010"},
      // Exactly half way rounds up, in magnitude; up into the next power.
      {"1/8", 2, "0.13"},      {"-1/8", 2, "-0.13"},       {"19999/2000", 4, "10.00"},
      // The same where the quotient has one digit too many and that digit decides.
      {"12350", 3, "1.24e+4"}, {"-12350", 4, "-1.235e+4"}, {"99995", 4, "1.000e+5"},
      {"99995", 20, "99995.000000000000000"},
  };
  for (const DecimalTextCase& c : cases) {
    mpq_class q(c.value);
    q.canonicalize();
    EXPECT_EQ(DecimalText(q, c.digits), c.text) << c.value;
  }
}

}  // namespace
}  // namespace simplex
