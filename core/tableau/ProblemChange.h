// "Что будет, если": a change made to a solved problem — a row added, a
// right-hand side or a cost changed — and the path from the optimal basis
// of the problem before it to the optimum of the problem after it. The
// basis is carried over and its table computed exactly for the changed
// problem; when its values lose feasibility the dual simplex method goes
// on (its estimates are still non-negative), when its estimates do the
// primal method goes on. Branch and bound and Gomory's cuts add their rows
// the same way.
#pragma once

#include <vector>

#include <gmpxx.h>

#include "exact/ExactProblem.h"
#include "store/RowKind.h"
#include "tableau/Tableau.h"

namespace simplex {

struct ProblemChange {
  enum class Kind { AddRow, SetRhs, SetCost };
  Kind kind = Kind::AddRow;
  std::vector<mpq_class> coefficients;  // AddRow: one per variable
  RowKind relation = RowKind::Less;     // AddRow
  int index = 0;                        // SetRhs: the row (1-based); SetCost: the variable (1-based)
  mpq_class value;                      // AddRow: the right-hand side; else the new number
};

// The changed problem and the basis of the old one's optimal table in its
// columns. An added row goes last as a "<=" row with its slack basic (a
// ">=" row multiplied by -1, an "=" row as the pair a.x <= b, -a.x <= -b),
// so that the carried basis stays a basis. Throws std::invalid_argument for
// a change that names no row or variable of the problem or has the wrong
// number of coefficients.
struct ChangedProblem {
  ExactProblem problem;
  std::vector<int> basis;
};
ChangedProblem ApplyChange(const ExactProblem& p, const std::vector<int>& basis, const ProblemChange& change);

// The methods a table of the textbook view may be reached by.
enum class TableMethod { Primal, Dual, BigM };

// One table of a path after a change, the method that made it and the step
// made from it (0, 0 for the last).
struct MethodPlan {
  TableMethod method = TableMethod::Primal;
  Tableau table;
  int enterCol = 0, leaveRow = 0;
  std::vector<std::vector<int>> ties;
};

enum class ResolveEnd { Optimum, Infeasible, Unbounded, Cycled, NeitherFeasible };
struct ResolvedPath {
  std::vector<MethodPlan> plans;
  ResolveEnd end = ResolveEnd::Optimum;
  int endRow = 0;     // Infeasible: the row with a negative value and no negative entry
  int endColumn = 0;  // Unbounded: the column that can grow without end
};

// From the table of `basis` (a phase-2 basis of p) to the optimum of p.
ResolvedPath ResolveFrom(const TableauProblem& p, const std::vector<int>& basis);

}  // namespace simplex
