#include "solve/SolverKernels.h"

#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "solve/KernelCheck.h"
#include "solve/PairInverse.h"
#include "store/Prefault.h"
#include "store/ProblemStore.h"

namespace simplex {
namespace {

using namespace pairs;

// ---- The constraint rows, column by column ----

// Copy[j][k - 1] = ProblemMatrix[k][j] for the rows k = 1..CostRow. In
// ProblemMatrix a column's entries lie a whole row (361 entries of 16
// bytes) apart. When every entry is exactly a double (as short binary
// fractions and whole numbers are) the copy holds doubles, which load
// faster and convert back exactly.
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
  if (columnsAreDoubles) {
    PrefaultForWriting(doubleColumns, static_cast<size_t>(ColCount + 1) * sizeof doubleColumns[0]);
  } else {
    PrefaultForWriting(extendedColumns, static_cast<size_t>(ColCount + 1) * sizeof extendedColumns[0]);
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

// One row of the inverse, read as 80-bit values: from the store or from
// the pairs.
struct StoreRow {
  const Real80* values;
  Real80 operator[](int c) const { return values[c]; }
};
template <typename Row>
Row RowAt(int i);
template <>
StoreRow RowAt<StoreRow>(int i) {
  return {Store.BasisInverse[i]};
}
template <>
SplitRow RowAt<SplitRow>(int i) {
  return SplitRowAt(i);
}

// ---- Pricing ----

template <typename T, typename Row>
void PriceColumnsOf() {
  ProblemStore& s = Store;
  const int M = s.M;
  const Row pi = RowAt<Row>(s.ObjRow);
  const Real80* objective = s.ProblemMatrix[s.ObjRow];
  const ColumnCopy<T>& copy = CopyOf<T>();

  int dense[MaxColumns];
  int denseCount = 0;
  for (int j = 1; j <= s.PriceCols; ++j) {
    s.ReducedCost[j] = 0;
    if (s.IsBasic[j] == 1) continue;
    if (!IsSparse(constraintNonzeros[j], M)) {
      dense[denseCount++] = j;
      continue;
    }
    const T* a = copy[j];
    const uint8_t* rows = nonzeroRows[j];
    Real80 sum = 0;
    for (int t = 0; t < constraintNonzeros[j]; ++t) {
      const int k = rows[t];
      sum = sum + pi[k] * a[k - 1];
    }
    s.ReducedCost[j] = sum + objective[j];
  }

  int t = 0;
  for (; t + 4 <= denseCount; t += 4) {
    const int j0 = dense[t], j1 = dense[t + 1], j2 = dense[t + 2], j3 = dense[t + 3];
    const T *a0 = copy[j0], *a1 = copy[j1], *a2 = copy[j2], *a3 = copy[j3];  // row k at k - 1
    Real80 s0 = 0, s1 = 0, s2 = 0, s3 = 0;
    for (int k = 1; k <= M; ++k) {
      const Real80 p = pi[k];
      s0 = s0 + p * a0[k - 1];
      s1 = s1 + p * a1[k - 1];
      s2 = s2 + p * a2[k - 1];
      s3 = s3 + p * a3[k - 1];
    }
    s.ReducedCost[j0] = s0 + objective[j0];
    s.ReducedCost[j1] = s1 + objective[j1];
    s.ReducedCost[j2] = s2 + objective[j2];
    s.ReducedCost[j3] = s3 + objective[j3];
  }
  for (; t < denseCount; ++t) {
    const int j = dense[t];
    const T* a = copy[j];
    Real80 sum = 0;
    for (int k = 1; k <= M; ++k) sum = sum + pi[k] * a[k - 1];
    s.ReducedCost[j] = sum + objective[j];
  }
}

// ---- Pivot column ----

template <typename T, typename Row>
void EnteringColumnOf() {
  ProblemStore& s = Store;
  const int CostRow = s.CostRow, e = s.EnterCol;
  const T* a = CopyOf<T>()[e];  // a[k - 1] = ProblemMatrix[k][EnterCol]
  if (IsSparse(allNonzeros[e], CostRow)) {
    const uint8_t* rows = nonzeroRows[e];
    const int count = allNonzeros[e];
    for (int i = 1; i <= CostRow; ++i) {
      const Row b = RowAt<Row>(i);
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
    const Row b0 = RowAt<Row>(i), b1 = RowAt<Row>(i + 1), b2 = RowAt<Row>(i + 2), b3 = RowAt<Row>(i + 3);
    Real80 s0 = 0, s1 = 0, s2 = 0, s3 = 0;
    for (int k = 1; k <= CostRow; ++k) {
      const Real80 v = a[k - 1];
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
    const Row b = RowAt<Row>(i);
    Real80 sum = 0;
    for (int k = 1; k <= CostRow; ++k) sum = sum + b[k] * a[k - 1];
    s.PivotColumn[i] = sum;
  }
}

// ---- Update ----

// The rows 1..ObjRow other than LeaveRow.
int OtherRows(int rows[RowBound]) {
  int count = 0;
  for (int i = 1; i <= Store.ObjRow; ++i) {
    if (i != Store.LeaveRow) rows[count++] = i;
  }
  return count;
}

// The elimination on the store itself, two rows at a time sharing each
// load of the pivot row's entry.
void EliminateInStore() {
  ProblemStore& s = Store;
  const int CostRow = s.CostRow;
  const Real80* pivotRow = s.BasisInverse[s.LeaveRow];
  int rows[RowBound];
  const int count = OtherRows(rows);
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

// The elimination on the pairs; column 0 also goes to the store.
void EliminateInSplit() {
  ProblemStore& s = Store;
  const SplitRow pivotRow = RowAt<SplitRow>(s.LeaveRow);
  int columns[RowBound + 1];
  int width = 0;
  for (int c = 0; c <= s.CostRow; ++c) {
    if (mayHoldNegativeZero[c] || !IsZero(pivotRow.high[c], pivotRow.excess[c])) columns[width++] = c;
  }
  int rows[RowBound];
  const int count = OtherRows(rows);
  // Four rows at a time share each pivot-row entry; then two, then one.
  int t = 0;
  for (; t + 4 <= count; t += 4) {
    const int i0 = rows[t], i1 = rows[t + 1], i2 = rows[t + 2], i3 = rows[t + 3];
    const Real80 f0 = s.PivotColumn[i0], f1 = s.PivotColumn[i1], f2 = s.PivotColumn[i2], f3 = s.PivotColumn[i3];
    double *high0 = split.high[i0], *excess0 = split.excess[i0], *high1 = split.high[i1], *excess1 = split.excess[i1];
    double *high2 = split.high[i2], *excess2 = split.excess[i2], *high3 = split.high[i3], *excess3 = split.excess[i3];
    for (int n = 0; n < width; ++n) {
      const int c = columns[n];
      const Real80 r = pivotRow[c];
      PutSplit(high0, excess0, c, Joined(high0[c], excess0[c]) - f0 * r);
      PutSplit(high1, excess1, c, Joined(high1[c], excess1[c]) - f1 * r);
      PutSplit(high2, excess2, c, Joined(high2[c], excess2[c]) - f2 * r);
      PutSplit(high3, excess3, c, Joined(high3[c], excess3[c]) - f3 * r);
    }
  }
  for (; t < count; ++t) {
    const int i = rows[t];
    const Real80 f = s.PivotColumn[i];
    double *high = split.high[i], *excess = split.excess[i];
    for (int n = 0; n < width; ++n) {
      const int c = columns[n];
      PutSplit(high, excess, c, Joined(high[c], excess[c]) - f * pivotRow[c]);
    }
  }
  for (int i = 1; i <= s.ObjRow; ++i) s.BasisInverse[i][0] = RowAt<SplitRow>(i)[0];
}

// The pivot row divided by the pivot, while the step on the pairs is
// weighed (kept here rather than on the stack, where the compiler cannot
// see it filled before the exponent check reads it).
Real80 dividedPivotRow[RowBound + 1];

// The fast steps themselves; the public kernels below wrap each in the
// checking build's comparison with the plain loops.
void PriceFast() {
  if (columnsAreDoubles) {
    splitActive ? PriceColumnsOf<double, SplitRow>() : PriceColumnsOf<double, StoreRow>();
  } else {
    splitActive ? PriceColumnsOf<Real80, SplitRow>() : PriceColumnsOf<Real80, StoreRow>();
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

void EnteringColumnFast() {
  if (columnsAreDoubles) {
    splitActive ? EnteringColumnOf<double, SplitRow>() : EnteringColumnOf<double, StoreRow>();
  } else {
    splitActive ? EnteringColumnOf<Real80, SplitRow>() : EnteringColumnOf<Real80, StoreRow>();
  }
}

void PivotFast() {
  ProblemStore& s = Store;
  const int LeaveRow = s.LeaveRow, CostRow = s.CostRow;
  const Real80 pivot = s.PivotValue;
  if (splitActive) {
    Real80* divided = dividedPivotRow;
    const SplitRow pivotRow = RowAt<SplitRow>(LeaveRow);
    for (int c = 0; c <= CostRow; ++c) divided[c] = pivotRow[c] / pivot;
    if (SplitStepStaysExact(divided)) {
      for (int c = 0; c <= CostRow; ++c) {
        PutSplit(split.high[LeaveRow], split.excess[LeaveRow], c, divided[c]);
        if (IsNegativeZero(split.high[LeaveRow][c], split.excess[LeaveRow][c])) mayHoldNegativeZero[c] = true;
      }
      EliminateInSplit();
      return;
    }
    LeaveSplitInverse();
    for (int c = 0; c <= CostRow; ++c) s.BasisInverse[LeaveRow][c] = divided[c];
  } else {
    Real80* pivotRow = s.BasisInverse[LeaveRow];
    for (int c = 0; c <= CostRow; ++c) pivotRow[c] = pivotRow[c] / pivot;
  }
  EliminateInStore();
}

template <void (*fast)()>
void Checked(KernelStep step) {
  if constexpr (kCheckKernels) {
    KernelCheckBefore(step);
    fast();
    KernelCheckAfter(step);
  } else {
    fast();
  }
}

}  // namespace

void TakeSolverCopies() {
  TakeColumnCopy();
  TakeSplitInverse();
  if constexpr (kCheckKernels) KernelCheckSolveStarted();
}

void DropSolverCopies() { splitActive = false; }

void PriceAllColumns() { Checked<PriceFast>(KernelStep::Pricing); }

void ComputeEnteringColumn() { Checked<EnteringColumnFast>(KernelStep::EnteringColumn); }

void PivotInverse() { Checked<PivotFast>(KernelStep::Pivot); }

}  // namespace simplex
