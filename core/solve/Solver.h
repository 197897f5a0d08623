// One whole solve of the loaded problem by the two-phase revised simplex
// method on the explicit extended basis inverse of the problem store.
#pragma once

namespace simplex {

class SolveObserver;

enum class SolveOutcome {
  Optimum,     // reported in the trace file and the results lines
  Infeasible,  // phase 1 ended with an artificial sum not below Precision
  Unbounded,   // a column entered and no row could leave
};

// Creates the trace file, prepares the start, iterates through both phases
// and reports. At the two stops the verdict goes to the trace file and to
// the results lines and the outcome says which stop it was. An InOutError,
// an ArithmeticError or a CyclingError (a plan repeated the basis of an
// earlier plan of its phase) closes the trace file with what was written,
// puts the store back as loading left it and reaches the caller.
SolveOutcome SolveSimplex();
// The same solve with observer told of every step (SolveObserver.h); the
// trace file and the results lines are the same as without it.
SolveOutcome SolveSimplex(SolveObserver& observer);

// The ratio test of one iteration on the store as it stands (PivotColumn,
// BasisInverse, Basis, Eps, PhaseOne, M, ArtRow): chooses LeaveRow (0 when
// no row may leave), keeps the tied rows in TieRows and writes a degeneracy
// block to the open trace file for every stage that ends tied.
void RatioTest();

// Whether row i (1..M) takes part in the ratio test of the entering column
// in PivotColumn, as RatioTest admits it.
bool AdmittedToRatioTest(int i);

// The preparation of a solve (called by SolveSimplex once the trace file
// is open).
void InitSolver();

}  // namespace simplex
