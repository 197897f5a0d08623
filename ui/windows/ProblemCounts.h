// The small dialog of "Файл" -> "Создать...": the counts G, E, L, N and the
// precision of a new problem. Counts the store cannot hold, or a precision
// the data file cannot take, are refused in the dialog with the program's
// own message, and the dialog stays open.
#pragma once

#include <QDialog>
#include <optional>

#include "ProblemDraft.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace simplex::ui {

class TProblemCounts : public QDialog {
  Q_OBJECT

 public:
  explicit TProblemCounts(QWidget* parent = nullptr);

  QSpinBox* Count(int index) const;  // 1..4: G, E, L, N
  QLineEdit* PrecisionEdit;
  QLabel* MessageLabel;  // why the counts were refused
  QPushButton* OkButton;
  QPushButton* CancelButton;

  // The empty problem of the counts, once "OK" has taken them.
  const std::optional<models::ProblemDraft>& Draft() const { return draft_; }

 private:
  void TakeCounts();

  QSpinBox* counts_[4];
  std::optional<models::ProblemDraft> draft_;
};

}  // namespace simplex::ui
