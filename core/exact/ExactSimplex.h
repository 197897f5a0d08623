// The primal simplex method in exact arithmetic on the standard form,
// going on from any basis (normally where the 80-bit solve stopped) under
// Bland's rule, which cannot cycle: the entering column is the lowest
// numbered one with a negative reduced cost, the leaving row the one of
// least ratio whose basic column has the lowest number.
//
// A basis whose values are not all non-negative gets one extra artificial
// column (number ColCount + 1) made of the negated sum of the basic columns
// of its negative rows; entering it once makes every value non-negative.
// Phase 1 then minimises the sum of the artificial variables (the store's
// and that one), which never enter again once they have left. In phase 2 a
// basic artificial variable stays at 0: a row of one is a candidate with
// ratio 0 whenever the entering column has a non-zero entry there.
//
// Before its first exact pivot the method asks a proposer (normally the
// floating-point simplex method) for a basis near the end, factors that
// basis once and checks it exactly like any other: when it is optimal (or
// proves infeasibility or a ray) no exact pivot is needed; when the check
// fails, Bland's rule goes on from the proposed basis instead. A proposed
// basis that is singular in exact arithmetic is dropped.
#pragma once

#include <vector>

#include "exact/ExactControl.h"
#include "exact/ExactLinearSolve.h"
#include "exact/ExactProblem.h"
#include "exact/FloatBasisProposal.h"

namespace simplex {

struct ExactRun {
  enum class Status { Optimal, Infeasible, Unbounded };
  Status status = Status::Optimal;
  std::vector<int> basis;  // the column of each row at the end
  int pivots = 0;          // basis changes made, those of the proposal included
  int proposedPivots = 0;  // of which the floating-point proposal made
  RationalVector values;   // the basic values, per row
  // The multipliers of the scaled rows for the final objective: the costs
  // of the form at an optimum or unbounded end, the phase-1 costs (1 on the
  // artificial columns) at an infeasible end.
  RationalVector multipliers;
  // Unbounded: the entering column and its entries in the final basis.
  int rayColumn = 0;
  RationalVector rayColumnInBasis;
};

// Runs from `basis` (one column per row). When preferredColumn is not 0 and
// may enter at the first step, it is tried first, so that the ray the
// 80-bit solve found can be confirmed without a pivot. Throws
// ArithmeticError when the basis given is singular, and ExactStopped when
// `control` (if given) stops it between two steps. `proposer` (none when
// empty) is asked once, when the basis given needs a pivot, or before the
// first exact check when `proposeFirst` (a start known to be far from the
// end, such as the starting basis).
ExactRun RunExactSimplex(const StandardForm& form, std::vector<int> basis, int preferredColumn = 0,
                         const ExactControl* control = nullptr, const BasisProposer& proposer = ProposeFloatBasis,
                         bool proposeFirst = false);

// The exact reduced costs of columns 1..RealColCount of the form for the
// multipliers y of its scaled rows and its scaled costs, each divided by
// costScale when `phaseTwo` (the costs of the problem), else with the
// phase-1 costs (0 on every real column).
std::vector<mpq_class> ReducedCosts(const StandardForm& form, const RationalVector& y, bool phaseTwo);

}  // namespace simplex
