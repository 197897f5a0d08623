/*
 * Solves a standard form by the simplex method in whole numbers, so each test of sign or ratio is
 * exact and needs no tolerance. Each pass factors the basis matrix, solves for the basic values,
 * then for the multipliers, picks an entering column by its reduced cost and solves for that
 * column in the basis to find the leaving row. Phase one drives the artificial columns to zero and
 * phase two minimizes the form's costs. A basis proposer may be asked once to jump ahead, after
 * which the same loop goes on from its basis and decides the outcome itself.
 */
#include "exact/ExactSimplex.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/PivotRules.h"
#include "store/Errors.h"

namespace simplex {
namespace {

// State of one run. Entry r of basis_, values_ and alpha_ belong together: the basic column of row
// r, its value, and the entering column's coefficient there. The form and the proposer are held by
// reference and must outlive the engine.
class Engine {
 public:
  Engine(const StandardForm& form, std::vector<int> basis, const ExactControl* control, const BasisProposer& proposer)
      : f_(form), basis_(std::move(basis)), control_(control), proposer_(proposer) {}

  ExactRun Run(int preferredColumn, bool proposeFirst) {
    ExactRun run;
    bool phaseTwo = false;
    bool factored = false;
    // A false result leaves the starting basis in place, to be factored in the first pass.
    if (proposeFirst) factored = TryProposal(run);
    for (;;) {
      if (control_ != nullptr) control_->Check("точный симплекс-метод, шаг " + std::to_string(run.pivots + 1));
      if (!factored) Factor();
      // The factorization serves this pass only; a pivot below changes basis_, so the next pass
      // must factor again unless a proposal has just done it.
      factored = false;
      values_ = factor_->Solve(f_.rhs);
      // The proposer comes before the repair with the extra column, so the basis it is given never
      // holds column ColCount + 1, which the form does not have.
      if (AnyValueNegative() && TryProposal(run)) {
        factored = true, phaseTwo = false;
        continue;
      }
      if (MakeValuesNonNegative(run)) continue;
      // Phase two may begin with artificial columns still basic at zero; the ratio test then keeps
      // them from growing.
      if (!phaseTwo && !AnyArtificialPositive()) phaseTwo = true;
      multipliers_ = factor_->SolveTransposed(BasicCosts(phaseTwo));
      int entering = 0;
      if (preferredColumn != 0 && phaseTwo && ReducedCostSign(preferredColumn, phaseTwo) < 0) {
        entering = preferredColumn;
      } else {
        entering = Bland(phaseTwo);
      }
      // The preference counts for the first pricing only, and is dropped even if that one fell in
      // phase one.
      preferredColumn = 0;
      // No improving column in phase one means that some artificial is still positive at the
      // minimum of their sum, so the rows have no solution; the multipliers kept are then those of
      // phase one.
      if (entering == 0) {
        run.status = phaseTwo ? ExactRun::Status::Optimal : ExactRun::Status::Infeasible;
        break;
      }
      alpha_ = factor_->Solve(Column(entering));
      const int leaving = RatioTest(phaseTwo);
      if (leaving < 0) {
        run.status = ExactRun::Status::Unbounded;
        run.rayColumn = entering;
        run.rayColumnInBasis = alpha_;
        break;
      }
      // Asked only once a pivot is really due: a starting basis that is already final ends the run
      // without a proposal.
      if (TryProposal(run)) {
        // A fresh start from the proposed basis, phase 1 included.
        factored = true, phaseTwo = false;
        continue;
      }
      basis_[static_cast<size_t>(leaving)] = entering;
      ++run.pivots;
    }
    run.basis = basis_;
    run.values = values_;
    run.multipliers = multipliers_;
    return run;
  }

 private:
  const std::vector<mpz_class>& Column(int j) const {
    return j == f_.ColCount + 1 ? extra_ : f_.column[static_cast<size_t>(j)];
  }
  bool IsArtificial(int j) const { return j > f_.RealColCount; }
  // Phase one costs 1 for an artificial and 0 for a real column, so its objective is the sum of
  // the artificials. The extra column has no entry in the form's costs and counts as 0 in phase
  // two.
  mpz_class Cost(int j, bool phaseTwo) const {
    if (phaseTwo) return j <= f_.ColCount ? f_.cost[static_cast<size_t>(j)] : mpz_class(0);
    return IsArtificial(j) ? 1 : 0;
  }

  // Matrix column r is the basic column of row r, which is what makes entry r of a solution the
  // value of basis_[r].
  void Factor() {
    matrix_ = IntegerMatrix(f_.M);
    for (int r = 0; r < f_.M; ++r) {
      const std::vector<mpz_class>& col = Column(basis_[static_cast<size_t>(r)]);
      for (int i = 0; i < f_.M; ++i) matrix_.At(i, r) = col[static_cast<size_t>(i)];
    }
    factor_.emplace(matrix_);
    if (factor_->Singular()) throw ArithmeticError("Базисная матрица вырождена");
  }

