// The tables of a solve as the command line prints them: as text with
// aligned columns, as the JSON field "tableaux", and a learner's own path
// of pivots checked against the rules.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "analysis/ResultsJson.h"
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

// The end of the method's path: "Оптимум: Z = -4." and the like.
std::string PathVerdict(const TableauPath& path);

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

// Where a table leaves a learner: "Оптимум: Z = ..." and the like.
std::string StateSentence(const TableauProblem& p, const Tableau& t);

}  // namespace simplex
