// The listener that turns a solve's points into the plain steps of
// SolveSteps.h and hands them to one or more sinks as the solve goes.
#pragma once

#include <vector>

#include "solve/SolveObserver.h"
#include "steps/SolveSteps.h"

namespace simplex {

class StepRecorder : public SolveObserver {
 public:
  // The problem as loaded goes to every sink first; sinks are not owned.
  StepRecorder(Problem problem, std::vector<StepSink*> sinks);

  void SolveStarted(const ProblemStore& s) override;
  void PassPriced(const ProblemStore& s) override;
  void RatioTied(const ProblemStore& s, int stage) override;
  bool WantsWholeTable(const ProblemStore& s) override;
  void PivotChosen(const ProblemStore& s) override;
  void PhaseOneEnded(const ProblemStore& s) override;
  void SolveEnded(const ProblemStore& s, SolveOutcome outcome) override;

 private:
  void TakeSummary(const ProblemStore& s);
  void TakeTable(const ProblemStore& s, bool withPivot);

  Problem problem_;
  std::vector<StepSink*> sinks_;
  TableRule rule_;
  int64_t index_ = 0;   // plans handed over so far
  int basisPlan_ = 0;   // the plan number of the basis the method stands on
  PlanStep step_;       // the plan of the pass under way
};

}  // namespace simplex
