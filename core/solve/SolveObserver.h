// The points of a solve that someone may listen to: the same points where
// the trace file prints (the start, every pass's pricing, every tied stage
// of the ratio test, the pivot, the end of phase 1 and the end of the
// solve). Each call hands over the problem store as the solve left it at
// that point; the listener reads the values the trace would print there.
//
// A solve without a listener only tests one pointer at each point, and a
// listener changes nothing the solve computes or writes.
#pragma once

#include "store/ProblemStore.h"

namespace simplex {

enum class SolveOutcome;

class SolveObserver {
 public:
  virtual ~SolveObserver() = default;

  // The preparation is done: ProblemMatrix holds the initial table (rows
  // 1..ObjRow, columns 0..ColCount), Basis the starting basis, PlanNo = 0.
  virtual void SolveStarted(const ProblemStore&) {}
  // A pass has priced its columns: PlanNo, PhaseOne, ObjRow, PriceCols,
  // ReducedCost[1..PriceCols] and EnterCol (0 when no column enters).
  virtual void PassPriced(const ProblemStore&) {}
  // Stage `stage` of the ratio test (stage 0 compares the values, stage k
  // column k of the inverse) ended with the rows TieRows[1..TieCount] tied.
  virtual void RatioTied(const ProblemStore&, int /*stage*/) {}
  // Asked just before PivotChosen: whether the listener needs the whole
  // inverse in the store then (column 0, the values of the basic variables,
  // is always current; the other columns only after a yes). At the other
  // points the whole store is current.
  virtual bool WantsWholeTable(const ProblemStore&) { return false; }
  // The ratio test has chosen LeaveRow; the store shows the basis before
  // the pivot, with EnterCol, PivotColumn[1..ObjRow] and ReducedCost, the
  // way the iteration's table of the trace shows it.
  virtual void PivotChosen(const ProblemStore&) {}
  // Phase 1 has ended with success: BasisInverse[ArtRow][0] is minus the
  // sum of the artificial variables.
  virtual void PhaseOneEnded(const ProblemStore&) {}
  // The solve is over. At the optimum the store holds the final table,
  // Solution, ReducedCost and the multipliers; at a stop the last table
  // (EnterCol = 0 for no feasible solution, LeaveRow = 0 for an unbounded
  // objective, with PivotColumn of the entering column).
  virtual void SolveEnded(const ProblemStore&, SolveOutcome) {}
};

}  // namespace simplex
