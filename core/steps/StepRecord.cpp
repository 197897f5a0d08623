/*
 * Copies the steps of a solve as they arrive, so that Replay can pass the kept ones to another
 * sink later. Begin clears what an earlier solve left, then the other calls append in order. The
 * end of phase 1 is held as an index into the plans, which tells Replay where to repeat it.
 */
#include "steps/StepRecord.h"

namespace simplex {
namespace {

template <typename T>
size_t Bytes(const std::vector<T>& v) {
  return v.capacity() * sizeof(T);
}

size_t Bytes(const PlanStep& p) {
  size_t bytes = sizeof p + Bytes(p.ties) + Bytes(p.basis) + Bytes(p.table) + Bytes(p.reducedCosts) +
                 Bytes(p.pivotColumn) + Bytes(p.admitted) + Bytes(p.quotients);
  for (const auto& stage : p.ties) bytes += Bytes(stage);
  return bytes;
}

}  // namespace

void StepRecord::Begin(const simplex::Problem& problem, const TableRule& rule) {
  problem_ = problem;
  rule_ = rule;
  plans_.clear();
  dropped_ = 0;
  phaseOneEnd_.reset();
  phaseOneSum_ = 0;
  end_.reset();
  checkLines_.clear();
}

void StepRecord::Plan(const PlanStep& step) {
  if (plans_.size() >= kKeptPlans) {
    ++dropped_;
    return;
  }
  plans_.push_back(step);
}

void StepRecord::PhaseOneEnded(Real80 artificialSum) {
  phaseOneEnd_ = plans_.size();
  phaseOneSum_ = artificialSum;
}

void StepRecord::End(const PlanStep& last, const SolveEnd& end) {
  // Added even when kKeptPlans is reached, since Replay takes the last element as the final plan.
  plans_.push_back(last);
  end_ = end;
}

void StepRecord::Replay(StepSink& sink) const {
  sink.Begin(problem_, rule_);
  // Once finished, the last element came from End, so it is held back for sink.End.
  const size_t pivots = end_ ? plans_.size() - 1 : plans_.size();
  for (size_t k = 0; k < pivots; ++k) {
    if (phaseOneEnd_ && *phaseOneEnd_ == k) sink.PhaseOneEnded(phaseOneSum_);
    sink.Plan(plans_[k]);
  }
  // Phase 1 may end after the last kept pivot: index 3 with 3 pivots is never reached in the loop.
  if (phaseOneEnd_ && *phaseOneEnd_ == pivots) sink.PhaseOneEnded(phaseOneSum_);
  if (end_) sink.End(plans_.back(), *end_);
}

void StepRecord::AddCheckLines(const std::vector<std::string>& lines) {
  checkLines_.insert(checkLines_.end(), lines.begin(), lines.end());
}

std::vector<PathPoint> StepRecord::Path() const {
  std::vector<PathPoint> path;
  path.reserve(plans_.size());
  for (const PlanStep& p : plans_) path.push_back({p.plan, p.phaseOne, p.x1, p.x2});
  return path;
}

size_t StepRecord::HeldBytes() const {
  size_t bytes = sizeof *this + Bytes(problem_.a) + Bytes(problem_.b) + Bytes(problem_.c) + Bytes(problem_.labels);
  for (const std::string& label : problem_.labels) bytes += label.capacity();
  bytes += Bytes(checkLines_);
  for (const std::string& line : checkLines_) bytes += line.capacity();
  // Bytes(p) below counts each PlanStep itself, so only spare slots are added here: capacity 8
  // with 5 plans leaves 3.
  bytes += Bytes(plans_) - plans_.size() * sizeof(PlanStep);
  for (const PlanStep& p : plans_) bytes += Bytes(p);
  return bytes;
}

}  // namespace simplex
