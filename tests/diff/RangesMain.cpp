// simplex-ranges-diff: the sensitivity ranges of simplex-cli --json --ranges
// on seeded problems of the comparison families, checked two ways.
//
// 1. Against GLPK (glpsol --ranges) wherever the optimum is neither primal
//    nor dual degenerate: then the optimal basis is unique, both programs
//    end in it, and their ranges must agree: the cost ranges of the basic
//    and non-basic variables, the right-hand-side ranges of the rows whose
//    own column is not basic (glpsol's activity range of such a row), the
//    limiting variables at the finite ends, the dual values and the
//    reduced costs.
// 2. By solving again: a cost or a right-hand side moved just inside a
//    finite range end keeps the final basis; moved just outside, it does
//    not.
//
//   simplex-ranges-diff --cli PATH --glpsol PATH [--seed S] [--count N]
//
// Exit status 0 when every comparison agrees and some problems were
// compared, 1 otherwise, 2 on bad usage.
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "LpFiles.h"
#include "ProblemFamilies.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// A tighter precision than the generator's, so that a range end moved by a
// relative 1e-4 changes the solver's decisions.
constexpr double kPrecision = 1e-9;
// Values and reduced costs at most this far from 0 make an optimum
// degenerate.
constexpr double kDegenerate = 1e-6;
// glpsol prints 6 significant digits.
constexpr double kGlpkDigits = 2e-5;
// The relative step of a perturbation.
constexpr double kStep = 1e-4;