  // Looks at numerators alone, which relies on the common denominator being positive.
  bool AnyValueNegative() const {
    return std::any_of(values_.num.begin(), values_.num.end(), [](const mpz_class& v) { return v < 0; });
  }

  // Asks the proposer once for a basis nearer the end and makes it the
  // current one, factored; false when there is no proposer, the proposal
  // is the current basis, or it is singular in exact arithmetic (the
  // current basis then stays, factored again).
  bool TryProposal(ExactRun& run) {
    if (proposed_ || !proposer_) return false;
    proposed_ = true;
    const BasisProposal proposal = proposer_(f_, basis_, control_);
    if (!Admissible(proposal.basis)) return false;
    const std::vector<int> current = basis_;
    basis_ = proposal.basis;
    try {
      Factor();
    } catch (const ArithmeticError&) {
      // The failed attempt has replaced factor_, and the caller goes on to solve for the
      // multipliers with it, so the old basis must be factored again.
      basis_ = current;
      Factor();
      return false;
    }
    // Proposed pivots count in both totals; pivots includes proposedPivots.
    run.pivots += proposal.pivots;
    run.proposedPivots += proposal.pivots;
    return true;
  }

  // One distinct column of the form per row, and not the current set.
  bool Admissible(const std::vector<int>& basis) const {
    if (basis.size() != basis_.size() || SameColumns(basis)) return false;
    std::vector<char> seen(static_cast<size_t>(f_.ColCount) + 1, 0);
    for (int j : basis) {
      // Artificial columns are accepted here; phase one then deals with those that are positive.
      if (j < 1 || j > f_.ColCount || seen[static_cast<size_t>(j)]) return false;
      seen[static_cast<size_t>(j)] = 1;
    }
    return true;
  }
  bool SameColumns(std::vector<int> basis) const {
    std::vector<int> current = basis_;
    std::sort(basis.begin(), basis.end());
    std::sort(current.begin(), current.end());
    return basis == current;
  }

  // A basis with negative values takes the extra artificial column into the
  // row of the most negative value; true when it did.
  bool MakeValuesNonNegative(ExactRun& run) {
    int worst = -1;
    for (int r = 0; r < f_.M; ++r) {
      if (values_.num[static_cast<size_t>(r)] < 0 &&
          (worst < 0 || values_.num[static_cast<size_t>(r)] < values_.num[static_cast<size_t>(worst)])) {
        worst = r;
      }
    }
    if (worst < 0) return false;
    if (!extra_.empty()) throw ArithmeticError("Точный симплекс-метод потерял допустимость");
    // The extra column is minus the sum of the basic columns with negative values, so in the basis
    // it reads -1 in those rows and 0 elsewhere. Entering at the worst row it takes the value's
    // magnitude and adds it to the other negative rows: values 3, -2, -5 become 3, 3, 5.
    extra_.assign(static_cast<size_t>(f_.M), 0);
    for (int r = 0; r < f_.M; ++r) {
      if (values_.num[static_cast<size_t>(r)] >= 0) continue;
      const std::vector<mpz_class>& col = Column(basis_[static_cast<size_t>(r)]);
      for (int i = 0; i < f_.M; ++i) extra_[static_cast<size_t>(i)] -= col[static_cast<size_t>(i)];
    }
    basis_[static_cast<size_t>(worst)] = f_.ColCount + 1;
    ++run.pivots;
    return true;
  }

  bool AnyArtificialPositive() const {
    for (int r = 0; r < f_.M; ++r) {
      if (IsArtificial(basis_[static_cast<size_t>(r)]) && values_.num[static_cast<size_t>(r)] > 0) return true;
    }
    return false;
  }

  std::vector<mpz_class> BasicCosts(bool phaseTwo) const {
    std::vector<mpz_class> costs(static_cast<size_t>(f_.M));
    for (int r = 0; r < f_.M; ++r) costs[static_cast<size_t>(r)] = Cost(basis_[static_cast<size_t>(r)], phaseTwo);
    return costs;
  }

  // The sign of the reduced cost of column j (times the positive
  // denominator of the multipliers).
  int ReducedCostSign(int j, bool phaseTwo) {
    mpz_class& d = scratch_;
    d = Cost(j, phaseTwo) * multipliers_.den;
    const std::vector<mpz_class>& col = Column(j);
    for (int i = 0; i < f_.M; ++i) {
      const mpz_class& a = col[static_cast<size_t>(i)];
      if (a != 0) mpz_submul(d.get_mpz_t(), multipliers_.num[static_cast<size_t>(i)].get_mpz_t(), a.get_mpz_t());
    }
    return sgn(d);
  }

  // Bland's rule: the first real column whose reduced cost is negative.
  int Bland(bool phaseTwo) {
    // Two places beyond ColCount, since the index of the extra column may be in the basis too.
    std::vector<char> basic(static_cast<size_t>(f_.ColCount) + 2, 0);
    for (int j : basis_) basic[static_cast<size_t>(j)] = 1;
    // The range stops at RealColCount, so an artificial that has left the basis never comes back.
    return rules::ChooseEntering(
        rules::Pricing::FirstNegative, f_.RealColCount, [&basic](int j) { return !basic[static_cast<size_t>(j)]; },
        [this, phaseTwo](int j) { return ReducedCostSign(j, phaseTwo); }, 0);
  }

