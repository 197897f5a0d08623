/*
 * Draws a two-variable problem and its solve as one SVG text. PlaneGeometryOf supplies the
 * numbers, Screen maps them to pixels, and DrawPlanePicture gathers the text lines first, because
 * their count fixes the height written in the opening tag. Later elements cover earlier ones, so
 * the region and paths go straight into svg, while plan labels, the objective's arrow and row tags
 * wait in strings appended afterwards. One Placement serves these labels in turn, so the order in
 * which they ask for room decides which gets the better place.
 */
#include "steps/PlanePicture.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "solve/Solver.h"
#include "text/MarkupText.h"

namespace simplex {
namespace {

using Vec = PlanePoint;
using Line = ConstraintLine;

std::string Num(double v, int precision = 6) {
  // Catches negative zero too, which would otherwise print as "-0". to_chars ignores the locale,
  // so the decimal mark stays a point; with six significant digits 1234567 becomes "1.23457e+06".
  if (v == 0) return "0";
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::general, precision);
  return std::string(buffer, result.ptr);
}

// A number for reading: the minus sign as a typographic minus.
std::string SignedNum(double v) { return v < 0 ? "−" + Num(-v) : Num(v); }

// A coefficient term of a constraint's text: "2·X1", "−X2".
void AppendTerm(std::string& out, double a, const std::string& name, bool first) {
  // A zero term leaves no trace, so the caller tells by the text so far whether the next term is
  // first. Coefficients -1 and 2.5 give "−X1 + 2.5·X2", and 0 and 2.5 give "2.5·X2".
  if (a == 0) return;
  if (!first) out += a < 0 ? " − " : " + ";
  else if (a < 0) out += "−";
  if (std::fabs(a) != 1) out += Num(std::fabs(a)) + "·";
  out += name;
}

std::string ConstraintText(const Line& l, const std::string& x1, const std::string& x2) {
  std::string text;
  AppendTerm(text, l.a1, x1, true);
  AppendTerm(text, l.a2, x2, text.empty());
  if (text.empty()) text = "0";
  text += std::string(" ") + RelationSign(l.kind) + " ";
  text += SignedNum(l.b);
  return text;
}

// The plot's place in the picture, in pixels.
constexpr double kLeft = 70, kTop = 44, kSize = 480, kWidth = 640;

// Maps problem coordinates to pixels; the frame must have nonzero width and height. SVG's y runs
// down, so Y measures from the frame's upper edge: with 0..10 on both axes, (5, 10) lands at (310,
// 44) and (5, 0) at (310, 524).
struct Screen {
  PlotFrame f;
  double X(double x) const { return kLeft + (x - f.x0) / f.Width() * kSize; }
  double Y(double y) const { return kTop + (f.y1 - y) / f.Height() * kSize; }
};

std::string Px(double v) {
  char buffer[32];
  // Rounded to a tenth of a pixel and written without an exponent, so 310 becomes "310.0".
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::round(v * 10) / 10, std::chars_format::fixed, 1);
  return std::string(buffer, result.ptr);
}

// A rectangle on the picture, in pixels.
struct Box {
  double x0, y0, x1, y1;
  // The comparisons are strict, so boxes that merely share an edge do not overlap.
  bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
  bool Within(const Box& o) const { return x0 >= o.x0 && x1 <= o.x1 && y0 >= o.y0 && y1 <= o.y1; }
};

