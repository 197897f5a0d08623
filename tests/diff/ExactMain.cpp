// simplex-exact-diff: the exact answers on the seeded families, each proof
// verified here by substituting it into the problem's own numbers, and the
// exact minimum compared with GLPK's exact simplex method.
//
//   simplex-exact-diff [--glpsol PATH] [--seed S] [--count N] [--first K]
//     makes problems K..K+N-1 of the families (those of simplex-diff),
//     writes each as a data file and loads, solves and certifies it in this
//     process, then checks:
//       - at an optimum: x >= 0 meets every row, y has the sign of each row's
//         kind, c - y.A >= 0 and c.x = b.y;
//       - no feasible solution: y has the signs, y.A <= 0, y.b > 0, and the
//         conflicting rows are the support of y;
//       - unbounded: the point meets every row, d >= 0, A d has the sign of
//         each row's kind, c.d < 0;
//     and, with --glpsol, that `glpsol --exact` gives the same status and
//     its minimum (15 printed digits) is the exact one. Problems of the
//     largest size are not given to glpsol, which takes seconds on each.
//
// Exit status 0 when every proof holds and every answer agrees, 1 otherwise,
// 2 on misuse.
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmpxx.h>

#include "exact/ExactCertificate.h"
#include "exact/ExactProblem.h"
#include "StoreHarness.h"
#include "LpFiles.h"
#include "ProblemFamilies.h"
#include "input/ProblemLoader.h"
#include "store/ProblemStore.h"
#include "report/ResultsMemo.h"
#include "solve/Solver.h"

namespace fs = std::filesystem;
using namespace simplexdiff;
using Vector = std::vector<mpq_class>;

namespace {

struct Options {
  std::string glpsol;
  uint64_t seed = 1;
  int count = 100, first = 0;
};

class QuietView : public simplex::LoadView {
 public:
  void SetGridSize(int, int) override {}
  void SetCell(int, int, const std::string&) override {}
  bool ShowsNumberCells() const override { return false; }
  void SetEdit(int, const std::string&) override {}
  void SetColumnWidth(int, int) override {}
  void ProblemLoaded() override {}
  void ShowMessage(const std::string&) override {}
};

// The problem's numbers (halves, and right-hand sides that are sums of
// products of halves: quarters; doubles hold them exactly) times 4, so that
// every sum is a plain integer sum, independent of the exact module.
struct Numbers {
  explicit Numbers(const lpfiles::LpProblem& p) : problem(p) {}
  const lpfiles::LpProblem& problem;

