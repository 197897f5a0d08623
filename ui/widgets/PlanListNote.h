// What the plan lists of the steps and the tables windows share. The line
// that says why a plan number is missing: the numbers are the trace file's,
// which skip the pass that ended phase 1; the line stands once, before the
// first plan after the gap, as on the page, and cannot be chosen.
#pragma once

#include <optional>

class QListWidget;
class QListWidgetItem;
class QWidget;

namespace simplex {
class StepRecord;
}

namespace simplex::ui {

// The list of plans, named "PlanList", its lines wrapped. A long solve has
// hundreds of wrapped lines: the list lays out 40 at a time, the first ones
// before the window is shown, the others as the event loop goes on.
QListWidget* NewPlanList(QWidget* parent);

// The first plan number the record's plans skip, if any.
std::optional<int> SkippedPlan(const StepRecord& record);

// The note for plan number `skipped`, greyed and not selectable.
QListWidgetItem* SkippedPlanItem(int skipped);

}  // namespace simplex::ui
