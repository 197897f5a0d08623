// The problem in the one form as its builders make it: from the store (the
// values the loader read and the texts it kept beside them) and from texts
// (values made by the data file's own number reader), which must agree.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "input/ProblemBuilders.h"
#include "store/Errors.h"
#include "store/ProblemStore.h"
#include "TestSupport.h"

namespace simplex {
namespace {

using testing::TempDir;

// One row of each kind; "0.1" has no exact binary value, "-0" is a
// negative zero, and the last right-hand side is missing (read as 0).
constexpr const char* kData = "1 1 1 2 1E-4\n1.50 -0\n0.1 3\n-2 2\n4 5\n6 0.3";

bool SameBits(Real80 x, Real80 y) { return std::memcmp(&x, &y, 10) == 0; }

TEST(ProblemBuildersTest, FromStoreHoldsTheStoresValuesAndTheTextsAsWritten) {
  TempDir dir;
  testing::LoadText(dir, kData);
  const Problem p = ProblemFromStore("t.dat", {"Первая", "", "Третья", "Цель", "лишняя"}, NumberForms::ValuesAndTexts);
  EXPECT_EQ(p.source, "t.dat");
  EXPECT_EQ(p.M(), 3);
  EXPECT_EQ(p.N, 2);
  EXPECT_EQ(p.precisionText, "0.0001");
  EXPECT_EQ(p.aText, (std::vector<std::string>{"1.50", "-0", "0.1", "3", "-2", "2"}));
  EXPECT_EQ(p.bText, (std::vector<std::string>{"6", "0.3", "0"}));
  EXPECT_EQ(p.cText, (std::vector<std::string>{"4", "5"}));
  EXPECT_EQ(p.AText(2, 1), "0.1");
  EXPECT_EQ(p.Kind(1), RowKind::Greater);
  EXPECT_EQ(p.Kind(2), RowKind::Equal);
  EXPECT_EQ(p.Kind(3), RowKind::Less);
  EXPECT_EQ(p.Count(RowKind::Equal), 1);
  // Labels up to M + 1: the rows', then the objective's.
  EXPECT_EQ(p.labels.size(), 4u);
  EXPECT_EQ(p.Label(1), "Первая");
  EXPECT_EQ(p.Label(2), "");
  EXPECT_EQ(p.Label(4), "Цель");
  EXPECT_EQ(p.Label(5), "");
  EXPECT_EQ(p.ColumnName(2), "X2");
  const ProblemStore& s = Store;
  EXPECT_TRUE(SameBits(p.precision, s.Precision));
  for (int i = 1; i <= 3; ++i) {
    for (int j = 1; j <= 2; ++j) EXPECT_TRUE(SameBits(p.A(i, j), s.SavedMatrix[i][j])) << i << ", " << j;
    EXPECT_TRUE(SameBits(p.b[static_cast<size_t>(i - 1)], s.SavedRhs[i])) << i;
  }
  for (int j = 1; j <= 2; ++j) EXPECT_TRUE(SameBits(p.c[static_cast<size_t>(j - 1)], s.SavedMatrix[s.CostRow][j]));
}

TEST(ProblemBuildersTest, ValuesOfTextsAreTheLoadersValues) {
  TempDir dir;
  testing::LoadText(dir, kData);
  // The values alone, as a solve's steps take them.
  const Problem loaded = ProblemFromStore("", {}, NumberForms::Values);
  EXPECT_TRUE(loaded.aText.empty() && loaded.bText.empty() && loaded.cText.empty());
  EXPECT_EQ(loaded.precisionText, "");
  Problem p;
  p.N = 2;
  p.precisionText = "1E-4";
  AppendRow(p, RowKind::Greater, "Первая", {"1.50", "-0"}, "6");
  AppendRow(p, RowKind::Equal, "", {"0.1", "3"}, "0.3");
  AppendRow(p, RowKind::Less, "R3", {"-2", "2"}, "0");
  p.cText = {"4", "5"};
  ReadValuesOfTexts(p);
  EXPECT_EQ(p.G, 1);
  EXPECT_EQ(p.E, 1);
  EXPECT_EQ(p.L, 1);
  EXPECT_EQ(p.labels, (std::vector<std::string>{"Первая", "", "R3"}));
  EXPECT_TRUE(SameBits(p.precision, loaded.precision));
  ASSERT_EQ(p.a.size(), loaded.a.size());
  for (size_t k = 0; k < p.a.size(); ++k) EXPECT_TRUE(SameBits(p.a[k], loaded.a[k])) << k;
  for (size_t k = 0; k < p.b.size(); ++k) EXPECT_TRUE(SameBits(p.b[k], loaded.b[k])) << k;
  for (size_t k = 0; k < p.c.size(); ++k) EXPECT_TRUE(SameBits(p.c[k], loaded.c[k])) << k;
  // The 80-bit reading of "0.1", not the double's value widened.
  EXPECT_NE(p.A(2, 1), static_cast<Real80>(0.1));
  EXPECT_TRUE(std::signbit(p.A(1, 2)));
}

TEST(ProblemBuildersTest, ATextThatIsNoNumberIsRefusedByTheReadersRule) {
  Problem p;
  p.N = 1;
  p.precisionText = "0.0001";
  AppendRow(p, RowKind::Less, "", {"1,5"}, "1");
  p.cText = {"1"};
  EXPECT_THROW(ReadValuesOfTexts(p), InOutError);
}

}  // namespace
}  // namespace simplex
