// The results window: a memo that the solve's report and the check append
// to, and an OK button.
#pragma once

#include <QDialog>

#include "widgets/MemoView.h"

class QPlainTextEdit;
class QPushButton;

namespace simplex::ui {

class TResults : public QDialog {
  Q_OBJECT

 public:
  explicit TResults(QWidget* parent = nullptr);

  QPlainTextEdit* Memo1;
  QPushButton* BitBtn1;

  // The memo as the core's results lines.
  MemoView& Lines() { return lines_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  MemoView lines_;
};

}  // namespace simplex::ui
