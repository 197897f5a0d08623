/*
 * Turns a two-variable problem and the path of its solve into coordinates for a picture, all in
 * doubles, with relative tolerances where points are compared or tested against the half-planes.
 * PlaneGeometryOf runs its stages in an order that matters: rows become lines and half-planes, the
 * half-planes sift the lines' crossings into vertices, and vertices, plans and open directions set
 * the frame. The region is clipped, and the objective's reference point admitted, against the
 * finished frame.
 */
#include "steps/PlaneGeometry.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "solve/Solver.h"

namespace simplex {
namespace {

// Whether p satisfies h within a tolerance relative to the sizes involved.
bool Inside(const HalfPlane& h, PlanePoint p) {
  const double lhs = h.a1 * p.x + h.a2 * p.y;
  // Rounding error grows with the terms, not with their difference, so the tolerance does too: for
  // X1 + X2 <= 10 at (4, 6) it is about 2e-8. A NaN fails the comparison and counts as outside.
  const double tol = 1e-9 * (std::fabs(h.a1 * p.x) + std::fabs(h.a2 * p.y) + std::fabs(h.b)) + 1e-300;
  return lhs - h.b <= tol;
}

std::vector<HalfPlane> HalfPlanesOf(const std::vector<ConstraintLine>& lines) {
  std::vector<HalfPlane> planes = {{-1, 0, 0}, {0, -1, 0}};  // X1 >= 0, X2 >= 0
  for (const ConstraintLine& l : lines) {
    // An Equal row passes both tests and gives two half-planes; a Greater row is negated, so X1 +
    // X2 >= 2 becomes -X1 - X2 <= -2.
    if (l.kind != RowKind::Greater) planes.push_back({l.a1, l.a2, l.b});
    if (l.kind != RowKind::Less) planes.push_back({-l.a1, -l.a2, -l.b});
  }
  return planes;
}

bool Feasible(const std::vector<HalfPlane>& planes, PlanePoint p) {
  return std::all_of(planes.begin(), planes.end(), [&](const HalfPlane& h) { return Inside(h, p); });
}

// Intersections of every two of the lines and the axes; with planes, only
// the points that satisfy them all (the vertices of the region).
std::vector<PlanePoint> Crossings(const std::vector<ConstraintLine>& lines, const std::vector<HalfPlane>* planes) {
  std::vector<ConstraintLine> all = lines;
  all.push_back({0, 1, 0, 0, RowKind::Equal});  // X1 = 0
  all.push_back({0, 0, 1, 0, RowKind::Equal});  // X2 = 0
  std::vector<PlanePoint> points;
  for (size_t i = 0; i < all.size(); ++i) {
    for (size_t j = i + 1; j < all.size(); ++j) {
      const ConstraintLine &p = all[i], &q = all[j];
      // Cramer's rule: X1 + X2 = 4 and X1 - X2 = 2 give det = -2 and v = (3, 1).
      const double det = p.a1 * q.a2 - p.a2 * q.a1;
      const double size = std::fabs(p.a1 * q.a2) + std::fabs(p.a2 * q.a1);
      // Judged against the size of its products, det shows near-parallel lines whatever the rows'
      // scale; a row of zeros drops out here too.
      if (det == 0 || std::fabs(det) <= 1e-12 * size) continue;
      const PlanePoint v{(p.b * q.a2 - p.a2 * q.b) / det, (p.a1 * q.b - p.b * q.a1) / det};
      if (!std::isfinite(v.x) || !std::isfinite(v.y)) continue;
      if (planes && !Feasible(*planes, v)) continue;
      // Three lines through one corner make three pairs with the same crossing; the first is kept.
      if (std::none_of(points.begin(), points.end(), [&](PlanePoint w) { return SamePoint(v, w); })) {
        points.push_back(v);
      }
    }
  }
  return points;
}

// Directions along which the region goes on without end: the axes' and
// the lines' directions that every constraint allows.
std::vector<PlanePoint> RecessionDirections(const std::vector<ConstraintLine>& lines) {
  // The region lies in the first quadrant, so the edges of its cone of directions run along an
  // axis or a row's line; these candidates therefore suffice.
  std::vector<PlanePoint> candidates = {{1, 0}, {0, 1}};
  for (const ConstraintLine& l : lines) {
    if (!l.Drawable()) continue;
    const double n = std::hypot(l.a1, l.a2);
    candidates.push_back({l.a2 / n, -l.a1 / n});
    candidates.push_back({-l.a2 / n, l.a1 / n});
  }
  std::vector<PlanePoint> directions;
  for (const PlanePoint d : candidates) {
    if (d.x < -1e-12 || d.y < -1e-12) continue;
    bool ok = true;
    for (const ConstraintLine& l : lines) {
      // v is the change of the row's left side per unit step along d. The right side b plays no
      // part, since the step may be as long as one likes: Greater must not fall, Less must not
      // rise, Equal must not change.
      const double v = l.a1 * d.x + l.a2 * d.y;
      const double tol = 1e-12 * (std::fabs(l.a1) + std::fabs(l.a2));
      if ((l.kind == RowKind::Greater && v < -tol) || (l.kind == RowKind::Less && v > tol) ||
          (l.kind == RowKind::Equal && std::fabs(v) > tol)) {
        ok = false;
      }
    }
    if (ok && std::none_of(directions.begin(), directions.end(), [&](PlanePoint e) { return SamePoint(d, e); })) {
      directions.push_back(d);
    }
  }
  return directions;
}

void Extend(double& lo, double& hi, double v) {
  lo = std::min(lo, v);
  hi = std::max(hi, v);
}

PlotFrame FrameAround(const std::vector<PlanePoint>& points) {
  // The list must not be empty. PlaneGeometryOf sees to that: it passes the vertices of a feasible
  // region, or else a list with the origin in it.
  PlotFrame f{points[0].x, points[0].x, points[0].y, points[0].y};
  for (const PlanePoint p : points) Extend(f.x0, f.x1, p.x), Extend(f.y0, f.y1, p.y);
  return f;
}

// Makes room around the frame's contents and draws the origin in when it
// is near compared with the frame's size.
PlotFrame Padded(PlotFrame f) {
  const auto pad = [](double& lo, double& hi) {
    // The origin is drawn in before the margin is measured: 3..5 becomes 0..5 and then -0.6..5.6,
    // while 30..32 stays clear of 0 and becomes 29.76..32.24.
    if (lo > 0 && lo <= 2 * (hi - lo)) lo = 0;
    if (hi < 0 && -hi <= 2 * (hi - lo)) hi = 0;
    double span = hi - lo;
    // A range of a single value borrows a span from its size, 10..10 becoming 9.76..10.24, and at
    // 0 the span is 1; otherwise the width would be 0 and could not be divided by.
    if (!(span > 0)) span = std::max(std::fabs(lo), std::fabs(hi)) * 0.2;
    if (!(span > 0)) span = 1;
    lo -= 0.12 * span;
    hi += 0.12 * span;
  };
  pad(f.x0, f.x1);
  pad(f.y0, f.y1);
  return f;
}

// Widens the narrower range about its middle to the wider one's length, so
// that one unit is as long on both axes.
void MakeRangesEqual(PlotFrame& f) {
  const auto widen = [](double& lo, double& hi, double span) {
    // The ends are halved before they are added so that two huge values do not overflow.
    const double middle = lo / 2 + hi / 2;
    lo = middle - span / 2;
    hi = middle + span / 2;
  };
  if (f.Width() < f.Height()) {
    widen(f.x0, f.x1, f.Height());
  } else if (f.Height() < f.Width()) {
    widen(f.y0, f.y1, f.Width());
  }
}

bool RangesComparable(const PlotFrame& f) {
  const double w = f.Width(), h = f.Height();
  return w > 0 && h > 0 && std::isfinite(w) && std::isfinite(h) && w <= PlaneGeometry::kEqualScaleRatio * h &&
         h <= PlaneGeometry::kEqualScaleRatio * w;
}

std::vector<PlanePoint> Clip(const std::vector<PlanePoint>& polygon, const HalfPlane& h) {
  std::vector<PlanePoint> out;
  // Walks the closed polygon edge by edge: a corner inside is copied, and an edge that changes
  // sides adds its crossing. A polygon wholly outside comes back empty.
  for (size_t i = 0; i < polygon.size(); ++i) {
    const PlanePoint p = polygon[i], q = polygon[(i + 1) % polygon.size()];
    const bool pin = Inside(h, p), qin = Inside(h, q);
    if (pin) out.push_back(p);
    if (pin != qin) {
      const double fp = h.a1 * p.x + h.a2 * p.y - h.b, fq = h.a1 * q.x + h.a2 * q.y - h.b;
      // fp and fq are the signed excesses at the edge's ends, and t is where the excess is 0: -2
      // and 6 give t = 0.25.
      const double t = fp / (fp - fq);
      if (std::isfinite(t)) out.push_back({p.x + t * (q.x - p.x), p.y + t * (q.y - p.y)});
    }
  }
  return out;
}

PlanePoint PointOf(const PathPoint& p) { return {static_cast<double>(p.x1), static_cast<double>(p.x2)}; }

}  // namespace

bool ConstraintLine::Drawable() const {
  return (a1 != 0 || a2 != 0) && std::isfinite(a1) && std::isfinite(a2) && std::isfinite(b);
}

bool SamePoint(PlanePoint p, PlanePoint q) {
  const double scale = std::max({std::fabs(p.x), std::fabs(p.y), std::fabs(q.x), std::fabs(q.y), 1e-300});
  // Both coordinates share the larger one's scale, so (1000, 0) and (1000, 1e-7) are the same
  // point.
  return std::fabs(p.x - q.x) <= 1e-9 * scale && std::fabs(p.y - q.y) <= 1e-9 * scale;
}

bool ClipLine(const ConstraintLine& l, const PlotFrame& f, PlanePoint& from, PlanePoint& to) {
  const double n2 = l.a1 * l.a1 + l.a2 * l.a2;
  // p0 is the line's point nearest the origin and d runs along the line, so a1 and a2 must not
  // both be 0. For X1 + X2 = 4 in a frame 0..10 by 0..10, p0 = (2, 2), t runs from -2 to 2, and
  // the ends are (4, 0) and (0, 4).
  const PlanePoint p0{l.b * l.a1 / n2, l.b * l.a2 / n2};
  const PlanePoint d{-l.a2, l.a1};
  double tmin = -INFINITY, tmax = INFINITY;
  const auto bound = [&](double p, double dp, double lo, double hi) {
    // A line parallel to these two sides gets no limit on t from them: it lies between them or
    // misses the frame.
    if (dp == 0) return p >= lo && p <= hi;
    double t1 = (lo - p) / dp, t2 = (hi - p) / dp;
    if (t1 > t2) std::swap(t1, t2);
    tmin = std::max(tmin, t1);
    tmax = std::min(tmax, t2);
    return true;
  };
  if (!bound(p0.x, d.x, f.x0, f.x1) || !bound(p0.y, d.y, f.y0, f.y1) || !(tmin < tmax)) return false;
  from = {p0.x + tmin * d.x, p0.y + tmin * d.y};
  to = {p0.x + tmax * d.x, p0.y + tmax * d.y};
  return true;
}

PlaneGeometry PlaneGeometryOf(const Problem& problem, const std::vector<PathPoint>& path, const SolveEnd& end,
                              AxisScale scale) {
  PlaneGeometry g;
  for (int i = 1; i <= problem.M(); ++i) {
    g.lines.push_back({i, static_cast<double>(problem.A(i, 1)), static_cast<double>(problem.A(i, 2)),
                       static_cast<double>(problem.b[static_cast<size_t>(i) - 1]), problem.Kind(i)});
  }
  g.halfPlanes = HalfPlanesOf(g.lines);
  g.vertices = Crossings(g.lines, &g.halfPlanes);
  // A non-empty region in the first quadrant has at least one vertex, so a lack of vertices means
  // no region. The solver's verdict of infeasibility overrides vertices found within the
  // tolerance.
  g.feasible = end.outcome != SolveOutcome::Infeasible && !g.vertices.empty();
  if (!g.feasible) g.vertices.clear();

  // What the frame must show: the region's vertices (without a region, the
  // lines' crossings in the first quadrant and the origin) and the plans.
  std::vector<PlanePoint> shown = g.feasible ? g.vertices : Crossings(g.lines, nullptr);
  if (!g.feasible) {
    std::erase_if(shown, [](PlanePoint p) { return p.x < 0 || p.y < 0; });
    shown.push_back({0, 0});
  }
  std::vector<PlanePoint> phaseOne;
  for (const PathPoint& p : path) {
    const PlanePoint v = PointOf(p);
    if (!std::isfinite(v.x) || !std::isfinite(v.y)) continue;
    (p.phaseOne ? phaseOne : shown).push_back(v);
  }
  PlotFrame frame = FrameAround(shown);
  // Phase 1 points count when they lie near the region.
  {
    const double w = std::max(frame.Width(), 1e-300), h = std::max(frame.Height(), 1e-300);
    // near is fixed before the loop, so one phase 1 point that widens the frame cannot bring in
    // the next.
    const PlotFrame near{frame.x0 - w, frame.x1 + w, frame.y0 - h, frame.y1 + h};
    for (const PlanePoint p : phaseOne) {
      if (near.Contains(p)) Extend(frame.x0, frame.x1, p.x), Extend(frame.y0, frame.y1, p.y);
    }
  }
  // An unbounded region opens towards the frame: make room in each
  // direction it goes on.
  if (g.feasible) g.directions = RecessionDirections(g.lines);
  if (!g.directions.empty()) {
    const double w = frame.Width() > 0 ? frame.Width() : std::max(std::fabs(frame.x1), 1.0);
    const double h = frame.Height() > 0 ? frame.Height() : std::max(std::fabs(frame.y1), 1.0);
    for (const PlanePoint d : g.directions) {
      PlanePoint far = g.vertices[0];
      for (const PlanePoint v : g.vertices) {
        if (v.x * d.x + v.y * d.y > far.x * d.x + far.y * d.y) far = v;
      }
      // Dividing by the larger component makes the step 0.6 of the frame along the main axis: d =
      // (0.6, 0.8) with w = h = 10 adds 4.5 and 6 beyond the farthest vertex.
      const double n = std::max(std::fabs(d.x), std::fabs(d.y));
      Extend(frame.x0, frame.x1, far.x + 0.6 * w * d.x / n);
      Extend(frame.y0, frame.y1, far.y + 0.6 * h * d.y / n);
    }
  }
  frame = Padded(frame);
  const bool spans = frame.Width() > 0 && frame.Height() > 0 && std::isfinite(frame.Width()) &&
                     std::isfinite(frame.Height());
  g.equalScale = spans && (scale == AxisScale::Equal || (scale == AxisScale::Automatic && RangesComparable(frame)));
  // Widening comes before clipping; otherwise an unbounded region would stop short of the frame's
  // edge.
  if (g.equalScale) MakeRangesEqual(frame);
  g.frame = frame;

  if (g.feasible) {
    g.region = {{frame.x0, frame.y0}, {frame.x1, frame.y0}, {frame.x1, frame.y1}, {frame.x0, frame.y1}};
    for (const HalfPlane& h : g.halfPlanes) {
      g.region = Clip(g.region, h);
      if (g.region.empty()) break;
    }
  }

  // The objective's level line runs through the optimum, else through the
  // last plan, else through the middle of the frame.
  const double c1 = static_cast<double>(problem.c[0]), c2 = static_cast<double>(problem.c[1]);
  // Later choices overwrite earlier ones: the middle, then the last plan, then the optimum.
  g.reference = {frame.x0 / 2 + frame.x1 / 2, frame.y0 / 2 + frame.y1 / 2};
  if (!path.empty()) g.reference = PointOf(path.back());
  if (end.outcome == SolveOutcome::Optimum && end.solution.size() >= 2) {
    g.reference = {static_cast<double>(end.solution[0]), static_cast<double>(end.solution[1])};
  }
  const double norm = std::hypot(c1, c2);
  if (norm > 0 && std::isfinite(norm) && end.outcome != SolveOutcome::Infeasible && frame.Contains(g.reference)) {
    g.hasObjective = true;
    g.decrease = {-c1 / norm, -c2 / norm};
  }
  return g;
}

}  // namespace simplex
