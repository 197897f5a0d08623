#include "SolverKernels.h"

#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstdint>

#include "ProblemStore.h"

namespace simplex {
namespace {

// A copy of the constraint rows 1..CostRow of ProblemMatrix, one column after
// the other: Copy[j][k - 1] = ProblemMatrix[k][j]. Pricing and the pivot
// column read a column at a time; in ProblemMatrix its entries lie a whole
// row (361 entries of 16 bytes) apart. When every entry is exactly a double
// (as short binary fractions and whole numbers are) the copy holds doubles:
// they load faster than 80-bit values and convert back exactly.
template <typename T>
using ColumnCopy = T[MaxColumns + 1][MaxRows + 1];

ColumnCopy<double> doubleColumns;
ColumnCopy<Real80> extendedColumns;
bool columnsAreDoubles = false;

template <typename T>
const ColumnCopy<T>& CopyOf();
template <>
const ColumnCopy<double>& CopyOf<double>() {
  return doubleColumns;
}
template <>
const ColumnCopy<Real80>& CopyOf<Real80>() {
  return extendedColumns;
}

// The rows 1..CostRow where column j is not 0, ascending, and how many of
// them are constraint rows (1..M) and how many in all.
uint8_t nonzeroRows[MaxColumns + 1][MaxRows + 1];
int constraintNonzeros[MaxColumns + 1];
int allNonzeros[MaxColumns + 1];

// A column with fewer nonzero entries than this share of the rows is summed
// over its nonzero entries only; a denser one over all rows, four columns
// (or rows) at a time, which reuses each loaded multiplier.
bool IsSparse(int nonzeros, int rows) { return nonzeros * 4 < rows; }

bool IsExactDouble(Real80 v) {
  return std::fabs(v) <= static_cast<Real80>(DBL_MAX) && static_cast<Real80>(static_cast<double>(v)) == v;
}

// ---- Pricing ----

template <typename T>
void PriceDenseColumns(const int* columns, int count) {
  ProblemStore& s = Store;
  const int M = s.M;
  const Real80* pi = &s.BasisInverse[s.ObjRow][1];
  const Real80* objective = s.ProblemMatrix[s.ObjRow];
  const ColumnCopy<T>& copy = CopyOf<T>();
  int t = 0;
  for (; t + 4 <= count; t += 4) {
    const int j0 = columns[t], j1 = columns[t + 1], j2 = columns[t + 2], j3 = columns[t + 3];
    const T *a0 = copy[j0], *a1 = copy[j1], *a2 = copy[j2], *a3 = copy[j3];
    Real80 s0 = 0, s1 = 0, s2 = 0, s3 = 0;
    for (int k = 0; k < M; ++k) {
      const Real80 p = pi[k];
      s0 = s0 + p * a0[k];
      s1 = s1 + p * a1[k];
      s2 = s2 + p * a2[k];
      s3 = s3 + p * a3[k];
    }
    s.ReducedCost[j0] = s0 + objective[j0];
    s.ReducedCost[j1] = s1 + objective[j1];
    s.ReducedCost[j2] = s2 + objective[j2];
    s.ReducedCost[j3] = s3 + objective[j3];
  }
  for (; t < count; ++t) {
    const int j = columns[t];
    const T* a = copy[j];
    Real80 sum = 0;
    for (int k = 0; k < M; ++k) sum = sum + pi[k] * a[k];
    s.ReducedCost[j] = sum + objective[j];
  }
}

template <typename T>
void PriceSparseColumn(int j) {
  ProblemStore& s = Store;
  const Real80* pi = s.BasisInverse[s.ObjRow];
  const T* a = CopyOf<T>()[j];
  const uint8_t* rows = nonzeroRows[j];
  Real80 sum = 0;
  for (int t = 0; t < constraintNonzeros[j]; ++t) {
    const int k = rows[t];
    sum = sum + pi[k] * a[k - 1];
  }
  s.ReducedCost[j] = sum + s.ProblemMatrix[s.ObjRow][j];
}

template <typename T>
void PriceColumnsOf() {
  ProblemStore& s = Store;
  int dense[MaxColumns];
  int denseCount = 0;
  for (int j = 1; j <= s.PriceCols; ++j) {
    s.ReducedCost[j] = 0;
    if (s.IsBasic[j] == 1) continue;
    if (IsSparse(constraintNonzeros[j], s.M)) {
      PriceSparseColumn<T>(j);
    } else {
      dense[denseCount++] = j;
    }
  }
  PriceDenseColumns<T>(dense, denseCount);
}

// ---- Pivot column ----

template <typename T>
void EnteringColumnOf() {
  ProblemStore& s = Store;
  const int CostRow = s.CostRow, e = s.EnterCol;
  const T* a = CopyOf<T>()[e];
  if (IsSparse(allNonzeros[e], CostRow)) {
    const uint8_t* rows = nonzeroRows[e];
    const int count = allNonzeros[e];
    for (int i = 1; i <= CostRow; ++i) {
      const Real80* b = s.BasisInverse[i];
      Real80 sum = 0;
      for (int t = 0; t < count; ++t) {
        const int k = rows[t];
        sum = sum + b[k] * a[k - 1];
      }
      s.PivotColumn[i] = sum;
    }
    return;
  }
  int i = 1;
  for (; i + 3 <= CostRow; i += 4) {
    const Real80 *b0 = &s.BasisInverse[i][1], *b1 = &s.BasisInverse[i + 1][1], *b2 = &s.BasisInverse[i + 2][1],
                 *b3 = &s.BasisInverse[i + 3][1];
    Real80 s0 = 0, s1 = 0, s2 = 0, s3 = 0;
    for (int k = 0; k < CostRow; ++k) {
      const Real80 v = a[k];
      s0 = s0 + b0[k] * v;
      s1 = s1 + b1[k] * v;
      s2 = s2 + b2[k] * v;
      s3 = s3 + b3[k] * v;
    }
    s.PivotColumn[i] = s0;
    s.PivotColumn[i + 1] = s1;
    s.PivotColumn[i + 2] = s2;
    s.PivotColumn[i + 3] = s3;
  }
  for (; i <= CostRow; ++i) {
    const Real80* b = &s.BasisInverse[i][1];
    Real80 sum = 0;
    for (int k = 0; k < CostRow; ++k) sum = sum + b[k] * a[k];
    s.PivotColumn[i] = sum;
  }
}

}  // namespace

void TakeColumnCopy() {
  ProblemStore& s = Store;
  const int M = s.M, CostRow = s.CostRow, ColCount = s.ColCount;
  // Testing for doubles converts values that may not fit one; those
  // conversions must not leave flags that the solve reads as its own faults.
  std::fexcept_t flags;
  std::fegetexceptflag(&flags, FE_ALL_EXCEPT);
  columnsAreDoubles = true;
  for (int k = 1; k <= CostRow && columnsAreDoubles; ++k) {
    for (int j = 1; j <= ColCount; ++j) {
      if (!IsExactDouble(s.ProblemMatrix[k][j])) {
        columnsAreDoubles = false;
        break;
      }
    }
  }
  for (int j = 1; j <= ColCount; ++j) constraintNonzeros[j] = allNonzeros[j] = 0;
  for (int k = 1; k <= CostRow; ++k) {
    const Real80* row = s.ProblemMatrix[k];
    for (int j = 1; j <= ColCount; ++j) {
      if (columnsAreDoubles) {
        doubleColumns[j][k - 1] = static_cast<double>(row[j]);
      } else {
        extendedColumns[j][k - 1] = row[j];
      }
      if (row[j] != 0) {
        nonzeroRows[j][allNonzeros[j]++] = static_cast<uint8_t>(k);
        if (k <= M) ++constraintNonzeros[j];
      }
    }
  }
  std::fesetexceptflag(&flags, FE_ALL_EXCEPT);
}

void PriceAllColumns() {
  if (columnsAreDoubles) {
    PriceColumnsOf<double>();
  } else {
    PriceColumnsOf<Real80>();
  }
  ProblemStore& s = Store;
  for (int j = 1; j <= s.PriceCols; ++j) {
    if (s.IsBasic[j] == 1) continue;
    if (s.ReducedCost[j] < s.BestValue) {
      s.BestValue = s.ReducedCost[j];
      s.EnterCol = j;
    }
  }
}

void ComputeEnteringColumn() {
  if (columnsAreDoubles) {
    EnteringColumnOf<double>();
  } else {
    EnteringColumnOf<Real80>();
  }
}

void EliminateAroundPivot() {
  ProblemStore& s = Store;
  const int LeaveRow = s.LeaveRow, CostRow = s.CostRow, ObjRow = s.ObjRow;
  const Real80* pivotRow = s.BasisInverse[LeaveRow];
  // Two rows at a time share each load of the pivot row's entry.
  int rows[RowBound];
  int count = 0;
  for (int i = 1; i <= ObjRow; ++i) {
    if (i != LeaveRow) rows[count++] = i;
  }
  int t = 0;
  for (; t + 2 <= count; t += 2) {
    const Real80 f0 = s.PivotColumn[rows[t]], f1 = s.PivotColumn[rows[t + 1]];
    Real80* row0 = s.BasisInverse[rows[t]];
    Real80* row1 = s.BasisInverse[rows[t + 1]];
    for (int c = 0; c <= CostRow; ++c) {
      const Real80 r = pivotRow[c];
      row0[c] = row0[c] - f0 * r;
      row1[c] = row1[c] - f1 * r;
    }
  }
  if (t < count) {
    const Real80 f = s.PivotColumn[rows[t]];
    Real80* row = s.BasisInverse[rows[t]];
    for (int c = 0; c <= CostRow; ++c) row[c] = row[c] - f * pivotRow[c];
  }
}

}  // namespace simplex
