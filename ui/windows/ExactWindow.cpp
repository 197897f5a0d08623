#include "windows/ExactWindow.h"

#include <QEventLoop>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <atomic>
#include <mutex>
#include <string>
#include <thread>

#include "exact/ExactBlock.h"
#include "messages/ExactMessages.h"
#include "widgets/FormLook.h"
#include "windows/ExactCheck.h"

namespace simplex::ui {
namespace {

// The results window's size: the same memo and button places.
constexpr int kClientWidth = 595;
constexpr int kClientHeight = 331;

// The progress window appears only for a computation longer than this,
// is wide enough for its progress line, and looks at the work this often.
constexpr int kProgressDelayMs = 400;
constexpr int kProgressWidth = 420;
constexpr int kPollMs = 50;

}  // namespace

TExact::TExact(const std::vector<std::string>& lines, QWidget* parent)
    : QDialog(parent), Memo1(PlaceMemo(this, {0, 0, 593, 297})), BitBtn1(PlaceOkButton(*this, {520, 304, 73, 25})) {
  setObjectName(QStringLiteral("Exact"));
  setWindowTitle(QStringLiteral("Точное решение"));
  ApplyFormLook(*this);
  resize(kClientWidth, kClientHeight);
  Memo1->setReadOnly(true);
  QStringList text;
  // The first two lines of the block are its empty line and its title,
  // which the window's caption replaces.
  for (size_t k = lines.size() > 2 ? 2 : 0; k < lines.size(); ++k) text << QString::fromStdString(lines[k]);
  Memo1->setPlainText(text.join(QLatin1Char('\n')));
  setTabOrder(Memo1, BitBtn1);
}

QString TExact::Text() const { return Memo1->toPlainText(); }

void TExact::showEvent(QShowEvent* event) {
  CentreOnScreen(*this);
  QDialog::showEvent(event);
}

std::function<void()> ExactWindowWorkerStarts;

std::vector<std::string> ExactWindowLines(SolveOutcome floatOutcome, const std::vector<std::string>& labels) {
  // The window's thread goes on handling input until the progress window
  // holds it, and a file opened meanwhile replaces the store and the names
  // file's labels: the worker reads only this copy of the store, and the
  // lines name the rows by the labels as they are now.
  const ExactStoreCopy copy = CopyStoreForExact(floatOutcome);
  const std::vector<std::string> rowLabels = labels;
  std::atomic<bool> cancel{false}, done{false};
  std::mutex stageLock;
  std::string stage;
  const ExactControl control(kExactWindowLimitSeconds, &cancel, [&](const std::string& now) {
    const std::lock_guard<std::mutex> hold(stageLock);
    stage = now;
  });
  ExactBlock block;
  std::thread worker([&, starts = ExactWindowWorkerStarts] {
    if (starts) starts();
    block = CertifyCopyInBlock(copy, control);
    done.store(true);
  });

  QProgressDialog progress;
  progress.setObjectName(QStringLiteral("ExactProgress"));
  progress.setWindowTitle(QStringLiteral("Точное решение"));
  progress.setLabelText(QStringLiteral("Точное решение ищется..."));
  progress.setCancelButtonText(QStringLiteral("Отмена"));
  progress.setRange(0, 0);
  // The dialog's own delay runs from its first value, which a busy
  // indicator never sets (it would show after its default 4 s): a timer of
  // the window's shows it once the solve has taken kProgressDelayMs.
  progress.setMinimumDuration(kProgressDelayMs);
  QTimer::singleShot(kProgressDelayMs, &progress, [&] {
    if (!done.load()) progress.show();
  });
  progress.setWindowModality(Qt::ApplicationModal);
  progress.setMinimumWidth(kProgressWidth);
  // "Отмена" stops the worker at its next check at once, not at the next poll.
  QObject::connect(&progress, &QProgressDialog::canceled, [&cancel] { cancel.store(true); });
  QEventLoop loop;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (done.load()) {
      loop.quit();
      return;
    }
    if (progress.wasCanceled()) cancel.store(true);
    std::string now;
    {
      const std::lock_guard<std::mutex> hold(stageLock);
      now = stage;
    }
    if (!now.empty()) progress.setLabelText(QStringLiteral("Точное решение ищется: ") + QString::fromStdString(now));
  });
  poll.start(kPollMs);
  if (!done.load()) loop.exec();
  poll.stop();
  worker.join();
  progress.reset();
  return messages::ExactBlockLines(block, floatOutcome, rowLabels);
}

}  // namespace simplex::ui
