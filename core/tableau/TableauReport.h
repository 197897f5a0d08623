// The tables of a solve as the command line prints them: as text with
// aligned columns, as the JSON field "tableaux", and a learner's own path
// of pivots checked against the rules.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "analysis/ResultsJson.h"
#include "solve/Solver.h"
#include "tableau/TableauGrid.h"
#include "tableau/TableauPath.h"

namespace simplex {

// Plan k as shown: its heading (or summary line), its table when there is
// one, and the sentences below it.
struct PlanView {
  std::string heading;
  std::optional<TableGrid> grid;
  std::vector<std::string> sentences;
};
PlanView ViewOfPlan(const TableauPath& path, size_t k, TableNumbers numbers, bool computeAny = false);

// The lines of plan k: its heading, the table, the pivot, the tie-break and
// the notes where exact and 80-bit arithmetic part. A plan the record did
// not keep whole gets its summary line only unless `computeAny` (then its
// exact table is computed from its basis).
std::vector<std::string> PlanLines(const TableauPath& path, size_t k, TableNumbers numbers, bool computeAny = false);

// Every plan of the path by the page's rule (whole tables for the plans the
// record kept whole, a summary line for the others), then the verdict.
std::vector<std::string> TableauTextLines(const TableauPath& path, TableNumbers numbers);

// The end of the method's path: how the solve ended (when it did), with
// the objective or W of the last table in exact fractions when there is
// one, else in 80 bits, or the column that can grow without end.
struct PathEnd {
  bool finished = false;
  SolveOutcome outcome = SolveOutcome::Optimum;
  bool exact = false;       // the value is exactValue, else value80
  mpq_class exactValue;     // Optimum: Z; Infeasible: W
  Real80 value80 = 0;
  int unboundedColumn = 0;  // Unbounded
};
PathEnd EndOf(const TableauPath& path);

// The field "tableaux": one object per plan.
JsonDocument TableauJson(const TableauPath& path);

// A learner's path: the starting table, then each pivot given, checked by
// the rules first; the first pivot that is not allowed stops the path with
// the reason. `refused` tells whether one was.
struct LearnerRun {
  std::vector<std::string> lines;
  bool refused = false;
};
LearnerRun ApplyPivots(const TableauProblem& p, const std::vector<std::pair<int, int>>& pivots, TableNumbers numbers);

// The lines of a learner's table: its heading, the grid with the next pivot
// marked, and where the path stands.
std::vector<std::string> LearnerTableLines(const TableauProblem& p, const Tableau& t, const std::string& heading,
                                           const GridPivot& next, TableNumbers numbers);

// A learner's table as the window shows it: its heading, the grid and
// where the path stands.
PlanView LearnerView(const TableauProblem& p, const Tableau& t, const std::string& heading, TableNumbers numbers);

// Where a table leaves a learner: its state, with Z at the optimum, W
// when there is no feasible solution, the column without a bound, or the
// pivot the method's rule would make next.
struct TableStand {
  PathState state = PathState::Going;
  mpq_class value;      // Optimum: Z; Infeasible: W
  int column = 0;       // Unbounded, Going: the method's column
  int row = 0;          // Going: the method's row
};
TableStand StandOf(const TableauProblem& p, const Tableau& t);

}  // namespace simplex
