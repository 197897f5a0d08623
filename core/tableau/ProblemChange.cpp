#include "tableau/ProblemChange.h"

#include <set>
#include <stdexcept>

#include "tableau/DualSimplex.h"
#include "tableau/PivotRules.h"

namespace simplex {
namespace {

void AppendLessRow(ExactProblem& p, const std::vector<mpq_class>& row, const mpq_class& rhs, bool negate) {
  std::vector<mpq_class> written(row);
  mpq_class b = rhs;
  if (negate) {
    for (mpq_class& v : written) v = -v;
    b = -b;
  }
  p.a.push_back(std::move(written));
  p.b.push_back(std::move(b));
  ++p.L;
}

}  // namespace

ChangedProblem ApplyChange(const ExactProblem& p, const std::vector<int>& basis, const ProblemChange& change) {
  ChangedProblem out{p, basis};
  ExactProblem& q = out.problem;
  switch (change.kind) {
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
  if (change.relation != RowKind::Greater) AppendLessRow(q, change.coefficients, change.value, false);
  if (change.relation != RowKind::Less) AppendLessRow(q, change.coefficients, change.value, true);
  const ColumnLayout after = q.Layout();
  const int added = after.L - before.L;
  // The artificial columns move right by the slacks added before them.
  for (int& column : out.basis) {
    if (before.IsArtificial(column)) column += added;
  }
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
      if (k < dual.steps.size()) plan.enterCol = dual.steps[k].column, plan.leaveRow = dual.steps[k].row;
      path.plans.push_back(std::move(plan));
    }
    path.end = dual.end == DualEnd::Optimum      ? ResolveEnd::Optimum
               : dual.end == DualEnd::Infeasible ? ResolveEnd::Infeasible
                                                 : ResolveEnd::Cycled;
    path.endRow = dual.endRow;
    return path;
  }
  // The primal method from a feasible basis, by the method's rule.
  std::vector<Tableau> tables{std::move(first.table)};
  std::set<std::vector<int>> bases{tables.back().basis};
  for (;;) {
    const Tableau& t = tables.back();
    const MethodChoice choice = ChooseByMethod(p, t, PhaseOf(p, t), 0);
    MethodPlan plan;
    plan.method = TableMethod::Primal;
    plan.table = t;
    plan.enterCol = choice.row != 0 ? choice.column : 0;
    plan.leaveRow = choice.row;
    plan.ties = choice.ties;
    path.plans.push_back(std::move(plan));
    if (choice.column == 0) return path;
    if (choice.row == 0) {
      path.end = ResolveEnd::Unbounded;
      path.endColumn = choice.column;
      return path;
    }
    if (!AppendPivoted(tables, bases, choice.column, choice.row)) {
      path.plans.push_back(MethodPlan{TableMethod::Primal, tables.back(), 0, 0, {}});
      path.end = ResolveEnd::Cycled;
      return path;
    }
  }
}

}  // namespace simplex
