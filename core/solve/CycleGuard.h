// Tells when the simplex method keeps coming back to a basis it has
// already had in the same phase. From a feasible start the lexicographic ratio test
// cannot cycle, but from a basis with negative values (a data file with a
// negative right-hand side) it can, and the method would then pivot for
// ever; a basis repeated again ends the solve as a failure instead.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "store/Errors.h"

namespace simplex {

// The solve stopped because a plan repeated the basis of an earlier one.
class CyclingError : public SimplexError {
 public:
  CyclingError(int plan, int earlierPlan);
  int Plan() const { return plan_; }
  int EarlierPlan() const { return earlierPlan_; }

 private:
  int plan_, earlierPlan_;
};

class CycleGuard {
 public:
  // A basis of a phase had this many times (the method has come back to it
  // twice) is a cycle. Rounding alone can bring a solve that then finishes
  // back to an earlier basis once; the cycles of an infeasible start repeat
  // without end.
  static constexpr int kVisitsOfACycle = 3;

  // Forgets every basis and records basis[1..m] as plan `plan`: the start
  // of a phase.
  void StartPhase(const int32_t* basis, int m, int plan);
  // Records basis[1..m] as plan `plan`; throws CyclingError, naming the
  // last earlier plan with the same basis, when the same column stands in
  // every row as in kVisitsOfACycle - 1 earlier plans of the phase.
  void Visit(const int32_t* basis, int m, int plan);

 private:
  // Every basis of the phase, m column numbers (each below 2^16) after
  // another, and where each starts by the hash of its columns; the last
  // plan that had it and how many plans did.
  std::vector<uint16_t> columns_;
  std::vector<int> plans_;
  std::vector<int> visits_;
  std::unordered_multimap<uint64_t, size_t> byHash_;
};

}  // namespace simplex
