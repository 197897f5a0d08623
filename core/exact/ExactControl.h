// The bound on one exact computation: a time limit, a cancel flag another
// thread may set, and a progress note for whoever shows the work going on.
// The exact path asks Check() at every step that can take long (a basis
// change, a conflict-set test); past the limit or after a cancel it stops
// with ExactStopped, which names the stage it was in.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <string>

#include "store/Errors.h"

namespace simplex {

// The exact computation stopped before its proof was complete.
class ExactStopped : public SimplexError {
 public:
  enum class Reason { TimeLimit, Cancelled };
  ExactStopped(Reason reason, const std::string& stage);
  Reason Why() const { return reason_; }
  // What was going on: "точный симплекс-метод, шаг 12".
  const std::string& Stage() const { return stage_; }

 private:
  Reason reason_;
  std::string stage_;
};

class ExactControl {
 public:
  using Clock = std::chrono::steady_clock;
  // Called with a short text of the stage at most a few times a second.
  using ProgressNote = std::function<void(const std::string&)>;

  // No limit, no cancel.
  ExactControl() = default;
  // A limit of `limitSeconds` (not above 0: none) from now; `cancel`, when
  // given, stops the computation once it turns true.
  explicit ExactControl(double limitSeconds, const std::atomic<bool>* cancel = nullptr, ProgressNote progress = {});

  // Throws ExactStopped when the limit has passed or cancel is set;
  // otherwise passes `stage` on to the progress note now and then.
  void Check(const std::string& stage) const;
  // The limit in seconds, 0 when there is none.
  double LimitSeconds() const { return limitSeconds_; }

 private:
  double limitSeconds_ = 0;
  Clock::time_point deadline_{};
  const std::atomic<bool>* cancel_ = nullptr;
  ProgressNote progress_;
  mutable Clock::time_point lastNote_{};
};

}  // namespace simplex
