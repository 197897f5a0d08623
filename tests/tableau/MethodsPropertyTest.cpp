// Every method of the textbook view over generated problems, against
// tables computed apart (IndependentTable.h) and against each other:
// every table of the M-method and of the dual simplex method is
// B^-1 [A | b] for its basis; the M-method's estimates are c_j - c_B B^-1 A_j
// with c + M.w; every dual plan keeps its estimates non-negative and steps
// by the most negative value and the least dual ratio; and each method ends
// where the two-phase method does, at the same optimum.
#include <gtest/gtest.h>

#include <optional>

#include "IndependentTable.h"
#include "RandomProblems.h"
#include "TestSupport.h"
#include "exact/ExactProblem.h"
#include "tableau/BigMMethod.h"
#include "tableau/DualSimplex.h"
#include "tableau/LearnerSession.h"
#include "tableau/PivotRules.h"

namespace simplex {
namespace {

using testing::BuildOwnForm;
using testing::OwnForm;
using testing::SolvedTable;

// Where the two-phase method ends in exact arithmetic, and its optimum.
struct TwoPhaseEnd {
  PathState state = PathState::Going;
  mpq_class objective;
};

// The two-phase method, as the M-method, starts from the b_i as they are:
// it runs on the same form with its right-hand sides made non-negative.
TwoPhaseEnd RunTwoPhase(const ExactProblem& e) {
  const TableauProblem p(NonNegativeRightHandSides(e).problem);
  Tableau t = InitialTableau(p);
  if (t.phaseOne && StateOf(p, t, PhaseOf(p, t)) == PathState::PhaseOneDone) t.phaseOne = false;
  for (int steps = 0; steps < 500; ++steps) {
    const PivotPhase phase = PhaseOf(p, t);
    const PathState state = StateOf(p, t, phase);
    if (state != PathState::Going) return {state, t.Objective()};
    const MethodChoice choice = ChooseByMethod(p, t, phase, 0);
    t = LearnerSession::TableAfter(p, t, choice.column, choice.row);
  }
  ADD_FAILURE() << "the two-phase method did not end";
  return {};
}

// The problems: every mix of row kinds, dense and sparse, loaded from
// generated data files as the program loads them.
std::vector<ExactProblem> GeneratedProblems() {
  std::vector<ExactProblem> problems;
  const testing::TempDir dir;
  for (uint64_t seed = 1; seed <= 36; ++seed) {
    const lpfiles::ProblemKind kind = seed % 2 ? lpfiles::ProblemKind::Sparse : lpfiles::ProblemKind::Dense;
    const int G = static_cast<int>(seed % 3), E = static_cast<int>(seed / 3 % 2), L = static_cast<int>(seed / 2 % 4);
    const int N = 2 + static_cast<int>(seed % 3);
    if (G + E + L == 0) continue;
    const std::string file = dir.File("p" + std::to_string(seed) + ".dat");
    if (!lpfiles::WriteDataFile(file, lpfiles::MakeProblem(kind, G, E, L, N, seed))) continue;
    testing::LoadText(dir, testing::ReadFile(file));
    problems.push_back(ExactProblemFromStore());
  }
  return problems;
}

TEST(MethodsProperty, TheMMethodAgainstTablesComputedApartAndTheTwoPhaseMethod) {
  int tables = 0;
  for (const ExactProblem& e : GeneratedProblems()) {
    SCOPED_TRACE(std::to_string(e.G) + " " + std::to_string(e.E) + " " + std::to_string(e.L) + " " + std::to_string(e.N));
    const ExactProblem m = NonNegativeRightHandSides(e).problem;
    const TableauProblem p(m);
    const OwnForm form = BuildOwnForm(m);
    const BigMPath path = RunBigM(p);
    for (const Tableau& t : path.tables) {
      const auto want = SolvedTable(form, t.basis);
      ASSERT_EQ(t.rows, want);
      for (int j = 1; j <= form.columns; ++j) {
        mpq_class a = form.c[static_cast<size_t>(j - 1)], b = p.IsArtificial(j) ? 1 : 0;
        for (int i = 0; i < form.M; ++i) {
          const int basic = t.basis[static_cast<size_t>(i)];
          a -= form.c[static_cast<size_t>(basic - 1)] * want[static_cast<size_t>(i)][static_cast<size_t>(j - 1)];
          b -= (p.IsArtificial(basic) ? 1 : 0) * want[static_cast<size_t>(i)][static_cast<size_t>(j - 1)];
        }
        ASSERT_EQ(MEstimate(t, j), (MNumber{a, b})) << "column " << j;
      }
      ++tables;
    }
    const TwoPhaseEnd twoPhase = RunTwoPhase(e);
    switch (path.end) {
      case BigMEnd::Optimum:
        EXPECT_EQ(twoPhase.state, PathState::Optimum);
        EXPECT_EQ(MObjective(path.tables.back()), (MNumber{twoPhase.objective, 0}));
        break;
      case BigMEnd::Infeasible: EXPECT_EQ(twoPhase.state, PathState::Infeasible); break;
      case BigMEnd::Unbounded: EXPECT_EQ(twoPhase.state, PathState::Unbounded); break;
      case BigMEnd::Cycled: ADD_FAILURE() << "the M-method cycled"; break;
    }
  }
  EXPECT_GT(tables, 50);
}

TEST(MethodsProperty, TheDualMethodAgainstTablesComputedApartAndTheTwoPhaseMethod) {
  int tables = 0;
  for (ExactProblem e : GeneratedProblems()) {
    // The dual method starts from non-negative estimates: costs made >= 0.
    for (mpq_class& c : e.c) c = abs(c);
    SCOPED_TRACE(std::to_string(e.G) + " " + std::to_string(e.E) + " " + std::to_string(e.L) + " " + std::to_string(e.N));
    const RewrittenProblem dual = DualFormOf(e);
    const TableauProblem p(dual.problem);
    const OwnForm form = BuildOwnForm(dual.problem);
    const DualPath path = RunDualSimplex(InitialTableau(p), p.RealColCount);
    ASSERT_NE(path.end, DualEnd::NotDualFeasible);
    for (size_t k = 0; k < path.tables.size(); ++k) {
      const Tableau& t = path.tables[k];
      ASSERT_EQ(t.rows, SolvedTable(form, t.basis));
      for (int j = 1; j <= p.ColCount; ++j) ASSERT_GE(t.Delta(j, false), 0) << "column " << j;
      if (k < path.steps.size()) {
        // The most negative value, the first among equals.
        int row = 0;
        for (int i = 1; i <= t.M(); ++i) {
          if (t.Value(i) < 0 && (row == 0 || t.Value(i) < t.Value(row))) row = i;
        }
        ASSERT_EQ(path.steps[k].row, row);
        // The least Delta_j / |a_rj| over the negative entries, the lowest column.
        int column = 0;
        std::optional<mpq_class> least;
        for (int j = 1; j <= p.ColCount; ++j) {
          if (t.RowOf(j) != 0 || t.At(row, j) >= 0) continue;
          const mpq_class ratio = t.Delta(j, false) / -t.At(row, j);
          if (!least || ratio < *least) least = ratio, column = j;
        }
        ASSERT_EQ(path.steps[k].column, column);
      }
      ++tables;
    }
    const TwoPhaseEnd twoPhase = RunTwoPhase(e);
    switch (path.end) {
      case DualEnd::Optimum:
        EXPECT_EQ(twoPhase.state, PathState::Optimum);
        EXPECT_EQ(path.tables.back().Objective(), twoPhase.objective);
        break;
      case DualEnd::Infeasible: EXPECT_EQ(twoPhase.state, PathState::Infeasible); break;
      default: ADD_FAILURE() << "the dual method ended without a verdict"; break;
    }
  }
  EXPECT_GT(tables, 50);
}

}  // namespace
}  // namespace simplex
