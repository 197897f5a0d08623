// The check of a solved problem: the solution substituted into the
// constraints as loaded, a verdict per constraint, the feasibility verdict
// and the complementary-slackness test of optimality, appended to the
// results lines.
#pragma once

namespace simplex {

// Appends the check's block to the memo. Writes RowActivity and NotTight;
// changes nothing that the solver or the reports use.
void CheckSolution();

}  // namespace simplex
