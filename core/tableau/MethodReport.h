// The textbook view's other methods as the command line prints them: the
// dual simplex method and the M-method from the problem as loaded, and the
// path after each change made to the solved problem, as text with aligned
// tables and as JSON plans that name their method.
#pragma once

#include <string>
#include <vector>

#include "analysis/ResultsJson.h"
#include "exact/ExactProblem.h"
#include "tableau/ProblemChange.h"
#include "tableau/TableauGrid.h"

namespace simplex {

enum class OtherMethod { Dual, BigM };

struct MethodRun {
  std::vector<std::string> lines;
  JsonDocument plans = JsonDocument::array();
  bool optimum = false;
};

// Every table of the method from its start to its end, with the step made
// from each table and the end told.
MethodRun RunOtherMethod(OtherMethod method, const ExactProblem& loaded, const std::string& source,
                         TableNumbers numbers);

// The changes applied in order from the optimal basis `basis` of the
// loaded problem: after each, the table of the carried basis and the path
// to the changed problem's optimum; a change after a path that did not end
// at an optimum is not made (said so). Plans are numbered on from
// `firstPlan`; each JSON plan has "after_change".
MethodRun RunChanges(const ExactProblem& loaded, const std::vector<int>& basis,
                     const std::vector<ProblemChange>& changes, int firstPlan, TableNumbers numbers);

}  // namespace simplex
