// The window of the menu item "Анализ" -> "Чувствительность": the
// sensitivity analysis of the optimum in two read-only tables (variables,
// constraints), sortable by any column, whose selected cells copy to the
// clipboard as tab-separated text.
#pragma once

#include <QDialog>
#include <QSortFilterProxyModel>
#include <string>
#include <vector>

#include "analysis/Sensitivity.h"

class QStandardItemModel;
class QTableView;
class QLabel;
class QPushButton;

namespace simplex::ui {

// Sorts numbers by value (an infinite end sorts beyond every number) and
// texts in the natural order of their digits (X2 before X10).
class RangeSortModel : public QSortFilterProxyModel {
  Q_OBJECT

 public:
  using QSortFilterProxyModel::QSortFilterProxyModel;

 protected:
  bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
};

class TSensitivity : public QDialog {
  Q_OBJECT

 public:
  // labels: the names file's labels of the constraint rows.
  TSensitivity(const SensitivityAnalysis& analysis, const std::vector<std::string>& labels,
               QWidget* parent = nullptr);

  QLabel* VariablesLabel;
  QTableView* VariablesTable;
  QLabel* ConstraintsLabel;
  QTableView* ConstraintsTable;
  QLabel* NoteLabel;
  QPushButton* CloseButton;

  // The selected cells of a table as the clipboard receives them: one line
  // per row in the order shown, cells separated by tabs, the columns
  // between selected ones left empty.
  static QString SelectionText(const QTableView& table);
  // Puts SelectionText(table) on the clipboard.
  static void CopySelection(const QTableView& table);

 private:
  // A table over model; the nameColumns hold names, shown no wider than a
  // limit with the whole name in the tooltip.
  QTableView* MakeTable(const char* name, QStandardItemModel* model, const std::vector<int>& nameColumns);
};

}  // namespace simplex::ui
