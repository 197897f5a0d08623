// The sensitivity analysis of an optimum: whole reports of small problems
// whose ranges were worked out by hand, the JSON document read back, the
// number text of the report and the constraint labels from a names file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "text/NumberFormat.h"
#include "input/ProblemLoader.h"
#include "store/ProblemStore.h"
#include "analysis/ResultsJson.h"
#include "report/ResultsMemo.h"
#include "input/RowLabels.h"
#include "analysis/Sensitivity.h"
#include "analysis/SensitivityReport.h"
#include "messages/SensitivityMessages.h"
#include "analysis/SolutionCheck.h"
#include "solve/Solver.h"
#include "TestSupport.h"

namespace simplex {
namespace {

using testing::Fixture;
using testing::ReadFile;
using testing::TempDir;

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Loads a problem of tests/problems in a fresh current folder and
// solves it; the store then holds its optimum.
void SolveFixture(const TempDir& dir, const std::string& name) {
  testing::LoadText(dir, ReadFile(testing::Problem(name)));
  SetDecimalSeparator(".");
  DefaultResultLines().Clear();
  ASSERT_EQ(SolveSimplex(), SolveOutcome::Optimum) << name;
}

// Each problem's report was worked out by hand from its final basis:
// - phase-one: x1 + x2 >= 1, x1 - x2 = 0, x1 + 2 x2 <= 4, min -x1 - 2 x2;
//   the "=" row's right-hand side may go from -2 (X1 reaches 0) to 4 (X2
//   reaches 0).
// - degenerate-optimum: x1 <= 1, x2 <= 1, x1 + x2 <= 2, min -x1 - x2; the slack of
//   row 2 stays basic at 0, so the ranges of rows 1 and 3 end at their b on
//   one side and the cost range of X1 ends at its cost.
// - basic-artificial: x1 + x2 = 2 and 2 x1 + 2 x2 = 4, min x1 + 2 x2; the
//   artificial variable of row 1 stays basic at 0, so neither right-hand
//   side may move alone: both ranges have width zero.
// - zero-costs: x1 + x2 >= 1, min 0; every reduced cost is 0 and the cost
//   range of the basic X1 is the point 0.
// - no-rows-zero-cost (M = 0) and no-variables (N = 0).
// - variable-in-no-row: x1 <= 4, min -x1 + x2; X2's column is 0, so it
//   bounds no cost range: X1's cost may fall without end and rise to 0
//   (the slack of row 1 enters), X2's may fall to 1 - 1 = 0 with nothing
//   leaving.
const auto kHandWorkedProblems = ::testing::Values("phase-one", "degenerate-optimum", "basic-artificial", "zero-costs",
                                                   "no-rows-zero-cost", "no-variables", "variable-in-no-row");

std::string ParamName(const ::testing::TestParamInfo<const char*>& info) { return testing::TestNameOf(info.param); }

class SensitivityReportTest : public ::testing::TestWithParam<const char*> {};

TEST_P(SensitivityReportTest, MatchesTheHandWorkedReport) {
  TempDir dir(/*enter=*/true);
  SolveFixture(dir, GetParam());
  const std::vector<std::string> expected = SplitLines(ReadFile(Fixture(std::string("ranges/") + GetParam() + ".ranges")));
  EXPECT_EQ(messages::SensitivityReportLines(AnalyseOptimum(), {}), expected);
}

INSTANTIATE_TEST_SUITE_P(HandWorked, SensitivityReportTest,
                         kHandWorkedProblems, ParamName);

// Every number of the document reads back as the 80-bit value rounded to
// the nearest double; every infinite end is null.
void ExpectNumber(const nlohmann::json& number, Real80 value, const std::string& where) {
  const double rounded = static_cast<double>(value);
  if (std::isinf(rounded)) {
    EXPECT_TRUE(number.is_null()) << where;
    return;
  }
  ASSERT_TRUE(number.is_number()) << where;
  EXPECT_EQ(number.get<double>(), rounded) << where;
}

class ResultsDocumentTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ResultsDocumentTest, ReadsBackToTheAnalysis) {
  TempDir dir(/*enter=*/true);
  SolveFixture(dir, GetParam());
  CheckVerdicts verdicts;
  CheckSolution(verdicts);
  const SensitivityAnalysis analysis = AnalyseOptimum();

