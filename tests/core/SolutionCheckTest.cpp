/*
 * Runs the solution check on a one-variable problem whose solution is set by hand, and compares
 * the Russian report it prints, line by line, with the expected text. The Check helper loads the
 * problem, writes the solution into the global Store, clears the shared result lines and runs
 * CheckSolution, while Join puts together the report to expect. The NotTight flags and the result
 * lines outlive the helper's return, so a test reads them before it starts another run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "text/NumberFormat.h"
#include "store/ProblemStore.h"
#include "report/ResultsMemo.h"
#include "analysis/SolutionCheck.h"
#include "TestSupport.h"

namespace simplex {
namespace {

using testing::TempDir;
using Lines = std::vector<std::string>;

// One variable X1 and three rows X1 >= b1, X1 = b2, X1 <= b3, with X1 basic
// in row 1 at the value x and the multipliers pi: every activity is x.
Lines Check(Real80 x, const Real80 (&b)[3], const Real80 (&pi)[3]) {
  TempDir dir;
  // The text gives one row of each kind, one variable and the precision 0.0001, then the
  // coefficients 1, the cost 0 and zero right-hand sides. Those zeros only fill the format: the
  // loop below puts the wanted values into SavedRhs.
  testing::LoadText(dir, "1 1 1 1 0.0001  1 1 1  0  0 0 0");
  ProblemStore& s = Store;
  s.Basis[1] = 1;
  // Column 0 of the inverse holds the values of the basic variables, so together with Basis[1] = 1
  // this gives X1 the value x without a solve.
  s.BasisInverse[1][0] = x;
  for (int i = 1; i <= 3; ++i) {
    s.SavedRhs[i] = b[i - 1];
    // The multipliers are read from the cost row, from column 1 on; the store counts rows from 1,
    // the arrays passed in from 0.
    s.BasisInverse[s.CostRow][i] = pi[i - 1];
  }
  SetDecimalSeparator(".");
  // The check appends to these lines, so without the clearing a second call in one test would also
  // return the earlier report.
  DefaultResultLines().Clear();
  CheckSolution();
  return DefaultResultLines().lines;
}

const Lines kHead = {"", "", " - - -- - -  ПРОВЕРКА: - - -- - - -- "};

// Row verdicts follow the three head lines, so with three rows they have the indexes 3 to 5, and
// tail starts at 8. Tests that read single lines count on these positions. A message about a
// negative variable goes at the end of rows, before the blank line.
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

// The control number is the sum of the multipliers of rows that are not tight. Here only row 2 has
// a nonzero one, and its activity 5 equals its right-hand side, so the sum stays 0.
TEST(SolutionCheckTest, SatisfiedRowsAndTheControlNumber) {
  EXPECT_EQ(Check(5, {3, 5, 7}, {0, 2, 0}),
            Join({"Ограничение №1 выполнено: 5 >= 3", "Ограничение №2 выполнено: 5 = 5", "Ограничение №3 выполнено: 5 <= 7"},
                 kFeasibleOptimal));
  // Rows 1 and 3 are not tight, so their multipliers make the control number.
  EXPECT_EQ(Store.NotTight[1], 1);
  EXPECT_EQ(Store.NotTight[2], 0);
  EXPECT_EQ(Store.NotTight[3], 1);
}

// Row 1 is 2 above its right-hand side, so its multiplier 0.5 enters the sum, not scaled by that
// distance. The sum is too far from zero, and the report stops after the second heading without a
// message.
TEST(SolutionCheckTest, AControlNumberAwayFromZeroEndsTheSecondVerdict) {
  EXPECT_EQ(Check(5, {3, 5, 7}, {0.5, 0, 0}),
            Join({"Ограничение №1 выполнено: 5 >= 3", "Ограничение №2 выполнено: 5 = 5", "Ограничение №3 выполнено: 5 <= 7"},
                 {"Полученное решение является допустимым ", " ", "- - - - - - ВЫВОД №2 - - - - - - "}));
}

// The multipliers of 7 would show up in the control number if a row were taken as not tight, so
// the expected 0 also proves that all three rows count as tight.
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
  // The gap of 0.003 is more than 0.0001 in absolute terms, but only about 0.00003 of the
  // right-hand side.
  EXPECT_EQ(DefaultResultLines().lines[4], "Ограничение №2 выполнено: 100.002 = 100.005");
  EXPECT_EQ(Store.NotTight[1], 1);
}

// The edges of the tolerances, values exact in 80 bits: x and the
// right-hand sides are built with the same 80-bit operations the check
// does, so a row sits exactly on its edge.
struct EdgeCase {
  const char* name;
  Real80 x;
  Real80 b[3];   // ">=", "=", "<="
  Real80 pi[3];
  Lines rows;           // the three verdict lines
  int notTight[3];      // -1 where the check leaves it unwritten
  Lines tail;           // from the first verdict on
};

// kTol decides whether a row holds and whether the control number is close enough to zero; kTight
// decides whether a row counts as tight. A row 0.0005 above a ">=" right-hand side is therefore
// satisfied and still tight.
const Real80 kTol = 0.0001L, kTight = 0.001L;
const Lines kAdmissible = {"Полученное решение является допустимым ", " ", "- - - - - - ВЫВОД №2 - - - - - - "};
Lines Optimal(Real80 control) {
  Lines lines = kAdmissible;
  lines.push_back(" Полученное решение является оптимальным. Контрольное число = " + FormatGeneral(control) +
                  " - ( должно быть близко к нулю )");
  return lines;
}
// The relation brings its own spaces, as in " >= ". The numbers go through FormatGeneral because
// edge values have no short literal to write here.
std::string Satisfied(int row, Real80 activity, const char* relation, Real80 rhs) {
  return "Ограничение №" + std::to_string(row) + " выполнено: " + FormatGeneral(activity) + relation + FormatGeneral(rhs);
}

TEST(SolutionCheckTest, EdgesOfTheTolerances) {
  const Real80 geEdge = 3 - kTol, leEdge = 7 + kTol;
  // Each value is one representable step past its edge: below 2.9999 for ">=", above 7.0001 for
  // "<=".
  const Real80 beyondGe = std::nextafter(geEdge, Real80{0}), beyondLe = std::nextafter(leEdge, Real80{10});
  const Real80 insideEq = std::nextafter(kTol, Real80{0});
  // In the edge cases the other right-hand sides equal x, so just one row is put to the test. The
  // "=" edges use the right-hand side 0, which keeps the difference exact. Control numbers are
  // compared by magnitude: -0.00004 - 0.00005 = -0.00009 still passes, -0.0001 does not.
  const EdgeCase cases[] = {
      {">= at b - 0.0001 is satisfied", geEdge, {3, geEdge, geEdge}, {0, 0, 0},
       {Satisfied(1, geEdge, " >= ", 3), Satisfied(2, geEdge, " = ", geEdge), Satisfied(3, geEdge, " <= ", geEdge)},
       {0, 0, 0}, Optimal(0)},
      {">= just below b - 0.0001 is violated", beyondGe, {3, beyondGe, beyondGe}, {0, 0, 0},
       {"Ограничение №1 НЕ выполнено ", Satisfied(2, beyondGe, " = ", beyondGe), Satisfied(3, beyondGe, " <= ", beyondGe)},
       {-1, 0, 0}, {"Полученное решение является НЕДОПУСТИМЫМ"}},
      {"<= at b + 0.0001 is satisfied", leEdge, {leEdge, leEdge, 7}, {0, 0, 0},
       {Satisfied(1, leEdge, " >= ", leEdge), Satisfied(2, leEdge, " = ", leEdge), Satisfied(3, leEdge, " <= ", 7)},
       {0, 0, 0}, Optimal(0)},
      {"<= just above b + 0.0001 is violated", beyondLe, {beyondLe, beyondLe, 7}, {0, 0, 0},
       {Satisfied(1, beyondLe, " >= ", beyondLe), Satisfied(2, beyondLe, " = ", beyondLe), "Ограничение №3 НЕ выполнено "},
       {0, 0, -1}, {"Полученное решение является НЕДОПУСТИМЫМ"}},
      {"= exactly 0.0001 away is violated (strict)", kTol, {kTol, 0, kTol}, {0, 0, 0},
       {Satisfied(1, kTol, " >= ", kTol), "Ограничение №2 НЕ выполнено ", Satisfied(3, kTol, " <= ", kTol)},
       {0, 1, 0}, {"Полученное решение является НЕДОПУСТИМЫМ"}},
      {"= just inside 0.0001 is satisfied", insideEq, {insideEq, 0, insideEq}, {0, 0, 0},
       {Satisfied(1, insideEq, " >= ", insideEq), Satisfied(2, insideEq, " = ", 0), Satisfied(3, insideEq, " <= ", insideEq)},
       {0, 0, 0}, Optimal(0)},
      {"0.0005 from b: satisfied and tight", 2 + 0.0005L, {2, 2 + 0.0005L, 2 + 0.0005L + 0.0005L}, {5, 5, 5},
       {Satisfied(1, 2 + 0.0005L, " >= ", 2), Satisfied(2, 2 + 0.0005L, " = ", 2 + 0.0005L),
        Satisfied(3, 2 + 0.0005L, " <= ", 2 + 0.0005L + 0.0005L)},
       {0, 0, 0}, Optimal(0)},
      {"exactly 0.001 from b: not tight", kTight, {0, kTight, kTight + kTight}, {0.00004L, 0, 0.00003L},
       {Satisfied(1, kTight, " >= ", 0), Satisfied(2, kTight, " = ", kTight), Satisfied(3, kTight, " <= ", kTight + kTight)},
       {1, 0, 1}, Optimal(0 + 0.00004L + 0.00003L)},
      {"a negative control number below the tolerance", 5, {3, 5, 7}, {-0.00004L, 0, -0.00005L},
       {Satisfied(1, 5, " >= ", 3), Satisfied(2, 5, " = ", 5), Satisfied(3, 5, " <= ", 7)},
       {1, 0, 1}, Optimal(0 + -0.00004L + -0.00005L)},
      {"a negative control number at the tolerance", 5, {3, 5, 7}, {-kTol, 0, 0},
       {Satisfied(1, 5, " >= ", 3), Satisfied(2, 5, " = ", 5), Satisfied(3, 5, " <= ", 7)},
       {1, 0, 1}, kAdmissible},
  };
  for (const EdgeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts each case from a reset store, so that its flags do not depend on the case before.
    ResetStore();
    EXPECT_EQ(Check(c.x, c.b, c.pi), Join(c.rows, c.tail));
    for (int i = 0; i < 3; ++i) {
      if (c.notTight[i] >= 0) EXPECT_EQ(Store.NotTight[i + 1], c.notTight[i]) << "row " << i + 1;
    }
  }
}

// With x = 1 each row misses by more than 0.0001: by 0.0002 in rows 1 and 2, by 0.0003 in row 3.
// An inadmissible solution ends the report at the first verdict, with no second heading.
TEST(SolutionCheckTest, ViolatedRowsMakeTheSolutionInadmissible) {
  EXPECT_EQ(Check(1, {1.0002L, 1.0002L, 0.9997L}, {0, 0, 0}),
            Join({"Ограничение №1 НЕ выполнено ", "Ограничение №2 НЕ выполнено ", "Ограничение №3 НЕ выполнено "},
                 {"Полученное решение является НЕДОПУСТИМЫМ"}));
  // The gap of 0.0002 is below the tightness limit of 0.001, so this flag comes from the violation
  // of the "=" row.
  EXPECT_EQ(Store.NotTight[2], 1);
}

// A variable below zero makes the solution infeasible though every row
// holds; at the tolerance itself (strictly below -0.0001 counts) it does not.
TEST(SolutionCheckTest, ANegativeVariableMakesTheSolutionInadmissible) {
  EXPECT_EQ(Check(-0.5L, {-1, -0.5L, 0}, {0, 0, 0}),
            Join({"Ограничение №1 выполнено: -0.5 >= -1", "Ограничение №2 выполнено: -0.5 = -0.5",
                  "Ограничение №3 выполнено: -0.5 <= 0", "Переменная X1 отрицательна: -0.5"},
                 {"Полученное решение является НЕДОПУСТИМЫМ"}));
  CheckVerdicts verdicts;
  // This overload returns the findings as data; it works on the store as the Check call above left
  // it. Variables are listed by their number, from 1.
  CheckSolution(verdicts);
  EXPECT_FALSE(verdicts.feasible);
  EXPECT_EQ(verdicts.negativeVariables, std::vector<int>{1});
  EXPECT_EQ(Check(-0.0001L, {-1, -0.0001L, 0}, {0, 0, 0}),
            Join({"Ограничение №1 выполнено: -0.0001 >= -1", "Ограничение №2 выполнено: -0.0001 = -0.0001",
                  "Ограничение №3 выполнено: -0.0001 <= 0"},
                 kFeasibleOptimal));
}

// A purely relative tolerance would allow no deviation at all from a right-hand side of 0, so here
// the absolute one has to accept 1e-18.
TEST(SolutionCheckTest, AnEqualityWithZeroRightHandSideAcceptsARoundingLeftover) {
  const Lines lines = Check(1e-18L, {0, 0, 0}, {0, 0, 0});
  EXPECT_EQ(lines[4], "Ограничение №2 выполнено: 1E-18 = 0");
  EXPECT_EQ(lines[8], "Полученное решение является допустимым ");
}

TEST(SolutionCheckTest, RunningTwiceAppendsTheSameBlockTwice) {
  const Lines once = Check(5, {3, 5, 7}, {0, 2, 0});
  // Called directly, since the Check helper would clear the first block. The equal second block
  // also shows that a run leaves its own inputs in the store unchanged.
  CheckSolution();
  Lines twice = once;
  twice.insert(twice.end(), once.begin(), once.end());
  EXPECT_EQ(DefaultResultLines().lines, twice);
}

}  // namespace
}  // namespace simplex
