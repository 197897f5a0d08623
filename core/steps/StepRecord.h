// The steps of the last solve kept in memory, for a window that shows them
// plan by plan and saves the page later. Whole tables are kept only for the
// plans the TableRule shows whole, so the record stays small for any
// problem; beyond kKeptPlans plans only the count goes on.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "steps/SolveSteps.h"

namespace simplex {

class StepRecord : public StepSink {
 public:
  static constexpr size_t kKeptPlans = 20000;

  void Begin(const simplex::Problem& problem, const TableRule& rule) override;
  void Plan(const PlanStep& step) override;
  void PhaseOneEnded(Real80 artificialSum) override;
  void End(const PlanStep& last, const SolveEnd& end) override;

  // Hands the kept steps to sink in the order they came.
  void Replay(StepSink& sink) const;

  bool Finished() const { return end_.has_value(); }
  const simplex::Problem& Problem() const { return problem_; }
  const TableRule& Rule() const { return rule_; }
  // The plans a pivot left, then the last one (once finished).
  const std::vector<PlanStep>& Plans() const { return plans_; }
  // Plans beyond kKeptPlans that were counted but not kept.
  size_t DroppedPlans() const { return dropped_; }
  // Index into Plans() before which phase 1 ended, if it did.
  std::optional<size_t> PhaseOneEnd() const { return phaseOneEnd_; }
  Real80 PhaseOneSum() const { return phaseOneSum_; }
  const SolveEnd& End() const { return *end_; }
  // The plans' points (X1, X2) in order, for the picture.
  std::vector<PathPoint> Path() const;
  // The check's lines as the check wrote them (none until it ran), for the
  // page; a new solve (Begin) forgets them.
  void AddCheckLines(const std::vector<std::string>& lines);
  const std::vector<std::string>& CheckLines() const { return checkLines_; }
  // The memory the record holds, in bytes.
  size_t HeldBytes() const;

 private:
  simplex::Problem problem_;
  TableRule rule_;
  std::vector<PlanStep> plans_;
  size_t dropped_ = 0;
  std::optional<size_t> phaseOneEnd_;
  Real80 phaseOneSum_ = 0;
  std::optional<SolveEnd> end_;
  std::vector<std::string> checkLines_;
};

}  // namespace simplex
