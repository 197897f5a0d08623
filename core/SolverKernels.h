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
#pragma once

#include "Real80.h"

namespace simplex {

// Takes the column copy of the constraint rows 1..CostRow of ProblemMatrix
// (which a solve only reads). Called once at the start of a solve, after the
// counts are known.
void TakeColumnCopy();

// ReducedCost[j] for j = 1..PriceCols (0 for a basic column), priced against
// row ObjRow of BasisInverse; then the usual selection of EnterCol and
// BestValue, column by column in ascending order.
void PriceAllColumns();

// PivotColumn[i] for i = 1..CostRow: column EnterCol in the current basis.
void ComputeEnteringColumn();

// Rows 1..ObjRow except LeaveRow, columns 0..CostRow of BasisInverse:
// row -= PivotColumn[row] * pivot row (already divided by the pivot).
void EliminateAroundPivot();

}  // namespace simplex
