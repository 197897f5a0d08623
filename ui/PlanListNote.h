// The line of a plan list that says why a plan number is missing: the
// numbers are the trace file's, which skip the pass that ended phase 1. It
// stands once, before the first plan after the gap, as on the page, and
// cannot be chosen.
#pragma once

#include <optional>

class QListWidgetItem;

namespace simplex {
class StepRecord;
}

namespace simplex::ui {

// The first plan number the record's plans skip, if any.
std::optional<int> SkippedPlan(const StepRecord& record);

// The note for plan number `skipped`, greyed and not selectable.
QListWidgetItem* SkippedPlanItem(int skipped);

}  // namespace simplex::ui
