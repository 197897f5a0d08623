/*
 * Sizes each column in one pass over its cells, measuring through two caches, one per font weight,
 * that last for a single call. The widest text plus a fixed margin competes with the header's own
 * hint, and the larger of the two becomes the width.
 */
#include "ColumnFit.h"

#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>
#include <QStyle>
#include <QTableWidget>
#include <algorithm>

namespace simplex::ui {

void FitColumnsToTexts(QTableWidget& table) {
  const QFontMetrics plain(table.font());
  QFont boldFont = table.font();
  boldFont.setBold(true);
  const QFontMetrics bold(boldFont);
  QHash<QString, int> plainWidths, boldWidths;
  const auto measure = [&](const QTableWidgetItem& item) {
    // An item without a font of its own counts as plain, the table's font being the base for both
    // metrics.
    const bool isBold = item.data(Qt::FontRole).isValid() && item.font().bold();
    QHash<QString, int>& cache = isBold ? boldWidths : plainWidths;
    const QString text = item.text();
    auto known = cache.constFind(text);
    if (known != cache.constEnd()) return *known;
    return *cache.insert(text, (isBold ? bold : plain).horizontalAdvance(text));
  };
  // The view's item margin on each side (the focus frame's and one pixel),
  // one pixel more for rounding of the text's width, and the grid line.
  const int margin = 2 * (table.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &table) + 1) + 1 +
                     (table.showGrid() ? 1 : 0);
  QHeaderView& header = *table.horizontalHeader();
  for (int column = 0; column < table.columnCount(); ++column) {
    int widest = 0;
    for (int row = 0; row < table.rowCount(); ++row) {
      if (const QTableWidgetItem* item = table.item(row, column)) widest = std::max(widest, measure(*item));
    }
    // With a focus margin of 2 and the grid shown, margin is 2 * (2 + 1) + 1 + 1 = 8, so a
    // 40-pixel text needs 48. A column without text gets no margin and falls back to the header's
    // width.
    const int content = widest > 0 ? widest + margin : 0;
    const int headerWidth = header.isHidden() ? 0 : header.sectionSizeHint(column);
    header.resizeSection(column, std::max(content, headerWidth));
  }
}

}  // namespace simplex::ui
