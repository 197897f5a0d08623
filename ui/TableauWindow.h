// The window of the menu item "Анализ" -> "Симплекс-таблицы": the plans of
// the last solve in a list, the chosen plan's full simplex table beside it
// (exact fractions or the method's decimals), copying it as text, saving the
// page with the tables, and "what if I pivot here?": a click on a cell says
// whether that pivot is allowed and what it would do, "Выполнить" makes it
// and the learner goes on from the new table on their own path, "Вернуться к
// ходу метода" goes back to the method's plans. A large table is computed
// in the background, one at a time: the window stays responsive, and a plan
// chosen meanwhile supersedes the one asked for before. For a problem in
// two variables, "График" draws the learner's own path beside the method's.
#pragma once

#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "steps/SolveSteps.h"
#include "tableau/Tableau.h"
#include "tableau/TableauGrid.h"
#include "tableau/TableauReport.h"

class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace simplex {
class TableauPath;
}

namespace simplex::ui {

class TPicture;

class TTableau : public QDialog {
  Q_OBJECT

 public:
  // The path must outlive the window; checkLines are the check's lines for
  // the saved page.
  TTableau(const TableauPath& path, const QStringList& checkLines, QWidget* parent = nullptr);
  // Waits for a table still being computed (it reads the path).
  ~TTableau() override;

  QListWidget* PlanList;
  QLabel* Heading;
  QRadioButton* FractionsButton;  // "дроби"
  QRadioButton* DecimalsButton;   // "десятичные"
  QTableWidget* Table;
  QLabel* Sentences;
  QLabel* PivotAdvice;
  QPushButton* MakePivotButton;   // "Выполнить"
  QPushButton* BackButton;        // "Вернуться к ходу метода"
  QPushButton* PictureButton;     // "График" (two variables only)
  QPushButton* CopyButton;
  QPushButton* SaveButton;
  QPushButton* CloseButton;

  // Shows the method's plan `index`: a table of up to
  // TableRule::kUsefulCells numbers at once, a larger one when its
  // computation in the background is done. PlanShown tells when.
  void ShowPlan(int index);
  // Whether a table is being computed in the background.
  bool Computing() const { return busy_; }
  // The learner's own path as the picture draws it: the table they started
  // from, then one point per own pivot (empty before the first).
  std::vector<PathPoint> OwnPath() const;
  // Opens "График: свой путь", the learner's own path beside the method's.
  void ShowPicture();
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

 signals:
  // The method's plan `index` is shown (a table computed in the background
  // and superseded by a later choice is never shown).
  void PlanShown(int index);

 private:
  struct PlanRequest {
    int generation = 0;
    int index = 0;
    TableNumbers numbers = TableNumbers::Fractions;
  };
  struct PlanResult {
    int generation = 0;
    int index = 0;
    std::shared_ptr<const Tableau> exact;
    PlanView view;
  };
  static PlanResult Compute(const TableauPath& path, const PlanRequest& request);
  void StartComputing(const PlanRequest& request);
  void Delivered(const PlanResult& result);
  void ShowComputed(const PlanResult& result);
  void ShowBusy(int index);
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
  // The background computation: one thread at a time, the latest request
  // waiting for it; generation_ tells a result that is still wanted.
  std::thread worker_;
  bool busy_ = false;
  std::optional<PlanRequest> pending_;
  int generation_ = 0;
  QPointer<TPicture> picture_;
};

}  // namespace simplex::ui
