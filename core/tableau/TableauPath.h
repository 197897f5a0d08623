// The full tables of the method's own path: for every plan the solve
// recorded, its basis, phase and pivot, and on request its table in exact
// fractions (from the data file's decimal texts) and, where the record kept
// the plan whole, in the method's 80-bit values. Where the exact table and
// the 80-bit one disagree in sign or in the pivot the rules would choose,
// the plan's notes say so.
#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "steps/StepRecord.h"
#include "store/Real80.h"
#include "tableau/PivotRules.h"
#include "tableau/Tableau.h"

namespace simplex {

// A table in the method's 80-bit values, as its extended basis inverse
// gives it: B^-1 A_j = sum over k of BasisInverse[i][k] A[k][j].
struct FloatTableau {
  std::vector<std::vector<Real80>> rows;  // M rows of ColCount + 1 (b last)
  std::vector<Real80> costRow;            // Delta_j, then -Z
  std::vector<Real80> artificialRow;      // phase 1 only: Delta_j of W, then -W
};

// One plan of the path, with what the table of it shows.
struct TablePlan {
  size_t index = 0;     // in the record's plans
  int plan = 0;         // the trace's plan number
  bool phaseOne = false;
  bool last = false;    // the final table, or the table of a stop
  std::vector<int> basis;
  int enterCol = 0, leaveRow = 0;  // the method's pivot (0: none)
  std::vector<std::vector<int32_t>> ties;
  Real80 objective80 = 0;  // Z of the 80-bit plan
  Real80 artificialSum80 = 0;
  const PlanStep* step = nullptr;
  bool Whole() const { return step != nullptr && step->whole; }
};

// A cell whose sign differs between the exact table of a plan and the
// method's 80-bit one: a reduced cost (of W when `ofW`), a value b_i, or an
// entry of the entering column in row i.
struct SignCell {
  enum class Kind { Delta, Value, Entry };
  Kind kind = Kind::Value;
  int row = 0, column = 0;
  bool ofW = false;
  mpq_class exact;
  Real80 float80 = 0;
};

// Where exact and 80-bit arithmetic part at a plan: the pivot the exact
// rules would choose when it is not the method's (0: no column, no row),
// and how many cells differ in sign, the first few of them kept.
struct PlanDifferences {
  bool otherChoice = false;
  int exactColumn = 0, exactRow = 0;
  int methodColumn = 0, methodRow = 0;
  int differing = 0;
  std::vector<SignCell> cells;  // the first kShownSignCells of them
  static constexpr int kShownSignCells = 3;
  bool None() const { return !otherChoice && differing == 0; }
};

class TableauPath {
 public:
  // The path of the recorded solve. The exact numbers are read from the
  // store's problem (its number texts); a problem whose numbers the exact
  // arithmetic refuses keeps only the 80-bit tables, and Refusal() says why.
  static std::unique_ptr<TableauPath> FromStore(const StepRecord& record);

  const StepRecord& Record() const { return record_; }
  const std::vector<TablePlan>& Plans() const { return plans_; }
  // The exact problem, null when refused.
  const TableauProblem* Problem() const { return problem_.get(); }
  const std::string& Refusal() const { return refusal_; }
  // Column count of the tables (ColCount).
  int Columns() const;
  int RealColumns() const;

  // The exact table of plan k (null when the problem was refused, or the
  // method's pivots made the exact basis singular). Computed on request:
  // a small table from the previous one by its pivot when that was the
  // last one asked for, else (and any table of more than
  // TableRule::kUsefulCells numbers) from the basis itself, all columns in
  // one exact solve. Only the last one is kept; several threads may ask.
  // `control` stops a long computation with ExactStopped (a window closed
  // while it computes); a table stopped is not kept.
  std::shared_ptr<const Tableau> Exact(size_t k, const ExactControl& control = ExactControl()) const;
  // The 80-bit table of plan k, when the record kept the plan whole (the
  // last one asked for is kept).
  std::shared_ptr<const FloatTableau> Float(size_t k) const;
  // Where plan k's exact table and its 80-bit one part: the exact rules
  // choosing another pivot, and the cells whose signs differ.
  PlanDifferences Differences(size_t k, const Tableau* exact) const;

 private:
  explicit TableauPath(const StepRecord& record) : record_(record) {}

  // The nonzero entries of each column of the store's matrix (row,
  // value), the same for every plan: made on first use.
  const std::vector<std::vector<std::pair<int, Real80>>>& NonzeroColumns() const;

  const StepRecord& record_;
  std::unique_ptr<TableauProblem> problem_;
  std::string refusal_;
  std::vector<TablePlan> plans_;
  mpq_class eps_;
  mutable std::mutex cacheLock_;
  mutable size_t exactAt_ = static_cast<size_t>(-1), floatAt_ = static_cast<size_t>(-1);
  mutable std::shared_ptr<const Tableau> exact_;
  mutable std::shared_ptr<const FloatTableau> float_;
  mutable std::once_flag nonzeroOnce_;
  mutable std::vector<std::vector<std::pair<int, Real80>>> nonzero_;
};

}  // namespace simplex
