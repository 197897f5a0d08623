#include "analysis/Sensitivity.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/ColumnLayout.h"
#include "store/ProblemStore.h"

namespace simplex {
namespace {

constexpr Real80 kInfinity = std::numeric_limits<Real80>::infinity();

// A computed entry this small against the magnitudes it was computed from
// counts as 0: a ratio over it would be rounding noise, not a limit. The
// test is relative, so that the ranges of a problem do not change when all
// its numbers are multiplied by one power of ten.
constexpr Real80 kRelativeZero = 1e-12L;

// Entries of the inverse and of columns in the current basis, each told
// zero against the scale it was computed at. Entry [r, i] of the inverse is
// weighted by the largest basic coefficient w_i of row i (so that
// multiplying row i by a factor leaves it unchanged) and compared with the
// largest weighted entry of row r (so that multiplying the basic column of
// row r by a factor leaves it unchanged too). An entry of column k in row r,
// the sum of B^-1[r][i] a_ik = (B^-1[r][i] w_i)(a_ik / w_i), is compared with
// that largest weighted entry times the largest a_ik / w_i: rounding
// leftovers in the inverse do not shrink the scale.
class BasisEntries {
 public:
  struct Scaled {
    Real80 value = 0;
    Real80 scale = 0;
    bool IsZero() const { return std::fabs(value) <= kRelativeZero * scale; }
  };

  BasisEntries() : weight_(static_cast<size_t>(Store.M) + 1, 0), rowScale_(static_cast<size_t>(Store.M) + 1, 0) {
    const ProblemStore& s = Store;
    for (int i = 1; i <= s.M; ++i) {
      for (int r = 1; r <= s.M; ++r) {
        weight_[static_cast<size_t>(i)] =
            std::max(weight_[static_cast<size_t>(i)], std::fabs(s.ProblemMatrix[i][s.Basis[r]]));
      }
    }
    for (int r = 1; r <= s.M; ++r) {
      for (int i = 1; i <= s.M; ++i) {
        rowScale_[static_cast<size_t>(r)] =
            std::max(rowScale_[static_cast<size_t>(r)], std::fabs(s.BasisInverse[r][i]) * weight_[static_cast<size_t>(i)]);
      }
    }
  }

  bool InverseEntryIsZero(int r, int i) const {
    return std::fabs(Store.BasisInverse[r][i]) * weight_[static_cast<size_t>(i)] <=
           kRelativeZero * rowScale_[static_cast<size_t>(r)];
  }

  // Row r of the inverse times column k of the problem: the entry of
  // column k in the current basis.
  Scaled InBasis(int r, int k) const {
    const ProblemStore& s = Store;
    Scaled entry;
    Real80 largest = 0;
    for (int i = 1; i <= s.M; ++i) {
      entry.value += s.BasisInverse[r][i] * s.ProblemMatrix[i][k];
      const Real80 w = weight_[static_cast<size_t>(i)];
      if (w > 0) largest = std::max(largest, std::fabs(s.ProblemMatrix[i][k]) / w);
    }
    entry.scale = rowScale_[static_cast<size_t>(r)] * largest;
    return entry;
  }

