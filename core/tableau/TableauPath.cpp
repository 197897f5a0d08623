#include "tableau/TableauPath.h"

#include <cmath>
#include <utility>
#include <vector>

#include "exact/ExactNumbers.h"
#include "engine/ColumnLayout.h"
#include "exact/ExactProblem.h"
#include "store/Errors.h"

namespace simplex {
namespace {

// Entry (row, column) of the loaded problem's matrix in its column layout
// (row 1..M, column 1..ColCount).
Real80 FloatEntry(const simplex::Problem& p, int row, int column) {
  if (column <= p.N) return p.A(row, column);
  return LayoutOf(p).UnitEntry(row, column);
}

int Sign(Real80 v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

}  // namespace

std::unique_ptr<TableauPath> TableauPath::FromStore(const StepRecord& record) {
  std::unique_ptr<TableauPath> path(new TableauPath(record));
  const simplex::Problem& loaded = record.Problem();
  try {
    path->problem_ = std::make_unique<TableauProblem>(ExactProblemFromStore());
    path->eps_ = ExactReal80(loaded.precision);
  } catch (const ExactInputError& error) {
    path->refusal_ = error.what();
  }
  // The bases along the path: the starting one, then each pivot's change.
  std::vector<int> basis = LayoutOf(loaded).StartingBasis();
  const std::vector<PlanStep>& steps = record.Plans();
  for (size_t k = 0; k < steps.size(); ++k) {
    const PlanStep& s = steps[k];
    TablePlan plan;
    plan.index = k;
    plan.plan = s.plan;
    plan.phaseOne = s.phaseOne;
    plan.last = record.Finished() && k + 1 == steps.size();
    if (s.whole) basis.assign(s.basis.begin(), s.basis.end());
    plan.basis = basis;
    plan.enterCol = s.enterCol;
    plan.leaveRow = s.leaveRow;
    plan.ties = s.ties;
    plan.objective80 = -s.objective;
    plan.artificialSum80 = s.artificialSum;
    plan.step = &s;
    if (s.leaveRow != 0) basis[static_cast<size_t>(s.leaveRow - 1)] = s.enterCol;
    path->plans_.push_back(std::move(plan));
  }
  return path;
}

int TableauPath::Columns() const { return LayoutOf(record_.Problem()).ColCount; }

int TableauPath::RealColumns() const { return LayoutOf(record_.Problem()).RealColCount; }

std::shared_ptr<const Tableau> TableauPath::Exact(size_t k, const ExactControl& control) const {
  if (!problem_ || k >= plans_.size()) return nullptr;
  const TablePlan& plan = plans_[k];
  std::shared_ptr<const Tableau> before;
  {
    const std::lock_guard<std::mutex> hold(cacheLock_);
    if (exactAt_ == k) return exact_;
    // One pivot step costs a few operations on fractions per entry, the
    // solve from the basis one word operation per entry and prime: on a
    // large table with long fractions the solve is the faster.
    const int64_t numbers = static_cast<int64_t>(problem_->M) * (problem_->ColCount + 1);
    const bool small = numbers <= TableRule::kUsefulCells;
    if (small && k > 0 && exactAt_ + 1 == k && plans_[k - 1].leaveRow != 0) before = exact_;
  }
  std::shared_ptr<Tableau> table;
  try {
    if (k == 0) {
      table = std::make_shared<Tableau>(InitialTableau(*problem_));
    } else if (before) {
      table = std::make_shared<Tableau>(Pivoted(*before, plans_[k - 1].enterCol, plans_[k - 1].leaveRow, control));
    } else {
      table = std::make_shared<Tableau>(TableauForBasis(*problem_, plan.basis, plan.phaseOne, control));
    }
  } catch (const ArithmeticError&) {
    return nullptr;  // the exact basis is singular: no exact table here
  }
  table->phaseOne = plan.phaseOne;
  const std::lock_guard<std::mutex> hold(cacheLock_);
  exactAt_ = k;
  exact_ = table;
  return table;
}

// The entries of one whole plan's 80-bit table: row i of the extended
// inverse times column j of the matrix, in the method's order (k ascending
// from 0); the objective rows add their own coefficient last, as pricing
// does. Each entry is computed alone, so a caller that needs a few cells
// (the notes) pays for those only, and a whole table gets the same numbers.
class FloatProducts {
 public:
  FloatProducts(const simplex::Problem& p, const PlanStep& s,
                const std::vector<std::vector<std::pair<int, Real80>>>& nonzero, int realColumns)
      : p_(p), s_(s), nonzero_(nonzero), realColumns_(realColumns), finiteRow_(static_cast<size_t>(s.rows) + 1, true) {
    for (int i = 1; i <= s.rows; ++i) {
      for (int r = 1; r <= s.m; ++r) {
        if (!std::isfinite(s.Table(i, r))) finiteRow_[static_cast<size_t>(i)] = false;
      }
    }
  }

