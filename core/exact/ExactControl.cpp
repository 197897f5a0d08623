/*
 * Bounds a computation by having it call in regularly: a cancel or a passed deadline comes back as
 * an exception whose text names the stage reached.
 */
#include "exact/ExactControl.h"

namespace simplex {
namespace {

constexpr auto kNoteInterval = std::chrono::milliseconds(200);

std::string StoppedText(ExactStopped::Reason reason, const std::string& stage) {
  return std::string(reason == ExactStopped::Reason::Cancelled ? "вычисление прервано" : "время вышло") + " (" +
         stage + ")";
}

}  // namespace

ExactStopped::ExactStopped(Reason reason, const std::string& stage)
    : SimplexError(StoppedText(reason, stage)), reason_(reason), stage_(stage) {}

ExactControl::ExactControl(double limitSeconds, const std::atomic<bool>* cancel, ProgressNote progress)
    : limitSeconds_(limitSeconds > 0 ? limitSeconds : 0), cancel_(cancel), progress_(std::move(progress)) {
  // A negative or NaN limit has become 0 by now, and deadline_ then stays unset, so it may be read
  // only after testing limitSeconds_.
  if (limitSeconds_ > 0) {
    deadline_ = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(limitSeconds_));
  }
}

void ExactControl::Check(const std::string& stage) const {
  // Tested before the clock, so a cancel wins when the time is up as well.
  if (cancel_ != nullptr && cancel_->load(std::memory_order_relaxed)) {
    throw ExactStopped(ExactStopped::Reason::Cancelled, stage);
  }
  if (limitSeconds_ <= 0 && !progress_) return;
  const Clock::time_point now = Clock::now();
  if (limitSeconds_ > 0 && now >= deadline_) throw ExactStopped(ExactStopped::Reason::TimeLimit, stage);
  if (progress_ && now - lastNote_ >= kNoteInterval) {
    // Set before the call, so the note's own running time counts towards the interval.
    lastNote_ = now;
    progress_(stage);
  }
}

}  // namespace simplex
