#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NumberFormat.h"
#include "ProblemStore.h"
#include "ResultsMemo.h"
#include "SolutionCheck.h"
#include "TestSupport.h"

namespace simplex {
namespace {

using testing::TempDir;
using Lines = std::vector<std::string>;

// One variable X1 and three rows X1 >= b1, X1 = b2, X1 <= b3, with X1 basic
// in row 1 at the value x and the multipliers pi: every activity is x.
Lines Check(Real80 x, const Real80 (&b)[3], const Real80 (&pi)[3]) {
  TempDir dir;
  testing::LoadText(dir, "1 1 1 1 0.0001  1 1 1  0  0 0 0");
  ProblemStore& s = Store;
  s.Basis[1] = 1;
  s.BasisInverse[1][0] = x;
  for (int i = 1; i <= 3; ++i) {
    s.SavedRhs[i] = b[i - 1];
    s.BasisInverse[s.CostRow][i] = pi[i - 1];
  }
  SetDecimalSeparator(".");
  DefaultResultLines().Clear();
  CheckSolution();
  return DefaultResultLines().lines;
}

const Lines kHead = {"", "", " - - -- - -  ПРОВЕРКА: - - -- - - -- "};

Lines Join(const Lines& rows, const Lines& tail) {
  Lines all = kHead;
  all.insert(all.end(), rows.begin(), rows.end());
  all.push_back("");
  all.push_back("- - - - ВЫВОД №1: - - - - ");
  all.insert(all.end(), tail.begin(), tail.end());
  return all;
}

const Lines kFeasibleOptimal = {"Полученное решение является допустимым ", " ", "- - - - - - ВЫВОД №2 - - - - - - ",
                                " Полученное решение является оптимальным. Контрольное число = 0 - ( должно быть "
                                "близко к нулю )"};

TEST(SolutionCheckTest, SatisfiedRowsAndTheControlNumber) {
  EXPECT_EQ(Check(5, {3, 5, 7}, {0, 2, 0}),
            Join({"Ограничение №1 выполнено: 5 >= 3", "Ограничение №2 выполнено: 5 = 5", "Ограничение №3 выполнено: 5 <= 7"},
                 kFeasibleOptimal));
  // Rows 1 and 3 are not tight, so their multipliers make the control number.
  EXPECT_EQ(Store.NotTight[1], 1);
  EXPECT_EQ(Store.NotTight[2], 0);
  EXPECT_EQ(Store.NotTight[3], 1);
}

TEST(SolutionCheckTest, AControlNumberAwayFromZeroEndsTheSecondVerdict) {
  EXPECT_EQ(Check(5, {3, 5, 7}, {0.5, 0, 0}),
            Join({"Ограничение №1 выполнено: 5 >= 3", "Ограничение №2 выполнено: 5 = 5", "Ограничение №3 выполнено: 5 <= 7"},
                 {"Полученное решение является допустимым ", " ", "- - - - - - ВЫВОД №2 - - - - - - "}));
}

TEST(SolutionCheckTest, ToleranceEdges) {
  // 0.00005 below a ">=" right-hand side: satisfied and tight.
  EXPECT_EQ(Check(2.99995L, {3, 2.99995L, 2.99995L}, {7, 7, 7}),
            Join({"Ограничение №1 выполнено: 2.99995 >= 3", "Ограничение №2 выполнено: 2.99995 = 2.99995",
                  "Ограничение №3 выполнено: 2.99995 <= 2.99995"},
                 {"Полученное решение является допустимым ", " ", "- - - - - - ВЫВОД №2 - - - - - - ",
                  " Полученное решение является оптимальным. Контрольное число = 0 - ( должно быть близко к нулю )"}));
  EXPECT_EQ(Store.NotTight[1], 0);

  // 0.002 above: satisfied, not tight. An "=" row with activity 100 and
  // right-hand side 100.005 is within the relative tolerance.
  Check(100.002L, {100, 100.005L, 200}, {0, 0, 0});
  EXPECT_EQ(DefaultResultLines().lines[3], "Ограничение №1 выполнено: 100.002 >= 100");
  EXPECT_EQ(DefaultResultLines().lines[4], "Ограничение №2 выполнено: 100.002 = 100.005");
  EXPECT_EQ(Store.NotTight[1], 1);
}

TEST(SolutionCheckTest, ViolatedRowsMakeTheSolutionInadmissible) {
  EXPECT_EQ(Check(1, {1.0002L, 1.0002L, 0.9997L}, {0, 0, 0}),
            Join({"Ограничение №1 НЕ выполнено ", "Ограничение №2 НЕ выполнено ", "Ограничение №3 НЕ выполнено "},
                 {"Полученное решение является НЕДОПУСТИМЫМ"}));
  EXPECT_EQ(Store.NotTight[2], 1);
}

TEST(SolutionCheckTest, AnEqualityWithZeroRightHandSideAcceptsARoundingLeftover) {
  const Lines lines = Check(1e-18L, {0, 0, 0}, {0, 0, 0});
  EXPECT_EQ(lines[4], "Ограничение №2 выполнено: 1E-18 = 0");
  EXPECT_EQ(lines[8], "Полученное решение является допустимым ");
}

TEST(SolutionCheckTest, RunningTwiceAppendsTheSameBlockTwice) {
  const Lines once = Check(5, {3, 5, 7}, {0, 2, 0});
  CheckSolution();
  Lines twice = once;
  twice.insert(twice.end(), once.begin(), once.end());
  EXPECT_EQ(DefaultResultLines().lines, twice);
}

}  // namespace
}  // namespace simplex
