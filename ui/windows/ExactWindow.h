// The window of the menu item "Анализ" -> "Точное решение": the exact
// verdict of the last solve, the solution and the multipliers as fractions,
// and the proof in words, rows named by the names file's labels. Read-only
// text and an OK button.
#pragma once

#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "solve/Solver.h"

class QPlainTextEdit;
class QPushButton;

namespace simplex::ui {

class TExact : public QDialog {
  Q_OBJECT

 public:
  // lines: the block "Точное решение" as the core writes it.
  explicit TExact(const std::vector<std::string>& lines, QWidget* parent = nullptr);

  QPlainTextEdit* Memo1;
  QPushButton* BitBtn1;

  // The text shown, one line per line.
  QString Text() const;

 protected:
  void showEvent(QShowEvent* event) override;
};

// The longest the window's exact computation may take, as the command
// line's default.
inline constexpr double kExactWindowLimitSeconds = 30;

// The lines of the window for the solve that has just ended with `outcome`
// on the problem in the store: the exact answer, or why there is none. The
// computation runs beside the event loop on a copy of the store taken
// first, so that a file opened or dropped meanwhile leaves it alone; when
// it takes longer than a moment, a small window shows its progress line
// and a cancel button, and cancelling (or the time limit) leaves the block
// saying what it could not prove.
std::vector<std::string> ExactWindowLines(SolveOutcome outcome, const std::vector<std::string>& labels);

// Called on the computation's thread before it starts, when set: the tests
// hold the computation there while the window's thread opens another file.
extern std::function<void()> ExactWindowWorkerStarts;

}  // namespace simplex::ui
