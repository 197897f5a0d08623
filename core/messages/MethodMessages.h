// The words of the textbook view's other methods: the dual simplex method,
// the M-method and re-solving after a change.
#pragma once

#include <string>
#include <vector>

#include <gmpxx.h>

#include "tableau/BigMMethod.h"
#include "tableau/DualSimplex.h"
#include "tableau/ProblemChange.h"

namespace simplex::messages {

// "a + b·M" with a and b as fractions: "3 - 2·M", "M", "-1/2".
std::string MText(const MNumber& value);

std::string DualTitle(const std::string& source);
// How the problem was written for the dual method: which rows were
// multiplied by -1 and which "=" rows became pairs.
std::string DualFormNote(const std::vector<int>& origin);
std::string DualPlanHeading(int plan, const std::vector<int>& basis);
std::string DualStepSentence(const Tableau& t, const DualStep& step);
std::string DualEndSentence(const DualPath& path);

std::string BigMTitle(const std::string& source);
std::string BigMFormNote(const std::vector<int>& origin);
std::string BigMPlanHeading(int plan, const std::vector<int>& basis);
std::string BigMStepSentence(const Tableau& t, const BigMStep& step);
std::string BigMEndSentence(const BigMPath& path);

// "После изменения 1: добавлена строка x1 <= 2" and the like.
std::string ChangeHeading(size_t number, const ProblemChange& change);
// A primal step after a change: which column enters, which row leaves.
std::string PrimalStepSentence(const Tableau& t, int enterCol, int leaveRow);
std::string ResolvePlanHeading(int plan, TableMethod method, const std::vector<int>& basis);
std::string ResolveEndSentence(const ResolvedPath& path);
// The changes after one whose path did not end at an optimum.
std::string ChangesStopped();

}  // namespace simplex::messages
