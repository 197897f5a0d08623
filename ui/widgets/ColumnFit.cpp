#include "widgets/ColumnFit.h"

#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>
#include <QStyle>
#include <QTableView>
#include <algorithm>

namespace simplex::ui {

void FitColumnsToTexts(QTableView& table) {
  const QAbstractItemModel& model = *table.model();
  const QFontMetrics plain(table.font());
  QFont boldFont = table.font();
  boldFont.setBold(true);
  const QFontMetrics bold(boldFont);
  QHash<QString, int> plainWidths, boldWidths;
  const auto measure = [&](const QModelIndex& cell) {
    const QVariant font = cell.data(Qt::FontRole);
    const bool isBold = font.isValid() && font.value<QFont>().bold();
    QHash<QString, int>& cache = isBold ? boldWidths : plainWidths;
    const QString text = cell.data(Qt::DisplayRole).toString();
    auto known = cache.constFind(text);
    if (known != cache.constEnd()) return *known;
    return *cache.insert(text, (isBold ? bold : plain).horizontalAdvance(text));
  };
  std::vector<int> widest(static_cast<size_t>(model.columnCount()), 0);
  for (int column = 0; column < model.columnCount(); ++column) {
    for (int row = 0; row < model.rowCount(); ++row) {
      widest[static_cast<size_t>(column)] =
          std::max(widest[static_cast<size_t>(column)], measure(model.index(row, column)));
    }
  }
  SetColumnWidths(table, widest);
}

std::vector<int> WidestTexts(const QFont& font, const QList<QStringList>& rows) {
  // Shaping a whole text is slow, and the exact fractions of a large table
  // run to hundreds of digits each, of much the same length in a column:
  // each text is sized as the sum of its characters' advances (what shaping
  // adds is kerning, which numbers hardly have), and the text of each
  // column so sized widest is also measured whole; the column takes the
  // larger of the two.
  const QFontMetrics metrics(font);
  const QFontMetricsF fractional(font);
  std::vector<qreal> ascii(128, -1);
  QHash<QChar, qreal> others;
  const auto advance = [&](QChar ch) {
    if (ch.unicode() < 128) {
      qreal& known = ascii[ch.unicode()];
      if (known < 0) known = fractional.horizontalAdvance(ch);
      return known;
    }
    auto known = others.constFind(ch);
    return known != others.constEnd() ? *known : *others.insert(ch, fractional.horizontalAdvance(ch));
  };
  std::vector<qreal> widestSum;
  std::vector<const QString*> widestText;
  for (const QStringList& row : rows) {
    if (widestSum.size() < static_cast<size_t>(row.size())) {
      widestSum.resize(static_cast<size_t>(row.size()), 0);
      widestText.resize(static_cast<size_t>(row.size()), nullptr);
    }
    for (qsizetype c = 0; c < row.size(); ++c) {
      qreal sum = 0;
      for (QChar ch : row[c]) sum += advance(ch);
      if (sum > widestSum[static_cast<size_t>(c)]) {
        widestSum[static_cast<size_t>(c)] = sum;
        widestText[static_cast<size_t>(c)] = &row[c];
      }
    }
  }
  std::vector<int> widest(widestSum.size(), 0);
  for (size_t c = 0; c < widest.size(); ++c) {
    if (widestText[c]) widest[c] = std::max(metrics.horizontalAdvance(*widestText[c]), qRound(widestSum[c]));
  }
  return widest;
}

void SetColumnWidths(QTableView& table, const std::vector<int>& widest) {
  // The view's item margin on each side (the focus frame's and one pixel),
  // one pixel more for rounding of the text's width, and the grid line.
  const int margin = 2 * (table.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &table) + 1) + 1 +
                     (table.showGrid() ? 1 : 0);
  QHeaderView& header = *table.horizontalHeader();
  for (int column = 0; column < header.count(); ++column) {
    const int text = static_cast<size_t>(column) < widest.size() ? widest[static_cast<size_t>(column)] : 0;
    const int content = text > 0 ? text + margin : 0;
    const int headerWidth = header.isHidden() ? 0 : header.sectionSizeHint(column);
    header.resizeSection(column, std::max(content, headerWidth));
  }
}

}  // namespace simplex::ui
