// The arithmetic of a simplex iteration laid out for speed: pricing, the
// pivot column and the elimination update.
//
// Every result is bit for bit the one the plain loops over the store give:
// each sum still starts from 0 and adds its terms in ascending index order,
// and only the order of independent sums and the memory the operands come
// from change. A term whose constraint coefficient is exactly 0 is left out
// of a sum: the operands are finite (arithmetic faults stop the solve after
// every step), so the term is a zero, and adding a zero to a sum that
// started from +0 never changes it nor raises a flag.
//
// The kernels work on copies taken at the start of a solve:
// - the constraint rows of ProblemMatrix, column by column (a solve only
//   reads ProblemMatrix);
// - BasisInverse as pairs of doubles whose sum is exactly the 80-bit value,
//   because the x87 loads and stores 80-bit values far more slowly than
//   doubles. The store's BasisInverse then holds the current column 0 (the
//   values, which the ratio test and the phase control read) after every
//   update; SyncInverse brings all of it up to date for the readers of the
//   other columns (the trace tables, the ratio test's tie stages, the end of
//   the solve). Values far from 1 (beyond 2^+-400), which a double pair could
//   not be shown to hold exactly, end the copy: the store takes over again.
#pragma once

#include "store/Real80.h"

namespace simplex {

// Takes both copies. Called by the solve once InitSolver has prepared the
// store.
void TakeSolverCopies();

// Writes the whole working copy of the inverse back to the store's
// BasisInverse (nothing when the store is already current).
void SyncInverse();

// Ends the copies when a solve ends, so that nothing outside a solve reads
// or writes them.
void DropSolverCopies();

// ReducedCost[j] for j = 1..PriceCols (0 for a basic column), priced against
// row ObjRow of the inverse; then the usual selection of EnterCol and
// BestValue, column by column in ascending order.
void PriceAllColumns();

// PivotColumn[i] for i = 1..CostRow: column EnterCol in the current basis.
void ComputeEnteringColumn();

// The elimination step on rows 1..ObjRow, columns 0..CostRow of the
// inverse: the pivot row LeaveRow divided by PivotValue, every other row
// minus PivotColumn[row] times the divided pivot row.
void PivotInverse();

}  // namespace simplex
