// The full simplex table of a basis in exact fractions, the way a textbook
// writes it: every column B^-1 A_j (j = 1..ColCount in the store's column
// numbering, artificial columns included), the column B^-1 b, and the rows
// of reduced costs Delta_j = c_j - c_B B^-1 A_j of the problem's objective
// and, in phase 1, of the sum of the artificial variables.
#pragma once

#include <vector>

#include <gmpxx.h>

#include "engine/ColumnLayout.h"
#include "exact/ExactControl.h"
#include "exact/ExactProblem.h"

namespace simplex {

// The problem in the standard form of its column layout with its exact
// numbers, not scaled.
struct TableauProblem : ColumnLayout {
  explicit TableauProblem(ExactProblem p);

  std::vector<std::vector<mpq_class>> a;  // M rows of ColCount entries
  std::vector<mpq_class> b;               // M
  std::vector<mpq_class> c;               // ColCount: the costs, 0 beyond N
  // The starting basis of the method (store numbering, one column per row).
  std::vector<int> startingBasis;
  // The integer form the exact linear solves work on.
  StandardForm form;
};

struct Tableau {
  bool phaseOne = false;
  std::vector<int> basis;  // the column of each row (1-based columns)
  // M rows of ColCount + 1 entries: B^-1 A_j for j = 1..ColCount at index
  // j - 1, then B^-1 b at index ColCount.
  std::vector<std::vector<mpq_class>> rows;
  // The reduced costs of the objective Z over the same ColCount + 1 places;
  // the last one is -Z, so that a pivot updates it like any other row.
  std::vector<mpq_class> costRow;
  // The same for the sum W of the artificial variables (kept in both phases,
  // shown in phase 1).
  std::vector<mpq_class> artificialRow;

  int M() const { return static_cast<int>(rows.size()); }
  int Columns() const { return static_cast<int>(costRow.size()) - 1; }
  // Entry of row i (1..M) in column j (1..ColCount, or 0 for b).
  const mpq_class& At(int i, int j) const {
    const std::vector<mpq_class>& r = rows[static_cast<size_t>(i - 1)];
    return j == 0 ? r.back() : r[static_cast<size_t>(j - 1)];
  }
  const mpq_class& Value(int i) const { return rows[static_cast<size_t>(i - 1)].back(); }
  // Delta_j of the objective of the given phase (j = 1..ColCount).
  const mpq_class& Delta(int j, bool ofPhaseOne) const {
    return (ofPhaseOne ? artificialRow : costRow)[static_cast<size_t>(j - 1)];
  }
  mpq_class Objective() const { return -costRow.back(); }
  mpq_class ArtificialSum() const { return -artificialRow.back(); }
  // The row (1..M) in which column j is basic, 0 when it is not.
  int RowOf(int j) const;
};

// The table of the method's starting basis, whose matrix is the unit
// matrix: the rows are the problem's own.
Tableau InitialTableau(const TableauProblem& p);

// The table after column `column` enters in row `row` (1-based): one exact
// elimination step on every row. The pivot entry must not be 0. `control`
// is asked before each row (a row of long fractions on a largest table
// takes a while): a window that closes stops it with ExactStopped.
Tableau Pivoted(const Tableau& t, int column, int row, const ExactControl& control = ExactControl());

// The table of any non-singular basis, computed from the problem itself
// (one exact factorisation of the basis matrix). Throws ArithmeticError for
// a singular basis, and ExactStopped when `control` stops it: asked before
// the solve, before each of its primes and before each column it finishes.
Tableau TableauForBasis(const TableauProblem& p, const std::vector<int>& basis, bool phaseOne,
                        const ExactControl& control = ExactControl());

}  // namespace simplex
