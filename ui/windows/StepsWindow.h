// The window of the menu item "Анализ" -> "Ход решения": the plans of the
// last solve in a list, the chosen plan's table beside it with the entering
// column, the leaving row and the pivot marked, and a button that saves the
// page of the solve as an HTML file.
#pragma once

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

namespace simplex {
class StepRecord;
}

namespace simplex::ui {

class TSteps : public QDialog {
  Q_OBJECT

 public:
  // The record (with the check's lines as the check wrote them, for the
  // saved page) must outlive the window.
  explicit TSteps(const StepRecord& record, QWidget* parent = nullptr);

  QListWidget* PlanList;
  QLabel* PlanSummary;
  QLabel* CostLabel;
  QTableWidget* CostTable;
  QTableWidget* PlanTable;
  QPushButton* SaveButton;
  QPushButton* CloseButton;

  // Shows plan number `index` of the record's plans.
  void ShowPlan(int index);
  // Asks for a file name and writes the page there; a file that cannot be
  // written raises an InOutError.
  void SavePage();
  // Writes the page to path (an InOutError when it cannot).
  void WritePage(const QString& path) const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ScrollToPivot();
  QTableWidgetItem* pivotCell_ = nullptr;  // of the plan shown, if it has one
  const StepRecord& record_;
};

}  // namespace simplex::ui
