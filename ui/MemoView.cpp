/*
 * Passes lines of text into and out of a plain text editor, joined by line feeds.
 */
#include "MemoView.h"

#include <QPlainTextEdit>

namespace simplex::ui {

void MemoView::Append(std::string_view line) {
  memo_.appendPlainText(QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
}

void MemoView::Clear() { memo_.clear(); }

QStringList MemoLines(const QPlainTextEdit& memo) {
  const QString text = memo.toPlainText();
  // Splitting an empty text would give one empty line instead of none.
  return text.isEmpty() ? QStringList() : text.split(u'\n');
}

void SetMemoLines(QPlainTextEdit& memo, const QStringList& lines) { memo.setPlainText(lines.join(u'\n')); }

}  // namespace simplex::ui
