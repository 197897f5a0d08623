// A basis proposed by the primal simplex method in long double on the
// exact path's standard form, for the exact method to verify. Floating-point
// pivots cost word operations where an exact pivot costs a factorisation
// with p-adic lifting, so a long exact walk (Bland's rule from an early
// 80-bit stop, a phase 1 of a subproblem while a conflict is reduced)
// becomes a few floating-point sweeps and one exact check. The proposal
// may be wrong (rounding, a tolerance): the caller proves or corrects it
// in exact arithmetic and never takes it on trust.
#pragma once

#include <functional>
#include <vector>

#include "exact/ExactControl.h"
#include "exact/ExactProblem.h"

namespace simplex {

struct BasisProposal {
  std::vector<int> basis;  // one column per row, in some row order
  int pivots = 0;          // basis changes the floating-point method made
};

// Dantzig's rule in long double from `basis` (one column of the form per
// row): phase 1 on the sum of the artificial columns (values made
// non-negative first as the exact method does it), then phase 2 on the
// costs. Returns the basis where it stopped (optimal, infeasible, an
// unbounded column found, its pivot budget spent, or a pivot too small to
// trust), `basis` itself when it could not start. `control` (if given) is
// asked between pivots.
BasisProposal ProposeFloatBasis(const StandardForm& form, const std::vector<int>& basis,
                                const ExactControl* control = nullptr);

// Who proposes a basis; tests put a deliberately wrong proposer here.
using BasisProposer =
    std::function<BasisProposal(const StandardForm& form, const std::vector<int>& basis, const ExactControl* control)>;

}  // namespace simplex
