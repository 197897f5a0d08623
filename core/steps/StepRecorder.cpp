/*
 * Copies the solver's store into one PlanStep pass by pass and hands it to the sinks. PassPriced
 * replaces step_ with an empty step, so it has to come before the ties, the summary and the table
 * of the same pass are added. PivotChosen completes the step and sends it as a plan; SolveEnded
 * completes the step still held and sends it with the closing result. index_ counts the plans sent
 * and decides through rule_ which of them carry a whole table.
 */
#include "steps/StepRecorder.h"

#include <utility>

#include "solve/Solver.h"

namespace simplex {

StepRecorder::StepRecorder(Problem problem, std::vector<StepSink*> sinks)
    : problem_(std::move(problem)), sinks_(std::move(sinks)) {}

void StepRecorder::SolveStarted(const ProblemStore& s) {
  rule_ = TableRule::For(s.M, s.ColCount);
  index_ = 0;
  basisPlan_ = 0;
  for (StepSink* sink : sinks_) sink->Begin(problem_, rule_);
}

void StepRecorder::PassPriced(const ProblemStore& s) {
  step_ = PlanStep{};
  // The basis being priced was produced by the previous pivot, so its number comes from
  // basisPlan_, while PlanNo is kept as the pass. After a pivot reported with PlanNo 3, the next
  // step has plan 3.
  step_.plan = basisPlan_;
  step_.pass = s.PlanNo;
  step_.phaseOne = s.PhaseOne == 1;
  step_.enterCol = s.EnterCol;
  if (s.EnterCol != 0) step_.enterCost = s.ReducedCost[s.EnterCol];
}

void StepRecorder::RatioTied(const ProblemStore& s, int) {
  // TieRows is filled from index 1, so the range [1, TieCount] is copied. Repeated calls within a
  // pass append further groups, in call order.
  step_.ties.emplace_back(s.TieRows + 1, s.TieRows + 1 + s.TieCount);
}

bool StepRecorder::WantsWholeTable(const ProblemStore&) { return rule_.Whole(index_); }

// What every plan shows: the point, the objective and the pivot.
void StepRecorder::TakeSummary(const ProblemStore& s) {
  // Column 0 of BasisInverse holds the values of the basic variables. A variable outside the basis
  // matches no row and keeps the value step_ already has.
  for (int i = 1; i <= s.M; ++i) {
    if (s.Basis[i] == 1) step_.x1 = s.BasisInverse[i][0];
    if (s.Basis[i] == 2) step_.x2 = s.BasisInverse[i][0];
  }
  // Kept with the store's sign; SolveEnded negates the same cell to get the minimum.
  step_.objective = s.BasisInverse[s.CostRow][0];
  if (step_.phaseOne) step_.artificialSum = -s.BasisInverse[s.ArtRow][0];
  step_.leaveRow = s.LeaveRow;
  // Row 0 means that no row leaves; the guard keeps index 0 out of the division.
  if (s.LeaveRow != 0) {
    step_.leavingCol = s.Basis[s.LeaveRow];
    step_.pivotValue = s.PivotColumn[s.LeaveRow];
    step_.ratio = s.BasisInverse[s.LeaveRow][0] / s.PivotColumn[s.LeaveRow];
  }
}

void StepRecorder::TakeTable(const ProblemStore& s, bool withPivot) {
  PlanStep& t = step_;
  t.whole = true;
  t.m = s.M;
  t.rows = s.ObjRow;
  t.columns = s.PriceCols;
  t.basis.assign(s.Basis + 1, s.Basis + 1 + s.M);
  t.table.clear();
  t.table.reserve(static_cast<size_t>(t.rows) * (t.m + 1));
  // Rows are laid end to end, m + 1 entries apiece with the value first. With m = 3, row 2 starts
  // at offset 4.
  for (int i = 1; i <= t.rows; ++i) t.table.insert(t.table.end(), s.BasisInverse[i], s.BasisInverse[i] + t.m + 1);
  t.reducedCosts.assign(s.ReducedCost + 1, s.ReducedCost + 1 + s.PriceCols);
  if (!withPivot) return;
  t.pivotColumn.assign(s.PivotColumn + 1, s.PivotColumn + 1 + t.rows);
  t.admitted.assign(static_cast<size_t>(t.m), 0);
  // A row left out of the ratio test keeps quotient 0, which a degenerate row can also have;
  // admitted tells the two apart.
  t.quotients.assign(static_cast<size_t>(t.m), 0);
  for (int i = 1; i <= t.m; ++i) {
    if (!AdmittedToRatioTest(i)) continue;
    t.admitted[static_cast<size_t>(i) - 1] = 1;
    t.quotients[static_cast<size_t>(i) - 1] = s.BasisInverse[i][0] / s.PivotColumn[i];
  }
}

void StepRecorder::PivotChosen(const ProblemStore& s) {
  TakeSummary(s);
  if (rule_.Whole(index_)) TakeTable(s, true);
  for (StepSink* sink : sinks_) sink->Plan(step_);
  // Advanced after the sinks have run, so WantsWholeTable and the test above see the same index
  // for this plan.
  ++index_;
  basisPlan_ = s.PlanNo;
}

void StepRecorder::PhaseOneEnded(const ProblemStore& s) {
  for (StepSink* sink : sinks_) sink->PhaseOneEnded(-s.BasisInverse[s.ArtRow][0]);
}

void StepRecorder::SolveEnded(const ProblemStore& s, SolveOutcome outcome) {
  const bool unbounded = outcome == SolveOutcome::Unbounded;
  step_.enterCol = unbounded ? s.EnterCol : 0;
  TakeSummary(s);
  // No pivot follows the last plan, so the leaving row that TakeSummary has just copied from the
  // store is cleared again.
  step_.leaveRow = 0;
  step_.leavingCol = 0;
  // The last table is taken whole whatever rule_ says; the entering column goes with it when it
  // describes an unbounded edge.
  TakeTable(s, unbounded);

  SolveEnd end;
  end.outcome = outcome;
  if (outcome == SolveOutcome::Infeasible) end.artificialSum = -s.BasisInverse[s.ObjRow][0];
  if (unbounded) {
    end.unboundedCol = s.EnterCol;
    // Along the unbounded edge the entering column grows by t and every
    // basic variable changes by -t times its entry of the entering column.
    end.rayX1 = s.EnterCol == 1 ? 1 : 0;
    end.rayX2 = s.EnterCol == 2 ? 1 : 0;
    for (int i = 1; i <= s.M; ++i) {
      // With X1 basic in a row whose entry is -3, rayX1 goes from 0 to 3: X1 grows three units for
      // each unit of t.
      if (s.Basis[i] == 1) end.rayX1 -= s.PivotColumn[i];
      if (s.Basis[i] == 2) end.rayX2 -= s.PivotColumn[i];
    }
  }
  if (outcome == SolveOutcome::Optimum) {
    end.solution.assign(s.Solution + 1, s.Solution + 1 + s.N);
    for (int i = 1; i <= s.M; ++i) end.multipliers.push_back(s.BasisInverse[s.CostRow][i]);
    end.minimum = -s.BasisInverse[s.CostRow][0];
  }
  for (StepSink* sink : sinks_) sink->End(step_, end);
}

}  // namespace simplex
