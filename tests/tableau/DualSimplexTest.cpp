// The dual simplex method on problems worked by hand, every table.
#include <gtest/gtest.h>

#include "HandProblems.h"
#include "tableau/DualSimplex.h"

namespace simplex {
namespace {

using testing::Q;
using testing::HandProblem;

// min 3 x1 + 2 x2, x1 + x2 >= 3, x1 + 2 x2 >= 4: written as -x1 - x2 <= -3,
// -x1 - 2 x2 <= -4 with the slacks X3, X4 basic at -3 and -4.
//   row 2 leaves (-4); ratios 3/1 (X1), 2/2 (X2): X2 enters on -2;
//   row 1 leaves (-1); ratios 2/(1/2) (X1), 1/(1/2) (X4): X4 enters on -1/2;
//   optimum x2 = 3, Z = 6 (the vertices (0, 3), (2, 1), (4, 0) give 6, 8, 12).
TEST(DualSimplex, EveryTableWorkedByHand) {
  const RewrittenProblem form = DualFormOf(HandProblem(2, 0, 0, {{1, 1}, {1, 2}}, {3, 4}, {3, 2}));
  EXPECT_EQ(form.origin, (std::vector<int>{-1, -2}));
  const TableauProblem p(form.problem);
  const DualPath path = RunDualSimplex(InitialTableau(p), p.RealColCount);
  ASSERT_EQ(path.end, DualEnd::Optimum);
  ASSERT_EQ(path.tables.size(), 3u);
  const std::vector<std::vector<std::vector<mpq_class>>> rows = {
      {{-1, -1, 1, 0, -3}, {-1, -2, 0, 1, -4}},
      {{Q("-1/2"), 0, 1, Q("-1/2"), -1}, {Q("1/2"), 1, 0, Q("-1/2"), 2}},
      {{1, 0, -2, 1, 2}, {1, 1, -1, 0, 3}},
  };
  const std::vector<std::vector<mpq_class>> costs = {{3, 2, 0, 0, 0}, {2, 0, 0, 1, -4}, {1, 0, 2, 0, -6}};
  const std::vector<std::vector<int>> bases = {{3, 4}, {3, 2}, {4, 2}};
  for (size_t k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(path.tables[k].rows, rows[k]);
    EXPECT_EQ(path.tables[k].costRow, costs[k]);
    EXPECT_EQ(path.tables[k].basis, bases[k]);
  }
  ASSERT_EQ(path.steps.size(), 2u);
  EXPECT_EQ(path.steps[0].row, 2);
  EXPECT_EQ(path.steps[0].column, 2);
  EXPECT_EQ(path.steps[1].row, 1);
  EXPECT_EQ(path.steps[1].column, 4);
  EXPECT_EQ(path.tables.back().Objective(), 6);
}

// x1 + x2 = 2, min x1 + 2 x2: the "=" row as x1 + x2 <= 2 and -x1 - x2 <= -2;
// row 2 leaves, X1 enters (ratio 1 against 2), optimum x1 = 2, Z = 2.
TEST(DualSimplex, AnEqualityRowIsAPairOfRows) {
  const RewrittenProblem form = DualFormOf(HandProblem(0, 1, 0, {{1, 1}}, {2}, {1, 2}));
  EXPECT_EQ(form.origin, (std::vector<int>{1, -1}));
  const TableauProblem p(form.problem);
  const DualPath path = RunDualSimplex(InitialTableau(p), p.RealColCount);
  ASSERT_EQ(path.end, DualEnd::Optimum);
  ASSERT_EQ(path.tables.size(), 2u);
  EXPECT_EQ(path.tables[1].rows, (std::vector<std::vector<mpq_class>>{{0, 0, 1, 1, 0}, {1, 1, 0, -1, 2}}));
  EXPECT_EQ(path.tables[1].costRow, (std::vector<mpq_class>{0, 1, 0, 1, -2}));
}

TEST(DualSimplex, HowAPathEnds) {
  {  // x1 + x2 <= -1: row 1 at -1 has no negative entry
    const TableauProblem p(DualFormOf(HandProblem(0, 0, 1, {{1, 1}}, {-1}, {1, 1})).problem);
    const DualPath path = RunDualSimplex(InitialTableau(p), p.RealColCount);
    EXPECT_EQ(path.end, DualEnd::Infeasible);
    EXPECT_EQ(path.endRow, 1);
  }
  {  // min -x1: the estimate of X1 is -1 at the start
    const TableauProblem p(DualFormOf(HandProblem(1, 0, 0, {{1, 0}}, {1}, {-1, 0})).problem);
    const DualPath path = RunDualSimplex(InitialTableau(p), p.RealColCount);
    EXPECT_EQ(path.end, DualEnd::NotDualFeasible);
    EXPECT_EQ(path.endColumn, 1);
  }
}

// The learner's dual steps on the first table of the first problem (row 1:
// ratios 3/1 for X1 and 2/1 for X2; row 2: 3/1 and 2/2), one row per rule;
// then x1 - x2 >= 1 (row -x1 + x2 <= -1) for an entry that is not negative
// and, after its step, a row whose value is not negative.
TEST(DualSimplex, ALearnersStepIsCheckedByTheRules) {
  const TableauProblem p(DualFormOf(HandProblem(2, 0, 0, {{1, 1}, {1, 2}}, {3, 4}, {3, 2})).problem);
  const Tableau t = InitialTableau(p);
  struct Case {
    int column, row;
    DualRule rule;
  };
  const Case cases[] = {
      {5, 1, DualRule::OutOfTable}, {3, 1, DualRule::BasicColumn}, {1, 2, DualRule::RatioNotLeast},
      {2, 2, DualRule::Allowed},    {1, 1, DualRule::RatioNotLeast}, {2, 1, DualRule::Allowed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.column) + ":" + std::to_string(c.row));
    EXPECT_EQ(CheckDualPivot(p, t, c.column, c.row).rule, c.rule);
  }
  const DualVerdict notLeast = CheckDualPivot(p, t, 1, 2);
  EXPECT_EQ(notLeast.ratio, 3);
  EXPECT_EQ(notLeast.leastColumn, 2);
  EXPECT_EQ(notLeast.leastRatio, 1);
  const DualVerdict allowed = CheckDualPivot(p, t, 2, 1);  // the learner's row, not the method's
  EXPECT_EQ(allowed.before, 0);
  EXPECT_EQ(allowed.after, 6);  // Z + 2 * (-3) / (-1)

  const TableauProblem q(DualFormOf(HandProblem(1, 0, 0, {{1, -1}}, {1}, {1, 1})).problem);
  const Tableau first = InitialTableau(q);
  EXPECT_EQ(CheckDualPivot(q, first, 2, 1).rule, DualRule::EntryNotNegative);
  EXPECT_EQ(CheckDualPivot(q, first, 1, 1).rule, DualRule::Allowed);
  const Tableau second = Pivoted(first, 1, 1);
  EXPECT_EQ(CheckDualPivot(q, second, 2, 1).rule, DualRule::ValueNotNegative);
}

}  // namespace
}  // namespace simplex
