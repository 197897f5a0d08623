/*
 * Finds the gap in a record's plan numbers and builds the list line that explains it.
 */
#include "PlanListNote.h"

#include <QListWidgetItem>

#include "steps/PlanGap.h"
#include "steps/StepRecord.h"

namespace simplex::ui {

std::optional<int> SkippedPlan(const StepRecord& record) {
  return FirstSkippedPlan(record.Plans(), record.DroppedPlans());
}

// The item belongs to no list yet, so the caller must add it to one or delete it.
QListWidgetItem* SkippedPlanItem(int skipped) {
  const QString note = QString::fromStdString(SkippedPlanNote(skipped));
  auto* item = new QListWidgetItem(note);
  item->setFlags(Qt::NoItemFlags);
  item->setToolTip(note);
  QFont font = item->font();
  font.setItalic(true);
  item->setFont(font);
  return item;
}

}  // namespace simplex::ui
