// The results lines shown in a memo: the core appends its report and check
// lines straight into the results window.
#pragma once

#include <QStringList>

#include "report/ResultsMemo.h"

class QPlainTextEdit;

namespace simplex::ui {

class MemoView : public simplex::ResultsMemo {
 public:
  explicit MemoView(QPlainTextEdit& memo) : memo_(memo) {}
  void Append(std::string_view line) override;
  void Clear() override;

 private:
  QPlainTextEdit& memo_;
};

// The memo's lines; an empty memo has none.
QStringList MemoLines(const QPlainTextEdit& memo);
// Replaces all lines of the memo.
void SetMemoLines(QPlainTextEdit& memo, const QStringList& lines);

}  // namespace simplex::ui
