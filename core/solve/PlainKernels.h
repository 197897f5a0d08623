// The definition of the solver kernels (SolverKernels.h): the same three
// steps written as plain loops over a store, each sum started from 0 and
// added in ascending index order. The fast kernels promise these results bit
// for bit; the kernel tests and the checking build (KernelCheck.h) compare
// them with these loops.
#pragma once

#include "store/ProblemStore.h"

namespace simplex {

// ReducedCost[j] for j = 1..PriceCols (0 for a basic column): row ObjRow of
// the inverse times column j over the rows 1..M, plus the objective's
// coefficient; then the most negative below BestValue enters, the lowest
// column among equals.
void PlainPricing(ProblemStore& s);

// PivotColumn[i] for i = 1..CostRow: row i of the inverse times column
// EnterCol over the rows 1..CostRow.
void PlainEnteringColumn(ProblemStore& s);

// Row LeaveRow divided by PivotValue, then every other row 1..ObjRow minus
// PivotColumn[row] times the divided row, columns 0..CostRow.
void PlainPivot(ProblemStore& s);

}  // namespace simplex
