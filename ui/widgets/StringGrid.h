// A string grid: one fixed header row and one fixed header column around
// editable text cells, addressed [column, row] with row 0 and column 0 the
// headers. The header row is the table's horizontal header, the header
// column its vertical header, so both stay in place while the cells scroll.
//
// Like the grid of the layout, texts wider than their cell are clipped, not
// shortened with an ellipsis; Tab leaves the grid for the next control of
// the window (the arrow keys move between cells); the user may drag every
// column, the header column included, to another width.
#pragma once

#include <QString>
#include <QTableWidget>
#include <vector>

namespace simplex::ui {

class GridHeader;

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

  // The widest the header column grows by itself to show its labels whole:
  // a third of the grid's width, so that the cells stay in view beside a
  // long label. A label cut there is shown whole in its tooltip.
  int LabelWidthLimit() const { return width() / 3; }

 private:
  void FillHeaders();
  void FitHeaderColumn();
  // The width a row label needs, with its margin; 0 for none.
  int LabelWidth(const QString& text) const;

 protected:
  // A new font measures every label again.
  void changeEvent(QEvent* event) override;

 private:
  GridHeader* labels_;  // the header column
  // Each row label's width as last measured: a label is measured once,
  // when it is written, not every time another label is.
  std::vector<int> labelWidths_;
  QString corner_;      // cell [0, 0]
  int headerColumnWidth_ = kDefaultColWidth;
};

}  // namespace simplex::ui
