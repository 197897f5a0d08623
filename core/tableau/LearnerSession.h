// A learner's own path of pivots: the table it starts from, each move the
// rules allowed and the table after it. The window's "Свой путь" and the
// command line's --pivots both keep their path here; a move is checked on
// the last table and recorded only when the rules allow it.
#pragma once

#include <memory>
#include <vector>

#include "tableau/PivotRules.h"
#include "tableau/Tableau.h"

namespace simplex {

struct LearnerMove {
  int column = 0, row = 0;  // the pivot, 1-based
};

class LearnerSession {
 public:
  LearnerSession() = default;
  // A path from `start`, the method's table of plan `plan` (or the first
  // table, plan 0). The problem must outlive the session.
  LearnerSession(const TableauProblem& problem, std::shared_ptr<const Tableau> start, int plan);

  bool Started() const { return problem_ != nullptr && start_ != nullptr; }
  const TableauProblem& Problem() const { return *problem_; }
  int Plan() const { return plan_; }
  const std::shared_ptr<const Tableau>& Start() const { return start_; }
  // The table the path stands at: the start until a move is made.
  const std::shared_ptr<const Tableau>& Last() const { return tables_.empty() ? start_ : tables_.back(); }
  const std::vector<LearnerMove>& Moves() const { return moves_; }
  // The table after each move, one per move.
  const std::vector<std::shared_ptr<const Tableau>>& Tables() const { return tables_; }
  // The start, then the table after each move.
  std::vector<const Tableau*> Path() const;

  // The rules' verdict on a move from the last table.
  PivotVerdict Check(int column, int row) const;
  // Checks the move and, when it is allowed, makes it; the verdict either way.
  PivotVerdict Move(int column, int row);
  // Records a move already checked and its table, computed elsewhere (the
  // window computes it on a worker thread with TableAfter).
  void Record(LearnerMove move, std::shared_ptr<const Tableau> after);
  // Forgets the moves; the start stays.
  void ClearMoves();

  // The table after an allowed pivot of `from`, moved on to phase 2 when it
  // ends phase 1 (no negative reduced cost of W and W = 0); `control` stops
  // the pivot of a large table with ExactStopped (its window closed).
  static Tableau TableAfter(const TableauProblem& p, const Tableau& from, int column, int row,
                            const ExactControl& control = ExactControl());

 private:
  const TableauProblem* problem_ = nullptr;
  std::shared_ptr<const Tableau> start_;
  int plan_ = 0;
  std::vector<LearnerMove> moves_;
  std::vector<std::shared_ptr<const Tableau>> tables_;
};

}  // namespace simplex
