#include "steps/PlanePicture.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

#include "text/MarkupText.h"
#include "solve/Solver.h"

namespace simplex {
namespace {

struct Vec {
  double x = 0, y = 0;
};

// a.x <= b, the form every constraint is clipped by.
struct HalfPlane {
  double a1, a2, b;
};

// Whether p satisfies h within a tolerance relative to the sizes involved.
bool Inside(const HalfPlane& h, Vec p) {
  const double lhs = h.a1 * p.x + h.a2 * p.y;
  const double tol = 1e-9 * (std::fabs(h.a1 * p.x) + std::fabs(h.a2 * p.y) + std::fabs(h.b)) + 1e-300;
  return lhs - h.b <= tol;
}

// One constraint row as a line a1.X1 + a2.X2 (relation) b.
struct Line {
  int row;
  double a1, a2, b;
  const char* relation;
  bool Drawable() const {
    return (a1 != 0 || a2 != 0) && std::isfinite(a1) && std::isfinite(a2) && std::isfinite(b);
  }
};

std::vector<HalfPlane> HalfPlanesOf(const std::vector<Line>& lines) {
  std::vector<HalfPlane> planes = {{-1, 0, 0}, {0, -1, 0}};  // X1 >= 0, X2 >= 0
  for (const Line& l : lines) {
    const std::string_view rel = l.relation;
    if (rel != ">=") planes.push_back({l.a1, l.a2, l.b});
    if (rel != "<=") planes.push_back({-l.a1, -l.a2, -l.b});
  }
  return planes;
}

bool Feasible(const std::vector<HalfPlane>& planes, Vec p) {
  return std::all_of(planes.begin(), planes.end(), [&](const HalfPlane& h) { return Inside(h, p); });
}

bool Near(Vec p, Vec q) {
  const double scale = std::max({std::fabs(p.x), std::fabs(p.y), std::fabs(q.x), std::fabs(q.y), 1e-300});
  return std::fabs(p.x - q.x) <= 1e-9 * scale && std::fabs(p.y - q.y) <= 1e-9 * scale;
}

// Intersections of every two of the lines and the axes; with planes, only
// the points that satisfy them all (the vertices of the region).
std::vector<Vec> Crossings(const std::vector<Line>& lines, const std::vector<HalfPlane>* planes) {
  std::vector<Line> all = lines;
  all.push_back({0, 1, 0, 0, "="});  // X1 = 0
  all.push_back({0, 0, 1, 0, "="});  // X2 = 0
  std::vector<Vec> points;
  for (size_t i = 0; i < all.size(); ++i) {
    for (size_t j = i + 1; j < all.size(); ++j) {
      const Line &p = all[i], &q = all[j];
      const double det = p.a1 * q.a2 - p.a2 * q.a1;
      const double size = std::fabs(p.a1 * q.a2) + std::fabs(p.a2 * q.a1);
      if (det == 0 || std::fabs(det) <= 1e-12 * size) continue;
      const Vec v{(p.b * q.a2 - p.a2 * q.b) / det, (p.a1 * q.b - p.b * q.a1) / det};
      if (!std::isfinite(v.x) || !std::isfinite(v.y)) continue;
      if (planes && !Feasible(*planes, v)) continue;
      if (std::none_of(points.begin(), points.end(), [&](Vec w) { return Near(v, w); })) points.push_back(v);
    }
  }
  return points;
}

// Directions along which the region goes on without end.
std::vector<Vec> RecessionDirections(const std::vector<Line>& lines) {
  std::vector<Vec> candidates = {{1, 0}, {0, 1}};
  for (const Line& l : lines) {
    if (!l.Drawable()) continue;
    const double n = std::hypot(l.a1, l.a2);
    candidates.push_back({l.a2 / n, -l.a1 / n});
    candidates.push_back({-l.a2 / n, l.a1 / n});
  }
  std::vector<Vec> directions;
  for (const Vec d : candidates) {
    if (d.x < -1e-12 || d.y < -1e-12) continue;
    bool ok = true;
    for (const Line& l : lines) {
      const double v = l.a1 * d.x + l.a2 * d.y;
      const double tol = 1e-12 * (std::fabs(l.a1) + std::fabs(l.a2));
      const std::string_view rel = l.relation;
      if ((rel == ">=" && v < -tol) || (rel == "<=" && v > tol) || (rel == "=" && std::fabs(v) > tol)) ok = false;
    }
    if (ok) directions.push_back(d);
  }
  return directions;
}

struct Frame {
  double x0, x1, y0, y1;
  bool Contains(Vec p) const { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; }
};

void Extend(double& lo, double& hi, double v) {
  lo = std::min(lo, v);
  hi = std::max(hi, v);
}

Frame FrameAround(const std::vector<Vec>& points) {
  Frame f{points[0].x, points[0].x, points[0].y, points[0].y};
  for (const Vec p : points) Extend(f.x0, f.x1, p.x), Extend(f.y0, f.y1, p.y);
  return f;
}

// Makes room around the frame's contents and draws the origin in when it
// is near compared with the frame's size.
Frame Padded(Frame f) {
  const auto pad = [](double& lo, double& hi) {
    if (lo > 0 && lo <= 2 * (hi - lo)) lo = 0;
    if (hi < 0 && -hi <= 2 * (hi - lo)) hi = 0;
    double span = hi - lo;
    if (!(span > 0)) span = std::max(std::fabs(lo), std::fabs(hi)) * 0.2;
    if (!(span > 0)) span = 1;
    lo -= 0.12 * span;
    hi += 0.12 * span;
  };
  pad(f.x0, f.x1);
  pad(f.y0, f.y1);
  return f;
}

std::vector<Vec> Clip(const std::vector<Vec>& polygon, const HalfPlane& h) {
  std::vector<Vec> out;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec p = polygon[i], q = polygon[(i + 1) % polygon.size()];
    const bool pin = Inside(h, p), qin = Inside(h, q);
    if (pin) out.push_back(p);
    if (pin != qin) {
      const double fp = h.a1 * p.x + h.a2 * p.y - h.b, fq = h.a1 * q.x + h.a2 * q.y - h.b;
      const double t = fp / (fp - fq);
      if (std::isfinite(t)) out.push_back({p.x + t * (q.x - p.x), p.y + t * (q.y - p.y)});
    }
  }
  return out;
}

// The part of line l inside the frame, if any.
bool ClipLine(const Line& l, const Frame& f, Vec& from, Vec& to) {
  const double n2 = l.a1 * l.a1 + l.a2 * l.a2;
  const Vec p0{l.b * l.a1 / n2, l.b * l.a2 / n2};
  const Vec d{-l.a2, l.a1};
  double tmin = -INFINITY, tmax = INFINITY;
  const auto bound = [&](double p, double dp, double lo, double hi) {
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

std::string Num(double v, int precision = 6) {
  if (v == 0) return "0";
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::general, precision);
  return std::string(buffer, result.ptr);
}

// A coefficient term of a constraint's text: "2·X1", "−X2".
void AppendTerm(std::string& out, double a, int column, bool first) {
  if (a == 0) return;
  if (!first) out += a < 0 ? " − " : " + ";
  else if (a < 0) out += "−";
  if (std::fabs(a) != 1) out += Num(std::fabs(a)) + "·";
  out += 'X';
  out += std::to_string(column);
}

std::string ConstraintText(const Line& l) {
  std::string text;
  AppendTerm(text, l.a1, 1, true);
  AppendTerm(text, l.a2, 2, text.empty());
  if (text.empty()) text = "0";
  const std::string_view rel = l.relation;
  text += rel == ">=" ? " ≥ " : rel == "<=" ? " ≤ " : " = ";
  text += l.b < 0 ? "−" + Num(-l.b) : Num(l.b);
  return text;
}

// The plot's place in the picture, in pixels.
constexpr double kLeft = 70, kTop = 44, kSize = 480, kWidth = 640;

struct Screen {
  Frame f;
  double X(double x) const { return kLeft + (x - f.x0) / (f.x1 - f.x0) * kSize; }
  double Y(double y) const { return kTop + (f.y1 - y) / (f.y1 - f.y0) * kSize; }
};

std::string Px(double v) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::round(v * 10) / 10, std::chars_format::fixed, 1);
  return std::string(buffer, result.ptr);
}

