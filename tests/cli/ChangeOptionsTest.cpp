// The changes of the command line read exactly, or refused with the
// option's message.
#include <gtest/gtest.h>

#include "ChangeOptions.h"
#include "store/Errors.h"

namespace simplex::cli {
namespace {

TEST(ChangeOptions, ARowIsReadExactly) {
  const ProblemChange row = ParseAddRow("0.5 -1 >= -3.25");
  EXPECT_EQ(row.kind, ProblemChange::Kind::AddRow);
  EXPECT_EQ(row.coefficients, (std::vector<mpq_class>{mpq_class(1, 2), -1}));
  EXPECT_EQ(row.relation, RowKind::Greater);
  // The expected fraction is in lowest terms, as GMP needs for comparing: mpq_class does not
  // reduce a numerator and denominator given to it.
  EXPECT_EQ(row.value, mpq_class(-13, 4));
  // Leading, trailing and repeated blanks between the numbers do not matter.
  EXPECT_EQ(ParseAddRow("  1   0 <= 2 ").relation, RowKind::Less);
  // 0.1 has no finite binary form, so a value that had passed through a double would not equal
  // 1/10.
  EXPECT_EQ(ParseAddRow("1 1 = 0.1").value, mpq_class(1, 10));
}

TEST(ChangeOptions, ValuesAreReadExactly) {
  const ProblemChange rhs = ParseSetRhs("2=5.5");
  EXPECT_EQ(rhs.kind, ProblemChange::Kind::SetRhs);
  // The index stays as typed, counted from 1, which is why "0=5" is refused below.
  EXPECT_EQ(rhs.index, 2);
  EXPECT_EQ(rhs.value, mpq_class(11, 2));
  const ProblemChange cost = ParseSetCost("1=-3");
  EXPECT_EQ(cost.kind, ProblemChange::Kind::SetCost);
  EXPECT_EQ(cost.index, 1);
  EXPECT_EQ(cost.value, -3);
}

TEST(ChangeOptions, WhatIsNotAChangeIsRefusedWithTheReason) {
  // The parsers share one signature, so a function pointer lets a single loop run them all. The
  // cases cover a missing sign, missing coefficients, a second right-hand side, a bad index, a
  // missing number and a decimal comma.
  const struct {
    ProblemChange (*parse)(const std::string&);
    const char* text;
    const char* message;
  } cases[] = {
      {ParseAddRow, "1 2 3",
       "--add-row: ожидались коэффициенты, знак >=, = или <= и правая часть, например \"1 2 <= 4\", а не \"1 2 3\""},
      {ParseAddRow, "<= 4",
       "--add-row: ожидались коэффициенты, знак >=, = или <= и правая часть, например \"1 2 <= 4\", а не \"<= 4\""},
      {ParseAddRow, "1 2 <= 4 5",
       "--add-row: ожидались коэффициенты, знак >=, = или <= и правая часть, например \"1 2 <= 4\", а не \"1 2 <= 4 5\""},
      {ParseAddRow, "1 x <= 2", "--add-row: \"x\" — не число"},
      {ParseSetRhs, "0=5", "--set-rhs: ожидалось НОМЕР=ЧИСЛО, например \"2=5\", а не \"0=5\""},
      {ParseSetRhs, "a=5", "--set-rhs: ожидалось НОМЕР=ЧИСЛО, например \"2=5\", а не \"a=5\""},
      {ParseSetRhs, "2", "--set-rhs: ожидалось НОМЕР=ЧИСЛО, например \"2=5\", а не \"2\""},
      {ParseSetCost, "2=", "--set-cost: нет числа"},
      {ParseSetCost, "1=1,5", "--set-cost: \"1,5\" — не число"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      c.parse(c.text);
      // Reached only when the parser returns instead of throwing; the loop still goes on to the
      // remaining cases.
      ADD_FAILURE() << "not refused";
    } catch (const SimplexError& error) {
      // The whole message is compared, so a change of wording in a parser must be repeated in the
      // table.
      EXPECT_STREQ(error.what(), c.message);
    }
  }
}

}  // namespace
}  // namespace simplex::cli
