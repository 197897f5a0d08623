// A learner's session on a problem worked by hand:
//   min -x1 - 2 x2,  x1 + x2 <= 4,  x1 + 3 x2 <= 6,  x >= 0
// (X3 and X4 the slacks). X2 enters in row 2 (ratios 4 and 2); then X1 in
// row 2 is refused (ratio 6 against 3 in row 1, which would leave X3 at
// 2 - 2/3 * 6 = -2); X1 in row 1 reaches the optimum x = (3, 1), Z = -5.
#include <gtest/gtest.h>

#include "HandProblems.h"
#include "tableau/LearnerSession.h"

namespace simplex {
namespace {

using testing::Q;

void ExpectRow(const Tableau& t, int i, const std::vector<mpq_class>& expected) {
  EXPECT_EQ(t.rows[static_cast<size_t>(i - 1)], expected) << "row " << i;
}

TEST(LearnerSession, MovesAreCheckedAndOnlyAllowedOnesAreMade) {
  const TableauProblem p(testing::TwoSlackProblem());
  LearnerSession session(p, std::make_shared<const Tableau>(InitialTableau(p)), 0);
  EXPECT_TRUE(session.Moves().empty());
  EXPECT_EQ(session.Last(), session.Start());

  const PivotVerdict first = session.Move(2, 2);
  EXPECT_EQ(first.rule, PivotRule::Allowed);
  EXPECT_EQ(first.leavingColumn, 4);
  EXPECT_EQ(first.theta, 2);
  EXPECT_EQ(first.before, 0);
  EXPECT_EQ(first.after, -4);
  ASSERT_EQ(session.Moves().size(), 1u);
  const Tableau& second = *session.Last();
  ExpectRow(second, 1, {Q("2/3"), 0, 1, Q("-1/3"), 2});
  ExpectRow(second, 2, {Q("1/3"), 1, 0, Q("1/3"), 2});
  EXPECT_EQ(second.costRow, (std::vector<mpq_class>{Q("-1/3"), 0, 0, Q("2/3"), 4}));

  const PivotVerdict refused = session.Move(1, 2);
  EXPECT_EQ(refused.rule, PivotRule::RatioNotLeast);
  EXPECT_EQ(refused.theta, 6);
  EXPECT_EQ(refused.leastRow, 1);
  EXPECT_EQ(refused.leastRatio, 3);
  EXPECT_EQ(refused.breaks, PivotVerdict::Breaks::ValueNegative);
  EXPECT_EQ(refused.brokenRow, 1);
  EXPECT_EQ(refused.brokenColumn, 3);
  EXPECT_EQ(refused.brokenValue, -2);
  EXPECT_EQ(session.Moves().size(), 1u) << "a refused move is not made";

  EXPECT_EQ(session.Move(1, 1).rule, PivotRule::Allowed);
  ASSERT_EQ(session.Path().size(), 3u);
  const Tableau& last = *session.Last();
  ExpectRow(last, 1, {1, 0, Q("3/2"), Q("-1/2"), 3});
  ExpectRow(last, 2, {0, 1, Q("-1/2"), Q("1/2"), 1});
  EXPECT_EQ(last.costRow, (std::vector<mpq_class>{0, 0, Q("1/2"), Q("1/2"), 5}));
  EXPECT_EQ(StateOf(p, last, PhaseOf(p, last)), PathState::Optimum);
  EXPECT_EQ(session.Moves()[1].column, 1);
  EXPECT_EQ(session.Moves()[1].row, 1);

  session.ClearMoves();
  EXPECT_TRUE(session.Moves().empty());
  EXPECT_EQ(session.Last(), session.Start());
}

// x1 + x2 >= 2 with min x1 + x2: X1 entering in row 1 ends phase 1 (W = 0),
// and the table after the move is a phase-2 table.
TEST(LearnerSession, AMoveThatEndsPhaseOneGoesOnInPhaseTwo) {
  const TableauProblem p(testing::HandProblem(1, 0, 0, {{1, 1}}, {2}, {1, 1}));
  LearnerSession session(p, std::make_shared<const Tableau>(InitialTableau(p)), 0);
  ASSERT_TRUE(session.Start()->phaseOne);
  ASSERT_EQ(session.Move(1, 1).rule, PivotRule::Allowed);
  EXPECT_FALSE(session.Last()->phaseOne);
  EXPECT_EQ(session.Last()->ArtificialSum(), 0);
  EXPECT_EQ(session.Last()->Objective(), 2);
}

}  // namespace
}  // namespace simplex
