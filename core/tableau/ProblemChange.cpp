/*
 * Carries a basis over a change to a solved problem and then walks exact tables from that basis to
 * an outcome. ApplyChange edits a copy of the problem and renumbers the basis for it; ResolveFrom
 * builds the table of a basis, looks at the signs of its values and estimates, and goes on by the
 * dual or the primal method. Every table ends up in a plan, beside the step that leads to the next
 * one.
 */
#include "tableau/ProblemChange.h"

#include <set>
#include <stdexcept>

#include "tableau/DualSimplex.h"
#include "tableau/PivotRules.h"

namespace simplex {

ChangedProblem ApplyChange(const ExactProblem& p, const std::vector<int>& basis, const ProblemChange& change) {
  ChangedProblem out{p, basis};
  ExactProblem& q = out.problem;
  switch (change.kind) {
    // A new right-hand side or cost leaves the columns as they were, so the basis goes back
    // unchanged.
    case ProblemChange::Kind::SetRhs:
      if (change.index < 1 || change.index > p.M()) throw std::invalid_argument("no such row");
      q.b[static_cast<size_t>(change.index - 1)] = change.value;
      return out;
    case ProblemChange::Kind::SetCost:
      if (change.index < 1 || change.index > p.N) throw std::invalid_argument("no such variable");
      q.c[static_cast<size_t>(change.index - 1)] = change.value;
      return out;
    case ProblemChange::Kind::AddRow:
      break;
  }
  if (static_cast<int>(change.coefficients.size()) != p.N) throw std::invalid_argument("wrong number of coefficients");
  const ColumnLayout before = p.Layout();
  // Two separate tests, not a branch: an equality passes both and adds two rows, an inequality
  // passes just one.
  if (change.relation != RowKind::Greater) AppendRow(q, change.coefficients, change.value, false, RowKind::Less);
  if (change.relation != RowKind::Less) AppendRow(q, change.coefficients, change.value, true, RowKind::Less);
  const ColumnLayout after = q.Layout();
  const int added = after.L - before.L;
  // The artificial columns move right by the slacks added before them.
  for (int& column : out.basis) {
    // The basis still holds old numbers, so the old layout has to decide which are artificial.
    if (before.IsArtificial(column)) column += added;
  }
  // New slacks are the last real columns, pushed in row order: with 2 added and RealColCount 9,
  // columns 8 and 9.
  for (int k = added; k >= 1; --k) out.basis.push_back(after.RealColCount - k + 1);
  return out;
}

ResolvedPath ResolveFrom(const TableauProblem& p, const std::vector<int>& basis) {
  ResolvedPath path;
  MethodPlan first;
  first.table = TableauForBasis(p, basis, false);
  bool valuesFeasible = true;
  for (int i = 1; i <= first.table.M(); ++i) valuesFeasible = valuesFeasible && first.table.Value(i) >= 0;
  const bool estimatesFeasible = FirstNegativeEstimate(first.table, p.RealColCount) == 0;
  // Neither method can start here, so the single table is returned without a step.
  if (!valuesFeasible && !estimatesFeasible) {
    path.plans.push_back(std::move(first));
    path.end = ResolveEnd::NeitherFeasible;
    return path;
  }
  if (!valuesFeasible) {
    DualPath dual = RunDualSimplex(first.table, p.RealColCount);
    for (size_t k = 0; k < dual.tables.size(); ++k) {
      MethodPlan plan;
      plan.method = TableMethod::Dual;
      plan.table = std::move(dual.tables[k]);
      // The last table may have no step after it; its plan then keeps 0, 0.
      if (k < dual.steps.size()) plan.enterCol = dual.steps[k].column, plan.leaveRow = dual.steps[k].row;
      path.plans.push_back(std::move(plan));
    }
    path.end = dual.end == DualEnd::Optimum      ? ResolveEnd::Optimum
               : dual.end == DualEnd::Infeasible ? ResolveEnd::Infeasible
                                                 : ResolveEnd::Cycled;
    path.endRow = dual.endRow;
    return path;
  }
  // The primal method from a feasible basis, by the method's rule; each
  // table is kept once, in its plan, and the next made from it.
  first.method = TableMethod::Primal;
  path.plans.push_back(std::move(first));
  std::set<std::vector<int>> bases{path.plans.back().table.basis};
  for (;;) {
    // This reference dies at the push_back below, so the step is recorded and the next table
    // computed before it.
    MethodPlan& plan = path.plans.back();
    const MethodChoice choice = ChooseByMethod(p, plan.table, PhaseOf(p, plan.table), 0);
    // The end is still its initial value, Optimum.
    if (choice.column == 0) return path;
    if (choice.row == 0) {
      path.end = ResolveEnd::Unbounded;
      path.endColumn = choice.column;
      return path;
    }
    plan.enterCol = choice.column;
    plan.leaveRow = choice.row;
    plan.ties = choice.ties;
    MethodPlan next;
    next.table = Pivoted(plan.table, choice.column, choice.row);
    // The basis is inserted before the move empties it; a repeated table is still pushed, so the
    // path shows where it closed.
    const bool fresh = bases.insert(next.table.basis).second;
    path.plans.push_back(std::move(next));
    if (!fresh) {
      path.end = ResolveEnd::Cycled;
      return path;
    }
  }
}

}  // namespace simplex
