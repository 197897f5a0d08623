// The engine's pivot rules on numbers worked by hand, over 80-bit values
// and exact fractions alike.
#include <gtest/gtest.h>

#include <gmpxx.h>

#include <vector>

#include "engine/PivotRules.h"
#include "store/Real80.h"

namespace simplex::rules {
namespace {

// Reduced costs -1, -3, 0, -3, 2 (X5 basic): the most negative is -3, the
// lowest of X2 and X4; the first negative is X1; with eps = 1 only the
// two -3 count, and X1 (-1 is not below -1) does not.
template <class Number>
void PricingCase() {
  const std::vector<Number> delta{Number(0), Number(-1), Number(-3), Number(0), Number(-3), Number(2)};
  auto candidate = [](int j) { return j != 5; };
  auto reduced = [&delta](int j) { return delta[static_cast<size_t>(j)]; };
  EXPECT_EQ(ChooseEntering(Pricing::MostNegative, 5, candidate, reduced, Number(0)), 2);
  EXPECT_EQ(ChooseEntering(Pricing::FirstNegative, 5, candidate, reduced, Number(0)), 1);
  EXPECT_EQ(ChooseEntering(Pricing::FirstNegative, 5, candidate, reduced, Number(1)), 2);
  EXPECT_EQ(ChooseEntering(Pricing::MostNegative, 1, candidate, reduced, Number(1)), 0);
}

TEST(PivotRules, PricingOverEitherNumberType) {
  PricingCase<Real80>();
  PricingCase<mpq_class>();
}

// A column with entries 2, 1, 0, -1, 4 and values 4, 2, 5, 0, 8: rows 1, 2
// and 5 bound the step at 2, 2 and 2 (a three-way tie), row 4 is held at
// zero when its variable is an artificial one in phase 2. Stage 1 (the
// first inverse column over the entry) gives 1/2, 0, -, -, 1/4 with values
// (1, 0, 0, 0, 1): row 2 leaves. Bland's tie-break takes the row of the
// lowest basic column (basis 7, 6, 3, 9, 5: row 5).
struct HandView {
  std::vector<mpq_class> entry{0, 2, 1, 0, -1, 4};
  std::vector<mpq_class> value{0, 4, 2, 5, 0, 8};
  std::vector<mpq_class> inverse1{0, 1, 0, 0, 0, 1};
  std::vector<int> basis{0, 7, 6, 3, 9, 5};
  bool heldRow4 = false;
  RowRole Role(int i) const { return RoleOfRow(entry[static_cast<size_t>(i)], heldRow4 && i == 4, mpq_class(0)); }
  mpq_class Ratio(int i, int stage) const {
    const mpq_class& top = stage == 0 ? value[static_cast<size_t>(i)] : inverse1[static_cast<size_t>(i)];
    return top / entry[static_cast<size_t>(i)];
  }
  int BasicColumn(int i) const { return basis[static_cast<size_t>(i)]; }
};

TEST(PivotRules, TheRatioTestAndItsTieBreaks) {
  HandView view;
  const RatioChoice lexicographic = ChooseLeaving(view, 5, TieBreak::Lexicographic, 1);
  EXPECT_EQ(lexicographic.row, 2);
  EXPECT_EQ(lexicographic.ties, (std::vector<std::vector<int>>{{1, 2, 5}}));
  EXPECT_EQ(ChooseLeaving(view, 5, TieBreak::LowestBasicColumn).row, 5);
  EXPECT_EQ(ChooseLeaving(view, 5, TieBreak::FirstRow).row, 1);
  EXPECT_TRUE(ChooseLeaving(view, 5, TieBreak::FirstRow).ties.empty());
  // Held at zero, row 4 bounds the step at 0 whatever its entry's sign.
  view.heldRow4 = true;
  EXPECT_EQ(ChooseLeaving(view, 5, TieBreak::Lexicographic).row, 4);
  // No row bounds a column of entries <= 0: the column grows without end.
  view.heldRow4 = false;
  view.entry = {0, -1, 0, -2, 0, 0};
  EXPECT_EQ(ChooseLeaving(view, 5, TieBreak::Lexicographic).row, 0);
}

TEST(PivotRules, RoleOfARow) {
  EXPECT_EQ(RoleOfRow(0.5L, false, 1e-4L), RowRole::Bounds);
  EXPECT_EQ(RoleOfRow(0.00005L, false, 1e-4L), RowRole::Out);
  EXPECT_EQ(RoleOfRow(-0.5L, false, 1e-4L), RowRole::Out);
  EXPECT_EQ(RoleOfRow(-0.5L, true, 1e-4L), RowRole::HeldAtZero);
  EXPECT_EQ(RoleOfRow(0.00005L, true, 1e-4L), RowRole::Out);
}

// Harris's passes on entries 2, 1, 1/2, -1 and values 4, 1.9999, 3, 0 with
// a tolerance of 0.01: the steps with the tolerance are 2.005, 2.0099 and
// 6.02, so rows 1 and 2 (ratios 2 and 1.9999) both bound the step, and
// row 1 of the larger entry leaves where the least ratio would take row 2.
// Row 4 held at zero leaves before any; a step that overflows bounds
// nothing.
struct HarrisView {
  std::vector<Real80> entry{0, 2, 1, 0.5L, -1}, value{0, 4, 1.9999L, 3, 0};
  bool held4 = false;
  RowRole Role(int i) const { return RoleOfRow(entry[static_cast<size_t>(i)], held4 && i == 4, Real80(1e-11L)); }
  Real80 Value(int i) const { return value[static_cast<size_t>(i)]; }
  Real80 Entry(int i) const { return entry[static_cast<size_t>(i)]; }
};

TEST(PivotRules, HarrisTakesTheLargestEntryWithinTheTolerance) {
  HarrisView view;
  EXPECT_EQ(ChooseLeavingHarris(view, 4, Real80(0.01L)), 1);
  EXPECT_EQ(ChooseLeavingHarris(view, 4, Real80(0)), 2);
  view.held4 = true;
  EXPECT_EQ(ChooseLeavingHarris(view, 4, Real80(0.01L)), 4);
  view.held4 = false;
  view.entry = {0, 1e-5L, -1, 0, 0};  // (1e4930 + 0.01) / 1e-5 overflows
  view.value = {0, 1e4930L, 1, 1, 1};
  EXPECT_EQ(ChooseLeavingHarris(view, 4, Real80(0.01L)), 0);
}

// The dual step in a row of entries -2, 1, -1, -4, 0 under reduced costs
// 4, 1, 2, 8, 0 (X5 basic): the ratios of the negative entries are
// 4/2 = 2, 2/1 = 2 and 8/4 = 2, a three-way tie, X1 enters; with
// costs 4, 1, 3, 8 X1 and X4 tie at 2 below X3's 3. A row without a
// negative entry proves infeasibility (column 0). The leaving row is the
// most negative value, the first among equals.
TEST(PivotRules, TheDualRatioTest) {
  const std::vector<mpq_class> entry{0, -2, 1, -1, -4, 0};
  std::vector<mpq_class> delta{0, 4, 1, 2, 8, 0};
  auto candidate = [](int j) { return j != 5; };
  auto a = [&entry](int j) { return entry[static_cast<size_t>(j)]; };
  auto d = [&delta](int j) { return delta[static_cast<size_t>(j)]; };
  DualChoice choice = ChooseEnteringDual(5, candidate, a, d, mpq_class(0));
  EXPECT_EQ(choice.column, 1);
  EXPECT_EQ(choice.ties, (std::vector<int>{1, 3, 4}));
  delta[3] = 3;
  choice = ChooseEnteringDual(5, candidate, a, d, mpq_class(0));
  EXPECT_EQ(choice.column, 1);
  EXPECT_EQ(choice.ties, (std::vector<int>{1, 4}));
  delta[1] = 5;  // 5/2 > 2: X4 alone
  choice = ChooseEnteringDual(5, candidate, a, d, mpq_class(0));
  EXPECT_EQ(choice.column, 4);
  EXPECT_TRUE(choice.ties.empty());
  const std::vector<mpq_class> positive{0, 2, 1, 0, 4, 0};
  EXPECT_EQ(ChooseEnteringDual(5, candidate, [&positive](int j) { return positive[static_cast<size_t>(j)]; }, d,
                               mpq_class(0)).column,
            0);
  const std::vector<Real80> values{0, 3, -2, -5, -5, 1};
  auto value = [&values](int i) { return values[static_cast<size_t>(i)]; };
  EXPECT_EQ(ChooseLeavingDual(5, value, Real80(0)), 3);
  EXPECT_EQ(ChooseLeavingDual(5, value, Real80(6)), 0);
}

}  // namespace
}  // namespace simplex::rules
