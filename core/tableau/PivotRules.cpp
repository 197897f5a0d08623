/*
 * Judges a pivot that a learner picks and makes the method's own pick, both with the engine's
 * ratio test seen through TableRatioView. CheckPivot tries the rules in a fixed order and stops at
 * the first one broken, leaving in the verdict the numbers gathered so far. ChooseByMethod picks a
 * column and then a row, and StateOf reads from which of them is missing how the path stands. Rows
 * and columns count from 1, so vector lookups subtract 1 and 0 means none.
 */
#include "tableau/PivotRules.h"

#include <optional>

#include "engine/PivotRules.h"

namespace simplex {
namespace {

bool HeldAtZero(const TableauProblem& p, const Tableau& t, const PivotPhase& phase, int row) {
  return !phase.phaseOne && p.IsArtificial(t.basis[static_cast<size_t>(row - 1)]);
}

mpq_class ObjectiveOf(const Tableau& t, const PivotPhase& phase) {
  return phase.phaseOne ? t.ArtificialSum() : t.Objective();
}

// The first row whose value would turn negative if column entered with
// step theta, 0 when none would.
int FirstNegativeAfter(const Tableau& t, int column, int row, const mpq_class& theta) {
  for (int i = 1; i <= t.M(); ++i) {
    // The pivot row is passed over because its variable leaves the basis at 0.
    if (i == row) continue;
    // With value 4, entry 2 and theta 3 the row would end at 4 - 2 * 3 = -2, so it is the one
    // returned.
    if (t.Value(i) - t.At(i, column) * theta < 0) return i;
  }
  return 0;
}

// In phase 2, the first row of an artificial variable (basic at 0) whose
// value would move away from 0 if column entered with step theta, 0 when
// none would.
int FirstArtificialMovedAfter(const TableauProblem& p, const Tableau& t, const PivotPhase& phase, int column, int row,
                              const mpq_class& theta) {
  if (phase.phaseOne) return 0;
  for (int i = 1; i <= t.M(); ++i) {
    if (i == row || !p.IsArtificial(t.basis[static_cast<size_t>(i - 1)])) continue;
    // A move upwards counts too: value 0 with entry -1 and theta 2 gives 2, which
    // FirstNegativeAfter would let pass.
    if (t.Value(i) - t.At(i, column) * theta != 0) return i;
  }
  return 0;
}

// Notes in the verdict that row `broken` would end at its value after the
// step of column with theta.
void NoteBroken(PivotVerdict& v, const Tableau& t, PivotVerdict::Breaks what, int broken) {
  // Reads column and theta from the verdict, so both must be set before this is called.
  v.breaks = what;
  v.brokenRow = broken;
  v.brokenColumn = t.basis[static_cast<size_t>(broken - 1)];
  v.brokenValue = t.Value(broken) - t.At(broken, v.column) * v.theta;
}

}  // namespace

// The view keeps references to the problem, the table and eps, so it must not outlive them; a
// temporary eps lasts only to the end of the full expression that builds the view.
TableRatioView::TableRatioView(const TableauProblem& p, const Tableau& t, int column, const mpq_class& eps,
                               bool holdArtificials)
    : p_(p), t_(t), column_(column), eps_(eps), holdArtificials_(holdArtificials) {}

rules::RowRole TableRatioView::Role(int i) const {
  const bool held = holdArtificials_ && p_.IsArtificial(t_.basis[static_cast<size_t>(i - 1)]);
  return rules::RoleOfRow(t_.At(i, column_), held, eps_);
}

// Later stages change only the numerator and serve to break ties. The row's entry in the column is
// the divisor and must not be 0.
mpq_class TableRatioView::Ratio(int i, int stage) const {
  const mpq_class& top = stage == 0 ? t_.Value(i) : t_.At(i, p_.startingBasis[static_cast<size_t>(stage - 1)]);
  return top / t_.At(i, column_);
}

bool AppendPivoted(std::vector<Tableau>& tables, std::set<std::vector<int>>& bases, int column, int row) {
  Tableau next = Pivoted(tables.back(), column, row);
  // The order of the basis counts: the same columns basic in different rows are a new entry. The
  // table is appended even when its basis is a repeat, so the caller must act on the false.
  const bool fresh = bases.insert(next.basis).second;
  tables.push_back(std::move(next));
  return fresh;
}

PivotPhase PhaseOf(const TableauProblem& p, const Tableau& t) {
  PivotPhase phase;
  phase.phaseOne = t.phaseOne;
  phase.pricedColumns = t.phaseOne || !p.HasPhaseOne() ? p.ColCount : p.RealColCount;
  return phase;
}

PivotVerdict CheckPivot(const TableauProblem& p, const Tableau& t, int column, int row) {
  const PivotPhase phase = PhaseOf(p, t);
  PivotVerdict v;
  v.column = column, v.row = row, v.columns = p.ColCount, v.rows = t.M(), v.phaseOne = phase.phaseOne;
  // The range test comes before anything is indexed by the learner's numbers.
  if (column < 1 || column > p.ColCount || row < 1 || row > t.M()) {
    v.rule = PivotRule::OutOfTable;
    return v;
  }
  v.leavingColumn = t.basis[static_cast<size_t>(row - 1)];
  if (const int basicRow = t.RowOf(column); basicRow != 0) {
    v.rule = PivotRule::BasicColumn;
    v.basicRow = basicRow;
    return v;
  }
  if (column > phase.pricedColumns) {
    v.rule = PivotRule::NotPriced;
    return v;
  }
  v.delta = t.Delta(column, phase.phaseOne);
  v.entry = t.At(row, column);
  v.before = ObjectiveOf(t, phase);
  if (v.delta >= 0) {
    v.rule = PivotRule::NotImproving;
    // The cast gives both branches one type, since a GMP quotient is otherwise an expression
    // object.
    v.theta = v.entry != 0 ? mpq_class(t.Value(row) / v.entry) : mpq_class(0);
    v.after = v.before + v.delta * v.theta;
    v.objectiveGrows = v.delta > 0 && v.theta > 0;
    return v;
  }
  // In phase 2 a row held by an artificial variable may be a valid pivot row even with a negative
  // entry, so the role decides, not the sign alone.
  if (rules::RoleOfRow(v.entry, HeldAtZero(p, t, phase, row), mpq_class(0)) == rules::RowRole::Out) {
    v.rule = PivotRule::EntryNotPositive;
    if (v.entry == 0) return v;
    v.theta = t.Value(row) / v.entry;
    // The entering variable takes the value theta: a row value of 4 over an entry of -2 would set
    // it to -2.
    if (v.theta < 0) {
      v.breaks = PivotVerdict::Breaks::EnteringNegative;
    } else if (const int bad = FirstNegativeAfter(t, column, row, v.theta); bad != 0) {
      NoteBroken(v, t, PivotVerdict::Breaks::ValueNegative, bad);
    }
    return v;
  }
  // The least ratio of the values alone, its first row among equals.
  const rules::RatioChoice least =
      rules::ChooseLeaving(TableRatioView(p, t, column, mpq_class(0), !phase.phaseOne), t.M(), rules::TieBreak::FirstRow);
  v.theta = t.Value(row) / v.entry;
  if (least.row != 0) v.leastRatio = t.Value(least.row) / t.At(least.row, column);
  // Only a strictly greater ratio is refused, so a learner may take any row tied for the least.
  // For example, 6 / 2 = 3 fails against 4 / 4 = 1.
  if (least.row != 0 && v.theta > v.leastRatio) {
    v.rule = PivotRule::RatioNotLeast;
    v.leastRow = least.row;
    if (const int bad = FirstNegativeAfter(t, column, row, v.theta); bad != 0) {
      NoteBroken(v, t, PivotVerdict::Breaks::ValueNegative, bad);
    } else if (const int moved = FirstArtificialMovedAfter(p, t, phase, column, row, v.theta); moved != 0) {
      NoteBroken(v, t, PivotVerdict::Breaks::ArtificialMoved, moved);
    }
    return v;
  }
  // The objective moves by delta for each unit of theta: 10 with delta -2 and theta 3 becomes 4.
  v.after = v.before + v.delta * v.theta;
  return v;
}

MethodChoice ChooseByMethod(const TableauProblem& p, const Tableau& t, const PivotPhase& phase, const mpq_class& eps) {
  MethodChoice choice;
  choice.column = rules::ChooseEntering(
      rules::Pricing::MostNegative, phase.pricedColumns, [&t](int j) { return t.RowOf(j) == 0; },
      [&t, &phase](int j) -> const mpq_class& { return t.Delta(j, phase.phaseOne); }, eps);
  if (choice.column == 0) return choice;
  // The tie-break by stages goes further than CheckPivot, which compares the first ratios alone; a
  // learner's allowed row can thus differ from the method's.
  rules::RatioChoice leaving =
      rules::ChooseLeaving(TableRatioView(p, t, choice.column, eps, !phase.phaseOne), t.M(), rules::TieBreak::Lexicographic);
  choice.row = leaving.row;
  choice.ties = std::move(leaving.ties);
  return choice;
}

PathState StateOf(const TableauProblem& p, const Tableau& t, const PivotPhase& phase) {
  const MethodChoice choice = ChooseByMethod(p, t, phase, 0);
  // With no column left to enter, phase 2 is optimal. In phase 1 the sum of the artificial
  // variables is at its least, and if that is not 0 the problem has no feasible solution.
  if (choice.column == 0) {
    if (!phase.phaseOne) return PathState::Optimum;
    return t.ArtificialSum() == 0 ? PathState::PhaseOneDone : PathState::Infeasible;
  }
  return choice.row == 0 ? PathState::Unbounded : PathState::Going;
}

}  // namespace simplex
