// The picture of two-variable problems: the region, the lines, the path,
// the stops, and frames for awkward scales. Every picture is parsed as XML.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <cmath>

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
LoadedProblem Problem(const std::vector<Row>& rows, Real80 c1, Real80 c2) {
  LoadedProblem p;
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
    if (!reader.attributes().value("class").startsWith(u"region")) continue;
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
  for (size_t at = svg.find("<polygon class=\"region"); at != std::string::npos; at = svg.find("<polygon class=\"region", at + 1)) ++n;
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

TEST(PlanePictureTest, OnlyTwoVariablesHaveAPicture) {
  for (const int n : {0, 1, 3}) {
    LoadedProblem p;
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
    const std::string svg = DrawPlanePicture(Problem(c.rows, c.c1, c.c2), {{0, false, 0, 0}}, Ended(c.outcome, c.optimum));
    EXPECT_EQ(XmlError(svg), "") << c.name;
    EXPECT_EQ(RegionCount(svg), c.polygons) << c.name;
    EXPECT_EQ(svg.find("region flat") != std::string::npos, c.flat) << c.name;
    EXPECT_NE(svg.find(std::string("class=\"") + c.marks), std::string::npos) << c.name;
    // Every constraint has its line and its number.
    size_t lines = 0;
    for (size_t at = svg.find("class=\"constraint\""); at != std::string::npos; at = svg.find("class=\"constraint\"", at + 1)) ++lines;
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
  const std::string svg =
      DrawPlanePicture(Problem({{1, -1, ">=", 1}}, -1, -1), {{0, true, 0, 0}, {1, false, 1, 0}}, end);
  ASSERT_EQ(XmlError(svg), "");
  EXPECT_EQ(RegionCount(svg), 1);
  EXPECT_NE(svg.find("class=\"ray\""), std::string::npos);
  EXPECT_NE(svg.find("Целевая функция не ограничена снизу"), std::string::npos);
  // The region reaches the frame's right and top edges.
  const auto points = RegionPoints(svg);
  EXPECT_TRUE(std::any_of(points.begin(), points.end(), [](auto p) { return std::fabs(p.first - 550) < 0.05; }));
  EXPECT_TRUE(std::any_of(points.begin(), points.end(), [](auto p) { return std::fabs(p.second - 44) < 0.05; }));
}

TEST(PlanePictureTest, InfeasibleProblemShowsTheLinesAloneWithTheVerdict) {
  const std::string svg = DrawPlanePicture(Problem({{1, 1, ">=", 5}, {1, 1, "<=", 2}}, 1, 1), {},
                                           Ended(SolveOutcome::Infeasible));
  ASSERT_EQ(XmlError(svg), "");
  EXPECT_EQ(RegionCount(svg), 0);
  EXPECT_EQ(svg.find("class=\"arrow\""), std::string::npos);
  EXPECT_NE(svg.find("Ограничения не имеют допустимого решения"), std::string::npos);
  EXPECT_EQ(svg.find("class=\"constraint\"") != std::string::npos, true);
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
    const std::string svg = DrawPlanePicture(Problem(c.rows, -1, -1), {}, Ended(SolveOutcome::Optimum));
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
  const std::string svg = DrawPlanePicture(Problem({{1e4000L, 1, "<=", 1}, {1, 1, "<=", 2}}, -1, -1),
                                           {{0, false, 0, 0}}, Ended(SolveOutcome::Optimum, {0, 0}));
  EXPECT_EQ(XmlError(svg), "");
  EXPECT_EQ(svg.find("nan"), std::string::npos);
  // A region 1e20 from the origin and a few units wide, narrower than a
  // double can tell apart there: the picture still ends, with its ticks.
  const std::string far = DrawPlanePicture(
      Problem({{1, 0, ">=", 1e20L}, {1, 0, "<=", 1e20L + 65536}, {0, 1, "<=", 1}}, 1, 1), {},
      Ended(SolveOutcome::Optimum, {1e20L, 0}));
  EXPECT_EQ(XmlError(far), "");
}

TEST(PlanePictureTest, PlansAtOnePointShareALabelAndLongLabelsWrap) {
  LoadedProblem p = Problem({{1, 1, "<=", 2}}, -1, -2);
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

}  // namespace
}  // namespace simplex
