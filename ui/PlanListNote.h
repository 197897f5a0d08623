// What the plan lists of the steps and the tables windows share. The line
// that says why a plan number is missing: the numbers are the trace file's,
// which skip the pass that ended phase 1; the line stands once, before the
// first plan after the gap, as on the page, and cannot be chosen.
#pragma once

#include <optional>

class QListWidgetItem;

namespace simplex {
class StepRecord;
}

namespace simplex::ui {

// How many lines of a plan list are laid out at a time: a window shows the
// first ones at once and lays out the rest as the event loop goes on.
inline constexpr int kPlanListBatch = 40;

// The first plan number the record's plans skip, if any.
std::optional<int> SkippedPlan(const StepRecord& record);

// The note for plan number `skipped`, greyed and not selectable.
QListWidgetItem* SkippedPlanItem(int skipped);

}  // namespace simplex::ui