void Ticks(std::string& svg, const Screen& s, bool horizontal) {
  const double lo = horizontal ? s.f.x0 : s.f.y0, hi = horizontal ? s.f.x1 : s.f.y1;
  const double raw = (hi - lo) / 5;
  const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
  double step = magnitude;
  for (const double m : {1.0, 2.0, 5.0, 10.0}) {
    step = m * magnitude;
    if (step >= raw) break;
  }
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
      svg += "<line class=\"grid\" x1=\"" + x + "\" y1=\"" + Px(kTop) + "\" x2=\"" + x + "\" y2=\"" + Px(kTop + kSize) + "\"/>\n";
      svg += "<text class=\"tick\" x=\"" + x + "\" y=\"" + Px(kTop + kSize + 16) + "\" text-anchor=\"middle\">" + label + "</text>\n";
    } else {
      const std::string y = Px(s.Y(v));
      svg += "<line class=\"grid\" x1=\"" + Px(kLeft) + "\" y1=\"" + y + "\" x2=\"" + Px(kLeft + kSize) + "\" y2=\"" + y + "\"/>\n";
      svg += "<text class=\"tick\" x=\"" + Px(kLeft - 6) + "\" y=\"" + Px(s.Y(v) + 4) + "\" text-anchor=\"end\">" + label + "</text>\n";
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

// A line from (x1, y1) to (x2, y2) with an arrowhead at its end, drawn as
// a polygon (markers are not understood by every SVG renderer).
void Arrow(std::string& svg, const char* cls, double x1, double y1, double x2, double y2) {
  svg += "<line class=\"" + std::string(cls) + "\" x1=\"" + Px(x1) + "\" y1=\"" + Px(y1) + "\" x2=\"" + Px(x2) +
         "\" y2=\"" + Px(y2) + "\"/>\n";
  const double len = std::hypot(x2 - x1, y2 - y1);
  if (!(len > 0)) return;
  const double ux = (x2 - x1) / len, uy = (y2 - y1) / len;
  const double bx = x2 - 11 * ux, by = y2 - 11 * uy;
  svg += "<polygon class=\"head\" points=\"" + Px(x2) + "," + Px(y2) + " " + Px(bx - 5 * uy) + "," + Px(by + 5 * ux) +
         " " + Px(bx + 5 * uy) + "," + Px(by - 5 * ux) + "\"/>\n";
}

// "0,1,2" for the plans standing at one point; runs of three or more as
// "3–7".
std::string PlanNumbers(const std::vector<int>& plans) {
  std::string text;
  for (size_t i = 0; i < plans.size();) {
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

constexpr const char* kStyle =
    "<style>\n"
    "text { font-family: 'DejaVu Sans', 'Liberation Sans', Arial, sans-serif; font-size: 12px; fill: #222; }\n"
    ".frame { fill: #fff; stroke: #888; }\n"
    ".grid { stroke: #e4e4e4; }\n"
    ".axis { stroke: #555; stroke-width: 1.2; }\n"
    ".region { fill: #9ec5ee; fill-opacity: 0.55; stroke: #2f6fb0; stroke-width: 2; stroke-linejoin: round; }\n"
    ".flat { stroke: #7fb0e6; stroke-width: 9; stroke-linecap: round; }\n"
    ".constraint { stroke: #2f6fb0; stroke-width: 1.3; }\n"
    ".tag { fill: #fff; stroke: #2f6fb0; }\n"
    ".tagtext { font-size: 11px; font-weight: bold; fill: #2f6fb0; }\n"
    ".level { stroke: #c0392b; stroke-width: 1.5; stroke-dasharray: 7 4; }\n"
    ".arrow { stroke: #c0392b; stroke-width: 2; fill: none; }\n"
    ".path { stroke: #222; stroke-width: 1.6; fill: none; }\n"
    ".path1 { stroke: #888; stroke-width: 1.2; fill: none; stroke-dasharray: 3 3; }\n"
    ".visit { fill: #222; }\n"
    ".visit1 { fill: #888; }\n"
    ".optimum { fill: #c0392b; }\n"
    ".ray { stroke: #c0392b; stroke-width: 2.2; fill: none; }\n"
    ".head { fill: #c0392b; stroke: none; }\n"
    ".plan { font-size: 11px; font-weight: bold; }\n"
    ".verdict { font-size: 15px; font-weight: bold; fill: #c0392b; }\n"
    ".title { font-size: 14px; font-weight: bold; }\n"
    "</style>\n";

}  // namespace

std::string DrawPlanePicture(const LoadedProblem& problem, const std::vector<PathPoint>& path, const SolveEnd& end) {
  if (problem.N != 2) return "";
  std::vector<Line> lines;
  for (int i = 1; i <= problem.M(); ++i) {
    lines.push_back({i, static_cast<double>(problem.A(i, 1)), static_cast<double>(problem.A(i, 2)),
                     static_cast<double>(problem.b[static_cast<size_t>(i) - 1]), problem.Relation(i)});
  }
  const std::vector<HalfPlane> planes = HalfPlanesOf(lines);
  const std::vector<Vec> vertices = Crossings(lines, &planes);
  const bool feasible = end.outcome != SolveOutcome::Infeasible && !vertices.empty();
  const double c1 = static_cast<double>(problem.c[0]), c2 = static_cast<double>(problem.c[1]);

  // What the frame must show.
  std::vector<Vec> shown = feasible ? vertices : Crossings(lines, nullptr);
  if (!feasible) {
    std::erase_if(shown, [](Vec p) { return p.x < 0 || p.y < 0; });
    shown.push_back({0, 0});
  }
  std::vector<Vec> phaseTwo, phaseOne;
  for (const PathPoint& p : path) {
    (p.phaseOne ? phaseOne : phaseTwo).push_back({static_cast<double>(p.x1), static_cast<double>(p.x2)});
  }
  std::erase_if(phaseTwo, [](Vec p) { return !std::isfinite(p.x) || !std::isfinite(p.y); });
  shown.insert(shown.end(), phaseTwo.begin(), phaseTwo.end());
  Frame frame = FrameAround(shown);
  // Phase 1 points count when they lie near the region.
  {
    const double w = std::max(frame.x1 - frame.x0, 1e-300), h = std::max(frame.y1 - frame.y0, 1e-300);
    const Frame near{frame.x0 - w, frame.x1 + w, frame.y0 - h, frame.y1 + h};
    for (const Vec p : phaseOne) {
      if (near.Contains(p)) Extend(frame.x0, frame.x1, p.x), Extend(frame.y0, frame.y1, p.y);
    }
  }
  // An unbounded region opens towards the frame: make room in each
  // direction it goes on.
  const std::vector<Vec> directions = feasible ? RecessionDirections(lines) : std::vector<Vec>{};
  if (!directions.empty()) {
    const double w = frame.x1 - frame.x0 > 0 ? frame.x1 - frame.x0 : std::max(std::fabs(frame.x1), 1.0);
    const double h = frame.y1 - frame.y0 > 0 ? frame.y1 - frame.y0 : std::max(std::fabs(frame.y1), 1.0);
    for (const Vec d : directions) {
      Vec far = vertices[0];
      for (const Vec v : vertices) {
        if (v.x * d.x + v.y * d.y > far.x * d.x + far.y * d.y) far = v;
      }
      const double n = std::max(std::fabs(d.x), std::fabs(d.y));
      Extend(frame.x0, frame.x1, far.x + 0.6 * w * d.x / n);
      Extend(frame.y0, frame.y1, far.y + 0.6 * h * d.y / n);
    }
  }
  frame = Padded(frame);
  const Screen s{frame};

  // The region inside the frame.
  std::vector<Vec> region;
  if (feasible) {
    region = {{frame.x0, frame.y0}, {frame.x1, frame.y0}, {frame.x1, frame.y1}, {frame.x0, frame.y1}};
    for (const HalfPlane& h : planes) {
      region = Clip(region, h);
      if (region.empty()) break;
    }
  }

  std::vector<std::string> legend;
  for (const Line& l : lines) {
    std::string text = "(" + std::to_string(l.row) + ") " + ConstraintText(l);
    const std::string& label = problem.Label(l.row);
    if (!label.empty()) text += " — " + label;
    legend.push_back(text);
  }
  {
    std::string z = "Z = ";
    AppendTerm(z, c1, 1, true);
    AppendTerm(z, c2, 2, z.size() == 4);
    if (z.size() == 4) z += "0";
    z += " → min";
    const std::string& label = problem.Label(problem.M() + 1);
    if (!label.empty()) z += " — " + label;
    legend.push_back(z);
  }
  std::vector<std::string> legendLines;
  for (const std::string& item : legend) {
    const std::vector<std::string> wrapped = WrapText(item, 86);
    for (size_t k = 0; k < wrapped.size(); ++k) legendLines.push_back((k ? "    " : "") + wrapped[k]);
  }
  const double legendTop = kTop + kSize + 44;
  const double height = legendTop + 16.0 * legendLines.size() + 12;

  std::string svg;
  svg.reserve(16384);
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Px(kWidth) + "\" height=\"" + Px(height) +
         "\" viewBox=\"0 0 " + Px(kWidth) + " " + Px(height) + "\">\n";
  svg += "<title>Область допустимых решений и путь метода</title>\n";
  svg += kStyle;
  svg += "<defs><clipPath id=\"simplex-plot\"><rect x=\"" + Px(kLeft) + "\" y=\"" + Px(kTop) + "\" width=\"" + Px(kSize) +
         "\" height=\"" + Px(kSize) + "\"/></clipPath></defs>\n";
  svg += "<rect width=\"" + Px(kWidth) + "\" height=\"" + Px(height) + "\" fill=\"#fff\"/>\n";
  svg += "<text class=\"title\" x=\"" + Px(kLeft) + "\" y=\"24\">Область допустимых решений и путь метода</text>\n";
  svg += "<rect class=\"frame\" x=\"" + Px(kLeft) + "\" y=\"" + Px(kTop) + "\" width=\"" + Px(kSize) + "\" height=\"" +
         Px(kSize) + "\"/>\n";
  Ticks(svg, s, true);
  Ticks(svg, s, false);
  svg += "<g clip-path=\"url(#simplex-plot)\">\n";
  if (frame.y0 <= 0 && frame.y1 >= 0) {
    svg += "<line class=\"axis\" x1=\"" + Px(kLeft) + "\" y1=\"" + Px(s.Y(0)) + "\" x2=\"" + Px(kLeft + kSize) +
           "\" y2=\"" + Px(s.Y(0)) + "\"/>\n";
  }
  if (frame.x0 <= 0 && frame.x1 >= 0) {
    svg += "<line class=\"axis\" x1=\"" + Px(s.X(0)) + "\" y1=\"" + Px(kTop) + "\" x2=\"" + Px(s.X(0)) + "\" y2=\"" +
           Px(kTop + kSize) + "\"/>\n";
  }
  if (!region.empty()) {
    // A region without area (a segment or a point, as equalities make it)
    // is drawn as a broad stroke so that it stays visible.
    double area = 0;
    for (size_t i = 0; i < region.size(); ++i) {
      const Vec p = region[i], q = region[(i + 1) % region.size()];
      area += s.X(p.x) * s.Y(q.y) - s.X(q.x) * s.Y(p.y);
    }
    const bool flat = std::fabs(area) < 4;
    svg += std::string("<polygon class=\"") + (flat ? "region flat" : "region") + "\" points=\"" + Points(s, region) +
           "\"/>\n";
  }
  // The constraints' lines, numbered where they leave the frame.
  std::string tags;
  for (const Line& l : lines) {
    Vec from, to;
    if (!l.Drawable() || !ClipLine(l, frame, from, to)) continue;
    svg += "<line class=\"constraint\" x1=\"" + Px(s.X(from.x)) + "\" y1=\"" + Px(s.Y(from.y)) + "\" x2=\"" +
           Px(s.X(to.x)) + "\" y2=\"" + Px(s.Y(to.y)) + "\"/>\n";
    // The tag sits a little inside the end that lies further right (or up).
    const bool toFirst = s.X(to.x) > s.X(from.x) + 0.5 || (std::fabs(s.X(to.x) - s.X(from.x)) <= 0.5 && s.Y(to.y) < s.Y(from.y));
    const Vec e = toFirst ? to : from, o = toFirst ? from : to;
    const double ex = s.X(e.x), ey = s.Y(e.y), ox = s.X(o.x), oy = s.Y(o.y);
    const double len = std::hypot(ox - ex, oy - ey);
    const double k = len > 0 ? std::min(16.0, len / 2) / len : 0;
    const double tx = ex + (ox - ex) * k, ty = ey + (oy - ey) * k;
    const std::string number = std::to_string(l.row);
    const double w = 8 + 7 * number.size();
    tags += "<rect class=\"tag\" x=\"" + Px(tx - w / 2) + "\" y=\"" + Px(ty - 8) + "\" width=\"" + Px(w) +
            "\" height=\"16\" rx=\"5\"/><text class=\"tagtext\" x=\"" + Px(tx) + "\" y=\"" + Px(ty + 4) +
            "\" text-anchor=\"middle\">" + number + "</text>\n";
  }

  // The objective: level line through the optimum (or the last plan), and
  // the direction in which Z decreases.
  Vec reference{(frame.x0 + frame.x1) / 2, (frame.y0 + frame.y1) / 2};
  if (!path.empty()) reference = {static_cast<double>(path.back().x1), static_cast<double>(path.back().x2)};
  if (end.outcome == SolveOutcome::Optimum && end.solution.size() >= 2) {
    reference = {static_cast<double>(end.solution[0]), static_cast<double>(end.solution[1])};
  }
  std::string objective, arrow;
  if ((c1 != 0 || c2 != 0) && end.outcome != SolveOutcome::Infeasible && frame.Contains(reference)) {
    const Line level{0, c1, c2, c1 * reference.x + c2 * reference.y, "="};
    Vec from, to;
    if (end.outcome == SolveOutcome::Optimum && ClipLine(level, frame, from, to)) {
      objective += "<line class=\"level\" x1=\"" + Px(s.X(from.x)) + "\" y1=\"" + Px(s.Y(from.y)) + "\" x2=\"" +
                   Px(s.X(to.x)) + "\" y2=\"" + Px(s.Y(to.y)) + "\"/>\n";
    }
    // In pixels the level line runs along (dx, dy); the arrow stands across
    // it, on the side where Z is smaller.
    const double rx = s.X(reference.x), ry = s.Y(reference.y);
    const double dx = c2 / (frame.x1 - frame.x0), dy = c1 / (frame.y1 - frame.y0);  // screen direction of the line
    double nx = dy, ny = dx;  // across it
    const double n = std::hypot(nx, ny);
    if (n > 0) {
      nx /= n, ny /= n;
      // A small step along (nx, ny) on screen, back in the problem's terms.
      const double ux = nx * (frame.x1 - frame.x0), uy = -ny * (frame.y1 - frame.y0);
      if (c1 * ux + c2 * uy > 0) nx = -nx, ny = -ny;
      Arrow(arrow, "arrow", rx, ry, rx + 46 * nx, ry + 46 * ny);
      arrow += "<text x=\"" + Px(rx + 54 * nx) + "\" y=\"" + Px(ry + 54 * ny + 4) + "\" text-anchor=\"" +
               (nx >= 0 ? "start" : "end") + "\" fill=\"#c0392b\">Z убывает</text>\n";
    }
  }
  svg += objective;

  // The unbounded ray from the last plan.
  if (end.outcome == SolveOutcome::Unbounded && !path.empty() && (end.rayX1 != 0 || end.rayX2 != 0)) {
    const Vec p{static_cast<double>(path.back().x1), static_cast<double>(path.back().x2)};
    const double rx = static_cast<double>(end.rayX1), ry = static_cast<double>(end.rayX2);
    const Line along{0, -ry, rx, -ry * p.x + rx * p.y, "="};
    Vec from, to;
    if (ClipLine(along, frame, from, to)) {
      // The end of the clipped line that lies ahead along the ray.
      const Vec ahead = (to.x - p.x) * rx + (to.y - p.y) * ry >= (from.x - p.x) * rx + (from.y - p.y) * ry ? to : from;
      Arrow(svg, "ray", s.X(p.x), s.Y(p.y), s.X(ahead.x), s.Y(ahead.y));
    }
  }

  // The path of the method, numbered by plan; plans at one point share a
  // label.
  std::vector<std::pair<Vec, std::vector<int>>> stops;
  std::string line1, line2;
  for (const PathPoint& p : path) {
    const Vec v{static_cast<double>(p.x1), static_cast<double>(p.x2)};
    if (!frame.Contains(v)) continue;
    auto it = std::find_if(stops.begin(), stops.end(), [&](const auto& stop) { return Near(stop.first, v); });
    if (it == stops.end()) {
      stops.push_back({v, {}});
      it = stops.end() - 1;
    }
    it->second.push_back(p.plan);
    std::string& line = p.phaseOne ? line1 : line2;
    if (!line.empty()) line += ' ';
    line += Px(s.X(v.x)) + "," + Px(s.Y(v.y));
  }
  // The phase 2 path starts where phase 1 left off.
  if (!line1.empty() && !line2.empty()) line2 = line1.substr(line1.rfind(' ') + 1) + " " + line2;
  if (line1.find(' ') != std::string::npos) svg += "<polyline class=\"path1\" points=\"" + line1 + "\"/>\n";
  if (line2.find(' ') != std::string::npos) svg += "<polyline class=\"path\" points=\"" + line2 + "\"/>\n";
  svg += "</g>\n";
  for (const auto& stop : stops) {
    // Named copies, not a structured binding: the lambda below captures the
    // point, which clang 14 does not allow for a binding.
    const Vec& v = stop.first;
    const auto& plans = stop.second;
    const bool onlyPhaseOne = std::all_of(path.begin(), path.end(), [&](const PathPoint& p) {
      return !Near({static_cast<double>(p.x1), static_cast<double>(p.x2)}, v) || p.phaseOne;
    });
    const bool last = !path.empty() && Near(v, {static_cast<double>(path.back().x1), static_cast<double>(path.back().x2)});
    const char* cls = last && end.outcome == SolveOutcome::Optimum ? "optimum" : onlyPhaseOne ? "visit1" : "visit";
    svg += "<circle class=\"" + std::string(cls) + "\" cx=\"" + Px(s.X(v.x)) + "\" cy=\"" + Px(s.Y(v.y)) + "\" r=\"" +
           (last ? "5" : "3.5") + "\"/>\n";
    svg += "<text class=\"plan\" x=\"" + Px(s.X(v.x) + 7) + "\" y=\"" + Px(s.Y(v.y) - 7) + "\">" + PlanNumbers(plans) +
           "</text>\n";
  }
  svg += arrow;
  svg += tags;
  if (end.outcome == SolveOutcome::Infeasible) {
    svg += "<text class=\"verdict\" x=\"" + Px(kLeft + kSize / 2) + "\" y=\"" + Px(kTop + 24) +
           "\" text-anchor=\"middle\">Ограничения не имеют допустимого решения</text>\n";
  } else if (end.outcome == SolveOutcome::Unbounded) {
    svg += "<text class=\"verdict\" x=\"" + Px(kLeft + kSize / 2) + "\" y=\"" + Px(kTop + 24) +
           "\" text-anchor=\"middle\">Целевая функция не ограничена снизу</text>\n";
  }
  svg += "<text class=\"tick\" x=\"" + Px(kLeft + kSize) + "\" y=\"" + Px(kTop + kSize + 32) +
         "\" text-anchor=\"end\">X1</text>\n";
  svg += "<text class=\"tick\" x=\"" + Px(kLeft - 6) + "\" y=\"" + Px(kTop - 6) + "\" text-anchor=\"end\">X2</text>\n";
  for (size_t k = 0; k < legendLines.size(); ++k) {
    svg += "<text x=\"" + Px(kLeft - 50) + "\" y=\"" + Px(legendTop + 16.0 * k) + "\">";
    AppendEscaped(svg, legendLines[k]);
    svg += "</text>\n";
  }
  svg += "</svg>\n";
  return svg;
}

}  // namespace simplex
