// The solver on hard numerics: coefficients of 1e-8 next to 1e8, nearly
// parallel rows, and the precision 0, 1e-12 and 1. Every solve must end;
// where it reports an optimum the check must find the solution admissible
// and optimal. The expectations record what the tolerances give, also where
// that is a poor answer (see the notes of the cases).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "report/ResultsMemo.h"
#include "analysis/SolutionCheck.h"
#include "solve/Solver.h"
#include "TestSupport.h"

namespace simplex {
namespace {

// Rows 1e8 x1 + 1e-8 x2 <= 1e8 and 1e-8 x1 + x2 <= 1, minimise -x1 - x2:
// the optimum is -2 at about (1, 1).
const std::string kScaledRows = "0 0 2 2 P\n1e8 1e-8\n1e-8 1\n-1 -1\n1e8 1\n";
// 1e-8 x1 + 1e8 x2 >= 1, x1 + x2 = 2, 1e8 x1 + 1e-8 x2 <= 1e8, minimise
// -x1 - x2: feasible, the optimum is -2 at x1 = 1 - 1e-16, x2 = 1 + 1e-16.
const std::string kScaledMixed = "1 1 1 2 P\n1e-8 1e8\n1 1\n1e8 1e-8\n-1 -1\n1 2 1e8\n";
// 1e-8 x1 + 1e8 x2 + x3 >= 1, 1e8 x1 + 1e-8 x2 + x3 >= 1,
// x1 + x2 + x3 <= 10, minimise x1 + x2 + 1e-8 x3: 1e-8 (printed 0.000) at
// x3 = 1.
const std::string kScaledGreater = "2 0 1 3 P\n1e-8 1e8 1\n1e8 1e-8 1\n1 1 1\n1 1 1e-8\n1 1 10\n";
// x1 + x2 <= 2 and x1 + (1 + 1e-9) x2 <= 2 + 1e-9, minimise -x1 - 2 x2:
// the optimum -4000000002/1000000001 (printed -4.000) at
// (0, 2000000001/1000000001); the second row cuts (0, 2) off.
const std::string kParallelLess = "0 0 2 2 P\n1 1\n1 1.000000001\n-1 -2\n2 2.000000001\n";
// x1 + x2 >= 1 and x1 + (1 + 1e-9) x2 <= 2, minimise x1 + 2 x2: 1 at (1, 0).
const std::string kParallelMixed = "1 0 1 2 P\n1 1\n1 1.000000001\n1 1\n1 2\n";
// x1 + x2 = 1 and x1 + (1 - 1e-10) x2 <= 1, minimise -x1: -1 at (1, 0).
const std::string kParallelEqual = "0 1 1 2 P\n1 1\n1 0.9999999999\n-1 0\n1 1\n";
// The phase-1 example: minimum -4.
const std::string kExample = "1 1 1 2 P\n1 1\n1 -1\n1 2\n-1 -2\n1 0 4\n";

struct HardCase {
  const char* name;
  const std::string& problem;
  const char* precision;
  SolveOutcome outcome;
  const char* minimum;  // the printed minimum at an optimum
};

// Poor answers the described tolerances give, kept as they are:
// - the tolerances are absolute: with Precision 1e-4, kScaledMixed stops
//   phase 1 with an artificial sum of 0.99999999, because the column that
//   would remove it has a reduced cost of about -1e-8, not below -Eps; with
//   Precision 1e-12 the sum ends at -4.9e-12 by rounding, not below it;
// - Precision 0 ends every problem with a phase 1 in the infeasible stop;
// - Precision 1 lets no column with a reduced cost of -1 enter (kScaledRows
//   stops at x = 0 and reports 0 instead of -2, and the check, which tests
//   complementary slackness only, calls it optimal), admits no row with a
//   pivot entry of 1 (kExample ends in the unbounded stop) and ends phase 1
//   only with a sum below 1 (kParallelMixed, kParallelEqual: infeasible).
const HardCase kCases[] = {
    {"scaled rows", kScaledRows, "0.0001", SolveOutcome::Optimum, "-2.000"},
    {"scaled rows", kScaledRows, "0", SolveOutcome::Optimum, "-2.000"},
    {"scaled rows", kScaledRows, "1e-12", SolveOutcome::Optimum, "-2.000"},
    {"scaled rows", kScaledRows, "1", SolveOutcome::Optimum, "-0.000"},
    {"scaled mixed rows", kScaledMixed, "0.0001", SolveOutcome::Infeasible, nullptr},
    {"scaled mixed rows", kScaledMixed, "0", SolveOutcome::Infeasible, nullptr},
    {"scaled mixed rows", kScaledMixed, "1e-12", SolveOutcome::Infeasible, nullptr},
    {"scaled mixed rows", kScaledMixed, "1", SolveOutcome::Infeasible, nullptr},
    {"scaled >= rows", kScaledGreater, "0.0001", SolveOutcome::Optimum, "0.000"},
    {"scaled >= rows", kScaledGreater, "0", SolveOutcome::Infeasible, nullptr},
    {"scaled >= rows", kScaledGreater, "1e-12", SolveOutcome::Optimum, "0.000"},
    {"scaled >= rows", kScaledGreater, "1", SolveOutcome::Optimum, "0.000"},
    {"nearly parallel <= rows", kParallelLess, "0.0001", SolveOutcome::Optimum, "-4.000"},
    {"nearly parallel <= rows", kParallelLess, "0", SolveOutcome::Optimum, "-4.000"},
    {"nearly parallel <= rows", kParallelLess, "1e-12", SolveOutcome::Optimum, "-4.000"},
    {"nearly parallel <= rows", kParallelLess, "1", SolveOutcome::Optimum, "-4.000"},
    {"nearly parallel >= and <= rows", kParallelMixed, "0.0001", SolveOutcome::Optimum, "1.000"},
    {"nearly parallel >= and <= rows", kParallelMixed, "0", SolveOutcome::Infeasible, nullptr},
    {"nearly parallel >= and <= rows", kParallelMixed, "1e-12", SolveOutcome::Optimum, "1.000"},
    {"nearly parallel >= and <= rows", kParallelMixed, "1", SolveOutcome::Infeasible, nullptr},
    {"nearly parallel = and <= rows", kParallelEqual, "0.0001", SolveOutcome::Optimum, "-1.000"},
    {"nearly parallel = and <= rows", kParallelEqual, "1e-12", SolveOutcome::Optimum, "-1.000"},
    {"nearly parallel = and <= rows", kParallelEqual, "1", SolveOutcome::Infeasible, nullptr},
    {"phase-1 example", kExample, "0", SolveOutcome::Infeasible, nullptr},
    {"phase-1 example", kExample, "1e-12", SolveOutcome::Optimum, "-4.000"},
    {"phase-1 example", kExample, "1", SolveOutcome::Unbounded, nullptr},
};

bool HasLineStartingWith(const std::vector<std::string>& lines, const std::string& start) {
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; });
}

TEST(HardNumerics, SolvesEndAndOptimaPassTheCheck) {
  for (const HardCase& c : kCases) {
    SCOPED_TRACE(std::string(c.name) + ", Precision " + c.precision);
    std::string text = c.problem;
    text.replace(text.find('P'), 1, c.precision);
    testing::TempDir dir(true);
    testing::LoadText(dir, text);
    DefaultResultLines().Clear();
    const SolveOutcome outcome = SolveSimplex();
    EXPECT_EQ(outcome, c.outcome);
    if (outcome != SolveOutcome::Optimum || c.outcome != SolveOutcome::Optimum) continue;
    CheckSolution();
    const std::vector<std::string>& lines = DefaultResultLines().lines;
    EXPECT_TRUE(HasLineStartingWith(lines, std::string("Минимум целевой функции = ") + c.minimum));
    EXPECT_TRUE(HasLineStartingWith(lines, "Полученное решение является допустимым "));
    EXPECT_TRUE(HasLineStartingWith(lines, " Полученное решение является оптимальным."));
  }
}

}  // namespace
}  // namespace simplex
