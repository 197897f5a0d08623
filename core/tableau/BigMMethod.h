// The M-method (the artificial basis with a large M) on full tables in
// exact fractions: the same start as the two-phase method, one objective
// Z + M.W, M kept as a symbol. Every estimate is a + b.M: a from the row of
// Z, b from the row of W, which a table keeps side by side; an estimate is
// negative when b < 0, or b = 0 and a < 0. An artificial column that has
// left the basis is not priced again. An optimum that keeps an artificial
// variable positive proves that the problem has no feasible solution.
#pragma once

#include <vector>

#include <gmpxx.h>

#include "exact/ExactProblem.h"
#include "tableau/Tableau.h"

namespace simplex {

// The form the M-method (and the two-phase method) starts from: every
// right-hand side non-negative, so that the starting basis of slack and
// artificial columns is feasible. A row with b < 0 is multiplied by -1 (a
// ">=" row becomes a "<=" row and the other way round) and the rows are
// grouped by kind again; origin[k] is the loaded problem's row (1-based) of
// row k, negative when it was multiplied by -1.
RewrittenProblem NonNegativeRightHandSides(const ExactProblem& loaded);

// a + b.M.
struct MNumber {
  mpq_class constant, m;
  bool Negative() const { return m < 0 || (m == 0 && constant < 0); }
};
bool operator<(const MNumber& x, const MNumber& y);
MNumber operator-(const MNumber& x);
bool operator==(const MNumber& x, const MNumber& y);

// The estimate of column j (1-based) and the objective Z + M.W of a table.
inline MNumber MEstimate(const Tableau& t, int j) { return {t.Delta(j, false), t.Delta(j, true)}; }
inline MNumber MObjective(const Tableau& t) { return {t.Objective(), t.ArtificialSum()}; }

struct BigMStep {
  int column = 0;  // 0: no estimate is negative (the table is optimal)
  int row = 0;     // 0: no row bounds the column (unbounded)
  std::vector<std::vector<int>> ties;
};
// The method's step: the most negative estimate (the lowest column among
// equals) over the non-basic columns but the artificial ones, then the
// ratio test with its lexicographic tie-break.
BigMStep ChooseBigMStep(const TableauProblem& p, const Tableau& t);

enum class BigMEnd { Optimum, Infeasible, Unbounded, Cycled };
struct BigMPath {
  std::vector<Tableau> tables;
  std::vector<BigMStep> steps;  // one per table but the last
  BigMEnd end = BigMEnd::Optimum;
  int endColumn = 0;  // Unbounded: the column that can grow without end
  int endRow = 0;     // Infeasible: the row of an artificial variable left positive
};
BigMPath RunBigM(const TableauProblem& p);

}  // namespace simplex
