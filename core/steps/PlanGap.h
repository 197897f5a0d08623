// Why the plan numbers of a solve skip one: the numbers are those of the
// trace file, which counts every pass over the reduced costs. The pass that
// ends phase 1 chooses no pivot and prints no table, so its number never
// stands over a plan. The page and the windows say so once, at the first
// gap.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "steps/SolveSteps.h"

namespace simplex {

// The first number missing between two plans that follow each other, if
// any ({0, 1, 3} gives 2). When `dropped` plans were counted but not kept
// before the last one (StepRecord::DroppedPlans), the jump to the last plan
// is theirs and no gap.
std::optional<int> FirstSkippedPlan(const std::vector<PlanStep>& plans, size_t dropped = 0);

// The line that explains why plan number `skipped` is missing.
std::string SkippedPlanNote(int skipped);

}  // namespace simplex