  // Row i (1..M) of B^-1 A_j, and of the objective rows without their own
  // coefficient (M + 1: Z, M + 2: W).
  Real80 RowTimes(int i, int j) const {
    // A term whose matrix entry is zero adds a zero, which leaves the sum as
    // it is (the sum starts at +0 and never becomes -0): only the nonzero
    // entries of each column are visited, in the same order. Most columns
    // are unit columns, so a large table takes a fraction of the time. A
    // table entry that is not finite keeps its full sum.
    Real80 sum = 0;
    if (!finiteRow_[static_cast<size_t>(i)]) {
      for (int r = 1; r <= s_.m; ++r) sum += s_.Table(i, r) * FloatEntry(p_, r, j);
      return sum;
    }
    for (const auto& [r, a] : nonzero_[static_cast<size_t>(j)]) sum += s_.Table(i, r) * a;
    return sum;
  }
  // The four rows i..i+3 of column j at once: the same sums, each in its
  // own order, as independent chains.
  void FourRowsTimes(int i, int j, Real80 out[4]) const {
    const std::vector<std::pair<int, Real80>>& column = nonzero_[static_cast<size_t>(j)];
    const size_t stride = static_cast<size_t>(s_.m) + 1;
    const Real80* base = &s_.table[static_cast<size_t>(i - 1) * stride];
    Real80 s0 = 0, s1 = 0, s2 = 0, s3 = 0;
    for (const auto& [r, a] : column) {
      const Real80* t = base + r;
      s0 += t[0] * a;
      s1 += t[stride] * a;
      s2 += t[2 * stride] * a;
      s3 += t[3 * stride] * a;
    }
    out[0] = s0;
    out[1] = s1;
    out[2] = s2;
    out[3] = s3;
  }
  bool FiniteRows(int i, int count) const {
    for (int r = i; r < i + count; ++r) {
      if (!finiteRow_[static_cast<size_t>(r)]) return false;
    }
    return true;
  }
  // Delta_j of Z, or of W (phase 1 only).
  Real80 Delta(int j, bool ofArtificial) const {
    if (ofArtificial) return RowTimes(s_.m + 2, j) + (j > realColumns_ ? 1 : 0);
    return RowTimes(s_.m + 1, j) + (j <= p_.N ? p_.c[static_cast<size_t>(j - 1)] : 0);
  }
  Real80 Value(int i) const { return s_.Table(i, 0); }
  bool HasArtificialRow() const { return s_.rows >= s_.m + 2; }