 private:
  std::vector<Real80> weight_, rowScale_;
};

ColumnLayout StoreLayout() { return ColumnLayout(Store.G, Store.E, Store.L, Store.N); }

// The constraint or variable that column j of the store belongs to.
Limiting OwnerOfColumn(int j) {
  const ColumnLayout layout = StoreLayout();
  if (layout.Kind(j) == ColumnKind::Variable) return Limiting::Variable(j);
  return Limiting::Constraint(layout.RowOfColumn(j));
}

bool IsArtificial(int column) { return StoreLayout().IsArtificial(column); }

// The value of the basic variable of row r as the ratio tests see it: a
// rounding leftover below 0 counts as 0, and an artificial variable still
// basic must stay at 0 exactly, so it has no room at all.
Real80 RoomOfBasic(int r) {
  const ProblemStore& s = Store;
  if (IsArtificial(s.Basis[r])) return 0;
  return std::max(s.BasisInverse[r][0], Real80(0));
}

// Candidates this close (relative to the steps and to the size of the
// number ranged) reach their limits together.
constexpr Real80 kTieTolerance = 1e-9L;

bool SameStep(Real80 a, Real80 b, Real80 scale) {
  return std::fabs(a - b) <= kTieTolerance * std::max({scale, std::fabs(a), std::fabs(b)});
}

// Keeps the candidate that moves the least: the smallest step up, the
// largest step down; the first of equal candidates stays. Notes when
// another candidate reaches its limit at the same step.
struct StepBound {
  Real80 step;
  Limiting limiting;
  // The size of the number ranged, for telling ties.
  Real80 scale = 1;
  bool tied = false;
  void Offer(Real80 candidate, Limiting who, bool better) {
    if (!std::isinf(step) && SameStep(candidate, step, scale)) {
      tied = true;
      if (better) step = candidate, limiting = who;
    } else if (better) {
      step = candidate, limiting = who, tied = false;
    }
  }
  void OfferUp(Real80 candidate, Limiting who) { Offer(candidate, who, candidate < step); }
  void OfferDown(Real80 candidate, Limiting who) { Offer(candidate, who, candidate > step); }
};

// The sizes of the costs and of the right-hand sides (1 when all are 0):
// steps that differ by a tiny part of them are ties.
Real80 LargestMagnitude(Real80 (*value)(int), int count) {
  Real80 largest = 0;
  for (int k = 1; k <= count; ++k) largest = std::max(largest, std::fabs(value(k)));
  return largest > 0 ? largest : 1;
}
Real80 CostScale() {
  return LargestMagnitude([](int j) { return Store.SavedMatrix[Store.CostRow][j]; }, Store.N);
}
Real80 RhsScale() {
  return LargestMagnitude([](int i) { return Store.SavedRhs[i]; }, Store.M);
}

RangeEnd EndAt(Real80 base, const StepBound& bound) {
  if (std::isinf(bound.step)) return {bound.step, {}, false};
  return {base + bound.step, bound.limiting, bound.tied};
}

// The basic variable that leaves first when column j enters and grows: the
// ordinary ratio test on the current values.
StepBound LeavingWhenEntering(int j, const BasisEntries& entries) {
  const ProblemStore& s = Store;
  StepBound bound{kInfinity, {}};
  for (int r = 1; r <= s.M; ++r) {
    const BasisEntries::Scaled alpha = entries.InBasis(r, j);
    if (alpha.IsZero() || (alpha.value < 0 && !IsArtificial(s.Basis[r]))) continue;
    bound.OfferUp(RoomOfBasic(r) / std::fabs(alpha.value), OwnerOfColumn(s.Basis[r]));
  }
  return bound;
}

// Cost range of a basic variable in row r: a change t of its cost changes
// the reduced cost of every non-basic column k by -t times the entry of
// column k in row r; each must stay >= 0.
void CostRangeOfBasic(int r, VariableSensitivity& v, const BasisEntries& entries) {
  const ProblemStore& s = Store;
  StepBound up{kInfinity, {}, CostScale()}, down{-kInfinity, {}, CostScale()};
  for (int k = 1; k <= s.RealColCount; ++k) {
    if (s.IsBasic[k] != 0) continue;
    const BasisEntries::Scaled alpha = entries.InBasis(r, k);
    if (alpha.IsZero()) continue;
    const Real80 ratio = std::max(s.ReducedCost[k], Real80(0)) / alpha.value;
    if (alpha.value > 0) {
      up.OfferUp(ratio, OwnerOfColumn(k));
    } else {
      down.OfferDown(ratio, OwnerOfColumn(k));
    }
  }
  v.costLow = EndAt(v.cost, down);
  v.costHigh = EndAt(v.cost, up);
}

// Right-hand-side range of row i: a change t of b_i changes the value of
// the basic variable of every row r by t times entry [r, i] of the inverse;
// each must stay >= 0 (an artificial one at 0).
void RhsRange(ConstraintSensitivity& c, const BasisEntries& entries) {
  const ProblemStore& s = Store;
  const int i = c.row;
  StepBound up{kInfinity, {}, RhsScale()}, down{-kInfinity, {}, RhsScale()};
  for (int r = 1; r <= s.M; ++r) {
    const Real80 beta = s.BasisInverse[r][i];
    if (entries.InverseEntryIsZero(r, i)) continue;
    const Limiting leaving = OwnerOfColumn(s.Basis[r]);
    const Real80 room = RoomOfBasic(r);
    if (IsArtificial(s.Basis[r])) {
      up.OfferUp(0, leaving);
      down.OfferDown(0, leaving);
    } else if (beta > 0) {
      down.OfferDown(-room / beta, leaving);
    } else {
      up.OfferUp(room / -beta, leaving);
    }
  }
  c.rhsLow = EndAt(c.rhs, down);
  c.rhsHigh = EndAt(c.rhs, up);
}

RowLogical BasicLogicalOf(int i) {
  const ColumnLayout layout = StoreLayout();
  const int slack = layout.SlackColumn(i), artificial = layout.ArtificialColumn(i);
  if (slack != 0 && Store.IsBasic[slack]) return layout.Kind(slack) == ColumnKind::Surplus ? RowLogical::Surplus : RowLogical::Slack;
  if (artificial != 0 && Store.IsBasic[artificial]) return RowLogical::Artificial;
  return RowLogical::None;
}

RowKind KindOf(int i) {
  return RowKindAt(i, Store.G, Store.E);
}

}  // namespace

bool RangeEnd::Finite() const { return std::isfinite(value); }

SensitivityAnalysis AnalyseOptimum() {
  const ProblemStore& s = Store;
  SensitivityAnalysis a;
  a.objective = -s.BasisInverse[s.CostRow][0];

  const BasisEntries entries;
  int rowOfColumn[MaxColumns + 1] = {};
  for (int r = 1; r <= s.M; ++r) rowOfColumn[s.Basis[r]] = r;

  for (int j = 1; j <= s.N; ++j) {
    VariableSensitivity v;
    v.column = j;
    v.value = s.Solution[j];
    v.basic = s.IsBasic[j] != 0;
    v.cost = s.SavedMatrix[s.CostRow][j];
    v.reducedCost = v.basic ? Real80(0) : s.ReducedCost[j];
    if (v.basic) {
      CostRangeOfBasic(rowOfColumn[j], v, entries);
    } else {
      const StepBound leaving = LeavingWhenEntering(j, entries);
      v.costLow = {v.cost - std::max(v.reducedCost, Real80(0)), leaving.limiting, leaving.tied};
      v.costHigh = {kInfinity, {}};
    }
    a.variables.push_back(v);
  }

  for (int i = 1; i <= s.M; ++i) {
    ConstraintSensitivity c;
    c.row = i;
    c.kind = KindOf(i);
    c.rhs = s.SavedRhs[i];
    Real80 activity = 0;
    for (int j = 1; j <= s.N; ++j) activity += s.SavedMatrix[i][j] * s.Solution[j];
    c.activity = activity;
    c.dual = -s.BasisInverse[s.CostRow][i];
    c.basicLogical = BasicLogicalOf(i);
    RhsRange(c, entries);
    a.constraints.push_back(c);
  }
  return a;
}


const char* RowLogicalText(RowLogical logical) {
  switch (logical) {
    case RowLogical::Slack:
      return "slack";
    case RowLogical::Surplus:
      return "surplus";
    case RowLogical::Artificial:
      return "artificial";
    case RowLogical::None:
      break;
  }
  return "";
}

std::string ConstraintName(const std::vector<std::string>& labels, int row) {
  const size_t k = static_cast<size_t>(row - 1);
  if (k < labels.size() && labels[k].find_first_not_of(" \t") != std::string::npos) return labels[k];
  return std::to_string(row);
}

std::string VariableName(int j) {
  std::string name = std::to_string(j);
  name.insert(name.begin(), 'X');
  return name;
}

std::string LimitingName(const Limiting& limiting, const std::vector<std::string>& labels) {
  switch (limiting.kind) {
    case Limiting::Kind::Variable:
      return VariableName(limiting.index);
    case Limiting::Kind::Constraint:
      return ConstraintName(labels, limiting.index);
    case Limiting::Kind::None:
      break;
  }
  return "";
}

}  // namespace simplex
