// The loaded linear program in exact rational numbers, and its standard
// form in integers for the exact simplex method.
#pragma once

#include <vector>

#include <gmpxx.h>

#include "engine/ColumnLayout.h"
#include "store/Problem.h"
#include "store/RowKind.h"

namespace simplex {

// min c.x subject to G ">=" rows, then E "=" rows, then L "<=" rows, x >= 0;
// the numbers exactly as the data file wrote them.
struct ExactProblem {
  int G = 0, E = 0, L = 0, N = 0;
  std::vector<std::vector<mpq_class>> a;  // M rows of N coefficients
  std::vector<mpq_class> b;               // M right-hand sides
  std::vector<mpq_class> c;               // N costs

  int M() const { return G + E + L; }
  // The relation of 0-based row r.
  RowKind Kind(int r) const { return RowKindAt(r + 1, G, E); }
  ColumnLayout Layout() const { return ColumnLayout(G, E, L, N); }
};

// A problem written again row by row (the dual method's "<=" rows, the
// M-method's non-negative right-hand sides), and the loaded problem's row
// each of its rows comes from: origin[k] 1-based, negative when the row was
// multiplied by -1.
struct RewrittenProblem {
  ExactProblem problem;
  std::vector<int> origin;
};

// Appends a row of relation `kind` to p, multiplied by -1 when `negate`,
// and counts it; rows must come in p's order of kinds (">=", "=", "<=").
void AppendRow(ExactProblem& p, const std::vector<mpq_class>& row, const mpq_class& rhs, bool negate, RowKind kind);

// The problem's rational copy: each number is the exact value of its text
// when the text reads as the number's 80-bit value, else that 80-bit value
// exactly (a problem without texts, or a number whose text says otherwise).
// Throws ExactInputError for a number too large or too small for exact
// arithmetic.
ExactProblem ExactProblemOf(const Problem& problem);

// The problem in the store, its numbers taken from the texts the loader
// kept, as ExactProblemOf takes them from the problem built from the store.
ExactProblem ExactProblemFromStore();

// The standard form the store's solver works in, in the columns of its
// layout (variables, surplus, slack, artificial). Every row is multiplied by the least
// common denominator of its numbers and the costs by theirs, so that all
// entries are integers; the solution x is the same, the multipliers of row
// i scale by rowScale[i] / costScale.
struct StandardForm : ColumnLayout {
 public:
  explicit StandardForm(const ExactProblem& p);
  // The form of the rows listed (0-based) alone, with zero costs: row k of
  // the form is the k-th smallest row listed. Built from p's numbers without
  // a copy of the problem, since the conflict reduction makes one for every
  // row it tests.
  StandardForm(const ExactProblem& p, const std::vector<int>& rows);

  std::vector<std::vector<mpz_class>> column;  // [1..ColCount][0..M-1]
  std::vector<mpz_class> rhs;                  // b scaled by the rows
  std::vector<mpz_class> cost;                 // [1..ColCount], 0 beyond N
  std::vector<mpz_class> rowScale;
  mpz_class costScale;

  // About 60,000 decimal digits: beyond it the exact solve would take
  // minutes, and the form refuses the problem (ExactInputError).
  static constexpr size_t kMaxDeterminantBits = 200000;

 private:
  StandardForm(const ExactProblem& p, const std::vector<int>& rows, bool costs);
  void RefuseUnmanageableSize() const;
};

}  // namespace simplex
