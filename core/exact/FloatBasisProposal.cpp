#include "exact/FloatBasisProposal.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <string>

#include "engine/PivotRules.h"

namespace simplex {
namespace {

using Real = long double;

// A dense tableau B^-1 [b | A | e] of the form, every row and then every
// column scaled by a power of two so that its largest number is about 1
// (the rows of the exact form may hold integers of thousands of digits, a
// column may be 1e-100 of its row). Column 0 holds the values, 1..ColCount
// the form's columns, ColCount + 1 the extra column that makes negative
// values non-negative. The scaling of a row changes neither which bases
// exist nor their values; that of a column multiplies its variable's value
// and cost by the same power of two and leaves the bases alone, so the basis
// found is one of the form's.
class Tableau {
 public:
  explicit Tableau(const StandardForm& form)
      : f_(form), m_(form.M), extra_(form.ColCount + 1), width_(form.ColCount + 2) {
    scaled_.assign(static_cast<size_t>(m_) * static_cast<size_t>(width_), 0);
    for (int i = 0; i < m_; ++i) {
      long maxExp = std::numeric_limits<long>::min();
      auto visit = [&](const mpz_class& v) {
        if (v == 0) return;
        long e = 0;
        mpz_get_d_2exp(&e, v.get_mpz_t());
        maxExp = std::max(maxExp, e);
      };
      visit(form.rhs[static_cast<size_t>(i)]);
      for (int j = 1; j <= form.ColCount; ++j) visit(form.column[static_cast<size_t>(j)][static_cast<size_t>(i)]);
      if (maxExp == std::numeric_limits<long>::min()) maxExp = 0;
      auto scaled = [&](const mpz_class& v) -> Real {
        if (v == 0) return 0;
        long e = 0;
        const double d = mpz_get_d_2exp(&e, v.get_mpz_t());
        return std::ldexp(static_cast<Real>(d), static_cast<int>(std::max(e - maxExp, -20000L)));
      };
      At0(i, 0) = scaled(form.rhs[static_cast<size_t>(i)]);
      for (int j = 1; j <= form.ColCount; ++j) At0(i, j) = scaled(form.column[static_cast<size_t>(j)][static_cast<size_t>(i)]);
    }
    // Then every column, so that its largest entry is about 1 too: a column
    // of 1e-100 among rows of 1 would otherwise sit below every absolute
    // tolerance of the pivots. Entries the row scaling left at 0 (below
    // the range of long double) stay 0.
    std::vector<long> columnExp(static_cast<size_t>(width_), 0);
    for (int j = 1; j <= form.ColCount; ++j) {
      Real largest = 0;
      for (int i = 0; i < m_; ++i) largest = std::max(largest, std::fabs(At0(i, j)));
      if (largest == 0) continue;
      int e = 0;
      std::frexp(largest, &e);
      columnExp[static_cast<size_t>(j)] = -e;
      for (int i = 0; i < m_; ++i) At0(i, j) = std::ldexp(At0(i, j), -e);
    }
    // The costs, with their columns' factors, scaled so that the largest is
    // about 1.
    long maxExp = 0;
    bool any = false;
    auto exponent = [&](int j, double* mantissa) {
      long e = 0;
      const double d = mpz_get_d_2exp(&e, form.cost[static_cast<size_t>(j)].get_mpz_t());
      if (mantissa != nullptr) *mantissa = d;
      return e + columnExp[static_cast<size_t>(j)];
    };
    for (int j = 1; j <= form.N; ++j) {
      if (form.cost[static_cast<size_t>(j)] == 0) continue;
      const long e = exponent(j, nullptr);
      maxExp = any ? std::max(maxExp, e) : e;
      any = true;
    }
    cost_.assign(static_cast<size_t>(width_), 0);
    for (int j = 1; j <= form.N; ++j) {
      if (form.cost[static_cast<size_t>(j)] == 0) continue;
      double d = 0;
      const long e = exponent(j, &d);
      cost_[static_cast<size_t>(j)] = std::ldexp(static_cast<Real>(d), static_cast<int>(std::max(e - maxExp, -20000L)));
    }
  }

