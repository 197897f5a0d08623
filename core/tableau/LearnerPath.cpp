/*
 * Turns a learner's tables into points of the X1, X2 plane, first as exact fractions and then,
 * point by point, as floating-point numbers for drawing.
 */
#include "tableau/LearnerPath.h"

namespace simplex {
namespace {

// RowOf gives 0 for a column that is not basic; its variable is 0, and Value must not be asked for
// row 0.
mpq_class ValueOf(const Tableau& t, int column) {
  const int row = t.RowOf(column);
  return row == 0 ? mpq_class(0) : t.Value(row);
}

}  // namespace

std::vector<LearnerVertex> LearnerVertices(const std::vector<const Tableau*>& tables) {
  std::vector<LearnerVertex> vertices;
  for (size_t k = 0; k < tables.size(); ++k) {
    const Tableau& t = *tables[k];
    vertices.push_back({static_cast<int>(k), t.phaseOne, ValueOf(t, 1), ValueOf(t, 2)});
  }
  return vertices;
}

std::vector<PathPoint> LearnerPathPoints(const std::vector<LearnerVertex>& vertices) {
  std::vector<PathPoint> points;
  for (const LearnerVertex& v : vertices) {
    points.push_back({v.step, v.phaseOne, static_cast<Real80>(v.x1.get_d()), static_cast<Real80>(v.x2.get_d())});
  }
  return points;
}

}  // namespace simplex
