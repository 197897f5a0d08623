// Seeded families of linear programs for the comparison with GLPK. Every
// coefficient is a whole number or a half, so that Simplex and glpsol read
// exactly the same values; every right-hand side is non-negative, the form
// the method starts from (its first basis takes the b_i as they are).
#pragma once

#include <cstdint>
#include <string>

#include "LpFiles.h"
#include "RandomProblems.h"

namespace simplexdiff {

// The seeded generator of the test problems (SplitMix64: the same problems
// for a seed on every machine and library), with the draws the families use.
class Random : public lpfiles::Random {
 public:
  using lpfiles::Random::Random;
  // A whole number of halves in lo/2..hi/2.
  double Halves(int lo, int hi) { return Uniform(lo, hi) / 2.0; }
  bool Chance(int percent) { return Uniform(0, 99) < percent; }
};

struct Family {
  const char* name;
  lpfiles::LpProblem (*make)(Random&);
};

// Every family, in a fixed order; problem k of a run is of family
// k mod FamilyCount().
int FamilyCount();
const Family& FamilyAt(int index);

// The problem number `index` of the run with `seed`: its family and its own
// seed follow from the two, so any problem of a run can be made again alone.
struct NumberedProblem {
  std::string family;
  lpfiles::LpProblem problem;
};
NumberedProblem MakeNumberedProblem(uint64_t seed, int index);

}  // namespace simplexdiff