  ResultsJsonRequest request;
  request.ranges = true;
  request.check = &verdicts;
  const nlohmann::json doc = nlohmann::json::parse(ResultsDocument(request).dump());

  EXPECT_EQ(doc.at("status"), "optimal");
  ExpectNumber(doc.at("objective"), analysis.objective, "objective");
  ASSERT_EQ(doc.at("variables").size(), analysis.variables.size());
  for (size_t k = 0; k < analysis.variables.size(); ++k) {
    const VariableSensitivity& v = analysis.variables[k];
    const nlohmann::json& item = doc["variables"][k];
    const std::string where = VariableName(v.column);
    EXPECT_EQ(item.at("name"), where);
    EXPECT_EQ(item.at("basic"), v.basic) << where;
    ExpectNumber(item.at("value"), v.value, where);
    ExpectNumber(item.at("reduced_cost"), v.reducedCost, where);
    ExpectNumber(item.at("cost_range")[0], v.costLow.value, where);
    ExpectNumber(item.at("cost_range")[1], v.costHigh.value, where);
  }
  ASSERT_EQ(doc.at("constraints").size(), analysis.constraints.size());
  for (size_t k = 0; k < analysis.constraints.size(); ++k) {
    const ConstraintSensitivity& c = analysis.constraints[k];
    const nlohmann::json& item = doc["constraints"][k];
    const std::string where = "row " + ConstraintName({}, c.row);
    EXPECT_EQ(item.at("name"), std::to_string(c.row));
    EXPECT_EQ(item.at("kind"), RelationText(c.kind)) << where;
    ExpectNumber(item.at("rhs"), c.rhs, where);
    ExpectNumber(item.at("activity"), c.activity, where);
    ExpectNumber(item.at("dual"), c.dual, where);
    ExpectNumber(item.at("rhs_range")[0], c.rhsLow.value, where);
    ExpectNumber(item.at("rhs_range")[1], c.rhsHigh.value, where);
    // The dual value is minus the printed simplex multiplier.
    EXPECT_EQ(item.at("dual").get<double>(), static_cast<double>(-Store.BasisInverse[Store.CostRow][c.row]) + 0.0);
  }
  EXPECT_EQ(doc.at("check").at("rows").size(), analysis.constraints.size());
  EXPECT_EQ(doc.at("check").at("feasible"), verdicts.feasible);
  EXPECT_EQ(doc.at("check").at("optimal"), verdicts.optimal);
}

INSTANTIATE_TEST_SUITE_P(HandWorked, ResultsDocumentTest,
                         kHandWorkedProblems, ParamName);

TEST(ResultsDocumentTest, TheFieldsOfTheExampleWithoutRanges) {
  TempDir dir(/*enter=*/true);
  SolveFixture(dir, "phase-one");
  const nlohmann::json doc = nlohmann::json::parse(ResultsDocument({}).dump());
  const nlohmann::json expected = nlohmann::json::parse(R"({
    "status": "optimal", "objective": -4.0,
    "variables": [
      {"name": "X1", "value": 1.3333333333333333, "basic": true, "reduced_cost": 0.0, "cost": -1.0},
      {"name": "X2", "value": 1.3333333333333333, "basic": true, "reduced_cost": 0.0, "cost": -2.0}],
    "constraints": [
      {"name": "1", "kind": ">=", "rhs": 1.0, "activity": 2.6666666666666665, "dual": 0.0,
       "basic_logical": "surplus"},
      {"name": "2", "kind": "=", "rhs": 0.0, "activity": 0.0, "dual": 0.0, "basic_logical": null},
      {"name": "3", "kind": "<=", "rhs": 4.0, "activity": 4.0, "dual": -1.0, "basic_logical": null}]})");
  EXPECT_EQ(doc, expected);
}

