/*
 * Runs the dual simplex method on exact tables and judges a single pivot proposed from outside.
 * RunDualSimplex first requires non-negative estimates, then repeats ChooseDualStep and a pivot
 * until no value is negative, no column can enter or a basis repeats. CheckDualPivot shares
 * ChooseDualColumn with it, so both measure a pivot by the same ratio rule.
 */
#include "tableau/DualSimplex.h"

#include <set>

#include "tableau/PivotRules.h"

namespace simplex {

// Right-hand sides may come out negative here, since the dual method starts from such rows. An
// equality gives two rows: x1 + x2 = 5 as row 1 becomes x1 + x2 <= 5 with origin 1 and -x1 - x2 <=
// -5 with origin -1.
RewrittenProblem DualFormOf(const ExactProblem& loaded) {
  RewrittenProblem form;
  form.problem.N = loaded.N;
  form.problem.c = loaded.c;
  auto add = [&](int r, bool negate) {
    AppendRow(form.problem, loaded.a[static_cast<size_t>(r)], loaded.b[static_cast<size_t>(r)], negate, RowKind::Less);
    form.origin.push_back(negate ? -(r + 1) : r + 1);
  };
  for (int r = 0; r < loaded.M(); ++r) {
    const RowKind kind = loaded.Kind(r);
    if (kind != RowKind::Greater) add(r, false);
    if (kind != RowKind::Less) add(r, true);
  }
  return form;
}

int FirstNegativeEstimate(const Tableau& t, int columns) {
  for (int j = 1; j <= columns; ++j) {
    if (t.RowOf(j) == 0 && t.Delta(j, false) < 0) return j;
  }
  return 0;
}

DualStep ChooseDualColumn(const Tableau& t, int row, int columns) {
  DualStep step;
  step.row = row;
  // The thresholds are exact zeros because the entries are fractions and carry no rounding error.
  const rules::DualChoice choice = rules::ChooseEnteringDual(
      columns, [&t](int j) { return t.RowOf(j) == 0; },
      [&t, row](int j) -> const mpq_class& { return t.At(row, j); },
      [&t](int j) -> const mpq_class& { return t.Delta(j, false); }, mpq_class(0));
  step.column = choice.column;
  step.ties = choice.ties;
  return step;
}

DualStep ChooseDualStep(const Tableau& t, int columns) {
  const int row = rules::ChooseLeavingDual(t.M(), [&t](int i) -> const mpq_class& { return t.Value(i); }, mpq_class(0));
  // Row 0 reports an optimum. A row with column 0 is a different answer, which RunDualSimplex
  // takes as infeasible.
  if (row == 0) return DualStep{};
  return ChooseDualColumn(t, row, columns);
}

DualVerdict CheckDualPivot(const TableauProblem& p, const Tableau& t, int column, int row) {
  DualVerdict v;
  v.column = column, v.row = row, v.columns = p.ColCount, v.rows = t.M();
  // Has to come first, as the lines below index the basis and the table with these numbers. Later
  // tests return at the first broken rule, leaving the remaining fields at their defaults.
  if (column < 1 || column > p.ColCount || row < 1 || row > t.M()) {
    v.rule = DualRule::OutOfTable;
    return v;
  }
  v.leavingColumn = t.basis[static_cast<size_t>(row - 1)];
  v.value = t.Value(row);
  v.entry = t.At(row, column);
  v.before = t.Objective();
  if (const int basicRow = t.RowOf(column); basicRow != 0) {
    v.rule = DualRule::BasicColumn;
    v.basicRow = basicRow;
    return v;
  }
  if (v.value >= 0) {
    v.rule = DualRule::ValueNotNegative;
    return v;
  }
  if (v.entry >= 0) {
    v.rule = DualRule::EntryNotNegative;
    return v;
  }
  // The entry is negative by now, so negating it keeps the ratio's sign that of the estimate:
  // estimate 6 and entry -2 give 3.
  v.ratio = t.Delta(column, false) / -v.entry;
  const DualStep least = ChooseDualColumn(t, row, p.RealColCount);
  v.leastColumn = least.column;
  if (least.column != 0) v.leastRatio = t.Delta(least.column, false) / -t.At(row, least.column);
  // An equal ratio passes, so a tied column is accepted even if the rule would have picked
  // another.
  if (v.ratio > v.leastRatio) {
    v.rule = DualRule::RatioNotLeast;
    return v;
  }
  // With estimate 6, value -4 and entry -2 the objective changes by 6 * -4 / -2 = 12.
  v.after = v.before + t.Delta(column, false) * v.value / v.entry;
  return v;
}

DualPath RunDualSimplex(const Tableau& start, int columns) {
  DualPath path;
  path.tables.push_back(start);
  // The dual ratio test preserves non-negative estimates but cannot create them, so a start
  // without them is refused with the offending column.
  if (const int column = FirstNegativeEstimate(start, columns); column != 0) {
    path.end = DualEnd::NotDualFeasible;
    path.endColumn = column;
    return path;
  }
  // The rules break ties by the lowest row and column; a basis met again
  // would be met for ever.
  std::set<std::vector<int>> seen{start.basis};
  for (;;) {
    const Tableau& t = path.tables.back();
    const DualStep step = ChooseDualStep(t, columns);
    if (step.row == 0) {
      path.end = DualEnd::Optimum;
      return path;
    }
    // The row has a negative value but no negative entry to pivot on, so non-negative variables
    // cannot satisfy it.
    if (step.column == 0) {
      path.end = DualEnd::Infeasible;
      path.endRow = step.row;
      return path;
    }
    path.steps.push_back(step);
    if (!AppendPivoted(path.tables, seen, step.column, step.row)) {
      path.end = DualEnd::Cycled;
      return path;
    }
  }
}

}  // namespace simplex
