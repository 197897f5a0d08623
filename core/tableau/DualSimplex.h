// The dual simplex method on full tables in exact fractions, as a course
// teaches it: the problem written with "<=" rows only (a ">=" row
// multiplied by -1, an "=" row as the pair a.x <= b and -a.x <= -b), the
// slack columns basic from the start, so that the values may be negative
// while every estimate Delta_j = c_j is non-negative. Each step leaves by
// the most negative value (or the learner's row) and enters by the dual
// ratio test: the least Delta_j / |a_rj| over the negative entries of the
// row. A row with a negative value and no negative entry proves that the
// problem has no feasible solution.
#pragma once

#include <vector>

#include <gmpxx.h>

#include "exact/ExactProblem.h"
#include "tableau/Tableau.h"

namespace simplex {

// The problem in the dual method's form: every row a "<=" row.
RewrittenProblem DualFormOf(const ExactProblem& loaded);

// Whether a table is dual feasible: the first non-basic column among
// 1..columns whose estimate is negative, 0 when none is.
int FirstNegativeEstimate(const Tableau& t, int columns);

// The method's dual step on a table: the leaving row (the most negative
// value, the first among equals; 0 when every value is non-negative: the
// table is optimal) and the entering column (0 when the row has no negative
// entry: no feasible solution), with the columns tied at the least ratio.
// Columns 1..columns may enter (the artificial ones of a two-phase table
// do not).
struct DualStep {
  int row = 0;
  int column = 0;
  std::vector<int> ties;
};
DualStep ChooseDualStep(const Tableau& t, int columns);
// The entering column of a dual step in the given row.
DualStep ChooseDualColumn(const Tableau& t, int row, int columns);

// The rules a learner's dual step can break, with the numbers that show it.
enum class DualRule {
  Allowed,
  OutOfTable,        // no such column or row
  BasicColumn,       // the column is already basic
  ValueNotNegative,  // the row's value is not negative: it need not leave
  EntryNotNegative,  // the entry in the row is zero or positive
  RatioNotLeast,     // another column has a smaller ratio
};
struct DualVerdict {
  DualRule rule = DualRule::Allowed;
  int column = 0, row = 0;
  int columns = 0, rows = 0;
  int leavingColumn = 0;
  int basicRow = 0;
  mpq_class value, entry, ratio;  // the row's value, the entry, Delta_j / |entry|
  int leastColumn = 0;            // RatioNotLeast: the column of the least ratio
  mpq_class leastRatio;
  mpq_class before, after;        // the objective now and after the step
};
DualVerdict CheckDualPivot(const TableauProblem& p, const Tableau& t, int column, int row);

// The method's whole path from the start: each table, the step made from
// it, and how the path ended.
enum class DualEnd { Optimum, Infeasible, NotDualFeasible, Cycled };
struct DualPath {
  std::vector<Tableau> tables;
  std::vector<DualStep> steps;  // one per table but the last
  DualEnd end = DualEnd::Optimum;
  int endRow = 0;     // Infeasible: the row without a negative entry
  int endColumn = 0;  // NotDualFeasible: the column whose estimate is negative
};
DualPath RunDualSimplex(const Tableau& start, int columns);

}  // namespace simplex
