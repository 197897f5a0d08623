/*
 * Copies what the exact arithmetic needs from the store, certifies the copy on a worker thread and
 * posts the resulting notice to the receiver's thread. The worker and the owner share a Run, whose
 * two atomic flags carry cancellation one way and completion the other. Start and Cancel belong on
 * one thread, as running_ and worker_ have no lock.
 */
#include "windows/ExactCheck.h"

#include <new>
#include <utility>

#include "exact/ExactCertificate.h"
#include "messages/ExactMessages.h"
#include "store/Errors.h"

namespace simplex::ui {

ExactStoreCopy CopyStoreForExact(SolveOutcome outcome) {
  ExactStoreCopy copy;
  try {
    copy.snapshot = std::make_shared<const StoreSolveSnapshot>(SnapshotStoreSolve(outcome));
  } catch (const SimplexError& error) {
    // Numbers the exact arithmetic cannot take: said at once.
    copy.refused = error.what();
  }
  return copy;
}

ExactBlock CertifyCopyInBlock(const ExactStoreCopy& copy, const ExactControl& control) {
  ExactBlock block;
  if (!copy.snapshot) {
    block.error = copy.refused;
    return block;
  }
  try {
    block = CertifySnapshotInBlock(*copy.snapshot, control);
  } catch (const std::bad_alloc&) {
    block.answer.reset();
    block.error = "не хватило памяти";
  }
  return block;
}

BackgroundExactCheck::BackgroundExactCheck(QObject* receiver, std::function<void(const std::string&)> told)
    : receiver_(receiver), told_(std::move(told)) {}

BackgroundExactCheck::~BackgroundExactCheck() { Cancel(); }

// Waits until the worker has returned. The join is also what lets Start assign a new thread, since
// assigning over a joinable std::thread ends the program. A notice already queued holds its own
// Run, finds cancel set and is dropped.
void BackgroundExactCheck::Cancel() {
  if (running_) running_->cancel.store(true);
  if (worker_.joinable()) worker_.join();
  running_.reset();
}

void BackgroundExactCheck::Start(SolveOutcome outcome) {
  Cancel();
  auto run = std::make_shared<Run>();
  const ExactStoreCopy copy = CopyStoreForExact(outcome);
  running_ = run;
  QPointer<QObject> receiver = receiver_;
  auto told = told_;
  // All captures are by value, so the worker does not use this object's members; holding run keeps
  // alive the cancel flag that the control points to.
  worker_ = std::thread([run, copy, outcome, receiver, told] {
    const ExactBlock block = CertifyCopyInBlock(copy, ExactControl(kBackgroundExactLimitSeconds, &run->cancel));
    // Set before the notice is posted, so Running() is already false when told is called.
    run->done.store(true);
    if (run->cancel.load() || !receiver) return;
    const std::string notice = messages::ExactCorrectionNotice(block, outcome);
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