// x1 <= 1, min c x1 with c = -1.2345678901234567891e4000, beyond a
// double: the objective, the cost and the dual are all c, written with the
// digits that read back to c's 80-bit value (20 here: 19 do not).
TEST(ResultsDocumentTest, ANumberBeyondADoubleKeepsEveryDigitOfItsValue) {
  const char* const cost = "-1.2345678901234567891e4000";
  const Real80 c = std::strtold(cost, nullptr);
  ASSERT_TRUE(std::isfinite(c));
  char nineteen[64];
  std::snprintf(nineteen, sizeof nineteen, "%.18Le", c);
  ASSERT_NE(std::strtold(nineteen, nullptr), c) << nineteen;
  const std::string text = "-1.2345678901234567891e+4000";
  ASSERT_EQ(std::strtold(text.c_str(), nullptr), c);

  TempDir dir(/*enter=*/true);
  testing::LoadText(dir, std::string("0 0 1 1 0.0001\n1\n") + cost + "\n1\n");
  DefaultResultLines().Clear();
  ASSERT_EQ(SolveSimplex(), SolveOutcome::Optimum);
  EXPECT_EQ(JsonText(ResultsDocument({}), 2), "{\n"
                                               "  \"status\": \"optimal\",\n"
                                               "  \"objective\": " + text + ",\n"
                                               "  \"variables\": [\n"
                                               "    {\n"
                                               "      \"name\": \"X1\",\n"
                                               "      \"value\": 1.0,\n"
                                               "      \"basic\": true,\n"
                                               "      \"reduced_cost\": 0.0,\n"
                                               "      \"cost\": " + text + "\n"
                                               "    }\n"
                                               "  ],\n"
                                               "  \"constraints\": [\n"
                                               "    {\n"
                                               "      \"name\": \"1\",\n"
                                               "      \"kind\": \"<=\",\n"
                                               "      \"rhs\": 1.0,\n"
                                               "      \"activity\": 1.0,\n"
                                               "      \"dual\": " + text + ",\n"
                                               "      \"basic_logical\": null\n"
                                               "    }\n"
                                               "  ]\n"
                                               "}");
}

TEST(ResultsDocumentTest, WithoutAnOptimumOnlyTheStatus) {
  for (SolveOutcome outcome : {SolveOutcome::Infeasible, SolveOutcome::Unbounded}) {
    ResultsJsonRequest request;
    request.outcome = outcome;
    request.ranges = true;
    EXPECT_EQ(ResultsDocument(request).dump(),
              std::string("{\"status\":\"") + StatusWord(outcome) + "\"}");
  }
}

// The document's text never shows a signed zero, wherever a field holding
// one was put (a number added straight from a double too), and keeps the
// text of every other number.
TEST(ResultsDocumentTest, TextWritesEveryZeroWithoutASign) {
  JsonDocument doc;
  doc["a"] = -0.0;
  doc["b"] = JsonDocument::array({1.5, -0.0, JsonDocument{{"c", -0.0}, {"d", -2.0}}});
  doc["e"] = JsonNumber(-0.0L);
  EXPECT_EQ(JsonText(doc, -1), R"({"a":0.0,"b":[1.5,0.0,{"c":0.0,"d":-2.0}],"e":0.0})");
}