  static mpz_class Times4(double v) {
    const mpq_class q = mpq_class(v) * 4;
    if (q.get_den() != 1) throw std::runtime_error("a number that is not a multiple of 1/4");
    return q.get_num();
  }
  int Kind(int i) const { return i < problem.G ? -1 : i < problem.G + problem.E ? 0 : 1; }
};

// v = num / den with one positive den.
struct Common {
  explicit Common(const Vector& v) : num(v.size()), den(1) {
    for (const mpq_class& q : v) mpz_lcm(den.get_mpz_t(), den.get_mpz_t(), q.get_den_mpz_t());
    for (size_t k = 0; k < v.size(); ++k) num[k] = v[k].get_num() * (den / v[k].get_den());
  }
  std::vector<mpz_class> num;
  mpz_class den;
};

// A row's activity minus its right-hand side has this sign when the row
// holds (kind -1 ">=", 0 "=", 1 "<=").
bool Holds(int kind, int sign) { return kind < 0 ? sign >= 0 : kind == 0 ? sign == 0 : sign <= 0; }
// The multiplier of a row has the sign of its kind: >= 0 for ">=", <= 0
// for "<=", any for "=".
bool SignOk(int kind, int sign) { return kind < 0 ? sign >= 0 : kind == 0 ? true : sign <= 0; }

// The sign of row i times v less b_i (all times 4 v.den).
int RowSign(const lpfiles::LpProblem& p, int i, const Common& v, bool withRhs) {
  mpz_class sum = 0;
  for (int j = 0; j < p.N; ++j) sum += Numbers::Times4(p.a[i][j]) * v.num[j];
  if (withRhs) sum -= Numbers::Times4(p.b[i]) * v.den;
  return sgn(sum);
}

std::string VerifyOptimum(const lpfiles::LpProblem& p, const simplex::ExactAnswer& a) {
  const Numbers n(p);
  const Common x(a.x), y(a.y);
  for (const mpz_class& v : x.num)
    if (v < 0) return "x < 0";
  mpz_class by = 0, cx = 0;
  for (int i = 0; i < p.M(); ++i) {
    if (!Holds(n.Kind(i), RowSign(p, i, x, true))) return "row " + std::to_string(i + 1) + " not met";
    if (!SignOk(n.Kind(i), sgn(y.num[i]))) return "sign of y" + std::to_string(i + 1);
    by += Numbers::Times4(p.b[i]) * y.num[i];
  }
  for (int j = 0; j < p.N; ++j) {
    mpz_class yA = 0;
    for (int i = 0; i < p.M(); ++i) yA += Numbers::Times4(p.a[i][j]) * y.num[i];
    if (Numbers::Times4(p.c[j]) * y.den - yA < 0) return "reduced cost of x" + std::to_string(j + 1) + " < 0";
    cx += Numbers::Times4(p.c[j]) * x.num[j];
  }
  if (cx * y.den != by * x.den) return "c.x != b.y";
  mpq_class objective(cx, 4 * x.den);
  objective.canonicalize();
  if (objective != a.objective) return "objective is not c.x";
  return "";
}

std::string VerifyFarkas(const lpfiles::LpProblem& p, const simplex::ExactAnswer& a) {
  const Numbers n(p);
  const Common y(a.farkas);
  mpz_class yb = 0;
  std::vector<int> support;
  for (int i = 0; i < p.M(); ++i) {
    if (!SignOk(n.Kind(i), sgn(y.num[i]))) return "sign of y" + std::to_string(i + 1);
    yb += Numbers::Times4(p.b[i]) * y.num[i];
    if (y.num[i] != 0) support.push_back(i + 1);
  }
  for (int j = 0; j < p.N; ++j) {
    mpz_class yA = 0;
    for (int i = 0; i < p.M(); ++i) yA += Numbers::Times4(p.a[i][j]) * y.num[i];
    if (yA > 0) return "y.A > 0 in column " + std::to_string(j + 1);
  }
  if (yb <= 0) return "y.b <= 0";
  if (support != a.conflict) return "conflict is not the support of y";
  return "";
}

std::string VerifyRay(const lpfiles::LpProblem& p, const simplex::ExactAnswer& a);

std::string Verify(const lpfiles::LpProblem& p, const simplex::ExactAnswer& a) {
  return a.verdict == simplex::SolveOutcome::Optimum      ? VerifyOptimum(p, a)
         : a.verdict == simplex::SolveOutcome::Infeasible ? VerifyFarkas(p, a)
                                                          : VerifyRay(p, a);
}

std::string VerifyRay(const lpfiles::LpProblem& p, const simplex::ExactAnswer& a) {
  const Numbers n(p);
  const Common x(a.point), d(a.ray);
  for (int j = 0; j < p.N; ++j)
    if (x.num[j] < 0 || d.num[j] < 0) return "point or ray < 0";
  for (int i = 0; i < p.M(); ++i) {
    if (!Holds(n.Kind(i), RowSign(p, i, x, true))) return "point leaves row " + std::to_string(i + 1);
    if (!Holds(n.Kind(i), RowSign(p, i, d, false) * (n.Kind(i) == 0 ? 1 : -1) * -1)) {
      return "ray leaves row " + std::to_string(i + 1);
    }
  }
  mpz_class cd = 0;
  for (int j = 0; j < p.N; ++j) cd += Numbers::Times4(p.c[j]) * d.num[j];
  if (cd >= 0) return "c.d >= 0";
  return "";
}

int Run(const std::string& command) {
  const int raw = std::system(command.c_str());
  return raw != -1 && WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

// glpsol --exact's status and minimum (from its basic solution file).
struct GlpkAnswer {
  simplex::SolveOutcome status = simplex::SolveOutcome::Optimum;
  double minimum = 0;
  bool ok = false;
};

GlpkAnswer RunGlpsolExact(const std::string& glpsol, const std::string& dir, const std::string& lp) {
  GlpkAnswer answer;
  const std::string solution = dir + "/glpk.sol";
  fs::remove(solution);
  if (Run("'" + glpsol + "' --exact --lp '" + lp + "' -w '" + solution + "' >'" + dir + "/glpk.out' 2>&1") != 0) {
    return answer;
  }
  std::ifstream in(solution);
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string s, bas, primal, dual;
    int rows = 0, cols = 0;
    double objective = 0;
    if (!(words >> s >> bas >> rows >> cols >> primal >> dual >> objective) || s != "s" || bas != "bas") continue;
    answer.ok = true;
    answer.minimum = objective;
    answer.status = primal == "n"                    ? simplex::SolveOutcome::Infeasible
                    : primal == "f" && dual == "n" ? simplex::SolveOutcome::Unbounded
                    : primal == "f" && dual == "f" ? simplex::SolveOutcome::Optimum
                                                   : (answer.ok = false, simplex::SolveOutcome::Optimum);
    return answer;
  }
  return answer;
}

const char* Word(simplex::SolveOutcome o) {
  return o == simplex::SolveOutcome::Optimum ? "optimum" : o == simplex::SolveOutcome::Infeasible ? "infeasible" : "unbounded";
}

int Compare(const Options& o) {
  std::string pattern = (fs::temp_directory_path() / "simplex-exact-diff-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) return 2;
  const std::string dir = pattern;
  const fs::path previous = fs::current_path();
  fs::current_path(dir);  // the solve writes its trace file here
  struct Tally {
    int problems = 0, proven = 0, glpkCompared = 0, glpkAgreed = 0, corrected = 0, certified = 0, pivots = 0, startPivots = 0;
  };
  std::map<std::string, Tally> families;
  int failures = 0;
  for (int index = o.first; index < o.first + o.count; ++index) {
    const NumberedProblem numbered = MakeNumberedProblem(o.seed, index);
    const lpfiles::LpProblem& p = numbered.problem;
    const std::string dat = dir + "/problem.dat", lp = dir + "/problem.lp";
    lpfiles::WriteDataFile(dat, p);
    lpfiles::WriteLpFile(lp, p);
    Tally& t = families[numbered.family];
    ++t.problems;
    std::string why;
    simplex::ExactAnswer answer;
    try {
      simplex::ResetStore();
      QuietView view;
      simplex::LoadProblemFile(dat, view);
      simplex::DefaultResultLines().Clear();
      const simplex::SolveOutcome outcome = simplex::SolveSimplex();
      answer = simplex::CertifyStoreSolve(outcome);
      t.corrected += answer.verdict != outcome ? 1 : 0;
      t.certified += answer.basisCertified ? 1 : 0;
      t.pivots += answer.extraPivots;
      why = Verify(p, answer);
      // The exact simplex method on its own (Bland's rule, no proposed
      // basis), from the starting basis of the store (phase 1 and all),
      // must reach the same verdict and minimum.
      if (why.empty() && numbered.family != "largest") {
        const simplex::ExactProblem exact = simplex::ExactProblemFromStore();
        const simplex::ExactAnswer fromStart = simplex::SolveExactly(
            exact, simplex::StandardForm(exact).StartingBasis(), 0, nullptr, simplex::BasisProposer());
        why = Verify(p, fromStart);
        if (why.empty() && (fromStart.verdict != answer.verdict || fromStart.objective != answer.objective)) {
          why = "the exact method from the starting basis ends elsewhere";
        }
        if (!why.empty()) why = "from the starting basis: " + why;
        t.startPivots += fromStart.extraPivots;
      }
    } catch (const std::exception& error) {
      why = error.what();
    }
    if (why.empty()) ++t.proven;
    if (why.empty() && !o.glpsol.empty() && numbered.family != "largest") {
      ++t.glpkCompared;
      const GlpkAnswer g = RunGlpsolExact(o.glpsol, dir, lp);
      if (!g.ok) {
        why = "glpsol --exact gave no answer";
      } else if (g.status != answer.verdict) {
        why = std::string("glpsol --exact: ") + Word(g.status) + ", exact here: " + Word(answer.verdict);
      } else if (g.status == simplex::SolveOutcome::Optimum &&
                 std::fabs(g.minimum - answer.objective.get_d()) > 1e-12 * std::max(1.0, std::fabs(g.minimum))) {
        char text[128];
        std::snprintf(text, sizeof text, "glpsol --exact minimum %.15g, exact here %.15g", g.minimum,
                      answer.objective.get_d());
        why = text;
      } else {
        ++t.glpkAgreed;
      }
    }
    if (!why.empty()) {
      ++failures;
      std::printf("FAIL seed%llu-%d-%s (G=%d E=%d L=%d N=%d): %s\n", static_cast<unsigned long long>(o.seed), index,
                  numbered.family.c_str(), p.G, p.E, p.L, p.N, why.c_str());
    }
  }
  fs::current_path(previous);
  fs::remove_all(dir);
  for (const auto& [family, t] : families) {
    std::printf("%-14s %4d problems, proofs verified %4d, the 80-bit basis proves it %4d (extra pivots %d), "
                "verdict corrected %d, exact pivots from the start %d, glpsol --exact agreed %d of %d\n",
                family.c_str(), t.problems, t.proven, t.certified, t.pivots, t.corrected, t.startPivots, t.glpkAgreed,
                t.glpkCompared);
  }
  std::printf("seed %llu, problems %d..%d: %d failures\n", static_cast<unsigned long long>(o.seed), o.first,
              o.first + o.count - 1, failures);
  return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  for (int a = 1; a + 1 < argc; a += 2) {
    const std::string option = argv[a], value = argv[a + 1];
    if (option == "--glpsol") o.glpsol = value;
    else if (option == "--seed") o.seed = std::strtoull(value.c_str(), nullptr, 10);
    else if (option == "--count") o.count = std::atoi(value.c_str());
    else if (option == "--first") o.first = std::atoi(value.c_str());
    else {
      std::fputs("usage: simplex-exact-diff [--glpsol PATH] [--seed S] [--count N] [--first K]\n", stderr);
      return 2;
    }
  }
  return Compare(o);
}
