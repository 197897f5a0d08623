// The rules of a simplex step on a full table in exact arithmetic: which
// pivots a learner may choose and what a forbidden one would do, and the
// choice the method itself makes, by the engine's rules.
#pragma once

#include <set>
#include <string>
#include <vector>

#include <gmpxx.h>

#include "engine/PivotRules.h"
#include "tableau/Tableau.h"

namespace simplex {

// The phase a table of a learner's path is in, with the columns it may price.
struct PivotPhase {
  bool phaseOne = false;
  int pricedColumns = 0;  // columns 1..pricedColumns may enter
};

// The phase of table t: phase 1 prices every column, phase 2 only the
// columns without the artificial ones (when the problem had a phase 1).
PivotPhase PhaseOf(const TableauProblem& p, const Tableau& t);

enum class PivotRule {
  Allowed,
  OutOfTable,       // no such column or row
  BasicColumn,      // the column is already basic
  NotPriced,        // an artificial column in phase 2
  NotImproving,     // Delta_j >= 0: the objective would not fall
  EntryNotPositive, // the pivot entry is 0 or negative
  RatioNotLeast,    // another row has a smaller ratio
};

// What a pivot would do, or which rule it breaks, with the numbers that
// show it; the message catalogue words it.
struct PivotVerdict {
  PivotRule rule = PivotRule::Allowed;
  int column = 0, row = 0;          // the pivot asked for (1-based)
  int columns = 0, rows = 0;        // the table's size
  int leavingColumn = 0;            // the column basic in the row
  int basicRow = 0;                 // BasicColumn: the row the column is basic in
  bool phaseOne = false;            // the objective is W, else Z
  mpq_class delta, entry, theta;    // Delta of the column, the pivot entry, value / entry
  mpq_class before, after;          // the objective now and after the step
  bool objectiveGrows = false;      // NotImproving: the step would raise it (shown)
  int leastRow = 0;                 // RatioNotLeast: the row of the least ratio
  mpq_class leastRatio;
  // What the step would break: the entering variable turning negative, a
  // basic value turning negative, or (phase 2) an artificial variable moved
  // away from 0; which basic column in which row, and its value after.
  enum class Breaks { Nothing, EnteringNegative, ValueNegative, ArtificialMoved };
  Breaks breaks = Breaks::Nothing;
  int brokenRow = 0, brokenColumn = 0;
  mpq_class brokenValue;
};

// A table's rows as the engine's ratio test sees them for one column:
// stage 0 the values, stage k the table's column of the k-th starting basic
// column (the basis inverse's column k), over the entries. With
// holdArtificials (phase 2 of the two-phase method) an artificial variable
// still basic at 0 holds its row whatever the sign of its entry.
class TableRatioView {
 public:
  TableRatioView(const TableauProblem& p, const Tableau& t, int column, const mpq_class& eps, bool holdArtificials);
  rules::RowRole Role(int i) const;
  mpq_class Ratio(int i, int stage) const;
  int BasicColumn(int i) const { return t_.basis[static_cast<size_t>(i - 1)]; }

 private:
  const TableauProblem& p_;
  const Tableau& t_;
  const int column_;
  const mpq_class& eps_;
  const bool holdArtificials_;
};

// Pivots the last of the tables of a path and appends the result; false
// when its basis was met before on the path (the path would cycle).
bool AppendPivoted(std::vector<Tableau>& tables, std::set<std::vector<int>>& bases, int column, int row);

// Checks the pivot of column `column` in row `row` (1-based) on table t.
PivotVerdict CheckPivot(const TableauProblem& p, const Tableau& t, int column, int row);

// The method's rule in exact arithmetic: the most negative reduced cost
// below -eps among the priced non-basic columns (the lowest column among
// equals), then the least ratio over the rows whose entry is above eps,
// ties broken stage by stage by the columns of the basis inverse.
struct MethodChoice {
  int column = 0;  // 0: no column enters
  int row = 0;     // 0: no row leaves
  std::vector<std::vector<int>> ties;  // the rows tied at each stage that ended tied
};
MethodChoice ChooseByMethod(const TableauProblem& p, const Tableau& t, const PivotPhase& phase, const mpq_class& eps);

// Where a learner's path stands after a table: going on, at the optimum,
// without a feasible solution, or with a column that can grow without end.
enum class PathState { Going, PhaseOneDone, Optimum, Infeasible, Unbounded };
PathState StateOf(const TableauProblem& p, const Tableau& t, const PivotPhase& phase);

}  // namespace simplex
