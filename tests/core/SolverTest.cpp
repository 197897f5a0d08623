// Whole solves compared with outputs worked out by hand: the trace file
// byte for byte and the results lines, with and without the details.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "store/Errors.h"
#include "text/NumberFormat.h"
#include "store/ProblemStore.h"
#include "report/ResultsMemo.h"
#include "analysis/SolutionCheck.h"
#include "solve/Solver.h"
#include "TestSupport.h"

namespace simplex {
namespace {

using testing::Cp1251Lines;
using testing::Fixture;
using testing::ReadFile;
using testing::TempDir;

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

struct SolveRun {
  SolveOutcome outcome;
  std::string trace;                // the bytes of Tavq.tmp
  std::vector<std::string> results;  // results lines, then the check's after an optimum
};

// Loads the fixture problem in a fresh current folder and solves it.
SolveRun Solve(const std::string& name, int details) {
  TempDir dir(/*enter=*/true);
  testing::LoadText(dir, ReadFile(testing::Problem(name)), details);
  SetDecimalSeparator(".");
  DefaultResultLines().Clear();
  SolveRun run;
  run.outcome = SolveSimplex();
  if (run.outcome == SolveOutcome::Optimum) CheckSolution();
  run.trace = ReadFile(dir.File("Tavq.tmp"));
  run.results = DefaultResultLines().lines;
  return run;
}

struct GoldenCase {
  const char* name;
  SolveOutcome outcome;
};

void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.name; }

class SolverGoldenTest : public ::testing::TestWithParam<std::tuple<GoldenCase, int>> {};

TEST_P(SolverGoldenTest, TraceAndResultsMatchTheFixtures) {
  const auto& [c, details] = GetParam();
  const std::string stem = std::string("solve/") + c.name + ".d" + std::to_string(details);
  const SolveRun run = Solve(c.name, details);
  EXPECT_EQ(run.outcome, c.outcome);
  EXPECT_EQ(run.trace, Cp1251Lines(SplitLines(ReadFile(Fixture(stem + ".trace")))));
  EXPECT_EQ(run.results, SplitLines(ReadFile(Fixture(stem + ".results"))));
}

const GoldenCase kGoldenCases[] = {
    {"two-rows", SolveOutcome::Optimum},                      // two "<=" rows, no phase 1, two pivots
    {"phase-one", SolveOutcome::Optimum},                     // ">=", "=" and "<=" rows: phase 1 then phase 2
    {"ratio-tie", SolveOutcome::Optimum},                     // a tie decided in stage 2 of the ratio test
    {"infeasible-positive-costs", SolveOutcome::Infeasible},  // artificial sum 3 left after phase 1
    {"unbounded-x2-cost-zero", SolveOutcome::Unbounded},      // column 2 enters and no row can leave
    {"no-rows-optimum", SolveOutcome::Optimum},               // M = 0: the first pass is optimal, minimum -0.000
    {"no-rows-unbounded-n2", SolveOutcome::Unbounded},        // M = 0 with a negative cost
    {"precision-zero-equality", SolveOutcome::Infeasible},    // Precision 0: even a zero sum fails phase 1
    {"beale-textbook", SolveOutcome::Optimum},                // the cycling example's textbook form: -1.25
    {"klee-minty", SolveOutcome::Optimum},                    // visits all 8 vertices: -10000
};

INSTANTIATE_TEST_SUITE_P(Fixtures, SolverGoldenTest,
                         ::testing::Combine(::testing::ValuesIn(kGoldenCases), ::testing::Values(0, 1)),
                         [](const auto& info) {
                           return testing::TestNameOf(std::get<0>(info.param).name) + "_details" +
                                  std::to_string(std::get<1>(info.param));
                         });

TEST(SolverTest, ASecondSolveRepeatsTheFirst) {
  const SolveRun first = Solve("phase-one", 1);
  const SolveRun second = Solve("phase-one", 1);
  EXPECT_EQ(first.trace, second.trace);
  EXPECT_EQ(first.results, second.results);
}

TEST(SolverTest, TheDescribedFinalStateOfTheTwoRowProblem) {
  Solve("two-rows", 0);
  const ProblemStore& s = Store;
  EXPECT_EQ(s.Basis[1], 2);
  EXPECT_EQ(s.Basis[2], 1);
  EXPECT_NEAR(static_cast<double>(s.BasisInverse[1][0]), 1.2, 1e-15);
  EXPECT_NEAR(static_cast<double>(s.BasisInverse[2][0]), 1.6, 1e-15);
  EXPECT_NEAR(static_cast<double>(s.BasisInverse[3][0]), 2.8, 1e-15);
  EXPECT_NEAR(static_cast<double>(s.ReducedCost[3]), 0.4, 1e-15);
  EXPECT_NEAR(static_cast<double>(s.ReducedCost[4]), 0.2, 1e-15);
  EXPECT_EQ(s.Solution[1], s.BasisInverse[2][0]);
  EXPECT_EQ(s.Solution[3], 0);
  EXPECT_EQ(s.FinalTable, 1);
}

TEST(SolverTest, ArithmeticFaultsAreErrorsAndLeaveTheStoreAsLoaded) {
  TempDir dir(/*enter=*/true);
  // With precision 0 the tiny pivot entry is admitted and the ratio
  // 1e4900 / 1e-4900 is beyond the 80-bit range.
  testing::LoadText(dir, "0 0 1 1 0  1e-4900  -1  1e4900", 0);
  static ProblemStore loaded;
  loaded = Store;
  std::string error;
  try {
    SolveSimplex();
  } catch (const ArithmeticError& e) {
    error = e.what();
  }
  EXPECT_EQ(error, "Floating point overflow (ratio test, plan 1)");
  EXPECT_EQ(testing::StoreDifference(loaded, Store), "");
}

}  // namespace
}  // namespace simplex