// The example (x1 + x2 >= 1, x1 - x2 = 0, x1 + 2 x2 <= 4, min -x1 - 2 x2)
// with every number times s: x stays (4/3, 4/3), the duals stay (0, 0, -1)
// and every range end of the hand-worked report is s times as large, with
// the same limits: c1 up to 2s and c2 up to s (row 3's slack enters), b1 up
// to 8s/3 (the surplus of row 1 leaves), b2 from -2s (X1) to 4s (X2), b3
// from 1.5s (row 1). The precision shrinks with s so that the solve takes
// the same steps.
TEST(SensitivityScaleTest, RangesScaleWithTheData) {
  const Real80 inf = std::numeric_limits<Real80>::infinity();
  for (const char* scale : {"1e13", "1e7", "1e-7", "1e-12"}) {
    SCOPED_TRACE(scale);
    const std::string e = std::string(scale).substr(1);  // "e13": 1e13, 2e13, 4e13
    const Real80 k = std::strtold(scale, nullptr);
    const std::string precision = k < 1 ? "1e-16" : "0.0001";
    TempDir dir(/*enter=*/true);
    testing::LoadText(dir, "1 1 1 2 " + precision + "\n1" + e + " 1" + e + "\n1" + e + " -1" + e + "\n1" + e + " 2" + e +
                               "\n-1" + e + " -2" + e + "\n1" + e + " 0 4" + e + "\n");
    DefaultResultLines().Clear();
    ASSERT_EQ(SolveSimplex(), SolveOutcome::Optimum);
    const SensitivityAnalysis a = AnalyseOptimum();
    auto expectEnd = [&](const RangeEnd& end, Real80 value, const std::string& limit, const std::string& where) {
      if (std::isinf(value)) {
        EXPECT_EQ(end.value, value) << where;
      } else {
        EXPECT_NEAR(static_cast<double>(end.value / k), static_cast<double>(value), 1e-9) << where;
      }
      EXPECT_EQ(LimitingName(end.limiting, {}), limit) << where;
    };
    ASSERT_EQ(a.variables.size(), 2u);
    expectEnd(a.variables[0].costLow, -inf, "", "c1 low");
    expectEnd(a.variables[0].costHigh, 2, "3", "c1 high");
    expectEnd(a.variables[1].costLow, -inf, "", "c2 low");
    expectEnd(a.variables[1].costHigh, 1, "3", "c2 high");
    ASSERT_EQ(a.constraints.size(), 3u);
    expectEnd(a.constraints[0].rhsLow, -inf, "", "b1 low");
    expectEnd(a.constraints[0].rhsHigh, 8.0L / 3, "1", "b1 high");
    expectEnd(a.constraints[1].rhsLow, -2, "X1", "b2 low");
    expectEnd(a.constraints[1].rhsHigh, 4, "X2", "b2 high");
    expectEnd(a.constraints[2].rhsLow, 1.5L, "1", "b3 low");
    expectEnd(a.constraints[2].rhsHigh, inf, "", "b3 high");
  }
}

// Ends that a slip in the analysis would move, each on the input that shows
// it, worked out by hand.
TEST(SensitivityEdgeTest, EndsOfHandWorkedEdgeCases) {
  TempDir dir(/*enter=*/true);
  // x1 + 2 x2 <= 2, min -x1 - 1.99 x2, precision 0.01: X2 enters (x2 = 1)
  // and the solve stops with X1's reduced cost -1 + 1.99 / 2 = -0.005 inside
  // the precision. It counts as 0: X2's cost may rise to its own -1.99 (X1
  // enters there) and no further; X1's may fall to its own -1 (X2 leaves).
  testing::LoadText(dir, "0 0 1 2 0.01\n1 2\n-1 -1.99\n2\n");
  DefaultResultLines().Clear();
  ASSERT_EQ(SolveSimplex(), SolveOutcome::Optimum);
  SensitivityAnalysis a = AnalyseOptimum();
  ASSERT_EQ(a.variables.size(), 2u);
  EXPECT_TRUE(a.variables[1].basic);
  EXPECT_EQ(a.variables[1].costHigh.value, -1.99L);
  EXPECT_EQ(LimitingName(a.variables[1].costHigh.limiting, {}), "X1");
  EXPECT_EQ(a.variables[0].costLow.value, -1.0L);
  EXPECT_EQ(LimitingName(a.variables[0].costLow.limiting, {}), "X2");

  // x1 + x2 - x3 = 2, 2 x1 + 2 x2 = 4, min x1 + x2 + x3: phase 1 ends with
  // X1 = 2 and row 1's artificial basic at 0. X3 (reduced cost 1) has the
  // entry -1 in that row: entering, it would drive the artificial away from
  // 0 at once, so its cost may fall to 1 - 1 = 0, limited by row 1.
  testing::LoadText(dir, "0 2 0 3 0.0001\n1 1 -1\n2 2 0\n1 1 1\n2 4\n");
  DefaultResultLines().Clear();
  ASSERT_EQ(SolveSimplex(), SolveOutcome::Optimum);
  a = AnalyseOptimum();
  ASSERT_EQ(a.variables.size(), 3u);
  EXPECT_FALSE(a.variables[2].basic);
  EXPECT_EQ(a.variables[2].costLow.value, 0.0L);
  EXPECT_EQ(LimitingName(a.variables[2].costLow.limiting, {}), "1");
}

