/*
 * Runs each step wholly on the store passed in: pricing sets EnterCol for the column step, whose
 * PivotColumn the pivot reads along with the caller's LeaveRow and PivotValue.
 */
#include "solve/PlainKernels.h"

namespace simplex {

void PlainPricing(ProblemStore& s) {
  for (int j = 1; j <= s.PriceCols; ++j) {
    s.ReducedCost[j] = 0;
    if (s.IsBasic[j] == 1) continue;
    Real80 sum = 0;
    for (int k = 1; k <= s.M; ++k) sum = sum + s.BasisInverse[s.ObjRow][k] * s.ProblemMatrix[k][j];
    // The coefficient is added last; another order could round differently.
    s.ReducedCost[j] = sum + s.ProblemMatrix[s.ObjRow][j];
  }
  for (int j = 1; j <= s.PriceCols; ++j) {
    if (s.IsBasic[j] == 1) continue;
    // If nothing lies below the incoming BestValue, EnterCol keeps the caller's value.
    if (s.ReducedCost[j] < s.BestValue) {
      s.BestValue = s.ReducedCost[j];
      s.EnterCol = j;
    }
  }
}

void PlainEnteringColumn(ProblemStore& s) {
  for (int i = 1; i <= s.CostRow; ++i) {
    Real80 sum = 0;
    for (int k = 1; k <= s.CostRow; ++k) sum = sum + s.BasisInverse[i][k] * s.ProblemMatrix[k][s.EnterCol];
    s.PivotColumn[i] = sum;
  }
}

void PlainPivot(ProblemStore& s) {
  // Divided first, since the other rows subtract the divided row: 6 / 2 = 3, then 10 - 4 * 3 = -2.
  for (int c = 0; c <= s.CostRow; ++c) s.BasisInverse[s.LeaveRow][c] = s.BasisInverse[s.LeaveRow][c] / s.PivotValue;
  for (int i = 1; i <= s.ObjRow; ++i) {
    if (i == s.LeaveRow) continue;
    for (int c = 0; c <= s.CostRow; ++c) {
      s.BasisInverse[i][c] = s.BasisInverse[i][c] - s.PivotColumn[i] * s.BasisInverse[s.LeaveRow][c];
    }
  }
}

}  // namespace simplex
