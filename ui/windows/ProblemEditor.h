// The window "Задача": a problem typed into a table, one row per constraint
// (its label, its relation, a coefficient per variable and b) and the
// objective row with min or max. A text that the data file could not take
// is marked at once with the reader's message for it. "Сохранить" writes
// the problem to a file the user names; the caller then opens that file as
// "Открыть" does, so that what is solved is what is on disk.
#pragma once

#include <QDialog>
#include <QString>
#include <optional>

#include "ProblemDraft.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

namespace simplex::ui {

class TProblemEditor : public QDialog {
  Q_OBJECT

 public:
  // suggested: the path the save dialog offers first.
  TProblemEditor(models::ProblemDraft draft, const QString& suggested, QWidget* parent = nullptr);

  // Table columns: the label, the relation (min/max in the objective row),
  // X1..XN, b. Rows: the constraints, then the objective.
  static constexpr int kLabelColumn = 0;
  static constexpr int kRelationColumn = 1;
  static constexpr int kFirstNumberColumn = 2;

  QLineEdit* PrecisionEdit;
  QTableWidget* Table;
  QLabel* OrderLabel;  // that saving will put the rows in the store's order
  QLabel* MaximumLabel;  // for a maximum: what an LP file and a data file keep of it
  QLabel* FaultLabel;  // the texts that cannot be saved
  QPushButton* AddRowButton;
  QPushButton* RemoveRowButton;
  QPushButton* AddVariableButton;
  QPushButton* RemoveVariableButton;
  QPushButton* SaveButton;
  QPushButton* CancelButton;

  const models::ProblemDraft& Draft() const { return draft_; }
  // The relation box of a constraint row, or min/max of the objective row.
  QComboBox* RelationBox(int row) const;
  // The file written by "Сохранить", once it has been written.
  const std::optional<QString>& SavedPath() const { return savedPath_; }

  // Saves as "Сохранить" does, to path without asking for it: refuses a
  // draft with faults (naming the first and selecting its cell), writes,
  // shows the notices and closes the window.
  void SaveTo(const QString& path);
  // Whether the draft differs from the problem the window opened with
  // (a cell being typed in counts with its text).
  bool Modified();

  // "Отмена", Esc and closing the window: with changes, asks whether to
  // save them first ("Сохранить" saves as the button does and closes only
  // once saved, "Отмена" stays in the window).
  void reject() override;

 private:
  void Fill();
  void FillRow(int row);
  void ShowCellFault(QTableWidgetItem& item, const std::optional<std::string>& fault);
  void CellEdited(QTableWidgetItem* item);
  void RelationChosen(int row, int index);
  void ShowState();
  void SaveClick();
  // Puts the text of a cell still being typed in into the draft.
  void CommitOpenEdit();
  // Throws, naming the first text that cannot be saved, and selects it.
  void RefuseFaults();
  void AddRow();
  void RemoveRow();
  void AddVariable();
  void RemoveVariable();
  // The draft cell of a table cell; nothing for the label and relation
  // columns and the objective's b.
  std::optional<models::DraftCell> DraftCellAt(int row, int column) const;
  void Select(int row, int column);

  models::ProblemDraft draft_;
  // The problem as the window opened with it, for Modified.
  models::ProblemDraft original_;
  QString suggested_;
  std::optional<QString> savedPath_;
  bool filling_ = false;
};

}  // namespace simplex::ui
