// The window of the menu item "Анализ" -> "Симплекс-таблицы": the plans of
// the last solve in a list, the chosen plan's full simplex table beside it
// (exact fractions or the method's decimals), copying it as text, saving the
// page with the tables, and "what if I pivot here?": a click on a cell says
// whether that pivot is allowed and what it would do, "Выполнить" makes it
// and the learner goes on from the new table on their own path, "Вернуться к
// ходу метода" goes back to the method's plans. A large table, the
// method's or the learner's, is computed in the background, one at a time:
// the window stays responsive, and a plan chosen meanwhile supersedes the
// one asked for before; while a learner's table is computed, the commands
// that would start another or leave their path wait for it. For a problem
// in two variables, "График" draws the learner's own path beside the
// method's.
#pragma once

#include <QDialog>
#include <QFont>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "tableau/LearnerSession.h"
#include "steps/SolveSteps.h"
#include "tableau/Tableau.h"
#include "tableau/TableauGrid.h"
#include "tableau/TableauReport.h"

class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTableView;

namespace simplex {
class TableauPath;
}

namespace simplex::ui {

// Run by the worker thread before it computes a table, when set (a test
// holds the worker there).
extern std::function<void()> TableauWindowWorkerStarts;

class TPicture;
class TableauGridModel;

class TTableau : public QDialog {
  Q_OBJECT

 public:
  // The path must outlive the window; checkLines are the check's lines for
  // the saved page.
  TTableau(const TableauPath& path, const QStringList& checkLines, QWidget* parent = nullptr);
  // Stops a table still being computed and waits for its thread (it reads
  // the path): an exact table of a largest problem stops within one of its
  // steps instead of being finished for nobody.
  ~TTableau() override;

  // The path the window reads.
  const TableauPath& Path() const { return path_; }

  QListWidget* PlanList;
  QLabel* Heading;
  QLabel* Legend;  // what kind of variable each column is
  QRadioButton* FractionsButton;  // "дроби"
  QRadioButton* DecimalsButton;   // "десятичные"
  QTableView* Table;  // over TableModel
  TableauGridModel* TableModel;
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
  // Makes the chosen pivot (when allowed) and shows the next table: a
  // table of up to TableRule::kUsefulCells numbers at once, a larger one
  // when its computation in the background is done (OwnTableShown).
  void MakePivot();
  // Back to the method's plan the learner started from.
  void BackToMethod();
  // What the copy button puts on the clipboard: the table shown as text,
  // or, on the learner's own path, the whole path from the method's table
  // they started from.
  QString TableText() const;
  // Writes the steps page with the tables, and the learner's own path when
  // there is one, to path (InOutError on failure).
  void WritePage(const QString& path) const;
  // Asks for a file name, writes the page there and says where it went.
  void SavePage();
  // The column of the learner's table that holds θ = b/a of the column
  // they chose, -1 on a table of the method.
  int ThetaColumn() const { return thetaColumn_; }

 protected:
  // Enter on a cell of the table makes the pivot the cell was checked for.
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Closed (the button, Esc, the frame): the table being computed stops,
  // before the window is deleted.
  void done(int result) override;

 signals:
  // The method's plan `index` is shown (a table computed in the background
  // and superseded by a later choice is never shown).
  void PlanShown(int index);
  // The learner's table after their own pivot `step` (1, 2, ...) is shown.
  void OwnTableShown(int step);

 private:
  // A table as the window shows it: the exact one (null when there is
  // none) and its heading, grid and sentences; the grid's texts, the width
  // of each column's widest text and the table as lines of text, all made
  // where the table is computed, so that the window's own thread only
  // fills them in.
  struct Shown {
    std::shared_ptr<const Tableau> exact;
    PlanView view;
    QStringList header;
    QList<QStringList> cells;
    std::vector<int> widest;
    QStringList lines;
  };
  // A table to show: the method's plan `index` (step 0), or the learner's
  // table `step`, a new one (made by their pivot) when step is past the
  // tables they have. generation_ tells a result that is still wanted.
  struct Work {
    int generation = 0;
    int index = 0;
    int step = 0;
    int column = 0, row = 0;  // the learner's pivot that makes a new table
    std::function<Shown(const ExactControl&)> compute;
    QFont font;  // the table's, to measure its texts in
    // Set on the window's thread once the result is no longer wanted (a
    // later request supersedes it, or the window closes); the exact
    // computation reads it through its control and stops.
    std::shared_ptr<std::atomic<bool>> cancel = std::make_shared<std::atomic<bool>>(false);
  };
  static Shown Compute(const TableauPath& path, int index, TableNumbers numbers, const ExactControl& control);
  // The learner's table `step`: `from` itself when column is 0, else made
  // from it by the pivot in column/row.
  static Shown ComputeOwn(const TableauProblem& p, const std::shared_ptr<const Tableau>& from, int column, int row,
                          int step, TableNumbers numbers, const ExactControl& control);
  // Computes the table at once when it is small, else in the background
  // with `busyHeading` shown until it is done.
  void Schedule(Work work, const QString& busyHeading);
  // The table of `work` computed, with its texts laid out.
  static Shown Run(const Work& work);
  void StartComputing(Work work);
  void Delivered(const Work& work, const Shown& shown);
  void ShowComputed(const Work& work, const Shown& shown);
  void ShowBusy(const QString& heading, bool ownTable);
  void ShowView(const Shown& shown);
  void ShowGrid(const Shown& shown);
  void HoldLearnerCommands(bool hold);
  void ForgetLearner();
  // The learner's picture, when open, drawn again with their path as it is.
  void RedrawPicture();
  // θ = b/a of the chosen column in the learner's table shown.
  void ShowTheta(int column, int row);
  void ShowLearnerTable();
  const Tableau* CurrentExact() const { return shownExact_.get(); }
  TableNumbers Numbers() const;

  const TableauPath& path_;
  QStringList checkLines_;
  int plan_ = -1;  // the method's plan shown or branched from
  std::shared_ptr<const Tableau> planExact_;
  // The learner's own path from the method's plan shown, its moves and
  // their tables.
  LearnerSession learner_;
  int shownStep_ = 0;  // the learner's table shown (1, 2, ...), 0 for the method's
  int thetaColumn_ = -1;
  std::vector<int> shownWidest_;  // the widest text of each column shown
  // The exact table on the screen, the one a click checks as a pivot.
  std::shared_ptr<const Tableau> shownExact_;
  int chosenColumn_ = 0, chosenRow_ = 0;
  QStringList shownText_;
  // The background computation: one thread at a time, the latest request
  // waiting for it.
  std::thread worker_;
  std::shared_ptr<std::atomic<bool>> workerCancel_;  // of the work on worker_
  bool busy_ = false;
  std::optional<Work> pending_;
  int generation_ = 0;
  QPointer<QWidget> heldFocus_;  // where the focus was when the commands were held
  QPointer<TPicture> picture_;
};

}  // namespace simplex::ui
