#include "widgets/MemoView.h"

#include <QPlainTextEdit>
#include <QTextCursor>

namespace simplex::ui {

// As a memo does when a line is added: the text cursor goes to the end, so
// the window shows the new last line (the results window scrolls to it
// when it is shown).
void MemoView::Append(std::string_view line) {
  memo_.appendPlainText(QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
  memo_.moveCursor(QTextCursor::End);
}

void MemoView::Clear() { memo_.clear(); }

QStringList MemoLines(const QPlainTextEdit& memo) {
  const QString text = memo.toPlainText();
  return text.isEmpty() ? QStringList() : text.split(u'\n');
}

void SetMemoLines(QPlainTextEdit& memo, const QStringList& lines) { memo.setPlainText(lines.join(u'\n')); }

}  // namespace simplex::ui
