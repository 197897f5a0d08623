/*
 * Builds the plan list widget, finds the plan number a step record skips, and makes the list line
 * that explains the gap.
 */
#include "widgets/PlanListNote.h"

#include <QListWidget>
#include <QListWidgetItem>

#include "steps/PlanGap.h"
#include "steps/StepRecord.h"

namespace simplex::ui {

QListWidget* NewPlanList(QWidget* parent) {
  auto* list = new QListWidget(parent);
  list->setObjectName(QStringLiteral("PlanList"));
  list->setWordWrap(true);
  list->setLayoutMode(QListView::Batched);
  list->setBatchSize(40);
  return list;
}

std::optional<int> SkippedPlan(const StepRecord& record) {
  return FirstSkippedPlan(record.Plans(), record.DroppedPlans());
}

QListWidgetItem* SkippedPlanItem(int skipped) {
  const QString note = QString::fromStdString(SkippedPlanNote(skipped));
  // Made without a list, so the caller owns the item until it is inserted into one.
  auto* item = new QListWidgetItem(note);
  item->setFlags(Qt::NoItemFlags);
  item->setToolTip(note);
  QFont font = item->font();
  font.setItalic(true);
  item->setFont(font);
  return item;
}

}  // namespace simplex::ui