  // Makes `basis` the current basis, from the scaled form; false when one
  // of its columns is (numerically) dependent on the others.
  bool Install(const std::vector<int>& basis) {
    t_ = scaled_;
    support_.assign(static_cast<size_t>(m_), {});
    dense_.assign(static_cast<size_t>(m_), 0);
    for (int i = 0; i < m_; ++i) {
      std::vector<int>& support = support_[static_cast<size_t>(i)];
      for (int j = 1; j <= f_.RealColCount; ++j) {
        if (At(i, j) != 0) support.push_back(j);
      }
      MarkIfDense(i);
    }
    rowColumn_.assign(static_cast<size_t>(m_), 0);
    isBasic_.assign(static_cast<size_t>(width_), 0);
    std::vector<char> assigned(static_cast<size_t>(m_), 0);
    // The artificial columns first: each is a unit column that stays one
    // while the others come in, so Pivot need not carry them along.
    std::vector<int> order(basis);
    std::stable_partition(order.begin(), order.end(), [&](int j) { return j > f_.RealColCount; });
    for (int column : order) {
      if (column < 1 || column > f_.ColCount || isBasic_[static_cast<size_t>(column)]) return false;
      int best = -1;
      Real bestSize = 0, largest = 0;
      for (int i = 0; i < m_; ++i) {
        const Real a = std::fabs(At(i, column));
        largest = std::max(largest, a);
        if (!assigned[static_cast<size_t>(i)] && a > bestSize) best = i, bestSize = a;
      }
      if (best < 0 || bestSize <= kPivotTolerance * largest) return false;
      assigned[static_cast<size_t>(best)] = 1;
      Pivot(best, column);
    }
    return true;
  }

  // Pivots on entry (r, q). Only the values, the real columns, the extra
  // column and q itself are carried along: an artificial column never
  // enters again once it has left, and a basic one is read only as the
  // unit column it is.
  void Pivot(int r, int q) {
    const size_t w = static_cast<size_t>(width_);
    Real* row = &t_[static_cast<size_t>(r) * w];
    const Real inverse = 1 / row[q];
    nonzero_.clear();
    auto scale = [&](int j) {
      if (row[j] == 0) return;
      row[j] *= inverse;
      nonzero_.push_back(j);
    };
    for (int j = 0; j <= f_.RealColCount; ++j) scale(j);
    scale(extra_);
    if (q > f_.RealColCount && q != extra_) scale(q);
    row[q] = 1;
    pivotSupport_.clear();
    for (int j : nonzero_) {
      if (j >= 1 && j <= f_.RealColCount) pivotSupport_.push_back(j);
    }
    for (int i = 0; i < m_; ++i) {
      if (i == r) continue;
      Real* other = &t_[static_cast<size_t>(i) * w];
      const Real factor = other[q];
      if (factor == 0) continue;
      for (int j : nonzero_) other[j] -= factor * row[j];
      other[q] = 0;
      if (dense_[static_cast<size_t>(i)]) continue;
      std::vector<int>& support = support_[static_cast<size_t>(i)];
      merged_.clear();
      std::set_union(support.begin(), support.end(), pivotSupport_.begin(), pivotSupport_.end(),
                     std::back_inserter(merged_));
      support.swap(merged_);
      MarkIfDense(i);
    }
    if (!dense_[static_cast<size_t>(r)]) support_[static_cast<size_t>(r)] = pivotSupport_;
    const int leaving = rowColumn_[static_cast<size_t>(r)];
    if (leaving != 0) isBasic_[static_cast<size_t>(leaving)] = 0;
    rowColumn_[static_cast<size_t>(r)] = q;
    isBasic_[static_cast<size_t>(q)] = 1;
  }

  Real& At(int i, int j) { return t_[static_cast<size_t>(i) * static_cast<size_t>(width_) + static_cast<size_t>(j)]; }
  Real At(int i, int j) const {
    return t_[static_cast<size_t>(i) * static_cast<size_t>(width_) + static_cast<size_t>(j)];
  }
  Real& At0(int i, int j) {
    return scaled_[static_cast<size_t>(i) * static_cast<size_t>(width_) + static_cast<size_t>(j)];
  }
  // The real columns where row i may be non-zero, ascending; all of them
  // when the row is dense (the list then stays empty).
  bool Dense(int i) const { return dense_[static_cast<size_t>(i)] != 0; }
  const std::vector<int>& Support(int i) const { return support_[static_cast<size_t>(i)]; }
  int Basic(int r) const { return rowColumn_[static_cast<size_t>(r)]; }
  bool IsBasic(int j) const { return isBasic_[static_cast<size_t>(j)] != 0; }
  int Rows() const { return m_; }
  int Extra() const { return extra_; }
  Real Cost(int j) const { return cost_[static_cast<size_t>(j)]; }
  std::vector<int> Basis() const { return rowColumn_; }

