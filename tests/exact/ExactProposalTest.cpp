// The floating-point proposal of a basis and its exact check: a wrong
// proposal is corrected by the exact method, a right one spares the long
// exact walks (Bland's rule on a Klee-Minty cube with tiny costs, the
// conflict reduction of a long chain of rows).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "exact/ExactCertificate.h"
#include "exact/ExactNumbers.h"
#include "exact/ExactSimplex.h"
#include "report/ResultsMemo.h"
#include "solve/Solver.h"
#include "TestSupport.h"

namespace simplex {
namespace {

// x1 + x2 >= 1, x1 - x2 = 0, x1 + 2 x2 <= 4, min -x1 - 2 x2: x = (4/3, 4/3),
// minimum -4. Columns of the form: 1, 2 the variables, 3 the surplus of row
// 1, 4 the slack of row 3, 5 and 6 the artificial columns of rows 1 and 2;
// the optimal basis is {1, 2, 3} (surplus 5/3).
ExactProblem Example() {
  ExactProblem p;
  p.G = 1, p.E = 1, p.L = 1, p.N = 2;
  p.a = {{1, 1}, {1, -1}, {1, 2}};
  p.b = {1, 0, 4};
  p.c = {-1, -2};
  return p;
}

struct WrongProposal {
  const char* name;
  std::vector<int> basis;
  bool taken;  // admissible and non-singular, so the exact method starts from it
};

const WrongProposal kWrongProposals[] = {
    // Feasible, not optimal: row 1 tight, x = (1/2, 1/2), slack 5/2.
    {"feasible, not optimal", {1, 2, 4}, true},
    // x1 alone: row 2 makes x1 = 0 and row 1's surplus -1, a negative value.
    {"infeasible", {1, 3, 4}, true},
    // Row 1's artificial column left basic at 1 (x2 = 0, slack 4): phase 1
    // again.
    {"phase 1", {5, 2, 4}, true},
    // The surplus and the artificial column of row 1 are dependent.
    {"singular", {3, 5, 4}, false},
    {"a column twice", {1, 1, 2}, false},
    {"no such column", {1, 2, 99}, false},
    {"a row short", {1, 2}, false},
};

TEST(ExactProposal, AWrongProposedBasisIsCorrectedByTheExactMethod) {
  const ExactProblem p = Example();
  const StandardForm form(p);
  for (const WrongProposal& wrong : kWrongProposals) {
    SCOPED_TRACE(wrong.name);
    int asked = 0;
    const BasisProposer proposer = [&](const StandardForm&, const std::vector<int>&, const ExactControl*) {
      ++asked;
      return BasisProposal{wrong.basis, 7};
    };
    for (bool first : {false, true}) {
      asked = 0;
      const ExactRun run = RunExactSimplex(form, form.StartingBasis(), 0, nullptr, proposer, first);
      EXPECT_EQ(asked, 1);
      ASSERT_EQ(run.status, ExactRun::Status::Optimal);
      std::vector<int> basis = run.basis;
      std::sort(basis.begin(), basis.end());
      EXPECT_EQ(basis, (std::vector<int>{1, 2, 3}));
      std::vector<std::string> values;
      for (size_t r = 0; r < run.basis.size(); ++r) {
        if (run.basis[r] <= 2) values.push_back("X" + std::to_string(run.basis[r]) + "=" + FullFraction(run.values.At(r)));
      }
      std::sort(values.begin(), values.end());
      EXPECT_EQ(values, (std::vector<std::string>{"X1=4/3", "X2=4/3"}));
      EXPECT_EQ(run.proposedPivots, wrong.taken ? 7 : 0);
    }
  }
}

TEST(ExactProposal, TheProposalIsNotAskedWhenTheBasisGivenIsProven) {
  const ExactProblem p = Example();
  const StandardForm form(p);
  int asked = 0;
  const BasisProposer proposer = [&](const StandardForm&, const std::vector<int>& basis, const ExactControl*) {
    ++asked;
    return BasisProposal{basis, 0};
  };
  const ExactRun run = RunExactSimplex(form, {1, 2, 3}, 0, nullptr, proposer);
  EXPECT_EQ(run.status, ExactRun::Status::Optimal);
  EXPECT_EQ(run.pivots, 0);
  EXPECT_EQ(asked, 0);
}

TEST(ExactProposal, FloatingPointPivotsFindTheOptimalBasisOfTheExample) {
  const ExactProblem p = Example();
  const StandardForm form(p);
  const BasisProposal proposal = ProposeFloatBasis(form, form.StartingBasis());
  std::vector<int> basis = proposal.basis;
  std::sort(basis.begin(), basis.end());
  EXPECT_EQ(basis, (std::vector<int>{1, 2, 3}));
  EXPECT_GT(proposal.pivots, 0);
}

TEST(ExactProposal, ANegativeRowIsMadeFeasibleByTheExtraColumnInOneStep) {
  // 3 x1 - 2 x2 + 2 x3 <= -2, minimise 3 x1 + 2 x2 + 3 x3: the slack X4
  // starts at -2. The extra column (-1 in that row) enters there and the
  // row reads -3 x1 + 2 x2 - 2 x3 - s + e = 2; of W's estimates 3, -2, 2, 1
  // only X2's is negative, and X2 replaces the extra column at x2 = 1: two
  // floating-point steps to the optimum 2 (Z's estimates 6, 0, 5, 1), and
  // y = 2 / -2 = -1.
  testing::TempDir dir(true);
  testing::LoadText(dir, "0 0 1 3 0.0001\n3 -2 2\n3 2 3\n-2\n");
  const StandardForm form(ExactProblemFromStore());
  const BasisProposal proposal = ProposeFloatBasis(form, form.StartingBasis());
  EXPECT_EQ(proposal.basis, (std::vector<int>{2}));
  EXPECT_EQ(proposal.pivots, 2);
  DefaultResultLines().Clear();
  const SolveOutcome outcome = SolveSimplex();
  const ExactAnswer answer = CertifyStoreSolve(outcome);
  ASSERT_EQ(answer.verdict, SolveOutcome::Optimum);
  EXPECT_EQ(answer.floatPivots, 2);
  EXPECT_EQ(answer.extraPivots, 2);
  std::vector<std::string> x, y, reduced;
  for (const mpq_class& v : answer.x) x.push_back(FullFraction(v));
  for (const mpq_class& v : answer.y) y.push_back(FullFraction(v));
  for (size_t j = 1; j < answer.reducedCosts.size(); ++j) reduced.push_back(FullFraction(answer.reducedCosts[j]));
  EXPECT_EQ(x, (std::vector<std::string>{"0", "1", "0"}));
  EXPECT_EQ(y, (std::vector<std::string>{"-1"}));
  EXPECT_EQ(reduced, (std::vector<std::string>{"6", "0", "5", "1"}));
  EXPECT_EQ(FullFraction(answer.objective), "2");
}

// The solve of the text and its exact answer, with the values as full
// fractions.
struct Proven {
  SolveOutcome floatOutcome;
  ExactAnswer answer;
  std::vector<std::string> x, y;
};

Proven ProveText(const std::string& text) {
  testing::TempDir dir(true);
  testing::LoadText(dir, text);
  DefaultResultLines().Clear();
  Proven proven{SolveSimplex(), {}, {}, {}};
  proven.answer = CertifyStoreSolve(proven.floatOutcome);
  for (const mpq_class& v : proven.answer.x) proven.x.push_back(FullFraction(v));
  for (const mpq_class& v : proven.answer.y) proven.y.push_back(FullFraction(v));
  return proven;
}

TEST(ExactProposal, ColumnsOfTinyEntriesArePivotedInFloatingPoint) {
  // 1e-100 x1 <= 1, 1e-100 x1 + 1e-100 x2 <= 2, min -2 x1 - x2: the 80-bit
  // ratio test finds no row for entries that small. Exactly x1 = 10^100
  // (row 1 binds), x2 = 2·10^100 - x1 = 10^100, minimum -3·10^100; y solves
  // 1e-100 (y1 + y2) = -2, 1e-100 y2 = -1: y = (-10^100, -10^100). Scaled
  // per column the entries are about 1, and two floating-point pivots reach
  // that basis; without the column scaling they stay below the pivot
  // tolerance and Bland's rule takes the steps in exact arithmetic.
  const std::string big = "1" + std::string(100, '0');
  const Proven p = ProveText("0 0 2 2 0.0001\n1e-100 0\n1e-100 1e-100\n-2 -1\n1 2\n");
  ASSERT_EQ(p.answer.verdict, SolveOutcome::Optimum);
  EXPECT_EQ(p.x, (std::vector<std::string>{big, big}));
  EXPECT_EQ(p.y, (std::vector<std::string>{"-" + big, "-" + big}));
  EXPECT_EQ(FullFraction(p.answer.objective), "-3" + std::string(100, '0'));
  EXPECT_EQ(p.answer.floatPivots, 2);
  EXPECT_EQ(p.answer.extraPivots, 2);
}

TEST(ExactProposal, TinyReducedCostsBesideALargeOneStillEnterInFloatingPoint) {
  // The Klee-Minty cube of 3 rows, 2 (sum over j < i of 2^(i-j) x_j) + x_i
  // <= 5^i, with costs -4e-11, -2e-11, -1e-11, beside x4 <= 1 of cost -1e9.
  // The 80-bit solve stops once x4 is in (the cube's costs are inside its
  // precision); the cube's optimum is x3 = 5^3 alone, so x = (0, 0, 125, 1),
  // the minimum -125e-11 - 1e9 = -(8·10^17 + 1) / (8·10^8), y3 = c3 =
  // -1e-11, y4 = -1e9. The cube's reduced costs are 1e-20 of the largest
  // cost: compared with their own terms they still count, and one
  // floating-point pivot (x3 for row 3's slack) reaches the optimum, where
  // Bland's rule would walk the cube in exact steps.
  const Proven p = ProveText(
      "0 0 4 4 0.0001\n1 0 0 0\n4 1 0 0\n8 4 1 0\n0 0 0 1\n-4e-11 -2e-11 -1e-11 -1e9\n5 25 125 1\n");
  ASSERT_EQ(p.answer.verdict, SolveOutcome::Optimum);
  EXPECT_EQ(p.x, (std::vector<std::string>{"0", "0", "125", "1"}));
  EXPECT_EQ(p.y, (std::vector<std::string>{"0", "0", "-1/100000000000", "-1000000000"}));
  EXPECT_EQ(FullFraction(p.answer.objective), "-800000000000000001/800000000");
  EXPECT_EQ(p.answer.floatPivots, 1);
  EXPECT_EQ(p.answer.extraPivots, 1);
}

std::string KleeMintyWithTinyCosts(int n) {
  // 2 (sum over j < i of 2^(i-j) x_j) + x_i <= 5^i, costs -2^(n-j) 1e-9.
  std::string text = "0 0 " + std::to_string(n) + " " + std::to_string(n) + " 0.0001\n";
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) {
      text += (j < i ? std::to_string(1LL << (i - j + 1)) : j == i ? "1" : "0") + std::string(j < n ? " " : "\n");
    }
  }
  for (int j = 1; j <= n; ++j) text += "-" + std::to_string(1LL << (n - j)) + "e-9" + (j < n ? " " : "\n");
  long long power = 1;
  for (int i = 1; i <= n; ++i) text += std::to_string(power *= 5) + (i < n ? " " : "\n");
  return text;
}

