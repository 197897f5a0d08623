// The picture of two-variable problems: its geometry as numbers against
// regions worked out by hand, the direction of the objective's arrow as a
// property over many costs and frames, then the drawing: the region, the
// lines, the path, the stops, the labels, and frames for awkward scales.
// Every picture is parsed as XML.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <cmath>
#include <random>

#include "steps/PlaneGeometry.h"
#include "steps/PlanePicture.h"
#include "solve/Solver.h"
#include "WellFormed.h"

namespace simplex {
namespace {

using testing::CountElements;
using testing::XmlError;

struct Row {
  Real80 a1, a2;
  const char* relation;
  Real80 b;
};

// Rows in the order ">=", "=", "<=", as a data file holds them.
Problem ProblemOf(const std::vector<Row>& rows, Real80 c1, Real80 c2) {
  Problem p;
  p.N = 2;
  for (const char* kind : {">=", "=", "<="}) {
    for (const Row& r : rows) {
      if (std::string_view(r.relation) != kind) continue;
      (kind[0] == '>' ? p.G : kind[0] == '=' ? p.E : p.L) += 1;
      p.a.push_back(r.a1);
      p.a.push_back(r.a2);
      p.b.push_back(r.b);
    }
  }
  p.c = {c1, c2};
  return p;
}

SolveEnd Ended(SolveOutcome outcome, std::vector<Real80> solution = {}) {
  SolveEnd end;
  end.outcome = outcome;
  end.solution = std::move(solution);
  return end;
}

// The points of the region's polygon in pixels.
std::vector<std::pair<double, double>> RegionPoints(const std::string& svg) {
  std::vector<std::pair<double, double>> points;
  QXmlStreamReader reader(QByteArray::fromStdString(svg));
  while (!reader.atEnd()) {
    if (reader.readNext() != QXmlStreamReader::StartElement || reader.name() != u"polygon") continue;
    if (!reader.attributes().value("class").startsWith(u"pp-region")) continue;
    for (const QString& pair : reader.attributes().value("points").toString().split(' ')) {
      const QStringList xy = pair.split(',');
      points.push_back({xy[0].toDouble(), xy[1].toDouble()});
    }
  }
  return points;
}

// The number of region polygons (arrowheads are polygons too).
int RegionCount(const std::string& svg) {
  int n = 0;
  for (size_t at = svg.find("<polygon class=\"pp-region"); at != std::string::npos; at = svg.find("<polygon class=\"pp-region", at + 1)) ++n;
  return n;
}

// The plot spans 70..550 across and 44..524 down.
void ExpectRegionFillsTheFrame(const std::string& svg, double least) {
  const auto points = RegionPoints(svg);
  ASSERT_FALSE(points.empty());
  double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
  for (const auto& [x, y] : points) {
    EXPECT_GE(x, 70 - 0.05);
    EXPECT_LE(x, 550 + 0.05);
    EXPECT_GE(y, 44 - 0.05);
    EXPECT_LE(y, 524 + 0.05);
    x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
  }
  EXPECT_GE(x1 - x0, least);
  EXPECT_GE(y1 - y0, least);
}

// Whether the points are the same sets, each point within tol.
void ExpectPoints(const std::vector<PlanePoint>& got, const std::vector<PlanePoint>& want, double tol = 1e-12) {
  ASSERT_EQ(got.size(), want.size());
  for (const PlanePoint w : want) {
    EXPECT_TRUE(std::any_of(got.begin(), got.end(), [&](PlanePoint g) {
      return std::fabs(g.x - w.x) <= tol && std::fabs(g.y - w.y) <= tol;
    })) << "(" << w.x << ", " << w.y << ") missing";
  }
}

TEST(PlaneGeometryTest, RegionsWorkedOutByHand) {
  const double r = 1 / std::sqrt(2.0);
  const struct {
    const char* name;
    std::vector<Row> rows;
    bool feasible;
    size_t halfPlanes;  // two axes, one per inequality, two per equality
    std::vector<PlanePoint> vertices;
    std::vector<PlanePoint> directions;
  } cases[] = {
      // example1: X1 + X2 >= 1, X1 - X2 = 0, X1 + 2·X2 <= 4: the segment of
      // the diagonal from (1/2, 1/2) to (4/3, 4/3).
      {"segment", {{1, 1, ">=", 1}, {1, -1, "=", 0}, {1, 2, "<=", 4}}, true, 6,
       {{0.5, 0.5}, {4.0 / 3, 4.0 / 3}}, {}},
      {"triangle", {{1, 1, "<=", 2}}, true, 3, {{0, 0}, {2, 0}, {0, 2}}, {}},
      // The degenerate example: four lines through (1, 1), a triangle.
      {"degenerate", {{1, 1, "<=", 2}, {1, 0, "<=", 1}, {0, 1, "<=", 1}, {1, -1, "<=", 0}}, true, 6,
       {{0, 0}, {0, 1}, {1, 1}}, {}},
      // X1 - X2 >= 1 goes on along X1 and along the line itself.
      {"unbounded", {{1, -1, ">=", 1}}, true, 3, {{1, 0}}, {{1, 0}, {r, r}}},
      // X1 + X2 >= 2, X2 <= 3: open to the right only.
      {"open strip", {{1, 1, ">=", 2}, {0, 1, "<=", 3}}, true, 4, {{2, 0}, {0, 2}, {0, 3}}, {{1, 0}}},
      {"infeasible", {{1, 1, ">=", 5}, {1, 1, "<=", 2}}, false, 4, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const PlaneGeometry g = PlaneGeometryOf(ProblemOf(c.rows, 1, 1), {}, Ended(c.feasible ? SolveOutcome::Optimum
                                                                                       : SolveOutcome::Infeasible));
    EXPECT_EQ(g.feasible, c.feasible);
    EXPECT_EQ(g.halfPlanes.size(), c.halfPlanes);
    ExpectPoints(g.vertices, c.vertices);
    ExpectPoints(g.directions, c.directions);
    // The frame shows every vertex, and the region inside it keeps to
    // every half-plane.
    for (const PlanePoint v : g.vertices) EXPECT_TRUE(g.frame.Contains(v));
    EXPECT_EQ(g.region.empty(), !c.feasible);
    for (const PlanePoint p : g.region) {
      EXPECT_TRUE(g.frame.Contains({std::clamp(p.x, g.frame.x0, g.frame.x1), std::clamp(p.y, g.frame.y0, g.frame.y1)}));
      for (const HalfPlane& h : g.halfPlanes) {
        EXPECT_LE(h.a1 * p.x + h.a2 * p.y, h.b + 1e-9 * (1 + std::fabs(h.b)));
      }
    }
  }
}

TEST(PlaneGeometryTest, EqualScalesWhenTheRangesAreWithinOneToTen) {
  const struct {
    double width, height;  // the box X1 <= width, X2 <= height
    AxisScale scale;
    bool equal;
  } cases[] = {
      {4, 3, AxisScale::Automatic, true},   {9, 1, AxisScale::Automatic, true},
      {30, 1, AxisScale::Automatic, false}, {1, 30, AxisScale::Automatic, false},
      {30, 1, AxisScale::Equal, true},      {4, 3, AxisScale::Free, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " by " + std::to_string(c.height));
    const PlaneGeometry g =
        PlaneGeometryOf(ProblemOf({{1, 0, "<=", c.width}, {0, 1, "<=", c.height}}, -1, -1), {},
                        Ended(SolveOutcome::Optimum, {c.width, c.height}), c.scale);
    EXPECT_EQ(g.equalScale, c.equal);
    if (c.equal) EXPECT_NEAR(g.frame.Width(), g.frame.Height(), 1e-12 * g.frame.Width());
    ExpectPoints(g.vertices, {{0, 0}, {c.width, 0}, {0, c.height}, {c.width, c.height}});
    for (const PlanePoint v : g.vertices) EXPECT_TRUE(g.frame.Contains(v));
  }
}

// The attributes x1, y1, x2, y2 of the first line of the class.
std::vector<double> LineOf(const std::string& svg, const char* cls) {
  QXmlStreamReader reader(QByteArray::fromStdString(svg));
  while (!reader.atEnd()) {
    if (reader.readNext() != QXmlStreamReader::StartElement || reader.name() != u"line") continue;
    const auto a = reader.attributes();
    if (a.value("class") != QString::fromLatin1(cls)) continue;
    return {a.value("x1").toDouble(), a.value("y1").toDouble(), a.value("x2").toDouble(), a.value("y2").toDouble()};
  }
  return {};
}

// The arrow "Z убывает" points along -c: in the problem's coordinates
// always, and on the screen across the level line when both axes have one
// scale; over costs of every sign and frames of many shapes.
TEST(PlaneGeometryTest, TheArrowPointsWhereZDecreases) {
  std::mt19937 random(20261215);
  std::uniform_real_distribution<double> cost(-5, 5);
  int checked = 0, across = 0;
  for (const double aspect : {1.0, 0.5, 2.0, 0.125, 8.0, 0.02, 50.0, 1e-4, 1e4}) {
    for (int k = 0; k < 40; ++k) {
      double c1 = cost(random), c2 = cost(random);
      if (k < 4) c1 = k < 2 ? 0 : c1, c2 = k >= 2 ? 0 : c2;  // along an axis too
      if (c1 == 0 && c2 == 0) continue;
      const double width = 3, height = 3 * aspect;
      for (const AxisScale scale : {AxisScale::Automatic, AxisScale::Equal, AxisScale::Free}) {
        SCOPED_TRACE("c = (" + std::to_string(c1) + ", " + std::to_string(c2) + "), aspect " + std::to_string(aspect));
        const Problem p = ProblemOf({{1, 0, "<=", width}, {0, 1, "<=", height}}, c1, c2);
        const SolveEnd end = Ended(SolveOutcome::Optimum, {width / 2, height / 2});
        const PlaneGeometry g = PlaneGeometryOf(p, {}, end, scale);
        ASSERT_TRUE(g.hasObjective);
        const double norm = std::hypot(c1, c2);
        EXPECT_NEAR(g.decrease.x, -c1 / norm, 1e-12);
        EXPECT_NEAR(g.decrease.y, -c2 / norm, 1e-12);

        // On the screen: the problem's -c carried by the frame's scales
        // (y runs down), whatever the shape.
        const std::string svg = DrawPlanePicture(p, {}, end, {scale});
        const std::vector<double> arrow = LineOf(svg, "pp-arrow");
        ASSERT_EQ(arrow.size(), 4u);
        const double ax = arrow[2] - arrow[0], ay = arrow[3] - arrow[1];
        double ex = -c1 / g.frame.Width(), ey = c2 / g.frame.Height();
        const double en = std::hypot(ex, ey), an = std::hypot(ax, ay);
        ex /= en, ey /= en;
        EXPECT_GT((ax * ex + ay * ey) / an, 0.9999);
        ++checked;
        if (g.equalScale) {
          const std::vector<double> level = LineOf(svg, "pp-level");
          ASSERT_EQ(level.size(), 4u);
          const double lx = level[2] - level[0], ly = level[3] - level[1];
          EXPECT_LT(std::fabs(ax * lx + ay * ly) / (an * std::hypot(lx, ly)), 0.005);
          ++across;
        }
      }
    }
  }
  EXPECT_GT(across, checked / 3);
}

TEST(PlanePictureTest, OnlyTwoVariablesHaveAPicture) {
  for (const int n : {0, 1, 3}) {
    Problem p;
    p.N = n;
    p.c.assign(static_cast<size_t>(n), 1);
    EXPECT_EQ(DrawPlanePicture(p, {}, Ended(SolveOutcome::Optimum)), "") << n;
  }
}

TEST(PlanePictureTest, KindsOfRegion) {
  const struct {
    const char* name;
    std::vector<Row> rows;
    Real80 c1, c2;
    SolveOutcome outcome;
    std::vector<Real80> optimum;
    int polygons;        // the region: 1, or 0 when there is no feasible point
    bool flat;           // a segment or a point
    const char* marks;   // a class the picture must hold
  } cases[] = {
      {"triangle", {{1, 1, "<=", 2}}, -1, -2, SolveOutcome::Optimum, {0, 2}, 1, false, "level"},
      {"segment", {{1, -1, "=", 0}, {1, 2, "<=", 4}}, -1, -2, SolveOutcome::Optimum, {4.0L / 3, 4.0L / 3}, 1, true,
       "level"},
      {"point", {{1, 1, "=", 2}, {1, -1, "=", 0}}, 1, 1, SolveOutcome::Optimum, {1, 1}, 1, true, "optimum"},
      {"parallel", {{1, 1, ">=", 1}, {1, 1, "<=", 3}}, 1, 0, SolveOutcome::Optimum, {0, 1}, 1, false, "level"},
      {"unbounded", {{1, -1, ">=", 1}}, -1, -1, SolveOutcome::Unbounded, {}, 1, false, "verdict"},
      {"infeasible", {{1, 1, ">=", 5}, {1, 1, "<=", 2}}, 1, 1, SolveOutcome::Infeasible, {}, 0, false, "verdict"},
  };
  for (const auto& c : cases) {
    const std::string svg = DrawPlanePicture(ProblemOf(c.rows, c.c1, c.c2), {{0, false, 0, 0}}, Ended(c.outcome, c.optimum));
    EXPECT_EQ(XmlError(svg), "") << c.name;
    EXPECT_EQ(RegionCount(svg), c.polygons) << c.name;
    EXPECT_EQ(svg.find("pp-region pp-flat") != std::string::npos, c.flat) << c.name;
    EXPECT_NE(svg.find(std::string("class=\"pp-") + c.marks), std::string::npos) << c.name;
    // Every constraint has its line and its number.
    size_t lines = 0;
    for (size_t at = svg.find("class=\"pp-constraint\""); at != std::string::npos; at = svg.find("class=\"pp-constraint\"", at + 1)) ++lines;
    EXPECT_EQ(lines, c.rows.size()) << c.name;
    for (size_t k = 1; k <= c.rows.size(); ++k) {
      EXPECT_NE(svg.find("text-anchor=\"middle\">" + std::to_string(k) + "</text>"), std::string::npos) << c.name;
    }
  }
}

TEST(PlanePictureTest, UnboundedObjectiveDrawsItsRayOpenToTheFrame) {
  // X1 - X2 >= 1: the method stops at (1, 0) with X2 free to grow along (1, 1).
  SolveEnd end = Ended(SolveOutcome::Unbounded);
  end.rayX1 = 1, end.rayX2 = 1;
  for (const AxisScale scale : {AxisScale::Free, AxisScale::Automatic}) {
    const std::string svg =
        DrawPlanePicture(ProblemOf({{1, -1, ">=", 1}}, -1, -1), {{0, true, 0, 0}, {1, false, 1, 0}}, end, {scale});
    ASSERT_EQ(XmlError(svg), "");
    EXPECT_EQ(RegionCount(svg), 1);
    EXPECT_NE(svg.find("class=\"pp-ray\""), std::string::npos);
    EXPECT_NE(svg.find("Целевая функция не ограничена снизу"), std::string::npos);
    // The region reaches the frame's right edge, and with each axis on its
    // own scale the top edge too (one scale widens the frame upwards).
    const auto points = RegionPoints(svg);
    EXPECT_TRUE(std::any_of(points.begin(), points.end(), [](auto p) { return std::fabs(p.first - 550) < 0.05; }));
    if (scale == AxisScale::Free) {
      EXPECT_TRUE(std::any_of(points.begin(), points.end(), [](auto p) { return std::fabs(p.second - 44) < 0.05; }));
    }
  }
}

TEST(PlanePictureTest, InfeasibleProblemShowsTheLinesAloneWithTheVerdict) {
  const std::string svg = DrawPlanePicture(ProblemOf({{1, 1, ">=", 5}, {1, 1, "<=", 2}}, 1, 1), {},
                                           Ended(SolveOutcome::Infeasible));
  ASSERT_EQ(XmlError(svg), "");
  EXPECT_EQ(RegionCount(svg), 0);
  EXPECT_EQ(svg.find("class=\"pp-arrow\""), std::string::npos);
  EXPECT_NE(svg.find("Ограничения не имеют допустимого решения"), std::string::npos);
  EXPECT_EQ(svg.find("class=\"pp-constraint\"") != std::string::npos, true);
}

TEST(PlanePictureTest, FrameShowsTheRegionAtAnyScale) {
  const struct {
    const char* name;
    std::vector<Row> rows;
  } cases[] = {
      {"1e6 by 1e-6", {{1, 0, "<=", 1e6L}, {0, 1, "<=", 1e-6L}}},
      {"far from the origin", {{1, 0, ">=", 1e6L}, {1, 0, "<=", 1e6L + 1}, {0, 1, ">=", 5e5L}, {0, 1, "<=", 5e5L + 2}}},
      {"tiny", {{1, 1, "<=", 1e-9L}}},
      {"huge", {{1, 2, "<=", 1e12L}}},
  };
  for (const auto& c : cases) {
    // Each axis with its own scale: the region fills the frame both ways.
    const std::string svg =
        DrawPlanePicture(ProblemOf(c.rows, -1, -1), {}, Ended(SolveOutcome::Optimum), {AxisScale::Free});
    SCOPED_TRACE(c.name);
    ASSERT_EQ(XmlError(svg), "");
    EXPECT_EQ(svg.find("nan"), std::string::npos);
    EXPECT_EQ(svg.find("inf"), std::string::npos);
    ExpectRegionFillsTheFrame(svg, 240);
  }
}

TEST(PlanePictureTest, NumbersBeyondDoublesStillGiveAPicture) {
  // Coefficients an 80-bit real holds but a double does not: the line
  // cannot be drawn, the picture is still whole.
  const std::string svg = DrawPlanePicture(ProblemOf({{1e4000L, 1, "<=", 1}, {1, 1, "<=", 2}}, -1, -1),
                                           {{0, false, 0, 0}}, Ended(SolveOutcome::Optimum, {0, 0}));
  EXPECT_EQ(XmlError(svg), "");
  EXPECT_EQ(svg.find("nan"), std::string::npos);
  // A region 1e20 from the origin and a few units wide, narrower than a
  // double can tell apart there: the picture still ends, with its ticks.
  const std::string far = DrawPlanePicture(
      ProblemOf({{1, 0, ">=", 1e20L}, {1, 0, "<=", 1e20L + 65536}, {0, 1, "<=", 1}}, 1, 1), {},
      Ended(SolveOutcome::Optimum, {1e20L, 0}));
  EXPECT_EQ(XmlError(far), "");
}

TEST(PlanePictureTest, PlansAtOnePointShareALabelAndLongLabelsWrap) {
  Problem p = ProblemOf({{1, 1, "<=", 2}}, -1, -2);
  p.labels = {std::string(200, 'L') + " <конец>"};
  const std::vector<PathPoint> path = {{0, false, 0, 0}, {1, false, 0, 0}, {2, false, 0, 0}, {3, false, 0, 2}};
  const std::string svg = DrawPlanePicture(p, path, Ended(SolveOutcome::Optimum, {0, 2}));
  ASSERT_EQ(XmlError(svg), "");
  EXPECT_NE(svg.find(">0–2</text>"), std::string::npos);
  EXPECT_NE(svg.find(">3</text>"), std::string::npos);
  EXPECT_NE(svg.find("&lt;конец&gt;"), std::string::npos);
  // The legend line never runs past the picture: 86 characters at most.
  QXmlStreamReader reader(QByteArray::fromStdString(svg));
  int legendLines = 0;
  while (!reader.atEnd()) {
    if (reader.readNext() != QXmlStreamReader::StartElement || reader.name() != u"text") continue;
    const QString text = reader.readElementText();
    EXPECT_LE(text.size(), 90) << text.toStdString();
    legendLines += text.contains(u'L');
  }
  EXPECT_GE(legendLines, 3);
}

// The centres of the circles of a class, in pixels.
std::vector<std::pair<double, double>> Circles(const std::string& svg, const char* cls) {
  std::vector<std::pair<double, double>> centres;
  QXmlStreamReader reader(QByteArray::fromStdString(svg));
  while (!reader.atEnd()) {
    if (reader.readNext() != QXmlStreamReader::StartElement || reader.name() != u"circle") continue;
    if (reader.attributes().value("class") != QString::fromLatin1(cls)) continue;
    centres.push_back({reader.attributes().value("cx").toDouble(), reader.attributes().value("cy").toDouble()});
  }
  return centres;
}

TEST(PlanePictureTest, DrawsALearnersOwnPathBesideTheMethods) {
  // X1 + X2 >= 1, X1 - X2 = 0, X1 + 2 X2 <= 4, minimise -X1 - 2 X2: the
  // method goes (0, 0), (0, 0), (1/2, 1/2), (4/3, 4/3); a learner who
  // started from plan 2 went on to the optimum in one step of their own.
  const Problem p = ProblemOf({{1, 1, ">=", 1}, {1, -1, "=", 0}, {1, 2, "<=", 4}}, -1, -2);
  const std::vector<PathPoint> method = {
      {0, true, 0, 0}, {1, true, 0, 0}, {2, false, 0.5L, 0.5L}, {4, false, 4.0L / 3, 4.0L / 3}};
  const SolveEnd end = Ended(SolveOutcome::Optimum, {4.0L / 3, 4.0L / 3});
  const std::string alone = DrawPlanePicture(p, method, end);
  EXPECT_EQ(alone.find("pp-own"), std::string::npos);

  PictureOptions options;
  options.ownPath = {{0, false, 0.5L, 0.5L}, {1, false, 4.0L / 3, 4.0L / 3}};
  const std::string svg = DrawPlanePicture(p, method, end, options);
  ASSERT_EQ(XmlError(svg), "");
  EXPECT_NE(svg.find("<polyline class=\"pp-own\" points=\""), std::string::npos);
  // The learner's points stand where the method's plans 2 and 4 stand.
  const auto own = Circles(svg, "pp-ownvisit");
  ASSERT_EQ(own.size(), 2u);
  const auto visits = Circles(svg, "pp-visit"), optimum = Circles(svg, "pp-optimum");
  ASSERT_EQ(optimum.size(), 1u);
  EXPECT_NEAR(own[1].first, optimum[0].first, 1e-9);
  EXPECT_NEAR(own[1].second, optimum[0].second, 1e-9);
  EXPECT_TRUE(std::any_of(visits.begin(), visits.end(), [&](const std::pair<double, double>& v) {
    return std::fabs(v.first - own[0].first) < 1e-9 && std::fabs(v.second - own[0].second) < 1e-9;
  }));
  EXPECT_NE(svg.find(">Начало: X1 = 0.5, X2 = 0.5</text>"), std::string::npos) << svg;
  EXPECT_NE(svg.find(">Ход 1: X1 = 1.33333, X2 = 1.33333</text>"), std::string::npos) << svg;
  // The method's own picture is the same apart from the additions.
  EXPECT_NE(svg.find(">Свой путь (зелёный)</text>"), std::string::npos);
}

}  // namespace
}  // namespace simplex
