// Re-solving after a change, worked by hand on
//   min -x1 - 2 x2,  x1 + x2 <= 4,  x1 + 3 x2 <= 6,  x >= 0,
// whose optimal basis is X1, X2 (x = (3, 1), Z = -5; the inverse is
// [[3/2, -1/2], [-1/2, 1/2]], the estimates of the slacks X3, X4 are 1/2).
#include <gtest/gtest.h>

#include "HandProblems.h"
#include "tableau/ProblemChange.h"

namespace simplex {
namespace {

using testing::Q;

const std::vector<int> kOptimalBasis{1, 2};

// x1 <= 2 added: its slack X5 is basic at 2 - 3 = -1 (row 3: x5 = -1 + 3/2 x3
// - 1/2 x4); the dual step leaves row 3, X3 enters (the only negative
// entry, ratio 1/3) and x = (2, 4/3), Z = -14/3.
TEST(ProblemChange, ARowAddedToTheOptimumIsSolvedByTheDualMethod) {
  ProblemChange change;
  change.kind = ProblemChange::Kind::AddRow;
  change.coefficients = {1, 0};
  change.relation = RowKind::Less;
  change.value = 2;
  const ChangedProblem changed = ApplyChange(testing::TwoSlackProblem(), kOptimalBasis, change);
  EXPECT_EQ(changed.basis, (std::vector<int>{1, 2, 5}));
  const TableauProblem p(changed.problem);
  const ResolvedPath path = ResolveFrom(p, changed.basis);
  ASSERT_EQ(path.end, ResolveEnd::Optimum);
  ASSERT_EQ(path.plans.size(), 2u);
  const Tableau& first = path.plans[0].table;
  EXPECT_EQ(first.rows, (std::vector<std::vector<mpq_class>>{
                            {1, 0, Q("3/2"), Q("-1/2"), 0, 3}, {0, 1, Q("-1/2"), Q("1/2"), 0, 1}, {0, 0, Q("-3/2"), Q("1/2"), 1, -1}}));
  EXPECT_EQ(first.costRow, (std::vector<mpq_class>{0, 0, Q("1/2"), Q("1/2"), 0, 5}));
  EXPECT_EQ(path.plans[0].method, TableMethod::Dual);
  EXPECT_EQ(path.plans[0].leaveRow, 3);
  EXPECT_EQ(path.plans[0].enterCol, 3);
  const Tableau& last = path.plans[1].table;
  EXPECT_EQ(last.rows, (std::vector<std::vector<mpq_class>>{{1, 0, 0, 0, 1, 2},
                                                            {0, 1, 0, Q("1/3"), Q("-1/3"), Q("4/3")},
                                                            {0, 0, 1, Q("-1/3"), Q("-2/3"), Q("2/3")}}));
  EXPECT_EQ(last.costRow, (std::vector<mpq_class>{0, 0, 0, Q("2/3"), Q("1/3"), Q("14/3")}));
}

// c1 = -3: the estimate of X4 becomes -(3/2 - 1) = -1/2, the values stay; the
// primal step enters X4 in row 2 (ratio 2; row 1's entry is negative) and
// x = (4, 0), Z = -12.
TEST(ProblemChange, ACostChangedIsSolvedByThePrimalMethod) {
  ProblemChange change;
  change.kind = ProblemChange::Kind::SetCost;
  change.index = 1;
  change.value = -3;
  const ChangedProblem changed = ApplyChange(testing::TwoSlackProblem(), kOptimalBasis, change);
  const TableauProblem p(changed.problem);
  const ResolvedPath path = ResolveFrom(p, changed.basis);
  ASSERT_EQ(path.end, ResolveEnd::Optimum);
  ASSERT_EQ(path.plans.size(), 2u);
  EXPECT_EQ(path.plans[0].method, TableMethod::Primal);
  EXPECT_EQ(path.plans[0].table.costRow, (std::vector<mpq_class>{0, 0, Q("7/2"), Q("-1/2"), 11}));
  EXPECT_EQ(path.plans[0].enterCol, 4);
  EXPECT_EQ(path.plans[0].leaveRow, 2);
  EXPECT_EQ(path.plans[1].table.rows, (std::vector<std::vector<mpq_class>>{{1, 1, 1, 0, 4}, {0, 2, -1, 1, 2}}));
  EXPECT_EQ(path.plans[1].table.costRow, (std::vector<mpq_class>{0, 1, 3, 0, 12}));
}

// b2 = 3: x2 = -3/2 * ... = -1/2 in row 2; the dual step enters X3 (ratio 1)
// and x = (3, 0), Z = -3.
TEST(ProblemChange, ARightHandSideChangedIsSolvedByTheDualMethod) {
  ProblemChange change;
  change.kind = ProblemChange::Kind::SetRhs;
  change.index = 2;
  change.value = 3;
  const ChangedProblem changed = ApplyChange(testing::TwoSlackProblem(), kOptimalBasis, change);
  const TableauProblem p(changed.problem);
  const ResolvedPath path = ResolveFrom(p, changed.basis);
  ASSERT_EQ(path.end, ResolveEnd::Optimum);
  ASSERT_EQ(path.plans.size(), 2u);
  EXPECT_EQ(path.plans[0].table.Value(2), Q("-1/2"));
  EXPECT_EQ(path.plans[1].table.rows, (std::vector<std::vector<mpq_class>>{{1, 3, 0, 1, 3}, {0, -2, 1, -1, 1}}));
  EXPECT_EQ(path.plans[1].table.costRow, (std::vector<mpq_class>{0, 1, 0, 1, 3}));
}

// With a ">=" row the slack and artificial columns move: min x1 + x2,
// x1 + x2 >= 2 has X3 (surplus) and X4 (artificial); an "=" row added as a
// pair puts two slacks X4, X5 before the artificial column, now X6.
TEST(ProblemChange, TheCarriedBasisFollowsTheColumnsThatMove) {
  const ExactProblem p = testing::HandProblem(1, 0, 0, {{1, 1}}, {2}, {1, 1});
  ProblemChange change;
  change.coefficients = {0, 1};
  change.relation = RowKind::Equal;
  change.value = 1;
  const ChangedProblem changed = ApplyChange(p, {4}, change);
  EXPECT_EQ(changed.problem.L, 2);
  EXPECT_EQ(changed.problem.b, (std::vector<mpq_class>{2, 1, -1}));
  EXPECT_EQ(changed.basis, (std::vector<int>{6, 4, 5}));
  change.relation = RowKind::Greater;
  const ChangedProblem greater = ApplyChange(p, {1}, change);
  EXPECT_EQ(greater.problem.a.back(), (std::vector<mpq_class>{0, -1}));
  EXPECT_EQ(greater.basis, (std::vector<int>{1, 4}));
  change.kind = ProblemChange::Kind::SetRhs;
  change.index = 2;
  EXPECT_THROW(ApplyChange(p, {1}, change), std::invalid_argument);
}

// x1 + x2 >= 5 added to the hand problem (whose rows allow at most 4): the
// dual method meets a row without a negative entry.
TEST(ProblemChange, AnAddedRowThatCannotBeMetEndsInfeasible) {
  ProblemChange change;
  change.coefficients = {1, 1};
  change.relation = RowKind::Greater;
  change.value = 5;
  const ChangedProblem changed = ApplyChange(testing::TwoSlackProblem(), kOptimalBasis, change);
  const ResolvedPath path = ResolveFrom(TableauProblem(changed.problem), changed.basis);
  EXPECT_EQ(path.end, ResolveEnd::Infeasible);
  EXPECT_EQ(path.endRow, 3);
}

}  // namespace
}  // namespace simplex
