// The M-method on problems worked by hand, every table.
#include <gtest/gtest.h>

#include "HandProblems.h"
#include "tableau/BigMMethod.h"

namespace simplex {
namespace {

TableauProblem Problem(int G, int E, int L, std::vector<std::vector<mpq_class>> a, std::vector<mpq_class> b,
                       std::vector<mpq_class> c) {
  return TableauProblem(testing::HandProblem(G, E, L, std::move(a), std::move(b), std::move(c)));
}

// min 2 x1 + x2, x1 + x2 >= 2, x1 <= 3: X3 the surplus, X4 the slack, X5 the
// artificial variable. At the start the estimates are X1: 2 - M, X2: 1 - M,
// X3: M; X2 enters in row 1 (ratio 2; row 2 has 0) and the artificial
// variable leaves; then X1: 1, X3: 1, and the optimum is x2 = 2, Z = 2.
TEST(BigMMethod, EveryTableWorkedByHand) {
  const TableauProblem p = Problem(1, 0, 1, {{1, 1}, {1, 0}}, {2, 3}, {2, 1});
  const BigMPath path = RunBigM(p);
  ASSERT_EQ(path.end, BigMEnd::Optimum);
  ASSERT_EQ(path.tables.size(), 2u);
  const Tableau& start = path.tables[0];
  EXPECT_EQ(MEstimate(start, 1), (MNumber{2, -1}));
  EXPECT_EQ(MEstimate(start, 2), (MNumber{1, -1}));
  EXPECT_EQ(MEstimate(start, 3), (MNumber{0, 1}));
  EXPECT_EQ(MObjective(start), (MNumber{0, 2}));
  ASSERT_EQ(path.steps.size(), 1u);
  EXPECT_EQ(path.steps[0].column, 2);
  EXPECT_EQ(path.steps[0].row, 1);
  const Tableau& end = path.tables[1];
  EXPECT_EQ(end.basis, (std::vector<int>{2, 4}));
  EXPECT_EQ(end.rows, (std::vector<std::vector<mpq_class>>{{1, 1, -1, 0, 1, 2}, {1, 0, 0, 1, 0, 3}}));
  EXPECT_EQ(end.costRow, (std::vector<mpq_class>{1, 0, 1, 0, -1, -2}));
  EXPECT_EQ(end.artificialRow, (std::vector<mpq_class>{0, 0, 0, 0, 1, 0}));
  EXPECT_EQ(MObjective(end), (MNumber{2, 0}));
}

// x1 >= 2, x1 <= 1, min x1: X1 (1 - M) enters in row 2 (ratio 1 against 2);
// then X2: M, X3: -1 + M are not negative, and the artificial X4 stays at 1
// in row 1: no feasible solution, the objective 1 + M.
TEST(BigMMethod, AnArtificialVariableLeftPositiveProvesInfeasibility) {
  const TableauProblem p = Problem(1, 0, 1, {{1}, {1}}, {2, 1}, {1});
  const BigMPath path = RunBigM(p);
  ASSERT_EQ(path.end, BigMEnd::Infeasible);
  EXPECT_EQ(path.endRow, 1);
  ASSERT_EQ(path.tables.size(), 2u);
  EXPECT_EQ(path.tables[1].rows, (std::vector<std::vector<mpq_class>>{{0, -1, -1, 1, 1}, {1, 0, 1, 0, 1}}));
  EXPECT_EQ(MEstimate(path.tables[1], 3), (MNumber{-1, 1}));
  EXPECT_EQ(MObjective(path.tables[1]), (MNumber{1, 1}));
}

// min -x1 - x2, x1 - x2 >= 0 (no bound on the growth of both): after the
// artificial variable leaves, X2 enters with no positive entry.
TEST(BigMMethod, AColumnWithoutAPositiveEntryIsUnbounded) {
  const TableauProblem p = Problem(1, 0, 0, {{1, -1}}, {0}, {-1, -1});
  const BigMPath path = RunBigM(p);
  EXPECT_EQ(path.end, BigMEnd::Unbounded);
  EXPECT_EQ(path.endColumn, 2);
}

// x1 >= -2, x1 + x2 = -3, x2 <= 4: the first two rows are multiplied by -1;
// the "=" row stays an "=" row and goes first, the ">=" row becomes a "<="
// row and goes before the last.
TEST(BigMMethod, RowsWithNegativeRightHandSidesAreTurnedOver) {
  const RewrittenProblem form =
      NonNegativeRightHandSides(testing::HandProblem(1, 1, 1, {{1, 0}, {1, 1}, {0, 1}}, {-2, -3, 4}, {1, 1}));
  EXPECT_EQ(form.origin, (std::vector<int>{-2, -1, 3}));
  EXPECT_EQ(form.problem.G, 0);
  EXPECT_EQ(form.problem.E, 1);
  EXPECT_EQ(form.problem.L, 2);
  EXPECT_EQ(form.problem.a, (std::vector<std::vector<mpq_class>>{{-1, -1}, {-1, 0}, {0, 1}}));
  EXPECT_EQ(form.problem.b, (std::vector<mpq_class>{3, 2, 4}));
}

}  // namespace
}  // namespace simplex