 private:
  const simplex::Problem& p_;
  const PlanStep& s_;
  const std::vector<std::vector<std::pair<int, Real80>>>& nonzero_;
  const int realColumns_;
  std::vector<bool> finiteRow_;
};

const std::vector<std::vector<std::pair<int, Real80>>>& TableauPath::NonzeroColumns() const {
  std::call_once(nonzeroOnce_, [this] {
    const simplex::Problem& p = record_.Problem();
    const int M = p.M(), columns = Columns();
    nonzero_.resize(static_cast<size_t>(columns) + 1);
    for (int j = 1; j <= columns; ++j) {
      for (int r = 1; r <= M; ++r) {
        const Real80 a = FloatEntry(p, r, j);
        if (a != 0) nonzero_[static_cast<size_t>(j)].emplace_back(r, a);
      }
    }
  });
  return nonzero_;
}

std::shared_ptr<const FloatTableau> TableauPath::Float(size_t k) const {
  if (k >= plans_.size() || !plans_[k].Whole()) return nullptr;
  {
    const std::lock_guard<std::mutex> hold(cacheLock_);
    if (floatAt_ == k) return float_;
  }
  const PlanStep& s = *plans_[k].step;
  const FloatProducts products(record_.Problem(), s, NonzeroColumns(), RealColumns());
  const int M = s.m, columns = Columns();
  auto t = std::make_shared<FloatTableau>();
  t->rows.assign(static_cast<size_t>(M), std::vector<Real80>(static_cast<size_t>(columns) + 1));
  int i = 1;
  for (; i + 3 <= M && products.FiniteRows(i, 4); i += 4) {
    for (int j = 1; j <= columns; ++j) {
      Real80 four[4];
      products.FourRowsTimes(i, j, four);
      for (int d = 0; d < 4; ++d) t->rows[static_cast<size_t>(i - 1 + d)][static_cast<size_t>(j - 1)] = four[d];
    }
  }
  for (; i <= M; ++i) {
    std::vector<Real80>& row = t->rows[static_cast<size_t>(i - 1)];
    for (int j = 1; j <= columns; ++j) row[static_cast<size_t>(j - 1)] = products.RowTimes(i, j);
  }
  for (int r = 1; r <= M; ++r) t->rows[static_cast<size_t>(r - 1)][static_cast<size_t>(columns)] = s.Table(r, 0);
  for (int j = 1; j <= columns; ++j) t->costRow.push_back(products.Delta(j, false));
  t->costRow.push_back(s.Table(M + 1, 0));
  if (products.HasArtificialRow()) {
    for (int j = 1; j <= columns; ++j) t->artificialRow.push_back(products.Delta(j, true));
    t->artificialRow.push_back(s.Table(M + 2, 0));
  }
  const std::lock_guard<std::mutex> hold(cacheLock_);
  floatAt_ = k;
  float_ = t;
  return t;
}

PlanDifferences TableauPath::Differences(size_t k, const Tableau* exact) const {
  PlanDifferences differences;
  if (!exact || !problem_ || k >= plans_.size()) return differences;
  const TablePlan& plan = plans_[k];
  const MethodChoice choice = ChooseByMethod(*problem_, *exact, PhaseOf(*problem_, *exact), eps_);
  if (choice.column != plan.enterCol || choice.row != plan.leaveRow) {
    differences.otherChoice = true;
    differences.exactColumn = choice.column;
    differences.exactRow = choice.row;
    differences.methodColumn = plan.enterCol;
    differences.methodRow = plan.leaveRow;
  }
  if (!plan.Whole()) return differences;
  // Only the cells compared are computed, not the whole 80-bit table.
  const FloatProducts f(record_.Problem(), *plan.step, NonzeroColumns(), RealColumns());
  auto compare = [&](SignCell::Kind kind, int row, int column, bool ofW, const mpq_class& e, Real80 v) {
    if (sgn(e) == Sign(v)) return;
    if (differences.differing++ < PlanDifferences::kShownSignCells) {
      differences.cells.push_back(SignCell{kind, row, column, ofW, e, v});
    }
  };
  // The cells the method's decisions rest on: the reduced costs of the
  // phase it prices in, the values, and the entering column.
  const int columns = Columns();
  const bool one = plan.phaseOne && f.HasArtificialRow();
  for (int j = 1; j <= columns; ++j) {
    if (exact->RowOf(j) != 0) continue;
    compare(SignCell::Kind::Delta, 0, j, one, exact->Delta(j, one), f.Delta(j, one));
  }
  for (int i = 1; i <= exact->M(); ++i) {
    compare(SignCell::Kind::Value, i, 0, false, exact->Value(i), f.Value(i));
    if (plan.enterCol != 0) {
      compare(SignCell::Kind::Entry, i, plan.enterCol, false, exact->At(i, plan.enterCol),
              f.RowTimes(i, plan.enterCol));
    }
  }
  return differences;
}

}  // namespace simplex
