// The picture of a problem in two variables (N = 2) as an SVG drawing of its
// PlaneGeometry: the feasible region as a shaded polygon inside a frame
// that shows every vertex and the path, each constraint's line numbered
// (the legend below gives the constraint and its label), the objective's
// level line through the optimum with the direction in which Z decreases,
// the plans the method visited numbered in order with their coordinates in
// a table under the legend, the ray of an unbounded objective, and for a
// problem without a feasible solution the lines alone with the verdict.
// On request it also draws a learner's own path of vertices, in green.
//
// Every class name of the drawing begins with kPictureClassPrefix, so that
// its style matches nothing of a page it is put into, and the page's style
// nothing of it.
#pragma once

#include <string>
#include <vector>

#include "steps/PlaneGeometry.h"
#include "steps/SolveSteps.h"

namespace simplex {

inline constexpr const char* kPictureClassPrefix = "pp-";

struct PictureOptions {
  AxisScale scale = AxisScale::Automatic;
  // A learner's own path (a point per table, plan = the step), drawn beside
  // the method's with its points listed; empty: the method's path alone.
  std::vector<PathPoint> ownPath;
};

// The SVG text (a whole document, UTF-8); "" unless problem.N == 2.
std::string DrawPlanePicture(const Problem& problem, const std::vector<PathPoint>& path, const SolveEnd& end,
                             const PictureOptions& options = {});

}  // namespace simplex
