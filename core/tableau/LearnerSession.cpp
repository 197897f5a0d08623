/*
 * Keeps a learner's path as two parallel lists, the moves and the tables after them, which grow
 * together in Record and empty together in ClearMoves. A move is judged on Last(), so each allowed
 * one builds on the table before it.
 */
#include "tableau/LearnerSession.h"

#include <utility>

namespace simplex {

LearnerSession::LearnerSession(const TableauProblem& problem, std::shared_ptr<const Tableau> start, int plan)
    : problem_(&problem), start_(std::move(start)), plan_(plan) {}

// The pointers are borrowed: they stay good only while the session, or another owner, holds the
// tables.
std::vector<const Tableau*> LearnerSession::Path() const {
  std::vector<const Tableau*> path{start_.get()};
  for (const std::shared_ptr<const Tableau>& t : tables_) path.push_back(t.get());
  return path;
}

PivotVerdict LearnerSession::Check(int column, int row) const { return CheckPivot(*problem_, *Last(), column, row); }

PivotVerdict LearnerSession::Move(int column, int row) {
  PivotVerdict verdict = Check(column, row);
  if (verdict.rule == PivotRule::Allowed) {
    Record({column, row}, std::make_shared<const Tableau>(TableAfter(*problem_, *Last(), column, row)));
  }
  return verdict;
}

void LearnerSession::Record(LearnerMove move, std::shared_ptr<const Tableau> after) {
  moves_.push_back(move);
  tables_.push_back(std::move(after));
}

void LearnerSession::ClearMoves() {
  moves_.clear();
  tables_.clear();
}

Tableau LearnerSession::TableAfter(const TableauProblem& p, const Tableau& from, int column, int row,
                                   const ExactControl& control) {
  Tableau next = Pivoted(from, column, row, control);
  // PhaseOf reads the flag while it is still set, so StateOf judges by the estimates of W before
  // the table passes to phase 2.
  if (next.phaseOne && StateOf(p, next, PhaseOf(p, next)) == PathState::PhaseOneDone) next.phaseOne = false;
  return next;
}

}  // namespace simplex
