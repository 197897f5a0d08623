// The steps a solve tells its listener: worked out by hand for small
// problems, the same trace and results with and without a listener, the
// page written from a kept record equal to the page written as the solve
// went, and the size rule with the memory bound on a largest problem.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "store/Errors.h"
#include "StoreHarness.h"
#include "LpFiles.h"
#include "steps/PageWriter.h"
#include "steps/PlanGap.h"
#include "input/ProblemLoader.h"
#include "store/ProblemStore.h"
#include "RandomProblems.h"
#include "report/ResultsMemo.h"
#include "solve/Solver.h"
#include "steps/StepRecord.h"
#include "steps/StepRecorder.h"
#include "input/ProblemBuilders.h"
#include "TestSupport.h"
#include "WellFormed.h"

namespace simplex {
namespace {

using testing::ReadFile;
using testing::TempDir;

struct SolveRun {
  SolveOutcome outcome{};
  std::string error;  // the message of a solve that failed, else ""
  std::string trace;
  std::vector<std::string> lines;
};

// Loads the data file at path (with its names file) and solves it in the
// current folder, telling sinks of the steps when there are any.
SolveRun Solve(const std::string& path, int details, std::vector<StepSink*> sinks = {}) {
  ResetStore();
  GridTexts view;
  Store.PrintDetails = details;
  LoadProblemFile(path, view);
  std::vector<std::string> labels;
  for (int row = 1; row < view.Rows() - 0 && row <= Store.M + 1; ++row) labels.push_back(view.Cell(0, row));
  DefaultResultLines().Clear();
  SolveRun run;
  try {
    if (sinks.empty()) {
      run.outcome = SolveSimplex();
    } else {
      StepRecorder recorder(
          ProblemFromStore(std::filesystem::path(path).filename().string(), labels, NumberForms::Values), sinks);
      run.outcome = SolveSimplex(recorder);
    }
  } catch (const SimplexError& e) {
    run.error = e.what();
  }
  run.trace = ReadFile("Tavq.tmp");
  run.lines = DefaultResultLines().lines;
  return run;
}

std::string LargestProblem(const TempDir& dir, int shape) {
  const lpfiles::ProblemShape& s = lpfiles::kLargestShapes[shape];
  const std::string path = dir.File(std::string(s.name) + ".dat");
  EXPECT_TRUE(lpfiles::WriteDataFile(path, lpfiles::MakeProblem(lpfiles::ProblemKind::Dense, s.G, s.E, s.L, s.N, 1)));
  return path;
}

TEST(SolveStepsTest, StepsOfTheTwoRowProblemAsWorkedByHand) {
  // X1 + 2 X2 <= 4, 3 X1 + X2 <= 6, minimise -X1 - X2: X1 enters against
  // row 2 (quotients 4 and 2), then X2 against row 1 (quotients 1.2 and 6),
  // optimum X = (1.6, 1.2), Pi = (0.4, 0.2), Z = -2.8.
  TempDir dir(true);
  StepRecord record;
  const SolveRun run = Solve(testing::Problem("two-rows"), 0, {&record});
  ASSERT_EQ(run.outcome, SolveOutcome::Optimum);
  ASSERT_EQ(record.Plans().size(), 3u);
  const PlanStep& first = record.Plans()[0];
  EXPECT_EQ(first.plan, 0);
  EXPECT_EQ(first.pass, 1);
  EXPECT_FALSE(first.phaseOne);
  EXPECT_EQ(first.enterCol, 1);
  EXPECT_EQ(first.enterCost, -1);
  EXPECT_EQ(first.leaveRow, 2);
  EXPECT_EQ(first.leavingCol, 4);
  EXPECT_EQ(first.pivotValue, 3);
  EXPECT_EQ(first.ratio, 2);
  ASSERT_TRUE(first.whole);
  EXPECT_EQ(first.basis, (std::vector<int32_t>{3, 4}));
  EXPECT_EQ(first.table, (std::vector<Real80>{4, 1, 0, 6, 0, 1, 0, 0, 0}));
  EXPECT_EQ(first.reducedCosts, (std::vector<Real80>{-1, -1, 0, 0}));
  EXPECT_EQ(first.pivotColumn, (std::vector<Real80>{1, 3, -1}));
  EXPECT_EQ(first.admitted, (std::vector<uint8_t>{1, 1}));
  EXPECT_EQ(first.quotients, (std::vector<Real80>{4, 2}));

  const PlanStep& second = record.Plans()[1];
  EXPECT_EQ(second.plan, 1);
  EXPECT_EQ(second.enterCol, 2);
  EXPECT_EQ(second.leaveRow, 1);
  EXPECT_EQ(second.leavingCol, 3);
  EXPECT_NEAR(static_cast<double>(second.pivotValue), 5.0 / 3, 1e-15);
  EXPECT_NEAR(static_cast<double>(second.ratio), 1.2, 1e-15);
  EXPECT_EQ(second.x1, 2);
  EXPECT_EQ(second.x2, 0);

  const PlanStep& last = record.Plans()[2];
  EXPECT_EQ(last.plan, 2);
  EXPECT_EQ(last.pass, 3);
  EXPECT_EQ(last.enterCol, 0);
  EXPECT_TRUE(last.pivotColumn.empty());
  EXPECT_EQ(last.basis, (std::vector<int32_t>{2, 1}));
  EXPECT_NEAR(static_cast<double>(last.x1), 1.6, 1e-15);
  EXPECT_NEAR(static_cast<double>(last.x2), 1.2, 1e-15);
  const SolveEnd& end = record.End();
  EXPECT_EQ(end.outcome, SolveOutcome::Optimum);
  EXPECT_NEAR(static_cast<double>(end.minimum), -2.8, 1e-15);
  EXPECT_NEAR(static_cast<double>(end.multipliers[0]), 0.4, 1e-15);
  EXPECT_NEAR(static_cast<double>(end.multipliers[1]), 0.2, 1e-15);
}

TEST(SolveStepsTest, TiesAndTheStageThatDecided) {
  // X1 + X2 <= 4, X1 - X2 <= 0, 2 X1 - X2 <= 0: X1 enters with quotients
  // 4, 0, 0. Rows 2 and 3 tie at stage 0 and again at stage 1 (both 0 in
  // column 1 of the inverse); stage 2 gives 1/1 and 0/2, so row 3 leaves.
  TempDir dir(true);
  StepRecord record;
  Solve(testing::Problem("ratio-tie"), 0, {&record});
  const PlanStep& first = record.Plans().at(0);
  EXPECT_EQ(first.ties, (std::vector<std::vector<int32_t>>{{2, 3}, {2, 3}}));
  EXPECT_EQ(first.leaveRow, 3);
  EXPECT_EQ(first.pivotValue, 2);
  EXPECT_EQ(first.quotients, (std::vector<Real80>{4, 0, 0}));
}

TEST(SolveStepsTest, StopsAndPhases) {
  const struct {
    std::string file;
    SolveOutcome outcome;
    bool phaseOneEnded;
    int unboundedCol;
  } cases[] = {
      {testing::Problem("phase-one"), SolveOutcome::Optimum, true, 0},
      {testing::Problem("infeasible-positive-costs"), SolveOutcome::Infeasible, false, 0},
      {testing::Problem("unbounded-x2-cost-zero"), SolveOutcome::Unbounded, false, 2},
      {std::string(SIMPLEX_EXAMPLES_DIR) + "/unbounded.dat", SolveOutcome::Unbounded, true, 2},
      {testing::Problem("no-rows-optimum"), SolveOutcome::Optimum, false, 0},
      {testing::Problem("no-rows-unbounded-n2"), SolveOutcome::Unbounded, false, 2},
  };
  for (const auto& c : cases) {
    TempDir dir(true);
    StepRecord record;
    const SolveRun run = Solve(c.file, 0, {&record});
    SCOPED_TRACE(c.file);
    ASSERT_TRUE(record.Finished());
    EXPECT_EQ(record.End().outcome, c.outcome);
    EXPECT_EQ(record.PhaseOneEnd().has_value(), c.phaseOneEnded);
    if (c.unboundedCol) {
      EXPECT_EQ(record.End().unboundedCol, c.unboundedCol);
    }
    EXPECT_TRUE(record.Plans().back().whole);
  }
}

// The trace numbers plans by pricing passes; the pass that ends phase 1
// has no table, so its number is the one missing (worked out from the
// trace headers of each example).
TEST(SolveStepsTest, TheSkippedPlanNumberIsThePassThatEndedPhaseOne) {
  const struct {
    std::string file;
    std::optional<int> skipped;
  } cases[] = {
      {std::string(SIMPLEX_EXAMPLES_DIR) + "/example1.dat", 3},   // plans 0, 1, 2, 4
      {std::string(SIMPLEX_EXAMPLES_DIR) + "/transport.dat", 6},  // plans 0..5, 7, 8, 9
      {std::string(SIMPLEX_EXAMPLES_DIR) + "/phase1.dat", std::nullopt},
      {std::string(SIMPLEX_EXAMPLES_DIR) + "/example2.dat", std::nullopt},
  };
  for (const auto& c : cases) {
    TempDir dir(true);
    StepRecord record;
    Solve(c.file, 0, {&record});
    SCOPED_TRACE(c.file);
    EXPECT_EQ(FirstSkippedPlan(record.Plans()), c.skipped);
  }
  // A jump to the last plan over plans counted but not kept is no gap.
  std::vector<PlanStep> plans(3);
  plans[0].plan = 0, plans[1].plan = 1, plans[2].plan = 3;
  EXPECT_EQ(FirstSkippedPlan(plans), 2);
  EXPECT_EQ(FirstSkippedPlan(plans, 1), std::nullopt);
  EXPECT_EQ(SkippedPlanNote(3),
            "Плана 3 нет: планы нумеруются, как в файле Tavq.tmp, по просмотрам оценок, а просмотр 3 закончил "
            "этап 1, не выбрав вводимого столбца, и своей таблицы не дал.");
}

// Every prepared example and every test problem (some of whose solves fail),
// with and without the tables.
std::vector<std::string> AllProblems() {
  std::vector<std::string> files;
  for (const auto& dir : {std::string(SIMPLEX_EXAMPLES_DIR), std::string(SIMPLEX_PROBLEMS_DIR)}) {
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
      if (entry.path().extension() == ".dat") files.push_back(entry.path().string());
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

TEST(SolveStepsTest, ListeningChangesNeitherTheTraceNorTheResults) {
  for (const std::string& file : AllProblems()) {
    for (const int details : {0, 1}) {
      TempDir dir(true);
      SCOPED_TRACE(file + " details " + std::to_string(details));
      const SolveRun plain = Solve(file, details);
      StepRecord record;
      PageWriter page(dir.File("page.html"));
      const SolveRun listened = Solve(file, details, {&record, &page});
      EXPECT_EQ(listened.error, plain.error);
      EXPECT_EQ(listened.outcome, plain.outcome);
      EXPECT_EQ(listened.trace, plain.trace);
      EXPECT_EQ(listened.lines, plain.lines);
    }
  }
}

TEST(SolveStepsTest, PageFromTheKeptRecordEqualsThePageWrittenAsTheSolveWent) {
  std::vector<std::string> files = AllProblems();
  TempDir largest;
  files.push_back(LargestProblem(largest, 1));
  for (const std::string& file : files) {
    TempDir dir(true);
    SCOPED_TRACE(file);
    StepRecord record;
    {
      PageWriter page(dir.File("streamed.html"));
      Solve(file, 0, {&record, &page});
      page.Finish({"check line"});
    }
    PageWriter replayed(dir.File("replayed.html"));
    record.Replay(replayed);
    replayed.Finish({"check line"});
    const std::string streamed = ReadFile(dir.File("streamed.html"));
    EXPECT_EQ(ReadFile(dir.File("replayed.html")), streamed);
    EXPECT_EQ(testing::XmlError(streamed), "");
  }
}

TEST(SolveStepsTest, LargestProblemGetsSummariesWithinTheMemoryBound) {
  constexpr size_t kBound = 16u << 20;
  for (const int shape : {1, 2}) {
    TempDir dir(true);
    const std::string file = LargestProblem(dir, shape);
    SCOPED_TRACE(file);
    StepRecord record;
    PageWriter page(dir.File("page.html"));
    const SolveRun run = Solve(file, 0, {&record, &page});
    ASSERT_EQ(run.outcome, SolveOutcome::Optimum);
    EXPECT_LT(page.HeldBytes(), kBound);
    EXPECT_LT(record.HeldBytes(), kBound);
    page.Finish();
    ASSERT_FALSE(page.Failed()) << page.Error();

    const std::string html = ReadFile(dir.File("page.html"));
    ASSERT_EQ(testing::XmlError(html), "");
    const size_t plans = record.Plans().size();
    EXPECT_GT(plans, 100u);
    EXPECT_TRUE(record.Rule().TooLarge());
    // The first and the last plan whole, every other one a summary line.
    EXPECT_EQ(testing::CountElements(html, "section"), 2);
    size_t summaries = 0;
    for (size_t at = html.find("<tr id=\"plan-"); at != std::string::npos; at = html.find("<tr id=\"plan-", at + 1)) {
      ++summaries;
    }
    EXPECT_EQ(summaries, plans - 2);
    // Said at the top, before the first plan.
    const size_t rule = html.find("полностью показаны только первый и последний планы");
    EXPECT_LT(rule, html.find("<section"));
    // The held record: whole tables of two plans only.
    size_t whole = 0;
    for (const PlanStep& p : record.Plans()) whole += p.whole;
    EXPECT_EQ(whole, 2u);
    std::printf("shape %d: %zu plans, page %lld bytes, record %zu bytes, writer %zu bytes\n", shape, plans,
                static_cast<long long>(page.Written()), record.HeldBytes(), page.HeldBytes());
  }
}

}  // namespace
}  // namespace simplex