  static constexpr Real kPivotTolerance = 1e-11L;

 private:
  const StandardForm& f_;
  int m_, extra_, width_;
  std::vector<Real> scaled_, t_, cost_;
  std::vector<int> rowColumn_, nonzero_, pivotSupport_, merged_;
  std::vector<char> isBasic_;
  // Per row, the real columns it may be non-zero in while they are fewer
  // than a quarter of all: pricing then reads those alone. A row that the
  // pivots fill past that is read in full and its list given up.
  std::vector<std::vector<int>> support_;
  std::vector<char> dense_;

  void MarkIfDense(int i) {
    std::vector<int>& support = support_[static_cast<size_t>(i)];
    if (4 * support.size() <= static_cast<size_t>(f_.RealColCount)) return;
    dense_[static_cast<size_t>(i)] = 1;
    std::vector<int>().swap(support);
  }
};

class FloatSimplex {
 public:
  FloatSimplex(const StandardForm& form, const ExactControl* control) : f_(form), t_(form), control_(control) {}

  BasisProposal Run(const std::vector<int>& start) {
    BasisProposal out{start, 0};
    if (f_.M == 0 || !t_.Install(start)) return out;
    MakeValuesNonNegative();
    const int budget = 20 * (f_.M + f_.RealColCount) + 100;
    int sinceInstall = 0;
    bool phaseTwo = false;
    while (pivots_ < budget) {
      if (control_ != nullptr) control_->Check("подбор базиса в плавающей точке, шаг " + std::to_string(pivots_ + 1));
      if (!phaseTwo && !AnyArtificialPositive()) phaseTwo = true;
      const int entering = SteepestEntering(phaseTwo);
      if (entering == 0) {
        // Before stopping, rebuild the tableau from the form so that the
        // verdict is not one of accumulated rounding.
        if (sinceInstall > 0 && !t_.IsBasic(t_.Extra())) {
          if (!t_.Install(t_.Basis())) break;
          sinceInstall = 0;
          continue;
        }
        break;
      }
      const int leaving = RatioTest(entering, phaseTwo);
      if (leaving < 0) break;  // unbounded along `entering`: the exact method confirms it
      t_.Pivot(leaving, entering);
      ++pivots_, ++sinceInstall;
    }
    if (!RemoveExtraColumn()) return out;
    out.basis = t_.Basis();
    out.pivots = pivots_;
    return out;
  }

 private:
  bool IsArtificial(int j) const { return j > f_.RealColCount; }  // the extra column included

  Real FeasibilityTolerance() {
    Real largest = 0;
    for (int i = 0; i < t_.Rows(); ++i) largest = std::max(largest, std::fabs(t_.At(i, 0)));
    return 1e-12L * std::max(largest, Real(1e-30L));
  }

  // As the exact method does: the extra column, the negated sum of the
  // basic columns of the negative rows, enters in the most negative row.
  void MakeValuesNonNegative() {
    const Real tol = FeasibilityTolerance();
    int worst = -1;
    for (int i = 0; i < t_.Rows(); ++i) {
      const Real v = t_.At(i, 0);
      t_.At(i, t_.Extra()) = v < -tol ? -1 : 0;
      if (v < -tol && (worst < 0 || v < t_.At(worst, 0))) worst = i;
    }
    if (worst < 0) return;
    t_.Pivot(worst, t_.Extra());
    ++pivots_;
  }

  bool AnyArtificialPositive() {
    const Real tol = FeasibilityTolerance();
    for (int i = 0; i < t_.Rows(); ++i) {
      if (IsArtificial(t_.Basic(i)) && t_.At(i, 0) > tol) return true;
    }
    return false;
  }

  Real PhaseCost(int j, bool phaseTwo) const {
    if (phaseTwo) return j <= f_.N ? t_.Cost(j) : 0;
    return IsArtificial(j) ? 1 : 0;
  }

