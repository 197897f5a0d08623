#include "windows/ExactCheck.h"

#include <new>
#include <utility>

#include "exact/ExactBlock.h"
#include "exact/ExactCertificate.h"
#include "store/Errors.h"

namespace simplex::ui {

BackgroundExactCheck::BackgroundExactCheck(QObject* receiver, std::function<void(const std::string&)> told)
    : receiver_(receiver), told_(std::move(told)) {}

BackgroundExactCheck::~BackgroundExactCheck() { Cancel(); }

void BackgroundExactCheck::Cancel() {
  if (running_) running_->cancel.store(true);
  if (worker_.joinable()) worker_.join();
  running_.reset();
}

void BackgroundExactCheck::Start(SolveOutcome outcome) {
  Cancel();
  auto run = std::make_shared<Run>();
  std::string refused;
  std::shared_ptr<StoreSolveSnapshot> snapshot;
  try {
    snapshot = std::make_shared<StoreSolveSnapshot>(SnapshotStoreSolve(outcome));
  } catch (const SimplexError& error) {
    // Numbers the exact arithmetic cannot take: said at once.
    refused = error.what();
  }
  running_ = run;
  QPointer<QObject> receiver = receiver_;
  auto told = told_;
  worker_ = std::thread([run, snapshot, refused, outcome, receiver, told] {
    ExactBlock block;
    if (snapshot) {
      try {
        block = CertifySnapshotInBlock(*snapshot, ExactControl(kBackgroundExactLimitSeconds, &run->cancel));
      } catch (const std::bad_alloc&) {
        block.error = "не хватило памяти";
      }
    } else {
      block.error = refused;
    }
    run->done.store(true);
    if (run->cancel.load() || !receiver) return;
    const std::string notice = ExactCorrectionNotice(block, outcome);
    // The notice reaches the window on its own thread, unless the check
    // was cancelled in the meantime.
    QMetaObject::invokeMethod(
        receiver.data(),
        [run, notice, told] {
          if (!run->cancel.load()) told(notice);
        },
        Qt::QueuedConnection);
  });
}

}  // namespace simplex::ui