// The prepared example examples/degenerate.dat with its names file: x1 + x2
// <= 2, x1 <= 1, x2 <= 1, x1 - x2 <= 0, min -2 x1 - x2. All four rows bind
// at (1, 1); the final basis keeps the slacks of rows 1 and 2 at 0, with
// the inverse rows (1, 0, -2, -1), (0, 1, -1, -1) for them and (0, 0, 1, 0),
// (0, 0, 1, 1) for X2 and X1. Raising b3 or b4 by t drives both slacks to
// -2t, -t and -t, -t: the step up is 0 for both, and the first of the tied
// rows, row 1 "Сумма x1 и x2", is named. Lowering them ends at -1, where X2
// (row 3, before X1's row 4) or X1 reaches 0.
TEST(SensitivityEdgeTest, TiesNameTheFirstCandidate) {
  TempDir dir(/*enter=*/true);
  testing::LoadText(dir, "0 0 4 2 0.0001\n1 1\n1 0\n0 1\n1 -1\n-2 -1\n2 1 1 0\n");
  SetDecimalSeparator(".");
  DefaultResultLines().Clear();
  ASSERT_EQ(SolveSimplex(), SolveOutcome::Optimum);
  const std::vector<std::string> labels{"Сумма x1 и x2", "Граница x1", "Граница x2", "x1 не больше x2"};
  const std::vector<std::string> lines = messages::SensitivityReportLines(AnalyseOptimum(), labels);
  const std::vector<std::string> expected{
      "Граница x2       <=                1            1                   -3  -                  0  X2                1  "
      "Сумма x1 и x2",
      "x1 не больше x2  <=                0            0                   -2  -                 -1  X1                0  "
      "Сумма x1 и x2"};
  std::vector<std::string> shown;
  for (const std::string& line : lines) {
    if (line.rfind("Граница x2 ", 0) == 0 || line.rfind("x1 не больше x2 ", 0) == 0) shown.push_back(line);
  }
  EXPECT_EQ(shown, expected);
}

TEST(RangeNumberTextTest, Forms) {
  const Real80 inf = std::numeric_limits<Real80>::infinity();
  const struct {
    Real80 value;
    const char* separator;
    const char* text;
  } cases[] = {
      {1.5L, ".", "1.5"},          {1.5L, ",", "1,5"},           {-0.0L, ".", "0"},
      {inf, ".", "+inf"},          {-inf, ".", "-inf"},          {1.0L / 3, ".", "0.333333"},
      {-2.0L / 3, ".", "-0.666667"}, {1234567.0L, ".", "1.23457e+06"}, {0.0000125L, ".", "1.25e-05"},
  };
  for (const auto& c : cases) {
    SetDecimalSeparator(c.separator);
    EXPECT_EQ(RangeNumberText(c.value), c.text);
  }
  SetDecimalSeparator(".");
}

TEST(RowLabelRecorderTest, KeepsTheNamesFileLabelsAndNumbersTheRest) {
  TempDir dir;
  testing::WriteFile(dir.File("task.dat"), ReadFile(testing::Problem("degenerate-optimum")));
  testing::WriteFile(dir.File("task.res"), testing::Cp1251Lines({"Сырьё", "   "}));
  ResetStore();
  GridTexts grid;
  RowLabelRecorder recorder(grid);
  LoadProblemFile(dir.File("task.dat"), recorder);
  EXPECT_EQ(recorder.Labels(), (std::vector<std::string>{"Сырьё", "   "}));
  EXPECT_EQ(grid.Cell(0, 1), "Сырьё");  // the grid still gets every label
  EXPECT_EQ(ConstraintName(recorder.Labels(), 1), "Сырьё");
  EXPECT_EQ(ConstraintName(recorder.Labels(), 2), "2");  // a blank label
  EXPECT_EQ(ConstraintName(recorder.Labels(), 3), "3");  // no line for it

  // The next load without a names file forgets them.
  std::filesystem::remove(dir.File("task.res"));
  LoadProblemFile(dir.File("task.dat"), recorder);
  EXPECT_TRUE(recorder.Labels().empty());
}

}  // namespace
}  // namespace simplex
