// The check of a solved problem: the solution substituted into the
// constraints as loaded, a verdict per constraint, the feasibility verdict
// and the complementary-slackness test of optimality, appended to the
// results lines.
#pragma once

#include <vector>

#include "store/Real80.h"

namespace simplex {

// What one run of the check concluded, for readers other than the memo (the
// command line's JSON document).
struct CheckVerdicts {
  struct Row {
    bool satisfied = false;
    Real80 activity = 0;  // RowActivity
    Real80 rhs = 0;       // SavedRhs
  };
  std::vector<Row> rows;  // rows 1..M in order
  // The variables X1..XN found below zero (beyond the tolerance), in
  // ascending order: each makes the solution infeasible.
  std::vector<int> negativeVariables;
  bool feasible = false;  // the first conclusion
  // The second conclusion: feasible and the control number below the
  // tolerance. The control number is computed for every run; the memo
  // shows it only for a feasible solution.
  bool optimal = false;
  Real80 controlNumber = 0;
};

// Appends the check's block to the memo. Writes RowActivity and NotTight;
// changes nothing that the solver or the reports use.
void CheckSolution();
// The same, also handing back what it concluded.
void CheckSolution(CheckVerdicts& verdicts);

}  // namespace simplex