std::string Quoted(const std::string& text) {
  std::string q = "'";
  for (char c : text) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

int Run(const std::string& command) {
  const int raw = std::system(command.c_str());
  return raw != -1 && WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

struct Tools {
  std::string cli, glpsol, dir;
};

// simplex-cli --json --ranges on the problem; a null document when it
// failed.
json SolveWithRanges(const Tools& t, const lpfiles::LpProblem& p) {
  const std::string dat = t.dir + "/p.dat";
  if (!lpfiles::WriteDataFile(dat, p)) return nullptr;
  const int status = Run("cd " + Quoted(t.dir) + " && " + Quoted(t.cli) + " --json --ranges p.dat > cli.json 2> cli.err");
  if (status != 0 && status != 2 && status != 3) return nullptr;
  return json::parse(ReadWhole(t.dir + "/cli.json"), nullptr, false);
}

// The columns of the final basis: basic variables and the rows whose own
// column is basic.
std::set<std::string> BasisOf(const json& doc) {
  std::set<std::string> basis;
  for (const auto& v : doc.at("variables")) {
    if (v.at("basic")) basis.insert(v.at("name").get<std::string>());
  }
  for (const auto& c : doc.at("constraints")) {
    if (!c.at("basic_logical").is_null()) basis.insert(std::string("row ") + c.at("name").get<std::string>());
  }
  return basis;
}

bool Degenerate(const json& doc) {
  for (const auto& v : doc.at("variables")) {
    const double measure = v.at("basic") ? v.at("value").get<double>() : v.at("reduced_cost").get<double>();
    if (measure <= kDegenerate) return true;
  }
  for (const auto& c : doc.at("constraints")) {
    const json& logical = c.at("basic_logical");
    if (logical == "artificial") return true;
    if (logical.is_null()) {
      // The row's own column is non-basic: its reduced cost is |dual|,
      // except for an "=" row, which has none.
      if (c.at("kind") != "=" && std::fabs(c.at("dual").get<double>()) <= kDegenerate) return true;
    } else if (std::fabs(c.at("activity").get<double>() - c.at("rhs").get<double>()) <= kDegenerate) {
      return true;
    }
  }
  return false;
}

// One entry of glpsol's report: both lines' fields.
struct GlpkEntry {
  std::string status;
  double marginal = 0;
  double activityRange[2] = {};
  double costRange[2] = {};
  std::string limiting[2];
};

double GlpkNumber(const std::string& text) {
  if (text == ".") return 0;
  if (text == "+Inf") return INFINITY;
  if (text == "-Inf") return -INFINITY;
  return std::strtod(text.c_str(), nullptr);
}

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// glpsol's ranges report by row or column name ("R1", "X1"). The first
// line of an entry is "No. Name St Activity Slack|Cost Lower ActRange
// CostRange ObjValue [Limiting]"; the second "Marginal Upper ActRange
// CostRange ObjValue [Limiting]".
std::map<std::string, GlpkEntry> ReadGlpkRanges(const std::string& path) {
  std::map<std::string, GlpkEntry> entries;
  std::istringstream lines(ReadWhole(path));
  std::string line;
  while (std::getline(lines, line)) {
    const std::vector<std::string> first = Words(line);
    if (first.size() < 9 || first[0].find_first_not_of("0123456789") != std::string::npos) continue;
    static const std::set<std::string> statuses{"BS", "NL", "NU", "NS", "NF"};
    if (!statuses.count(first[2])) continue;
    std::string next;
    if (!std::getline(lines, next)) break;
    const std::vector<std::string> second = Words(next);
    if (second.size() < 5) continue;
    GlpkEntry e;
    e.status = first[2];
    e.marginal = GlpkNumber(second[0]);
    e.activityRange[0] = GlpkNumber(first[6]);
    e.activityRange[1] = GlpkNumber(second[2]);
    e.costRange[0] = GlpkNumber(first[7]);
    e.costRange[1] = GlpkNumber(second[3]);
    if (first.size() > 9) e.limiting[0] = first[9];
    if (second.size() > 5) e.limiting[1] = second[5];
    entries[first[1]] = e;
  }
  return entries;
}

bool Near(double ours, double theirs) {
  if (std::isinf(theirs)) return std::isinf(ours) && (ours > 0) == (theirs > 0);
  return std::fabs(ours - theirs) <= kGlpkDigits * std::max({1.0, std::fabs(ours), std::fabs(theirs)});
}

double End(const json& range, int k) {
  return range[k].is_null() ? (k == 0 ? -INFINITY : INFINITY) : range[k].get<double>();
}

// glpsol's names for ours: "RK" for the constraint named "K", XJ as it is.
std::string GlpkName(const json& ours) {
  if (ours.is_null()) return "";
  const std::string name = ours.get<std::string>();
  return name[0] == 'X' ? name : "R" + name;
}

struct Findings {
  std::vector<std::string> differences;
  void Note(const std::string& what) { differences.push_back(what); }
};

// Limits are compared where ours is the only one at its end: among tied
// ones each program may name another.
void CompareRange(Findings& f, const std::string& what, const json& ours, const json& limits, const json& tied,
                  const double theirs[2], const std::string theirLimits[2], bool compareLow, bool compareHigh) {
  for (int k = 0; k < 2; ++k) {
    if (!(k == 0 ? compareLow : compareHigh)) continue;
    const double end = End(ours, k);
    if (!Near(end, theirs[k])) {
      f.Note(what + (k == 0 ? " low " : " high ") + std::to_string(end) + " vs glpsol " + std::to_string(theirs[k]));
    } else if (std::isfinite(end) && !tied[k].get<bool>() && GlpkName(limits[k]) != theirLimits[k]) {
      f.Note(what + (k == 0 ? " low" : " high") + " limit " + GlpkName(limits[k]) + " vs glpsol " + theirLimits[k]);
    }
  }
}

void CompareWithGlpk(const Tools& t, const lpfiles::LpProblem& p, const json& doc, Findings& f) {
  const std::string lp = t.dir + "/p.lp", report = t.dir + "/glpk.ranges";
  fs::remove(report);
  if (!lpfiles::WriteLpFile(lp, p) ||
      Run(Quoted(t.glpsol) + " --nopresol --lp " + Quoted(lp) + " --ranges " + Quoted(report) + " > /dev/null 2>&1") != 0) {
    f.Note("glpsol failed");
    return;
  }
  const std::map<std::string, GlpkEntry> glpk = ReadGlpkRanges(report);
  for (const auto& v : doc.at("variables")) {
    const std::string name = GlpkName(v.at("name"));
    const auto found = glpk.find(name);
    if (found == glpk.end()) {
      f.Note(name + " missing from glpsol's report");
      continue;
    }
    const GlpkEntry& e = found->second;
    const bool basic = v.at("basic");
    if (basic != (e.status == "BS")) {
      f.Note(name + " basic differs: glpsol " + e.status);
      continue;
    }
    if (!Near(v.at("reduced_cost").get<double>(), e.marginal)) f.Note(name + " reduced cost differs");
    if (basic) {
      CompareRange(f, name + " cost", v.at("cost_range"), v.at("cost_range_limits"), v.at("cost_range_limits_tied"), e.costRange, e.limiting, true, true);
    } else {
      // Increasing a non-basic variable: glpsol's second line names the
      // basic variable that reaches its bound, the one that leaves when
      // the cost reaches the range's lower end.
      const std::string limits[2] = {e.limiting[1], ""};
      CompareRange(f, name + " cost", v.at("cost_range"), v.at("cost_range_limits"), v.at("cost_range_limits_tied"), e.costRange, limits, true, true);
    }
  }
  for (const auto& c : doc.at("constraints")) {
    const std::string name = GlpkName(c.at("name"));
    const auto found = glpk.find(name);
    if (found == glpk.end()) {
      f.Note(name + " missing from glpsol's report");
      continue;
    }
    const GlpkEntry& e = found->second;
    const bool basic = !c.at("basic_logical").is_null();
    if (basic != (e.status == "BS")) {
      f.Note(name + " basic differs: glpsol " + e.status);
      continue;
    }
    if (!Near(c.at("dual").get<double>(), e.marginal)) f.Note(name + " dual differs");
    if (!basic) {
      CompareRange(f, name + " rhs", c.at("rhs_range"), c.at("rhs_range_limits"), c.at("rhs_range_limits_tied"), e.activityRange, e.limiting, true,
                   true);
    }
  }
}

struct Perturbation {
  std::string what;
  bool isCost;
  int index;
  double value;
  bool inside;
};

void PerturbAndSolve(const Tools& t, const lpfiles::LpProblem& p, const json& doc, int pick, Findings& f,
                     int& perturbations) {
  const std::set<std::string> basis = BasisOf(doc);
  std::vector<Perturbation> moves;
  // One end of each range per problem, the lower or the upper by a hash of
  // the problem's number (the other when that one is infinite), so that the
  // choice does not follow the choice of the variable or row: over the
  // families both ends of both kinds of range are moved, at half the
  // re-solves.
  const int side = static_cast<int>((static_cast<uint32_t>(pick) * 2654435761u) >> 31);
  auto around = [&](const std::string& what, bool isCost, int index, double current, const json& range) {
    const int k = range[side].is_null() ? 1 - side : side;
    if (range[k].is_null()) return;
    const double end = range[k].get<double>();
    const double step = kStep * std::max(1.0, std::fabs(end));
    const double outward = k == 0 ? -step : step;
    if (std::fabs(end - current) > 2 * step) moves.push_back({what, isCost, index, end - outward, true});
    moves.push_back({what, isCost, index, end + outward, false});
  };
  const auto& variables = doc.at("variables");
  const auto& constraints = doc.at("constraints");
  if (!variables.empty()) {
    const int j = pick % static_cast<int>(variables.size());
    around(std::string("cost of X") + std::to_string(j + 1), true, j, p.c[j], variables[j].at("cost_range"));
  }
  if (!constraints.empty()) {
    const int i = pick % static_cast<int>(constraints.size());
    around(std::string("rhs of row ") + std::to_string(i + 1), false, i, p.b[i], constraints[i].at("rhs_range"));
  }
  for (const Perturbation& m : moves) {
    // The method starts from the right-hand sides as they are: it needs
    // them non-negative.
    if (!m.isCost && m.value < 0) continue;
    lpfiles::LpProblem moved = p;
    (m.isCost ? moved.c : moved.b)[m.index] = m.value;
    const json again = SolveWithRanges(t, moved);
    if (again.is_null()) {
      f.Note(m.what + " moved to " + std::to_string(m.value) + ": the solve failed");
      continue;
    }
    ++perturbations;
    const bool same = again.at("status") == "optimal" && BasisOf(again) == basis;
    if (same != m.inside) {
      f.Note(m.what + " moved " + (m.inside ? "inside" : "outside") + " its range to " + std::to_string(m.value) +
             (same ? ": the basis stayed" : ": the basis changed"));
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  Tools tools;
  uint64_t seed = 1;
  int first = 0, count = 300;
  for (int a = 1; a + 1 < argc; a += 2) {
    const std::string option = argv[a], value = argv[a + 1];
    if (option == "--cli") {
      tools.cli = value;
    } else if (option == "--glpsol") {
      tools.glpsol = value;
    } else if (option == "--seed") {
      seed = std::strtoull(value.c_str(), nullptr, 10);
    } else if (option == "--first") {
      first = std::atoi(value.c_str());
    } else if (option == "--count") {
      count = std::atoi(value.c_str());
    } else {
      std::fprintf(stderr, "unknown option %s\n", option.c_str());
      return 2;
    }
  }
  if (tools.cli.empty() || tools.glpsol.empty()) {
    std::fprintf(stderr, "usage: simplex-ranges-diff --cli PATH --glpsol PATH [--seed S] [--first K] [--count N]\n");
    return 2;
  }
  std::string pattern = (fs::temp_directory_path() / "simplex-ranges-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    std::perror("mkdtemp");
    return 2;
  }
  tools.dir = pattern;
  // The solvers run inside the scratch folder.
  tools.cli = fs::absolute(tools.cli).string();
  if (tools.glpsol.find('/') != std::string::npos) tools.glpsol = fs::absolute(tools.glpsol).string();

  int optimal = 0, compared = 0, agreed = 0, perturbations = 0;
  for (int index = first; index < first + count; ++index) {
    simplexdiff::NumberedProblem numbered = simplexdiff::MakeNumberedProblem(seed, index);
    lpfiles::LpProblem& p = numbered.problem;
    p.precision = kPrecision;
    const json doc = SolveWithRanges(tools, p);
    if (doc.is_null() || doc.value("status", "") != "optimal") continue;
    ++optimal;
    if (Degenerate(doc)) continue;
    ++compared;
    Findings findings;
    CompareWithGlpk(tools, p, doc, findings);
    PerturbAndSolve(tools, p, doc, index, findings, perturbations);
    if (findings.differences.empty()) {
      ++agreed;
      continue;
    }
    std::printf("DIFFER seed %llu problem %d (%s, G=%d E=%d L=%d N=%d):\n", static_cast<unsigned long long>(seed), index,
                numbered.family.c_str(), p.G, p.E, p.L, p.N);
    for (const std::string& d : findings.differences) std::printf("  %s\n", d.c_str());
  }
  fs::remove_all(tools.dir);
  std::printf("seed %llu, problems %d..%d: %d optimal, %d not degenerate and compared, %d agreed; %d re-solves\n",
              static_cast<unsigned long long>(seed), first, first + count - 1, optimal, compared, agreed, perturbations);
  return compared > 0 && agreed == compared ? 0 : 1;
}