  // x_r / alpha_r of a row, compared without division: both rows' ratios
  // share the positive factor alpha.den / x.den, so numerators are
  // cross-multiplied; a row held at zero has the ratio 0.
  struct CrossRatio {
    const mpz_class* value;
    const mpz_class* alpha;
    bool held;
    int Compare(const CrossRatio& other) const {
      // A held row may have a negative alpha, which would reverse the cross-multiplied comparison,
      // so it is compared by sign as a plain 0.
      if (held || other.held) return (held ? 0 : sgn(*value)) - (other.held ? 0 : sgn(*other.value));
      // For example 3/2 against 5/4 compares 3 * 4 = 12 with 5 * 2 = 10, so the first is greater.
      // This needs both alphas positive.
      return cmp(*value * *other.alpha, *other.value * *alpha);
    }
    bool operator<(const CrossRatio& other) const { return Compare(other) < 0; }
    bool operator==(const CrossRatio& other) const { return Compare(other) == 0; }
  };

  // The rows (1-based for the rules) of the entering column alpha.
  class RatioView {
   public:
    RatioView(const Engine& e, bool phaseTwo) : e_(e), phaseTwo_(phaseTwo) {}
    bool Held(int i) const {
      // In phase two a basic artificial is at zero and must stay there. With a negative alpha it
      // would grow as the column enters, so any nonzero alpha holds the row at ratio 0; with a
      // zero alpha its value does not change.
      return phaseTwo_ && e_.IsArtificial(BasicColumn(i)) && e_.alpha_.num[static_cast<size_t>(i - 1)] != 0;
    }
    rules::RowRole Role(int i) const {
      return rules::RoleOfRow(e_.alpha_.num[static_cast<size_t>(i - 1)], Held(i), e_.zero_);
    }
    CrossRatio Ratio(int i, int) const {
      return {&e_.values_.num[static_cast<size_t>(i - 1)], &e_.alpha_.num[static_cast<size_t>(i - 1)], Held(i)};
    }
    int BasicColumn(int i) const { return e_.basis_[static_cast<size_t>(i - 1)]; }

   private:
    const Engine& e_;
    const bool phaseTwo_;
  };

  // The leaving row (0-based), -1 when none may leave: the least ratio,
  // the lowest basic column among equals (Bland's rule).
  int RatioTest(bool phaseTwo) const {
    return rules::ChooseLeaving(RatioView(*this, phaseTwo), f_.M, rules::TieBreak::LowestBasicColumn).row - 1;
  }

  const StandardForm& f_;
  std::vector<int> basis_;
  const ExactControl* control_;
  const BasisProposer& proposer_;
  bool proposed_ = false;
  std::vector<mpz_class> extra_;
  IntegerMatrix matrix_;
  std::optional<ExactFactor> factor_;
  RationalVector values_, multipliers_, alpha_;
  mpz_class scratch_;
  const mpz_class zero_ = 0;
};

}  // namespace

ExactRun RunExactSimplex(const StandardForm& form, std::vector<int> basis, int preferredColumn,
                         const ExactControl* control, const BasisProposer& proposer, bool proposeFirst) {
  Engine engine(form, std::move(basis), control, proposer);
  return engine.Run(preferredColumn, proposeFirst);
}

// Entry j is the reduced cost of column j, with entry 0 unused. In phase one the real columns cost
// nothing, so only the multipliers' part remains. y must have one numerator for each row of the
// form.
std::vector<mpq_class> ReducedCosts(const StandardForm& form, const RationalVector& y, bool phaseTwo) {
  std::vector<mpq_class> reduced(static_cast<size_t>(form.RealColCount) + 1);
  mpz_class d;
  for (int j = 1; j <= form.RealColCount; ++j) {
    d = phaseTwo ? mpz_class(form.cost[static_cast<size_t>(j)] * y.den) : mpz_class(0);
    const std::vector<mpz_class>& col = form.column[static_cast<size_t>(j)];
    for (int i = 0; i < form.M; ++i) {
      if (col[static_cast<size_t>(i)] != 0) {
        mpz_submul(d.get_mpz_t(), y.num[static_cast<size_t>(i)].get_mpz_t(), col[static_cast<size_t>(i)].get_mpz_t());
      }
    }
    // Dividing by costScale returns to the unscaled costs; the row scales cancel between
    // multipliers and coefficients. With cost 3, costScale 4, y = 5/2 and a single coefficient 2,
    // d is 3 * 2 - 5 * 2 = -4 and the result -4/8, reduced to -1/2.
    mpq_class q(d, phaseTwo ? mpz_class(y.den * form.costScale) : y.den);
    q.canonicalize();
    reduced[static_cast<size_t>(j)] = q;
  }
  return reduced;
}

}  // namespace simplex