TEST(ExactProposal, KleeMintyWithTinyCostsNeedsNoLongExactWalk) {
  // The 80-bit solve stops early (every reduced cost is inside the
  // precision); the optimum is x16 = 5^16 alone (the last row binds), the
  // minimum -5^16 1e-9 = -5^7 / 2^9. Bland's rule took 3,193 exact pivots.
  testing::TempDir dir(true);
  testing::LoadText(dir, KleeMintyWithTinyCosts(16));
  DefaultResultLines().Clear();
  const SolveOutcome outcome = SolveSimplex();
  const ExactAnswer answer = CertifyStoreSolve(outcome);
  ASSERT_EQ(answer.verdict, SolveOutcome::Optimum);
  EXPECT_EQ(FullFraction(answer.objective), "-78125/512");
  EXPECT_EQ(FullFraction(answer.x[15]), "152587890625");
  EXPECT_GT(answer.floatPivots, 0);
  EXPECT_LE(answer.extraPivots, 16);
}

TEST(ExactProposal, TheChainOf120RowsIsReducedToAllItsRows) {
  // x1 >= 1, x(i+1) - x(i) >= 1 (i = 1..118), x119 <= 118: the sum of the
  // ">=" rows gives x119 >= 119. Without any one row the others hold, so
  // the set is all 120 rows, with y = t (1, ..., 1, -1).
  std::string text = "119 0 1 119 0.0001\n";
  for (int i = 1; i <= 120; ++i) {
    for (int j = 1; j <= 119; ++j) {
      const char* a = i == 1 ? (j == 1 ? "1" : "0")
                      : i == 120 ? (j == 119 ? "1" : "0")
                      : j == i - 1 ? "-1"
                      : j == i ? "1"
                               : "0";
      text += std::string(a) + (j < 119 ? " " : "\n");
    }
  }
  for (int j = 1; j <= 119; ++j) text += std::string("0") + (j < 119 ? " " : "\n");
  for (int i = 1; i <= 120; ++i) text += std::string(i < 120 ? "1 " : "118\n");
  testing::TempDir dir(true);
  testing::LoadText(dir, text);
  DefaultResultLines().Clear();
  const SolveOutcome outcome = SolveSimplex();
  ASSERT_EQ(outcome, SolveOutcome::Infeasible);
  const ExactControl generous(600);
  const ExactAnswer answer = CertifyStoreSolve(outcome, &generous);
  ASSERT_EQ(answer.verdict, SolveOutcome::Infeasible);
  EXPECT_EQ(answer.conflictUnreduced, "");
  std::vector<int> all;
  for (int r = 1; r <= 120; ++r) all.push_back(r);
  EXPECT_EQ(answer.conflict, all);
  const mpq_class t = answer.farkas[0];
  ASSERT_GT(t, 0);
  for (int r = 0; r < 120; ++r) EXPECT_EQ(answer.farkas[static_cast<size_t>(r)] / t, r < 119 ? 1 : -1) << r + 1;
  EXPECT_EQ(answer.farkasBound, t);
}

}  // namespace
}  // namespace simplex
