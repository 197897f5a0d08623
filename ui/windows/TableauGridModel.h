// The table of the window "Симплекс-таблицы" as a model over its texts: a
// largest problem's table has some 44,000 cells, and a widget item per cell
// cost more time and memory on the window's thread than the table's
// computation in the background left it. The view asks for what it draws,
// by role: the text, its alignment, the marks of the entering column, the
// leaving row and the pivot, the objective rows, and the cells the learner
// chose as allowed pivots; the header gives each column's tooltip.
#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QSet>
#include <QStringList>
#include <optional>
#include <utility>

namespace simplex::ui {

class TableauGridModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  // Where the table's marks are, in the grid's own numbering from 0; -1
  // when a table has no such row or column.
  struct Marks {
    int firstNumberColumn = 0;  // the columns from here on are numbers, set right
    int basisRows = 0;          // the rows from here on are the objective rows
    int pivotRow = -1;
    int pivotColumn = -1;
  };

  using QAbstractTableModel::QAbstractTableModel;

  // A new table: the header's texts and tooltips, one list of texts per
  // row; the view's current cell and selection go with the old one.
  void SetTable(QStringList header, QStringList headerTips, QList<QStringList> cells, Marks marks);
  // No table at all.
  void Clear();
  // A column after the grid's, its cells empty (the learner's θ).
  void AddColumn(const QString& header, const QString& tip);
  // The texts of a column added by AddColumn, one per row from the first,
  // set right; the rows after them stay empty.
  void SetColumnTexts(int column, const QString& header, const QStringList& texts);
  // Marks the cell as a pivot the learner chose and the rules allow; the
  // marks stay until the next table.
  void MarkChosen(int row, int column);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  // The text of a cell, none for an empty cell of an added column.
  const QString* TextAt(int row, int column) const;

  QStringList header_, headerTips_;
  QList<QStringList> cells_;
  Marks marks_;
  int gridColumns_ = 0;  // the columns of the grid, before any added one
  // The texts of the added columns, by column after the grid's.
  QList<std::optional<QStringList>> added_;
  QSet<std::pair<int, int>> chosen_;
};

}  // namespace simplex::ui
