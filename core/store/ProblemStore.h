// The problem store: the one process-wide set of fixed-size arrays and
// counters that holds the loaded linear program, the solver's working state,
// the values the reports print and the check's results.
//
// Everything is zero at program start and is never allocated or freed; the
// procedures of the core read and write the fields directly by name.
#pragma once

#include <cstdint>

#include "store/Real80.h"

namespace simplex {

// Limits imposed by the array bounds.
inline constexpr int MaxRows = 120;     // M
inline constexpr int MaxColumns = 360;  // ColCount = N + 2G + E + L
inline constexpr int RowBound = MaxRows + 2;  // last row index: ArtRow of the largest problem

struct ProblemStore {
  // Problem counts, read from the data file's header.
  int32_t G, E, L, N;
  Real80 Precision;

  // Derived counts, set by ComputeSizes.
  int32_t ArtCount, M, SlackCount, RealColCount, ColCount, CostRow, ArtRow;

  // Arrays, indexed [row][column]; index 0 exists everywhere.
  Real80 ProblemMatrix[RowBound + 1][MaxColumns + 1];
  Real80 SavedMatrix[RowBound + 1][MaxColumns + 1];
  Real80 SavedRhs[RowBound + 1];
  Real80 BasisInverse[RowBound + 1][RowBound + 1];
  int32_t Basis[MaxRows + 1];
  int32_t IsBasic[MaxColumns + 1];
  Real80 ReducedCost[MaxColumns + 1];
  Real80 PivotColumn[RowBound + 1];
  Real80 Solution[MaxColumns + 1];
  uint8_t RatioCandidate[RowBound + 2];
  int32_t TieRows[MaxRows + 1];
  Real80 RowActivity[RowBound + 1];
  int32_t NotTight[MaxRows + 1];

  // Scalars.
  int32_t PrintDetails;
  int32_t PhaseOne;
  int32_t ObjRow;
  int32_t PriceCols;
  int32_t PlanNo;
  int32_t EnterCol;
  int32_t LeaveRow;
  int32_t TieCount;
  int32_t FinalTable;
  int32_t NumFormat;
  Real80 PrintValue;
  int32_t LineItems;
  Real80 Eps;
  Real80 BestValue;
  Real80 Ratio;
  Real80 RatioDelta;
  Real80 PivotValue;
};

// The fields of the store in three lists, each as FIELD(name) for every
// field. Together they name every field once (ProblemStore.cpp checks that
// at compile time, so a new field must be added to one of them).
//
// What loading sets and a solve only reads.
#define SIMPLEX_LOADED_FIELDS(FIELD)                                                                      \
  FIELD(G) FIELD(E) FIELD(L) FIELD(N) FIELD(Precision) FIELD(ArtCount) FIELD(M) FIELD(SlackCount)         \
  FIELD(RealColCount) FIELD(ColCount) FIELD(CostRow) FIELD(ArtRow) FIELD(ProblemMatrix) FIELD(SavedMatrix) \
  FIELD(SavedRhs) FIELD(PrintDetails)
// What a solve changes: the snapshot that a failed solve is rolled back
// from holds these, and the tests that compare stores name them.
#define SIMPLEX_SOLVE_FIELDS(FIELD)                                                                           \
  FIELD(BasisInverse) FIELD(Basis) FIELD(IsBasic) FIELD(ReducedCost) FIELD(PivotColumn) FIELD(Solution)       \
  FIELD(RatioCandidate) FIELD(TieRows) FIELD(PhaseOne) FIELD(ObjRow) FIELD(PriceCols) FIELD(PlanNo)           \
  FIELD(EnterCol) FIELD(LeaveRow) FIELD(TieCount) FIELD(FinalTable) FIELD(NumFormat) FIELD(PrintValue)        \
  FIELD(LineItems) FIELD(Eps) FIELD(BestValue) FIELD(Ratio) FIELD(RatioDelta) FIELD(PivotValue)
// The check's results.
#define SIMPLEX_CHECK_FIELDS(FIELD) FIELD(RowActivity) FIELD(NotTight)

// The one instance.
extern ProblemStore Store;

// Sets the derived counts from G, E, L and N and clears the working ranges
// of the new problem. Requires counts within the limits.
void ComputeSizes();

}  // namespace simplex
