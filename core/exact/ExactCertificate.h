// The exact answer to a linear program and the proof of its verdict:
// at an optimum the exact solution and multipliers, for no feasible
// solution a Farkas certificate with an irreducible set of conflicting
// rows, for an unbounded objective a feasible point and a ray. Every proof
// is checked by substitution into the exact data before it is given.
#pragma once

#include <string>
#include <vector>

#include <gmpxx.h>

#include "exact/ExactControl.h"
#include "exact/ExactProblem.h"
#include "exact/FloatBasisProposal.h"
#include "solve/Solver.h"

namespace simplex {

struct ExactAnswer {
  SolveOutcome verdict = SolveOutcome::Optimum;
  // The basis the 80-bit solve ended with proves the exact verdict as it
  // stands (which may still differ from the 80-bit verdict).
  bool basisCertified = false;
  // Basis changes of the exact simplex method after the 80-bit solve (from
  // the starting basis when solvedFromStart).
  int extraPivots = 0;
  // The 80-bit solve failed (an arithmetic fault, a cycle), and the exact
  // path solved the problem on its own from the starting basis: there is
  // no 80-bit verdict to certify or correct.
  bool solvedFromStart = false;
  // Of which floating-point pivots made before one exact check of the
  // basis they reached (the rest are exact pivots under Bland's rule).
  int floatPivots = 0;
  // The relation of every row.
  std::vector<RowKind> rowKinds;

  // Optimum: x (N values), the multipliers y (M values: a ">=" row's >= 0,
  // a "<=" row's <= 0), the reduced costs of the variables and of the
  // surplus and slack columns (store numbering: column j at index j for
  // j = 1..N + G + L, index 0 unused), c.x = b.y.
  std::vector<mpq_class> x, y, reducedCosts;
  mpq_class objective;
  bool hasFloatMinimum = false;  // the 80-bit solve reached an optimum
  mpq_class floatMinimum;        // its minimum, as the exact binary value

  // No feasible solution: multipliers y (y >= 0 on ">=" rows, <= 0 on "<="
  // rows) with y.A <= 0 in every column and y.b > 0; their rows (1-based)
  // form a set of constraints that cannot hold together, and no proper
  // part of the set is contradictory on its own.
  std::vector<mpq_class> farkas;
  std::vector<int> conflict;
  std::vector<mpq_class> farkasColumns;  // y.A per variable
  mpq_class farkasBound;                 // y.b
  // The set was not reduced to an irreducible one before the computation
  // was stopped: the rows still cannot hold together, but some of them may
  // be superfluous. Empty when the set is irreducible; else the stop's text.
  std::string conflictUnreduced;

  // Unbounded: a feasible point, and a ray d >= 0 with A d of each row's
  // kind (>= 0, = 0, <= 0) and c.d < 0 (whole numbers without a common
  // factor).
  std::vector<mpq_class> point, ray;
  mpq_class rayCost;
};

// Solves p exactly from `basis` (store column numbering, one per row),
// trying `preferredColumn` first for a ray, and proves the verdict.
// `control` (if given) bounds the time: ExactStopped when it stops the
// computation before a verdict is proven; a stop while the conflict set is
// being reduced keeps the certificate found (conflictUnreduced says so).
// `proposer` proposes a basis before the first exact pivot (none when
// empty: Bland's rule all the way, as a check of the floating-point path).
ExactAnswer SolveExactly(const ExactProblem& p, const std::vector<int>& basis, int preferredColumn = 0,
                         const ExactControl* control = nullptr, const BasisProposer& proposer = ProposeFloatBasis);

// The exact answer for the problem in the store, going on from where the
// solve that ended with `outcome` left Basis (and EnterCol). Throws
// ExactInputError for numbers too large or small for exact arithmetic.
ExactAnswer CertifyStoreSolve(SolveOutcome outcome, const ExactControl* control = nullptr);

// What CertifyStoreSolve needs of the store, taken at once, so that the
// certificate can be worked out on another thread while the store changes
// (a background check after a solve in the window).
struct StoreSolveSnapshot {
  ExactProblem problem;
  std::vector<int> basis;
  int preferredColumn = 0;
  SolveOutcome outcome = SolveOutcome::Optimum;
  bool hasFloatMinimum = false;
  mpq_class floatMinimum;
};

// Takes the snapshot of the solve that ended with `outcome`. Throws
// ExactInputError as CertifyStoreSolve does.
StoreSolveSnapshot SnapshotStoreSolve(SolveOutcome outcome);

// CertifyStoreSolve on a snapshot; reads nothing of the store.
ExactAnswer CertifySnapshot(const StoreSolveSnapshot& snapshot, const ExactControl* control = nullptr);

// The exact answer for the problem in the store when the 80-bit solve has
// failed and left the store as loaded: the exact simplex method from the
// starting basis (phase 1 included), its verdict proven as above.
ExactAnswer SolveStoreFromStart(const ExactControl* control = nullptr);

// How an exact answer corrects the 80-bit solve that ended with
// floatOutcome: not at all; its verdict; or, both at an optimum, its
// minimum (the exact one differs from the 80-bit one by more than a
// billionth of its size, at least 1e-9: a rounding leftover of the 80-bit
// arithmetic is far below that, a pricing or ratio test that the method's
// precision misled is far above). A problem solved from the start (no
// 80-bit verdict) is never corrected.
enum class ExactCorrection { None, Verdict, Value };
ExactCorrection CorrectionOf(const ExactAnswer& answer, SolveOutcome floatOutcome);

// The substitution checks of the three proofs; each returns an empty text
// when the proof holds, else what fails.
std::string CheckOptimum(const ExactProblem& p, const std::vector<mpq_class>& x, const std::vector<mpq_class>& y);
std::string CheckFarkas(const ExactProblem& p, const std::vector<mpq_class>& y);
std::string CheckRay(const ExactProblem& p, const std::vector<mpq_class>& point, const std::vector<mpq_class>& ray);

}  // namespace simplex
