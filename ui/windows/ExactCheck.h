// The exact check of every solve in the window, in the background: the
// 80-bit method's answer is shown as final at once, and the exact
// arithmetic, which knows better where the method's precision misleads it
// (a price or a ratio below the precision, a start from a negative
// right-hand side), says within a fraction of a second when it corrects
// the verdict or the minimum, or that it could not finish.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include <QObject>
#include <QPointer>

#include "exact/ExactBlock.h"
#include "solve/Solver.h"

namespace simplex::ui {

// What a worker of the windows needs of the store for the exact answer of
// the solve that ended with `outcome`, copied on the window's thread: the
// window goes on taking input while the worker runs, and a file opened or
// dropped meanwhile loads a new problem into the store.
struct ExactStoreCopy {
  std::shared_ptr<const StoreSolveSnapshot> snapshot;  // null when refused
  std::string refused;  // why the exact arithmetic cannot take the store's numbers
};
ExactStoreCopy CopyStoreForExact(SolveOutcome outcome);

// The exact block of the solve on the copy, within `control`, on any
// thread: the refusal when there is no copy, and memory running out told
// as such.
ExactBlock CertifyCopyInBlock(const ExactStoreCopy& copy, const ExactControl& control);

// How long the background check may take: a largest problem's needs a few
// tenths of a second.
inline constexpr double kBackgroundExactLimitSeconds = 10;

class BackgroundExactCheck {
 public:
  // `told` runs on receiver's thread with the notice (ExactCorrectionNotice:
  // "" when the check confirms the answer) once a check ends.
  BackgroundExactCheck(QObject* receiver, std::function<void(const std::string& notice)> told);
  ~BackgroundExactCheck();
  BackgroundExactCheck(const BackgroundExactCheck&) = delete;
  BackgroundExactCheck& operator=(const BackgroundExactCheck&) = delete;

  // Cancels a check under way and starts the check of the solve that just
  // ended with `outcome` on the problem in the store: what it needs of the
  // store is copied now, on the calling thread, so that a file opened
  // meanwhile does not change it under the check.
  void Start(SolveOutcome outcome);
  // Cancels a check under way (a new open or solve); its notice never comes.
  void Cancel();
  // Whether a check is under way.
  bool Running() const { return running_ != nullptr && !running_->done.load(); }

 private:
  struct Run {
    std::atomic<bool> cancel{false};
    std::atomic<bool> done{false};
  };
  QPointer<QObject> receiver_;
  std::function<void(const std::string&)> told_;
  std::shared_ptr<Run> running_;
  std::thread worker_;
};

}  // namespace simplex::ui
