// The window of the menu item "Анализ" -> "Симплекс-таблицы": the plans of
// the last solve in a list, the chosen plan's full simplex table beside it
// (exact fractions or the method's decimals), copying it as text, saving the
// page with the tables, and "what if I pivot here?": a click on a cell says
// whether that pivot is allowed and what it would do, "Выполнить" makes it
// and the learner goes on from the new table on their own path, "Вернуться к
// ходу метода" goes back to the method's plans.
#pragma once

#include <QDialog>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "tableau/Tableau.h"
#include "tableau/TableauGrid.h"

class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace simplex {
class TableauPath;
}

namespace simplex::ui {

class TTableau : public QDialog {
  Q_OBJECT

 public:
  // The path must outlive the window; checkLines are the check's lines for
  // the saved page.
  TTableau(const TableauPath& path, const QStringList& checkLines, QWidget* parent = nullptr);

  QListWidget* PlanList;
  QLabel* Heading;
  QRadioButton* FractionsButton;  // "дроби"
  QRadioButton* DecimalsButton;   // "десятичные"
  QTableWidget* Table;
  QLabel* Sentences;
  QLabel* PivotAdvice;
  QPushButton* MakePivotButton;   // "Выполнить"
  QPushButton* BackButton;        // "Вернуться к ходу метода"
  QPushButton* CopyButton;
  QPushButton* SaveButton;
  QPushButton* CloseButton;

  // Shows the method's plan `index`.
  void ShowPlan(int index);
  // The learner clicks the cell of column `column` (1..ColCount) in row
  // `row` (1..M) of the table shown: the verdict goes to PivotAdvice.
  void ChoosePivot(int column, int row);
  // Makes the chosen pivot (when allowed) and shows the next table.
  void MakePivot();
  // Back to the method's plan the learner started from.
  void BackToMethod();
  // The table shown as text (what the copy button puts on the clipboard).
  QString TableText() const;
  // Writes the steps page with the tables to path (InOutError on failure).
  void WritePage(const QString& path) const;

 private:
  void ShowGrid(const TableGrid& grid);
  void ForgetLearner();
  void ShowLearnerTable();
  const Tableau* CurrentExact() const;
  TableNumbers Numbers() const;

  const TableauPath& path_;
  QStringList checkLines_;
  int plan_ = -1;                 // the method's plan shown or branched from
  std::vector<Tableau> learner_;  // the learner's own tables after the branch
  std::shared_ptr<const Tableau> planExact_;
  int chosenColumn_ = 0, chosenRow_ = 0;
  QStringList shownText_;
};

}  // namespace simplex::ui
