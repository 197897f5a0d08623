// Where the exact problem takes its numbers from: the text the data file
// wrote when it reads back as the stored value, else the stored 80-bit
// value itself, exactly.
#include <gtest/gtest.h>

#include <string>

#include "exact/ExactNumbers.h"
#include "exact/ExactProblem.h"
#include "input/NumberTexts.h"
#include "input/ProblemBuilders.h"
#include "store/ProblemStore.h"
#include "TestSupport.h"

namespace simplex {
namespace {

// x1 <= 0.3 with cost 0.1: none of the three numbers is a binary fraction.
constexpr const char* kProblem = "0 0 1 1 0.0001  0.7  0.1  0.3";

TEST(ExactProblemFromStoreTest, TextsThatReadAsTheStoredValuesGiveTheDecimals) {
  testing::TempDir dir(true);
  testing::LoadText(dir, kProblem);
  const ExactProblem p = ExactProblemFromStore();
  EXPECT_EQ(p.a[0][0], mpq_class(7, 10));
  EXPECT_EQ(p.c[0], mpq_class(1, 10));
  EXPECT_EQ(p.b[0], mpq_class(3, 10));
}

TEST(ExactProblemFromStoreTest, ACellWhoseTextNoLongerReadsAsItsValueTakesTheStoredValue) {
  testing::TempDir dir(true);
  testing::LoadText(dir, kProblem);
  Store.SavedMatrix[1][1] = 0.5L;  // the text still says 0.7
  const ExactProblem p = ExactProblemFromStore();
  EXPECT_EQ(p.a[0][0], mpq_class(1, 2));
  EXPECT_EQ(p.c[0], mpq_class(1, 10));  // the other cells keep their texts
  EXPECT_EQ(p.b[0], mpq_class(3, 10));
}

// Texts kept from a reading that did not reach the end of the body belong
// to no whole problem, even where they match.
TEST(ExactProblemFromStoreTest, WithoutTheWholeSetOfTextsEveryCellTakesTheStoredValue) {
  testing::TempDir dir(true);
  testing::LoadText(dir, kProblem);
  NumberTexts& texts = LoadedNumberTexts();
  texts.Reset(Store.M + 2, Store.N + 1);
  texts.Set(1, 1, "0.7");
  texts.Set(Store.CostRow, 1, "0.1");
  texts.Set(1, 0, "0.3");
  ASSERT_FALSE(texts.Complete());
  const ExactProblem p = ExactProblemFromStore();
  EXPECT_EQ(p.a[0][0], ExactReal80(0.7L));
  EXPECT_NE(p.a[0][0], mpq_class(7, 10));
  EXPECT_EQ(p.c[0], ExactReal80(0.1L));
  EXPECT_EQ(p.b[0], ExactReal80(0.3L));
}

// The rational copy of a problem built from texts (as a model brought into
// the one form is) and of one built from values alone (as a test of the
// page builds it): each number is its text where the text is the value.
TEST(ExactProblemOfTest, TakesEachTextThatIsItsValueElseTheValueItself) {
  Problem fromTexts;
  fromTexts.N = 2;
  fromTexts.precisionText = "0.0001";
  AppendRow(fromTexts, RowKind::Greater, "", {"0.7", "-0"}, "1E-1");
  AppendRow(fromTexts, RowKind::Less, "cap", {"2", "0.25"}, "3");
  fromTexts.cText = {"0.1", "-3"};
  ReadValuesOfTexts(fromTexts);
  fromTexts.a[1] = 0.5L;  // a value its text "-0" no longer says
  const ExactProblem p = ExactProblemOf(fromTexts);
  EXPECT_EQ(p.G, 1);
  EXPECT_EQ(p.L, 1);
  EXPECT_EQ(p.a, (std::vector<std::vector<mpq_class>>{{mpq_class(7, 10), mpq_class(1, 2)}, {2, mpq_class(1, 4)}}));
  EXPECT_EQ(p.b, (std::vector<mpq_class>{mpq_class(1, 10), 3}));
  EXPECT_EQ(p.c, (std::vector<mpq_class>{mpq_class(1, 10), -3}));

  Problem valuesOnly;
  valuesOnly.E = 1, valuesOnly.N = 1;
  valuesOnly.a = {0.7L};
  valuesOnly.b = {0.3L};
  valuesOnly.c = {1};
  const ExactProblem q = ExactProblemOf(valuesOnly);
  EXPECT_EQ(q.E, 1);
  EXPECT_EQ(q.a[0][0], ExactReal80(0.7L));
  EXPECT_NE(q.a[0][0], mpq_class(7, 10));
  EXPECT_EQ(q.b[0], ExactReal80(0.3L));
  EXPECT_EQ(q.c[0], 1);
}

TEST(StandardFormTest, TheFormOfSomeRowsTakesThemInAscendingOrderWithoutCosts) {
  // 1/2 x1 + x2 >= 1, x1 - 1/3 x2 = 0, x1 + 2 x2 <= 4, min -x1 - 2 x2. The
  // rows 3 and 1 alone (given in that order): row 1 times 2 is
  // x1 + 2 x2 >= 2, row 3 is as it stands; columns x1, x2, the surplus of
  // row 1 (-2), the slack of row 3 (+1), the artificial of row 1 (2), the
  // costs 0.
  ExactProblem p;
  p.G = 1, p.E = 1, p.L = 1, p.N = 2;
  p.a = {{mpq_class(1, 2), 1}, {1, mpq_class(-1, 3)}, {1, 2}};
  p.b = {1, 0, 4};
  p.c = {-1, -2};
  const StandardForm form(p, {2, 0});
  EXPECT_EQ(form.M, 2);
  EXPECT_EQ(form.G, 1);
  EXPECT_EQ(form.E, 0);
  EXPECT_EQ(form.L, 1);
  EXPECT_EQ(form.ColCount, 5);
  // Column 0 is not used.
  const std::vector<std::vector<mpz_class>> columns = {{0, 0}, {1, 1}, {2, 2}, {-2, 0}, {0, 1}, {2, 0}};
  EXPECT_EQ(form.column, columns);
  EXPECT_EQ(form.rhs, (std::vector<mpz_class>{2, 4}));
  EXPECT_EQ(form.rowScale, (std::vector<mpz_class>{2, 1}));
  EXPECT_EQ(form.cost, (std::vector<mpz_class>(6, 0)));
  EXPECT_EQ(form.costScale, 1);
  EXPECT_EQ(form.StartingBasis(), (std::vector<int>{5, 4}));
}

}  // namespace
}  // namespace simplex