size_t Characters(const std::string& text) {
  // Counts the bytes that are not UTF-8 continuation bytes, so a Cyrillic letter of two bytes
  // counts once: "План" is 8 bytes and 4 characters.
  return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// The box a text takes with its baseline at (x, y): wide enough for any
// letter of the font at that size.
Box TextBox(double x, double y, const std::string& text, bool alignEnd, double size) {
  // An estimate, as no font is measured here: 9 characters at size 12 take about 71 pixels. The
  // box reaches a full size above the baseline and 0.3 of it below, for descenders.
  const double width = 0.66 * size * static_cast<double>(Characters(text));
  const double left = alignEnd ? x - width : x;
  return {left - 1, y - size, left + width + 1, y + 0.3 * size};
}

// Boxes already taken on the picture; each new label takes the first of
// its places that lies inside the bounds and on no taken box.
class Placement {
 public:
  explicit Placement(Box bounds) : bounds_(bounds) {}
  void Take(const Box& box) { taken_.push_back(box); }
  // The index of the place chosen: the first free one inside the bounds,
  // else the first inside the bounds, else the first.
  size_t Choose(const std::vector<Box>& places) {
    // places.size() stands for "none chosen yet" and stops both loops once a place is found. The
    // list must not be empty, because the last resort is index 0. The chosen box is taken even if
    // it overlaps another, so that later labels still avoid it.
    size_t chosen = places.size();
    for (size_t k = 0; k < places.size() && chosen == places.size(); ++k) {
      if (places[k].Within(bounds_) &&
          std::none_of(taken_.begin(), taken_.end(), [&](const Box& t) { return t.Overlaps(places[k]); })) {
        chosen = k;
      }
    }
    for (size_t k = 0; k < places.size() && chosen == places.size(); ++k) {
      if (places[k].Within(bounds_)) chosen = k;
    }
    if (chosen == places.size()) chosen = 0;
    Take(places[chosen]);
    return chosen;
  }

 private:
  Box bounds_;
  std::vector<Box> taken_;
};

void Ticks(std::string& svg, const Screen& s, bool horizontal) {
  const double lo = horizontal ? s.f.x0 : s.f.y0, hi = horizontal ? s.f.x1 : s.f.y1;
  // Aims at about five intervals: the step is the first of 1, 2, 5 or 10 times a power of ten that
  // is not below a fifth of the range. A range 0..37 gives raw = 7.4 and step 10, hence ticks at
  // 0, 10, 20 and 30.
  const double raw = (hi - lo) / 5;
  const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
  double step = magnitude;
  for (const double m : {1.0, 2.0, 5.0, 10.0}) {
    step = m * magnitude;
    if (step >= raw) break;
  }
  // A range of zero length ends here with step 0, and one that is not finite ends here as well;
  // neither gets ticks.
  if (!std::isfinite(step) || !(step > 0) || !std::isfinite(lo / step)) return;
  // Counted, not stepped: far from the origin k + 1 may equal k in doubles.
  const double first = std::ceil(lo / step);
  for (int n = 0; n <= 12; ++n) {
    const double v = (first + n) * step;
    if (v > hi) break;
    if (n > 0 && v == (first + n - 1) * step) break;
    const std::string label = Num(std::fabs(v) < step * 1e-9 ? 0 : v, 6);
    if (horizontal) {
      const std::string x = Px(s.X(v));
      svg += "<line class=\"pp-grid\" x1=\"" + x + "\" y1=\"" + Px(kTop) + "\" x2=\"" + x + "\" y2=\"" +
             Px(kTop + kSize) + "\"/>\n";
      svg += "<text class=\"pp-tick\" x=\"" + x + "\" y=\"" + Px(kTop + kSize + 16) + "\" text-anchor=\"middle\">" +
             label + "</text>\n";
    } else {
      const std::string y = Px(s.Y(v));
      svg += "<line class=\"pp-grid\" x1=\"" + Px(kLeft) + "\" y1=\"" + y + "\" x2=\"" + Px(kLeft + kSize) +
             "\" y2=\"" + y + "\"/>\n";
      // The baseline is set 4 pixels below the grid line so that the digits stand level with it.
      svg += "<text class=\"pp-tick\" x=\"" + Px(kLeft - 6) + "\" y=\"" + Px(s.Y(v) + 4) + "\" text-anchor=\"end\">" +
             label + "</text>\n";
    }
  }
}

std::string Points(const Screen& s, const std::vector<Vec>& polygon) {
  std::string text;
  for (const Vec p : polygon) {
    if (!text.empty()) text += ' ';
    text += Px(s.X(p.x)) + "," + Px(s.Y(p.y));
  }
  return text;
}

std::string LineElement(const char* cls, double x1, double y1, double x2, double y2) {
  return std::string("<line class=\"") + cls + "\" x1=\"" + Px(x1) + "\" y1=\"" + Px(y1) + "\" x2=\"" + Px(x2) +
         "\" y2=\"" + Px(y2) + "\"/>\n";
}

// A line from (x1, y1) to (x2, y2) with an arrowhead at its end, drawn as
// a polygon (markers are not understood by every SVG renderer).
void Arrow(std::string& svg, const char* cls, double x1, double y1, double x2, double y2) {
  svg += LineElement(cls, x1, y1, x2, y2);
  const double len = std::hypot(x2 - x1, y2 - y1);
  // Without a length there is no direction to divide out, so the head is left off.
  if (!(len > 0)) return;
  const double ux = (x2 - x1) / len, uy = (y2 - y1) / len;
  // The head's base lies 11 pixels behind the tip and reaches 5 to each side: an arrow from (0, 0)
  // to (20, 0) gets the corners (20, 0), (9, 5) and (9, -5).
  const double bx = x2 - 11 * ux, by = y2 - 11 * uy;
  svg += "<polygon class=\"pp-head\" points=\"" + Px(x2) + "," + Px(y2) + " " + Px(bx - 5 * uy) + "," +
         Px(by + 5 * ux) + " " + Px(bx + 5 * uy) + "," + Px(by - 5 * ux) + "\"/>\n";
}

// "0,1,2" for the plans standing at one point; runs of three or more as
// "3–7".
std::string PlanNumbers(const std::vector<int>& plans) {
  std::string text;
  for (size_t i = 0; i < plans.size();) {
    // j runs to the end of the unbroken run that starts at i. The plans 0, 1, 3, 4, 5, 6, 9 give
    // "0,1,3–6,9": a pair is written out, and a longer run becomes a range.
    size_t j = i;
    while (j + 1 < plans.size() && plans[j + 1] == plans[j] + 1) ++j;
    if (!text.empty()) text += ",";
    text += std::to_string(plans[i]);
    if (j >= i + 2) {
      text += "–" + std::to_string(plans[j]);
    } else if (j == i + 1) {
      text += "," + std::to_string(plans[j]);
    }
    i = j + 1;
  }
  return text;
}

// The class names must match those the drawing code writes. The .pp-flat rule has to stay after
// .pp-region: a flat region carries both classes, and of two equally specific rules the later one
// sets the stroke.
constexpr const char* kStyle =
    "<style>\n"
    "text { font-family: 'DejaVu Sans', 'Liberation Sans', Arial, sans-serif; font-size: 12px; fill: #222; }\n"
    ".pp-frame { fill: #fff; stroke: #888; }\n"
    ".pp-grid { stroke: #e4e4e4; }\n"
    ".pp-axis { stroke: #555; stroke-width: 1.2; }\n"
    ".pp-region { fill: #9ec5ee; fill-opacity: 0.55; stroke: #2f6fb0; stroke-width: 2; stroke-linejoin: round; }\n"
    ".pp-flat { stroke: #7fb0e6; stroke-width: 9; stroke-linecap: round; }\n"
    ".pp-constraint { stroke: #2f6fb0; stroke-width: 1.3; }\n"
    ".pp-tag { fill: #fff; stroke: #2f6fb0; }\n"
    ".pp-tagtext { font-size: 11px; font-weight: bold; fill: #2f6fb0; }\n"
    ".pp-level { stroke: #c0392b; stroke-width: 1.5; stroke-dasharray: 7 4; }\n"
    ".pp-arrow { stroke: #c0392b; stroke-width: 2; fill: none; }\n"
    ".pp-arrowtext { fill: #c0392b; }\n"
    ".pp-path { stroke: #222; stroke-width: 1.6; fill: none; }\n"
    ".pp-path1 { stroke: #888; stroke-width: 1.2; fill: none; stroke-dasharray: 3 3; }\n"
    ".pp-visit { fill: #222; }\n"
    ".pp-visit1 { fill: #888; }\n"
    ".pp-optimum { fill: #c0392b; }\n"
    ".pp-ray { stroke: #c0392b; stroke-width: 2.2; fill: none; }\n"
    ".pp-head { fill: #c0392b; stroke: none; }\n"
    ".pp-plan { font-size: 11px; font-weight: bold; }\n"
    ".pp-tick { font-size: 12px; }\n"
    ".pp-verdict { font-size: 15px; font-weight: bold; fill: #c0392b; }\n"
    ".pp-title { font-size: 14px; font-weight: bold; }\n"
    ".pp-heading { font-weight: bold; }\n"
    "</style>\n";

// The style of a learner's own path, added only to a picture that has one.
const char* const kOwnPathStyle =
    "<style>\n"
    ".pp-own { stroke: #1e8449; stroke-width: 2; fill: none; stroke-dasharray: 6 3; }\n"
    ".pp-ownvisit { fill: #1e8449; }\n"
    ".pp-ownstep { font-size: 11px; font-weight: bold; fill: #1e8449; }\n"
    ".pp-ownheading { font-weight: bold; fill: #1e8449; }\n"
    "</style>\n";

// One point of the path with the plans that stood there.
struct Stop {
  Vec point;
  std::vector<int> plans;
  // Starts true and is combined with each plan's phase, so a single phase 2 plan at the point
  // clears it for good.
  bool onlyPhaseOne = true;
};

std::vector<Stop> StopsOf(const std::vector<PathPoint>& path, const PlotFrame& frame) {
  std::vector<Stop> stops;
  for (const PathPoint& p : path) {
    const Vec v{static_cast<double>(p.x1), static_cast<double>(p.x2)};
    // A plan outside the frame, such as a phase 1 point far from the region, gets no stop and
    // hence no circle, label or line in the list of points.
    if (!frame.Contains(v)) continue;
    // The search covers all earlier stops, not just the previous one, so a point that several
    // plans share has one circle with all their numbers. Stops keep the order of first visit.
    auto it = std::find_if(stops.begin(), stops.end(), [&](const Stop& stop) { return SamePoint(stop.point, v); });
    if (it == stops.end()) {
      stops.push_back({v, {}, true});
      it = stops.end() - 1;
    }
    it->plans.push_back(p.plan);
    it->onlyPhaseOne = it->onlyPhaseOne && p.phaseOne;
  }
  return stops;
}

}  // namespace

