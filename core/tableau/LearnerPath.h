// A learner's own path in the plane of X1 and X2 (a problem with N = 2):
// the point each of their tables stands on, from the method's table they
// started from, for the picture to draw beside the method's path.
#pragma once

#include <vector>

#include <gmpxx.h>

#include "steps/SolveSteps.h"
#include "tableau/Tableau.h"

namespace simplex {

// The point of one table: X1 and X2 as the table's values give them (a
// variable that is not basic is 0). step 0 is the table the learner
// started from, step k the table after their k-th pivot.
struct LearnerVertex {
  int step = 0;
  bool phaseOne = false;
  mpq_class x1, x2;
};

// The points of tables[0] (the method's table the learner started from),
// tables[1] (after the first pivot), and so on.
std::vector<LearnerVertex> LearnerVertices(const std::vector<const Tableau*>& tables);

// The same points in the picture's numbers; a point's plan is its step.
std::vector<PathPoint> LearnerPathPoints(const std::vector<LearnerVertex>& vertices);

}  // namespace simplex
