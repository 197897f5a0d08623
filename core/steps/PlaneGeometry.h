// The geometry of the picture of a two-variable problem, as plain numbers
// in the problem's coordinates: the half-planes of the constraints and the
// axes, the vertices of the feasible region, the directions in which it
// goes on without end, the frame that shows it all, the region clipped to
// that frame, and the direction in which the objective decreases. The
// drawing (PlanePicture) only turns these numbers into SVG, so they can be
// checked against what is true without reading pixels.
#pragma once

#include <vector>

#include "steps/SolveSteps.h"
#include "store/RowKind.h"

namespace simplex {

struct PlanePoint {
  double x = 0, y = 0;
};

// a1·X1 + a2·X2 <= b.
struct HalfPlane {
  double a1 = 0, a2 = 0, b = 0;
};

// One constraint row as a line a1·X1 + a2·X2 (relation) b.
struct ConstraintLine {
  int row = 0;
  double a1 = 0, a2 = 0, b = 0;
  RowKind kind = RowKind::Equal;
  // Whether the row is a line at all (not 0 = b) in numbers a double holds.
  bool Drawable() const;
};

// The part of the plane the picture shows.
struct PlotFrame {
  double x0 = 0, x1 = 1, y0 = 0, y1 = 1;
  double Width() const { return x1 - x0; }
  double Height() const { return y1 - y0; }
  bool Contains(PlanePoint p) const { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; }
};

// How the frame's two ranges relate: one unit as long on both axes (angles
// are true), each range as it comes, or equal when the ranges are within
// kEqualScaleRatio of each other.
enum class AxisScale { Automatic, Equal, Free };

struct PlaneGeometry {
  static constexpr double kEqualScaleRatio = 10;

  std::vector<ConstraintLine> lines;   // rows 1..M in order
  std::vector<HalfPlane> halfPlanes;   // X1 >= 0, X2 >= 0, then the rows' (an equality gives two)
  bool feasible = false;               // the region has a point
  std::vector<PlanePoint> vertices;    // of the region, each once
  std::vector<PlanePoint> directions;  // unit directions along which the region goes on without end
  PlotFrame frame;
  bool equalScale = false;             // the frame's ranges are equal
  std::vector<PlanePoint> region;      // the region inside the frame, as a polygon
  // The objective's picture: the point its level line runs through (the
  // optimum, else the last plan), and the unit direction -c/|c| in which Z
  // decreases; hasObjective is false when there is nothing to show.
  bool hasObjective = false;
  PlanePoint reference;
  PlanePoint decrease;
};

// The geometry of a problem with N = 2 after the solve that took path and
// ended as end. Only N = 2 is meaningful.
PlaneGeometry PlaneGeometryOf(const Problem& problem, const std::vector<PathPoint>& path, const SolveEnd& end,
                              AxisScale scale = AxisScale::Automatic);

// Whether two points are the same within a tolerance relative to their size.
bool SamePoint(PlanePoint p, PlanePoint q);

// The part of line l inside frame f, if any.
bool ClipLine(const ConstraintLine& l, const PlotFrame& f, PlanePoint& from, PlanePoint& to);

}  // namespace simplex
