// Where the exact problem takes its numbers from: the text the data file
// wrote when it reads back as the stored value, else the stored 80-bit
// value itself, exactly.
#include <gtest/gtest.h>

#include <string>

#include "exact/ExactNumbers.h"
#include "exact/ExactProblem.h"
#include "input/NumberTexts.h"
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

}  // namespace
}  // namespace simplex
