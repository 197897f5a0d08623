// The picture of a problem in two variables (N = 2) as an SVG drawing: the
// feasible region as a shaded polygon inside a frame that shows every
// vertex and the path, each constraint's line numbered (the legend below
// gives the constraint and its label), the objective's level line through
// the optimum with the direction in which Z decreases, the plans the
// method visited numbered in order, the ray of an unbounded objective, and
// for a problem without a feasible solution the lines alone with the
// verdict.
#pragma once

#include <string>
#include <vector>

#include "steps/SolveSteps.h"

namespace simplex {

// A plan's point (X1, X2) on the method's path.
struct PathPoint {
  int plan = 0;
  bool phaseOne = false;
  Real80 x1 = 0, x2 = 0;
};

// The SVG text (a whole document, UTF-8); "" unless problem.N == 2.
std::string DrawPlanePicture(const LoadedProblem& problem, const std::vector<PathPoint>& path, const SolveEnd& end);

}  // namespace simplex