  // The non-basic real column of the most negative reduced cost, in phase
  // 2 per unit length of its edge (steepest edge, the lengths computed
  // afresh; phase 1 reads only the rows of the artificial columns, which
  // grow fewer), 0 when none is negative beyond the tolerance. The
  // tolerance is relative to the largest term that formed the reduced cost,
  // which bounds its rounding error: costs of 1e-20 beside one of 1 are
  // still priced, where a tolerance relative to the largest cost would call
  // every column of theirs optimal and leave the walk to exact steps.
  int SteepestEntering(bool phaseTwo) {
    std::vector<Real> basicCost(static_cast<size_t>(t_.Rows()));
    for (int i = 0; i < t_.Rows(); ++i) basicCost[static_cast<size_t>(i)] = PhaseCost(t_.Basic(i), phaseTwo);
    // Row by row, as the tableau is stored.
    const size_t n = static_cast<size_t>(f_.RealColCount) + 1;
    reduced_.assign(n, 0);
    scale_.assign(n, 0);
    length_.assign(n, 1);
    for (size_t j = 1; j < n; ++j) {
      reduced_[j] = PhaseCost(static_cast<int>(j), phaseTwo);
      scale_[j] = std::fabs(reduced_[j]);
    }
    for (int i = 0; i < t_.Rows(); ++i) {
      const Real cost = basicCost[static_cast<size_t>(i)];
      if (cost == 0 && !phaseTwo) continue;
      const Real* row = &t_.At(i, 0);
      auto visit = [&](size_t j) {
        const Real a = row[j];
        if (a == 0) return;
        if (phaseTwo) length_[j] += a * a;
        if (cost == 0) return;
        const Real term = cost * a;
        reduced_[j] -= term;
        scale_[j] = std::max(scale_[j], std::fabs(term));
      };
      // The sums take their terms in the same order either way.
      if (t_.Dense(i)) {
        for (size_t j = 1; j < n; ++j) visit(j);
      } else {
        for (int j : t_.Support(i)) visit(static_cast<size_t>(j));
      }
    }
    // The largest score enters: the most negative of the scores negated.
    return rules::ChooseEntering(
        rules::Pricing::MostNegative, static_cast<int>(n) - 1,
        [this](int j) {
          const size_t k = static_cast<size_t>(j);
          return !t_.IsBasic(j) && reduced_[k] < -1e-11L * scale_[k];
        },
        [this](int j) {
          const size_t k = static_cast<size_t>(j);
          return -(reduced_[k] * reduced_[k] / length_[k]);
        },
        Real(0));
  }

  // Harris's two passes: the largest step that keeps every value above
  // minus the tolerance, then among the rows that bound it the one of the
  // largest pivot. In phase 2 a basic artificial column held at 0 leaves
  // at once when the entering column touches its row.
  int RatioTest(int q, bool phaseTwo) {
    Real columnMax = 0;
    for (int i = 0; i < t_.Rows(); ++i) columnMax = std::max(columnMax, std::fabs(t_.At(i, q)));
    const Real pivotTol = Tableau::kPivotTolerance * std::max(columnMax, Real(1e-30L));
    // The rows (1-based for the rules) of column q.
    struct View {
      const FloatSimplex& p;
      int q;
      bool phaseTwo;
      Real pivotTol;
      rules::RowRole Role(int i) const {
        return rules::RoleOfRow(Entry(i), phaseTwo && p.IsArtificial(p.t_.Basic(i - 1)), pivotTol);
      }
      Real Value(int i) const { return p.t_.At(i - 1, 0); }
      Real Entry(int i) const { return p.t_.At(i - 1, q); }
    };
    return rules::ChooseLeavingHarris(View{*this, q, phaseTwo, pivotTol}, t_.Rows(), FeasibilityTolerance()) - 1;
  }

  // The exact method does not know the extra column: a basis that still
  // holds it trades it for the real column of the largest entry in its
  // row; false when there is none.
  bool RemoveExtraColumn() {
    for (int r = 0; r < t_.Rows(); ++r) {
      if (t_.Basic(r) != t_.Extra()) continue;
      int best = 0;
      Real bestSize = 0;
      for (int j = 1; j <= f_.RealColCount; ++j) {
        if (t_.IsBasic(j)) continue;
        const Real a = std::fabs(t_.At(r, j));
        if (a > bestSize) best = j, bestSize = a;
      }
      if (best == 0) return false;
      t_.Pivot(r, best);
      ++pivots_;
    }
    return true;
  }

  const StandardForm& f_;
  Tableau t_;
  const ExactControl* control_;
  int pivots_ = 0;
  std::vector<Real> reduced_, scale_, length_;
};

}  // namespace

BasisProposal ProposeFloatBasis(const StandardForm& form, const std::vector<int>& basis, const ExactControl* control) {
  FloatSimplex simplex(form, control);
  return simplex.Run(basis);
}

}  // namespace simplex