std::string DrawPlanePicture(const Problem& problem, const std::vector<PathPoint>& path, const SolveEnd& end,
                             const PictureOptions& options) {
  if (problem.N != 2) return "";
  // The frame shows the learner's points too; the method's path stays last,
  // so the objective's line keeps its place.
  std::vector<PathPoint> framed = options.ownPath;
  framed.insert(framed.end(), path.begin(), path.end());
  const PlaneGeometry g = PlaneGeometryOf(problem, options.ownPath.empty() ? path : framed, end, options.scale);
  const bool own = !options.ownPath.empty();
  const PlotFrame& frame = g.frame;
  const Screen s{frame};
  const std::string x1Name = problem.ColumnName(1), x2Name = problem.ColumnName(2);
  const double c1 = static_cast<double>(problem.c[0]), c2 = static_cast<double>(problem.c[1]);
  const bool optimum = end.outcome == SolveOutcome::Optimum;
  const std::vector<Stop> stops = StopsOf(path, frame);
  // With an empty path this is merely the origin. There are then no stops to compare it with, and
  // the ray is not drawn.
  const Vec last = path.empty() ? Vec{} : Vec{static_cast<double>(path.back().x1), static_cast<double>(path.back().x2)};

  // The legend: the constraints, the objective, the model's own objective,
  // and the plans' points.
  std::vector<std::string> legend;
  for (const Line& l : g.lines) {
    std::string text = "(" + std::to_string(l.row) + ") " + ConstraintText(l, x1Name, x2Name);
    const std::string& label = problem.Label(l.row);
    if (!label.empty()) text += " — " + label;
    legend.push_back(text);
  }
  {
    std::string z = "Z = ";
    AppendTerm(z, c1, x1Name, true);
    // "Z = " is four bytes long, so a length of 4 means that no term has been written yet. If both
    // coefficients are 0, the line below writes "0" in their place.
    AppendTerm(z, c2, x2Name, z.size() == 4);
    if (z.size() == 4) z += "0";
    z += " → min";
    // The objective's label is kept under the row number after the last constraint, M + 1.
    const std::string& label = problem.Label(problem.M() + 1);
    if (!label.empty()) z += " — " + label;
    legend.push_back(z);
  }
  if (optimum) {
    const std::string model = ModelObjectiveLine(problem, end.minimum);
    if (!model.empty()) legend.push_back(model);
  }
  std::vector<std::string> legendLines;
  for (const std::string& item : legend) {
    // SVG text does not break lines by itself, so long items are cut here and each piece later
    // gets a text element of its own.
    const std::vector<std::string> wrapped = WrapText(item, 86);
    for (size_t k = 0; k < wrapped.size(); ++k) legendLines.push_back((k ? "    " : "") + wrapped[k]);
  }
  // The coordinates of the points the method stood on, in path order.
  std::vector<std::string> pointLines;
  for (const Stop& stop : stops) {
    std::string text = (stop.plans.size() > 1 ? "Планы " : "План ") + PlanNumbers(stop.plans) + ": " + x1Name +
                       " = " + SignedNum(stop.point.x) + ", " + x2Name + " = " + SignedNum(stop.point.y);
    // Compares points, not plan numbers, so the optimum is marked even when earlier plans stood on
    // it too. Z is worked out from the stop's coordinates in doubles.
    if (optimum && SamePoint(stop.point, last)) {
      text += " — оптимум, Z = " + SignedNum(c1 * stop.point.x + c2 * stop.point.y);
    } else if (stop.onlyPhaseOne) {
      text += " (этап 1)";
    }
    for (const std::string& wrapped : WrapText(text, 86)) pointLines.push_back(wrapped);
  }
  // The learner's points, step by step.
  std::vector<std::string> ownLines;
  for (const PathPoint& p : options.ownPath) {
    const std::string text = (p.plan == 0 ? std::string("Начало") : "Ход " + std::to_string(p.plan)) + ": " + x1Name +
                             " = " + SignedNum(static_cast<double>(p.x1)) + ", " + x2Name + " = " +
                             SignedNum(static_cast<double>(p.x2)) + (p.phaseOne ? " (этап 1)" : "");
    for (const std::string& wrapped : WrapText(text, 86)) ownLines.push_back(wrapped);
  }
  // The blocks below the plot are stacked 16 pixels per line, with one more line for a heading and
  // 12 pixels between blocks; an absent block takes nothing. With 3 legend lines, 2 point lines
  // and no own path, legendTop is 568, pointsTop 628, ownTop 676 and height 688. The loops that
  // draw these lines must keep the same spacing.
  const double legendTop = kTop + kSize + 44;
  const double pointsTop = legendTop + 16.0 * legendLines.size() + (pointLines.empty() ? 0 : 12);
  const double ownTop = pointsTop + (pointLines.empty() ? 0 : 16.0 * (pointLines.size() + 1)) + (own ? 12 : 0);
  const double height = ownTop + (own ? 16.0 * (ownLines.size() + 1) : 0) + 12;
  const char* title = own ? "Область допустимых решений, путь метода и свой путь" : "Область допустимых решений и путь метода";

  std::string svg;
  svg.reserve(16384);
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"pp-picture\" width=\"" + Px(kWidth) + "\" height=\"" +
         Px(height) + "\" viewBox=\"0 0 " + Px(kWidth) + " " + Px(height) + "\">\n";
  svg += std::string("<title>") + title + "</title>\n";
  svg += kStyle;
  if (own) svg += kOwnPathStyle;
  // The id must match the one named by the clipped group below. The clip cuts broad strokes and
  // arrowheads that would spill over the plot's edge.
  svg += "<defs><clipPath id=\"simplex-plot\"><rect x=\"" + Px(kLeft) + "\" y=\"" + Px(kTop) + "\" width=\"" +
         Px(kSize) + "\" height=\"" + Px(kSize) + "\"/></clipPath></defs>\n";
  svg += "<rect width=\"" + Px(kWidth) + "\" height=\"" + Px(height) + "\" fill=\"#fff\"/>\n";
  svg += "<text class=\"pp-title\" x=\"" + Px(kLeft) + "\" y=\"24\">" + title + "</text>\n";
  svg += "<rect class=\"pp-frame\" x=\"" + Px(kLeft) + "\" y=\"" + Px(kTop) + "\" width=\"" + Px(kSize) +
         "\" height=\"" + Px(kSize) + "\"/>\n";
  // Ticks are drawn before the clipped group opens, since their labels lie outside the plot and
  // would be cut off.
  Ticks(svg, s, true);
  Ticks(svg, s, false);
  svg += "<g clip-path=\"url(#simplex-plot)\">\n";
  // An axis is drawn where 0 lies within the frame's range; elsewhere it would fall outside the
  // plot.
  if (frame.y0 <= 0 && frame.y1 >= 0) svg += LineElement("pp-axis", kLeft, s.Y(0), kLeft + kSize, s.Y(0));
  if (frame.x0 <= 0 && frame.x1 >= 0) svg += LineElement("pp-axis", s.X(0), kTop, s.X(0), kTop + kSize);
  if (!g.region.empty()) {
    // A region without area (a segment or a point, as equalities make it)
    // is drawn as a broad stroke so that it stays visible.
    double area = 0;
    // The shoelace sum gives twice the area, so the limit of 4 means less than two square pixels.
    // It is taken in pixels because what counts is whether the region can be seen, not its size in
    // the problem's units.
    for (size_t i = 0; i < g.region.size(); ++i) {
      const Vec p = g.region[i], q = g.region[(i + 1) % g.region.size()];
      area += s.X(p.x) * s.Y(q.y) - s.X(q.x) * s.Y(p.y);
    }
    const bool flat = std::fabs(area) < 4;
    svg += std::string("<polygon class=\"") + (flat ? "pp-region pp-flat" : "pp-region") + "\" points=\"" +
           Points(s, g.region) + "\"/>\n";
  }
  for (const Line& l : g.lines) {
    Vec from, to;
    // Drawable comes first, because ClipLine divides by the squared length of the row's
    // coefficients, which is 0 for a row of zeros.
    if (!l.Drawable() || !ClipLine(l, frame, from, to)) continue;
    svg += LineElement("pp-constraint", s.X(from.x), s.Y(from.y), s.X(to.x), s.Y(to.y));
  }

  // Labels go inside the plot (the arrow's text may use the margin to the
  // right) and never on each other or on a plan's point.
  Placement placement({kLeft, kTop, kLeft + kSize, kTop + kSize});
  // The plans' points are reserved before any label asks for a place, so the labels try to keep
  // clear of them.
  for (const Stop& stop : stops) {
    const double x = s.X(stop.point.x), y = s.Y(stop.point.y);
    placement.Take({x - 5, y - 5, x + 5, y + 5});
  }

  // The constraints' numbers, near the end of each line that lies further
  // right (or up), moved along the line while they fall on one another.
  std::string tags;
  for (const Line& l : g.lines) {
    Vec from, to;
    if (!l.Drawable() || !ClipLine(l, frame, from, to)) continue;
    // Of the line's two ends, the one further right is taken. If they are within half a pixel
    // across, the line is upright and the higher end, with the smaller screen y, is taken.
    const bool toFirst = s.X(to.x) > s.X(from.x) + 0.5 ||
                         (std::fabs(s.X(to.x) - s.X(from.x)) <= 0.5 && s.Y(to.y) < s.Y(from.y));
    const Vec e = toFirst ? to : from, o = toFirst ? from : to;
    const double ex = s.X(e.x), ey = s.Y(e.y), ox = s.X(o.x), oy = s.Y(o.y);
    const double len = std::hypot(ox - ex, oy - ey);
    const std::string number = std::to_string(l.row);
    const double w = 8 + 7 * static_cast<double>(number.size());
    std::vector<Box> places;
    std::vector<std::pair<double, double>> centres;
    // Candidate places start 16 pixels in from the chosen end and move 18 at a time up to the
    // line's middle. The upper limit is at least 16, so there is at least one place, as Choose
    // needs. A line of 20 pixels gets just one, at its middle, 10 pixels in.
    for (double along = 16; along <= std::max(16.0, len - 16); along += 18) {
      const double k = len > 0 ? std::min(along, len / 2) / len : 0;
      const double tx = ex + (ox - ex) * k, ty = ey + (oy - ey) * k;
      places.push_back({tx - w / 2, ty - 8, tx + w / 2, ty + 8});
      centres.push_back({tx, ty});
      if (along >= len / 2) break;
    }
    // centres runs parallel to places, so the index chosen serves both; a place must be pushed to
    // the two lists together.
    const auto [tx, ty] = centres[placement.Choose(places)];
    tags += "<rect class=\"pp-tag\" x=\"" + Px(tx - w / 2) + "\" y=\"" + Px(ty - 8) + "\" width=\"" + Px(w) +
            "\" height=\"16\" rx=\"5\"/><text class=\"pp-tagtext\" x=\"" + Px(tx) + "\" y=\"" + Px(ty + 4) +
            "\" text-anchor=\"middle\">" + number + "</text>\n";
  }

  // The objective: the level line through the optimum, and the direction
  // -c in which Z decreases, carried to the screen (whose y runs down).
  std::string arrow;
  if (g.hasObjective) {
    // The right side is the objective's value at the reference point, so the line passes through
    // it: c = (2, 3) at (3, 1) gives 2·X1 + 3·X2 = 9. The line is drawn at an optimum, while the
    // arrow also appears for an unbounded solve.
    const Line level{0, c1, c2, c1 * g.reference.x + c2 * g.reference.y, RowKind::Equal};
    Vec from, to;
    if (optimum && ClipLine(level, frame, from, to)) {
      svg += LineElement("pp-level", s.X(from.x), s.Y(from.y), s.X(to.x), s.Y(to.y));
    }
    // Each component is scaled by its axis's pixels per unit and y is turned over. In a frame 10
    // wide and 100 high, (-0.6, -0.8) becomes (-28.8, 3.84), about (-0.99, 0.13) at unit length.
    // On unequal scales the arrow is therefore not at right angles to the drawn level line.
    double nx = g.decrease.x * kSize / frame.Width(), ny = -g.decrease.y * kSize / frame.Height();
    const double n = std::hypot(nx, ny);
    if (n > 0 && std::isfinite(n)) {
      nx /= n, ny /= n;
      const double rx = s.X(g.reference.x), ry = s.Y(g.reference.y);
      Arrow(arrow, "pp-arrow", rx, ry, rx + 46 * nx, ry + 46 * ny);
      // The arrow's bounding box, with a margin of 3, is taken before its text looks for a place,
      // so that the text does not settle on the arrow if there is room elsewhere.
      placement.Take({std::min(rx, rx + 46 * nx) - 3, std::min(ry, ry + 46 * ny) - 3,
                      std::max(rx, rx + 46 * nx) + 3, std::max(ry, ry + 46 * ny) + 3});
      // The text goes beyond the arrow's tip, else beside the arrow or behind
      // its start, wherever it stays inside the plot and off other labels.
      const std::string text = "Z убывает";
      std::vector<Box> places;
      std::vector<std::pair<double, double>> baselines;
      std::vector<bool> ends;
      // Thirty places are offered in order of preference: beyond the tip, beside the middle, then
      // behind the start, each at five sideways offsets and with two alignments. The alignment
      // tried first makes the text run away from the arrow: for an arrow to the left, the text
      // ends at the anchor. The three lists share one index.
      for (const double along : {54.0, 23.0, -12.0}) {
        for (const double across : {0.0, 14.0, -14.0, 28.0, -28.0}) {
          const double x = rx + along * nx - across * ny, y = ry + along * ny + across * nx + 4;
          for (const bool alignEnd : {nx < 0, nx >= 0}) {
            places.push_back(TextBox(x, y, text, alignEnd, 12));
            baselines.push_back({x, y});
            ends.push_back(alignEnd);
          }
        }
      }
      const size_t chosen = placement.Choose(places);
      const auto [tipX, tipY] = baselines[chosen];
      const bool alignEnd = ends[chosen];
      arrow += "<text class=\"pp-arrowtext\" x=\"" + Px(tipX) + "\" y=\"" + Px(tipY) + "\" text-anchor=\"" +
               (alignEnd ? "end" : "start") + "\">" + text + "</text>\n";
    }
  }

  // The unbounded ray from the last plan.
  if (end.outcome == SolveOutcome::Unbounded && !path.empty() && (end.rayX1 != 0 || end.rayX2 != 0)) {
    const double rx = static_cast<double>(end.rayX1), ry = static_cast<double>(end.rayX2);
    // The coefficients (-ry, rx) are at right angles to the ray, so the line runs along it, and
    // the right side puts it through the last plan: from (1, 2) along (1, 1) it is -X1 + X2 = 1.
    // The test for a zero ray above keeps both coefficients from being 0.
    const Line along{0, -ry, rx, -ry * last.x + rx * last.y, RowKind::Equal};
    Vec from, to;
    if (ClipLine(along, frame, from, to)) {
      // The end of the clipped line that lies ahead along the ray.
      const Vec ahead = (to.x - last.x) * rx + (to.y - last.y) * ry >= (from.x - last.x) * rx + (from.y - last.y) * ry
                            ? to
                            : from;
      Arrow(svg, "pp-ray", s.X(last.x), s.Y(last.y), s.X(ahead.x), s.Y(ahead.y));
    }
  }

  // The path of the method; the phase 2 path starts where phase 1 left off.
  std::string line1, line2;
  for (const PathPoint& p : path) {
    const Vec v{static_cast<double>(p.x1), static_cast<double>(p.x2)};
    // A point outside the frame is left out, and the polyline then joins its neighbours directly.
    if (!frame.Contains(v)) continue;
    std::string& line = p.phaseOne ? line1 : line2;
    if (!line.empty()) line += ' ';
    line += Px(s.X(v.x)) + "," + Px(s.Y(v.y));
  }
  // Puts the last phase 1 point, the text after the last space, in front of the phase 2 path so
  // that the two polylines meet. With a single phase 1 point rfind finds nothing, and npos + 1
  // wraps to 0, which takes the whole string.
  if (!line1.empty() && !line2.empty()) line2 = line1.substr(line1.rfind(' ') + 1) + " " + line2;
  // A space in the text means at least two points; a single point makes no line and is shown by
  // its circle alone.
  if (line1.find(' ') != std::string::npos) svg += "<polyline class=\"pp-path1\" points=\"" + line1 + "\"/>\n";
  if (line2.find(' ') != std::string::npos) svg += "<polyline class=\"pp-path\" points=\"" + line2 + "\"/>\n";
  std::string ownLine;
  for (const PathPoint& p : options.ownPath) {
    const Vec v{static_cast<double>(p.x1), static_cast<double>(p.x2)};
    if (!frame.Contains(v)) continue;
    ownLine += (ownLine.empty() ? "" : " ") + Px(s.X(v.x)) + "," + Px(s.Y(v.y));
  }
  if (ownLine.find(' ') != std::string::npos) svg += "<polyline class=\"pp-own\" points=\"" + ownLine + "\"/>\n";
  // The circles and labels that follow stand outside the clipped group, so a point on the plot's
  // edge is drawn whole.
  svg += "</g>\n";

  // The plans' points, each numbered beside it where there is room.
  std::string planLabels;
  for (const Stop& stop : stops) {
    const bool isLast = !path.empty() && SamePoint(stop.point, last);
    // The optimum's colour goes before the phase: a stop where the solve ended with an optimum is
    // red even if phase 1 plans alone stood there.
    const char* cls = isLast && optimum ? "pp-optimum" : stop.onlyPhaseOne ? "pp-visit1" : "pp-visit";
    const double x = s.X(stop.point.x), y = s.Y(stop.point.y);
    svg += "<circle class=\"" + std::string(cls) + "\" cx=\"" + Px(x) + "\" cy=\"" + Px(y) + "\" r=\"" +
           (isLast ? "5" : "3.5") + "\"/>\n";
    const std::string text = PlanNumbers(stop.plans);
    std::vector<Box> places;
    std::vector<std::pair<double, double>> anchors;  // baseline start (a negative dx: anchored at its end)
    // Twelve places: the four corners around the point, at three growing distances, with the upper
    // right first. A place below the point gets 8 more pixels, because text stands above its
    // baseline. A negative dx anchors the text at its end, so it grows away from the point.
    for (const double r : {7.0, 19.0, 31.0}) {
      for (const auto& [dx, dy] : std::vector<std::pair<double, double>>{{r, -r}, {-r, -r}, {r, r + 8}, {-r, r + 8}}) {
        places.push_back(TextBox(x + dx, y + dy, text, dx < 0, 11));
        anchors.push_back({dx, dy});
      }
    }
    const auto [dx, dy] = anchors[placement.Choose(places)];
    planLabels += "<text class=\"pp-plan\" x=\"" + Px(x + dx) + "\" y=\"" + Px(y + dy) + "\"" +
                  (dx < 0 ? " text-anchor=\"end\"" : "") + ">" + text + "</text>\n";
  }
  // The learner's points, each numbered by its step where there is room
  // (a point several steps stood on shows the last of them).
  for (size_t k = 0; k < options.ownPath.size(); ++k) {
    const PathPoint& p = options.ownPath[k];
    const Vec v{static_cast<double>(p.x1), static_cast<double>(p.x2)};
    if (!frame.Contains(v)) continue;
    const double x = s.X(v.x), y = s.Y(v.y);
    svg += "<circle class=\"pp-ownvisit\" cx=\"" + Px(x) + "\" cy=\"" + Px(y) + "\" r=\"3\"/>\n";
    // Each visit draws its circle, but the number waits for the last visit to the same point;
    // otherwise several numbers would compete for room around it.
    bool later = false;
    for (size_t n = k + 1; n < options.ownPath.size(); ++n) {
      const PathPoint& q = options.ownPath[n];
      later = later || SamePoint(v, Vec{static_cast<double>(q.x1), static_cast<double>(q.x2)});
    }
    if (later) continue;
    const std::string text = std::to_string(p.plan);
    std::vector<Box> places;
    std::vector<std::pair<double, double>> anchors;
    for (const double r : {7.0, 19.0}) {
      // Places below the point come first here, while the plans' labels try those above it first,
      // so a point on both paths can show both numbers.
      for (const auto& [dx, dy] : std::vector<std::pair<double, double>>{{r, r + 8}, {-r, r + 8}, {r, -r}, {-r, -r}}) {
        places.push_back(TextBox(x + dx, y + dy, text, dx < 0, 11));
        anchors.push_back({dx, dy});
      }
    }
    const auto [dx, dy] = anchors[placement.Choose(places)];
    planLabels += "<text class=\"pp-ownstep\" x=\"" + Px(x + dx) + "\" y=\"" + Px(y + dy) + "\"" +
                  (dx < 0 ? " text-anchor=\"end\"" : "") + ">" + text + "</text>\n";
  }
  // The labels go in after the lines and circles, so that they stay readable on top, with the
  // rows' tags uppermost.
  svg += planLabels;
  svg += arrow;
  svg += tags;
  if (end.outcome == SolveOutcome::Infeasible) {
    svg += "<text class=\"pp-verdict\" x=\"" + Px(kLeft + kSize / 2) + "\" y=\"" + Px(kTop + 24) +
           "\" text-anchor=\"middle\">Ограничения не имеют допустимого решения</text>\n";
  } else if (end.outcome == SolveOutcome::Unbounded) {
    svg += "<text class=\"pp-verdict\" x=\"" + Px(kLeft + kSize / 2) + "\" y=\"" + Px(kTop + 24) +
           "\" text-anchor=\"middle\">Целевая функция не ограничена снизу</text>\n";
  }
  svg += "<text class=\"pp-tick\" x=\"" + Px(kLeft + kSize) + "\" y=\"" + Px(kTop + kSize + 32) +
         "\" text-anchor=\"end\">";
  // Names come from the problem and may hold characters that are markup in SVG, so they are
  // escaped, as are the text lines below. The fixed texts and the numbers need no escaping.
  AppendEscaped(svg, x1Name);
  svg += "</text>\n<text class=\"pp-tick\" x=\"" + Px(kLeft - 6) + "\" y=\"" + Px(kTop - 6) + "\" text-anchor=\"end\">";
  AppendEscaped(svg, x2Name);
  svg += "</text>\n";
  if (g.equalScale) {
    svg += "<text class=\"pp-tick\" x=\"" + Px(kLeft) + "\" y=\"" + Px(kTop + kSize + 32) +
           "\">Масштаб осей одинаковый</text>\n";
  }
  for (size_t k = 0; k < legendLines.size(); ++k) {
    // The lines below the plot start 50 pixels left of it, at x = 20, which gives long text more
    // width. The step of 16 is the one the height was reckoned with.
    svg += "<text x=\"" + Px(kLeft - 50) + "\" y=\"" + Px(legendTop + 16.0 * k) + "\">";
    AppendEscaped(svg, legendLines[k]);
    svg += "</text>\n";
  }
  if (!pointLines.empty()) {
    svg += "<text class=\"pp-heading\" x=\"" + Px(kLeft - 50) + "\" y=\"" + Px(pointsTop) + "\">Точки планов</text>\n";
    // The heading stands at pointsTop itself, so the first line is one step lower, hence k + 1.
    // The own path's block below is laid out in the same way from ownTop.
    for (size_t k = 0; k < pointLines.size(); ++k) {
      svg += "<text x=\"" + Px(kLeft - 50) + "\" y=\"" + Px(pointsTop + 16.0 * (k + 1)) + "\">";
      AppendEscaped(svg, pointLines[k]);
      svg += "</text>\n";
    }
  }
  if (own) {
    svg += "<text class=\"pp-ownheading\" x=\"" + Px(kLeft - 50) + "\" y=\"" + Px(ownTop) +
           "\">Свой путь (зелёный)</text>\n";
    for (size_t k = 0; k < ownLines.size(); ++k) {
      svg += "<text x=\"" + Px(kLeft - 50) + "\" y=\"" + Px(ownTop + 16.0 * (k + 1)) + "\">";
      AppendEscaped(svg, ownLines[k]);
      svg += "</text>\n";
    }
  }
  svg += "</svg>\n";
  return svg;
}

}  // namespace simplex
