/*
 * Maps a grid addressed [column, row], with its headers at index 0, onto a QTableWidget whose own
 * indices start behind the headers, so a data index is one less there. The corner has no table
 * item and lives in corner_. Row labels are measured into labelWidths_, one entry per row, and the
 * widest entry helps to set the header column's width. The counts must be set before a header is
 * written, because setting them creates the header items that SetCell writes through.
 */
#include "widgets/StringGrid.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <algorithm>

#include "widgets/GridHeader.h"

namespace simplex::ui {
namespace {

// Room beside a header text for the section's frame and margins.
constexpr int kHeaderTextMargin = 10;

}  // namespace

StringGrid::StringGrid(QWidget* parent) : QTableWidget(parent), labels_(new GridHeader(Qt::Vertical, this)) {
  setHorizontalHeader(new GridHeader(Qt::Horizontal, this));
  setVerticalHeader(labels_);
  setShowGrid(true);
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                  QAbstractItemView::AnyKeyPressed);
  setWordWrap(false);
  setCornerButtonEnabled(false);
  setTabKeyNavigation(false);

  QHeaderView* top = horizontalHeader();
  top->setDefaultSectionSize(kDefaultColWidth);
  // The style's own minimum could be wider than a column is meant to be; 4 pixels lets a column be
  // dragged nearly shut.
  top->setMinimumSectionSize(4);
  top->setSectionResizeMode(QHeaderView::Interactive);
  top->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  top->setHighlightSections(false);
  top->setStretchLastSection(false);
  top->setFixedHeight(kDefaultRowHeight);
  top->setTextElideMode(Qt::ElideNone);

  QHeaderView* left = verticalHeader();
  left->setDefaultSectionSize(kDefaultRowHeight);
  left->setMinimumSectionSize(4);
  left->setSectionResizeMode(QHeaderView::Fixed);
  left->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  left->setHighlightSections(false);
  left->setTextElideMode(Qt::ElideNone);
  labels_->SetWidth(kDefaultColWidth);

  setTextElideMode(Qt::ElideNone);
}

void StringGrid::SetColCount(int count) {
  // The count includes the header column: 5 gives 4 table columns, and 0 or 1 gives none instead
  // of a negative count.
  setColumnCount(std::max(count - 1, 0));
  FillHeaders();
}

void StringGrid::SetRowCount(int count) {
  setRowCount(std::max(count - 1, 0));
  FillHeaders();
  // FillHeaders has to run first, since the loop reads every row's header item. The resize keeps
  // one entry per row, so a removed row's long label no longer widens the column.
  labelWidths_.resize(static_cast<size_t>(rowCount()));
  for (int r = 0; r < rowCount(); ++r) labelWidths_[static_cast<size_t>(r)] = LabelWidth(verticalHeaderItem(r)->text());
  FitHeaderColumn();
}

// Sections without an item would show their numbers; every header cell is
// text, empty until written.
void StringGrid::FillHeaders() {
  for (int c = 0; c < columnCount(); ++c) {
    // Items already there are kept, so growing the grid does not erase its header texts.
    if (!horizontalHeaderItem(c)) setHorizontalHeaderItem(c, new QTableWidgetItem(QString()));
  }
  for (int r = 0; r < rowCount(); ++r) {
    if (!verticalHeaderItem(r)) setVerticalHeaderItem(r, new QTableWidgetItem(QString()));
  }
}

QString StringGrid::Cell(int column, int row) const {
  const QTableWidgetItem* cell = nullptr;
  if (column == 0 && row == 0) return corner_;
  if (row == 0) {
    cell = horizontalHeaderItem(column - 1);
  } else if (column == 0) {
    cell = verticalHeaderItem(row - 1);
  } else {
    cell = item(row - 1, column - 1);
  }
  // A data cell that was never written has no item and reads as empty text.
  return cell ? cell->text() : QString();
}

void StringGrid::SetCell(int column, int row, const QString& text) {
  if (column == 0 && row == 0) {
    corner_ = text;
  } else if (row == 0) {
    // Needs a column below ColCount(): FillHeaders made an item for each of those.
    horizontalHeaderItem(column - 1)->setText(text);
  } else if (column == 0) {
    QTableWidgetItem* label = verticalHeaderItem(row - 1);
    label->setText(text);
    label->setToolTip(text);
    labelWidths_[static_cast<size_t>(row - 1)] = LabelWidth(text);
    FitHeaderColumn();
  } else if (QTableWidgetItem* cell = item(row - 1, column - 1)) {
    cell->setText(text);
  } else {
    // A data cell gets its item at the first write; the table owns it from then on.
    setItem(row - 1, column - 1, new QTableWidgetItem(text));
  }
}

int StringGrid::ColWidth(int column) const {
  return column == 0 ? verticalHeader()->width() : columnWidth(column - 1);
}

void StringGrid::SetColWidth(int column, int width) {
  if (column == 0) {
    // Kept as a floor, not as the final width: a long label can still make the column wider.
    headerColumnWidth_ = width;
    FitHeaderColumn();
  } else {
    setColumnWidth(column - 1, width);
  }
}

// The header column keeps its width unless a row label needs more: labels
// are shown whole up to LabelWidthLimit().
void StringGrid::FitHeaderColumn() {
  const int widest = labelWidths_.empty() ? 0 : *std::max_element(labelWidths_.begin(), labelWidths_.end());
  // With a floor of 100 in a grid 600 wide the limit is 200: a label needing 150 gives 150, one
  // needing 260 stops at 200, and one needing 40 leaves 100.
  labels_->SetWidth(std::max(headerColumnWidth_, std::min(widest, LabelWidthLimit())));
}

int StringGrid::LabelWidth(const QString& text) const {
  if (text.isEmpty()) return 0;
  return QFontMetrics(verticalHeader()->font()).horizontalAdvance(text) + kHeaderTextMargin;
}

void StringGrid::changeEvent(QEvent* event) {
  QTableWidget::changeEvent(event);
  if (event->type() != QEvent::FontChange) return;
  // The column may shrink as well as grow here, down to headerColumnWidth_.
  for (int r = 0; r < rowCount(); ++r) labelWidths_[static_cast<size_t>(r)] = LabelWidth(verticalHeaderItem(r)->text());
  FitHeaderColumn();
}

}  // namespace simplex::ui
