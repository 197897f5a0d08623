// The rules of a simplex step on a full table: which pivots a learner may
// choose, what a forbidden one would do, and the choice the method itself
// makes by its rules, in exact arithmetic.
#pragma once

#include <string>
#include <vector>

#include <gmpxx.h>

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

struct PivotCheck {
  PivotRule rule = PivotRule::Allowed;
  // One sentence: that the pivot is allowed and what it does, or which rule
  // it breaks and what would happen.
  std::string text;
};

// Checks the pivot of column `column` in row `row` (1-based) on table t.
PivotCheck CheckPivot(const TableauProblem& p, const Tableau& t, int column, int row);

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
