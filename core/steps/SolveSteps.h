// The steps of one solve as plain values: the problem as loaded, one record
// per plan the method passed through, and the end. A StepSink receives them
// in order while the solve runs (the page writer writes each one at once);
// StepRecord keeps them (the program's window of the steps). A test can
// build them by hand.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "store/Problem.h"
#include "store/Real80.h"

namespace simplex {

enum class SolveOutcome;

// The model's own objective at the optimum whose minimum of Z is given:
// "Максимум модели = 12" (or "Минимум модели = ..." for a minimised model
// with a constant); "" when the model's objective is Z itself.
std::string ModelObjectiveLine(const Problem& problem, Real80 minimum);

// A plan's point (X1, X2) on the method's path, for the picture of a
// two-variable problem.
struct PathPoint {
  int plan = 0;
  bool phaseOne = false;
  Real80 x1 = 0, x2 = 0;
};

// One plan: the basis the method stood on, what the pass over it decided,
// and, when kept whole, its table as the trace prints it.
struct PlanStep {
  int plan = 0;           // the number of the trace's header above its table
  int pass = 0;           // the pass (PlanNo) that priced it
  bool phaseOne = false;
  int enterCol = 0;       // 0: no column enters
  Real80 enterCost = 0;   // its reduced cost
  int leaveRow = 0;       // 0: no row leaves
  int leavingCol = 0;     // the column that leaves, Basis[leaveRow]
  Real80 pivotValue = 0;  // PivotColumn[leaveRow]
  Real80 ratio = 0;       // the leaving row's quotient at stage 0
  // The rows tied at each stage that ended tied (stage 0, 1, ...); the stage
  // that decided is ties.size().
  std::vector<std::vector<int32_t>> ties;
  Real80 objective = 0;      // BasisInverse[CostRow][0]: minus Z
  Real80 artificialSum = 0;  // phase 1: the sum of the artificial variables
  Real80 x1 = 0, x2 = 0;     // the first two variables at this plan (N = 2)

  // The whole table, when kept.
  bool whole = false;
  int m = 0;             // M
  int rows = 0;          // ObjRow: M constraint rows, CostRow, and ArtRow in phase 1
  int columns = 0;       // PriceCols
  std::vector<int32_t> basis;         // Basis[1..M]
  std::vector<Real80> table;          // BasisInverse[1..rows][0..M], row by row
  std::vector<Real80> reducedCosts;   // ReducedCost[1..columns]
  std::vector<Real80> pivotColumn;    // PivotColumn[1..rows]; empty without an entering column
  std::vector<uint8_t> admitted;      // row 1..M takes part in the ratio test
  std::vector<Real80> quotients;      // value / pivot entry of the admitted rows

  Real80 Table(int row, int column) const { return table[static_cast<size_t>(row - 1) * (m + 1) + column]; }
};

// The end of the solve.
struct SolveEnd {
  SolveOutcome outcome{};
  Real80 artificialSum = 0;  // no feasible solution: the sum phase 1 ended with
  int unboundedCol = 0;      // unbounded: the column that could grow without end
  // Unbounded: the direction in X1, X2 along which the solve ran off (the
  // entering column grows, the basic variables follow its column).
  Real80 rayX1 = 0, rayX2 = 0;
  // Optimum: X1..XN, the multipliers Pi[1..M] and the minimum of Z.
  std::vector<Real80> solution;
  std::vector<Real80> multipliers;
  Real80 minimum = 0;
};

// Which plans a page shows with their whole table. A table of more than
// kUsefulCells cells is too large to read: only the first and the last plan
// are shown whole. Smaller tables are shown whole for the first plans while
// the page holds at most kPageCells cells of tables, and for the last plan;
// every other plan gets its summary line.
struct TableRule {
  static constexpr int64_t kUsefulCells = 2500;
  static constexpr int64_t kPageCells = 250000;

  int64_t cellsPerTable = 0;
  int64_t wholePlans = 0;  // plans shown whole from the first one on (the last one always)

  // For a problem with M rows and ColCount columns: a table has up to
  // M + 2 rows of M + 3 numbers and a row of ColCount reduced costs.
  static TableRule For(int M, int columns);
  bool Whole(int64_t index) const { return index < wholePlans; }
  bool TooLarge() const { return cellsPerTable > kUsefulCells; }
};

// Receives the steps of a solve in order: Begin, then Plan for every plan
// that a pivot leaves (and PhaseOneEnded between the phases), then End with
// the last plan (the final table, or the table of a stop).
class StepSink {
 public:
  virtual ~StepSink() = default;
  virtual void Begin(const Problem& problem, const TableRule& rule) = 0;
  virtual void Plan(const PlanStep& step) = 0;
  virtual void PhaseOneEnded(Real80 artificialSum) = 0;
  virtual void End(const PlanStep& last, const SolveEnd& end) = 0;
};

}  // namespace simplex
