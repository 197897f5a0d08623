// A string grid: one fixed header row and one fixed header column around
// editable text cells, addressed [column, row] with row 0 and column 0 the
// headers. The header row is the table's horizontal header, the header
// column its vertical header, so both stay in place while the cells scroll.
#pragma once

#include <QString>
#include <QTableWidget>

namespace simplex::ui {

class StringGrid : public QTableWidget {
  Q_OBJECT

 public:
  static constexpr int kDefaultColWidth = 100;
  static constexpr int kDefaultRowHeight = 20;

  explicit StringGrid(QWidget* parent = nullptr);

  // Counts include the header row and column.
  int ColCount() const { return columnCount() + 1; }
  int RowCount() const { return rowCount() + 1; }
  void SetColCount(int count);
  void SetRowCount(int count);

  QString Cell(int column, int row) const;
  void SetCell(int column, int row, const QString& text);

  int ColWidth(int column) const;
  void SetColWidth(int column, int width);

 private:
  void FillHeaders();
  void FitHeaderColumn();

  QString corner_;  // cell [0, 0]
  int headerColumnWidth_ = kDefaultColWidth;
};

}  // namespace simplex::ui
