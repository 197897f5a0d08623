// simplex-cli's --ranges and --json as a whole process: the report follows
// the unchanged results lines, the JSON document read back tells the same
// as the report, and a solve without an optimum says so.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "text/NumberFormat.h"
#include "analysis/Sensitivity.h"
#include "messages/SensitivityMessages.h"
#include "TestSupport.h"

namespace simplex {
namespace {

using testing::Fixture;
using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

using CliRun = testing::ProcessRun;

// Runs simplex-cli with args in folder dir under LC_ALL=C.
CliRun RunCli(const TempDir& dir, const std::vector<std::string>& args) {
  return testing::RunProgramIn(dir, SIMPLEX_CLI_PATH, args);
}

// Cuts at each line feed and leaves it out of the piece. An empty line stays as an empty string,
// and text after the last line feed is dropped, so a report whose last line is unfinished would
// compare as one line short.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

// A prepared example copied with its names file into dir as p.dat, p.res.
void CopyExample(const TempDir& dir, const std::string& name) {
  // The two copies share the stem p, since the command line names only p.dat.
  const std::string stem = std::string(SIMPLEX_EXAMPLES_DIR) + "/" + name;
  WriteFile(dir.File("p.dat"), ReadFile(stem + ".dat"));
  WriteFile(dir.File("p.res"), ReadFile(stem + ".res"));
}

// JSON has no infinity, so an open end of a range is null in the document; low tells which
// infinity it stands for, minus for the lower end and plus for the upper.
Real80 NumberOf(const nlohmann::json& number, bool low) {
  if (number.is_null()) return low ? -std::numeric_limits<Real80>::infinity() : std::numeric_limits<Real80>::infinity();
  return number.get<double>();
}

// The analysis as the document tells it; limits are named by the
// constraints' names or as Xj.
SensitivityAnalysis AnalysisOf(const nlohmann::json& doc, std::vector<std::string>& labels) {
  SensitivityAnalysis a;
  a.objective = doc.at("objective").get<double>();
  labels.clear();
  // The names go in before any limit is resolved, because limiting below searches labels by
  // position.
  for (const auto& c : doc.at("constraints")) labels.push_back(c.at("name"));
  auto limiting = [&](const nlohmann::json& name) {
    if (name.is_null()) return Limiting{};
    // Constraint names are tried first and the first equal one wins; index i is row i + 1. A name
    // that matches none is read as a variable, so X2 loses its first character and gives column 2.
    for (size_t i = 0; i < labels.size(); ++i) {
      if (labels[i] == name) return Limiting::Constraint(static_cast<int>(i) + 1);
    }
    return Limiting::Variable(std::stoi(name.get<std::string>().substr(1)));
  };
  // Takes end k of a range, 0 for the lower and 1 for the upper, and joins the number with the
  // limit at the same place in the parallel array.
  auto end = [&](const nlohmann::json& item, const char* range, const char* limits, int k) {
    return RangeEnd{NumberOf(item.at(range)[k], k == 0), limiting(item.at(limits)[k])};
  };
  int j = 0;
  for (const auto& item : doc.at("variables")) {
    VariableSensitivity v;
    v.column = ++j;
    // The column comes from the position in the array, so the name is compared too: variables
    // listed in another order would otherwise be given the wrong columns.
    EXPECT_EQ(item.at("name"), VariableName(j));
    v.value = item.at("value").get<double>();
    v.basic = item.at("basic");
    v.reducedCost = item.at("reduced_cost").get<double>();
    v.cost = item.at("cost").get<double>();
    v.costLow = end(item, "cost_range", "cost_range_limits", 0);
    v.costHigh = end(item, "cost_range", "cost_range_limits", 1);
    a.variables.push_back(v);
  }
  int i = 0;
  for (const auto& item : doc.at("constraints")) {
    ConstraintSensitivity c;
    c.row = ++i;
    const std::string kind = item.at("kind");
    // Only >= and = are looked for; another text counts as a "less or equal" row.
    c.kind = kind == ">=" ? RowKind::Greater : kind == "=" ? RowKind::Equal : RowKind::Less;
    c.rhs = item.at("rhs").get<double>();
    c.activity = item.at("activity").get<double>();
    c.dual = item.at("dual").get<double>();
    const nlohmann::json& logical = item.at("basic_logical");
    // null means that the row has no basic logical variable; a text other than slack and surplus
    // counts as artificial.
    c.basicLogical = logical.is_null()        ? RowLogical::None
                     : logical == "slack"     ? RowLogical::Slack
                     : logical == "surplus"   ? RowLogical::Surplus
                                              : RowLogical::Artificial;
    c.rhsLow = end(item, "rhs_range", "rhs_range_limits", 0);
    c.rhsHigh = end(item, "rhs_range", "rhs_range_limits", 1);
    a.constraints.push_back(c);
  }
  return a;
}

// The parameter is the stem of a prepared example, which the test copies into a folder of its own.
class RangesCliExampleTest : public ::testing::TestWithParam<const char*> {};

// The plain run is the yardstick: its output must be the beginning of the --ranges output, and
// what follows must equal the report that SensitivityReportLines builds from the JSON document.
// The numbers in the document thus need enough digits to print as the same text.
TEST_P(RangesCliExampleTest, ReportFollowsTheResultsAndTheJsonTellsTheSame) {
  TempDir dir;
  CopyExample(dir, GetParam());
  // The options stand before and after the file name in turn, so the command line is also held to
  // accepting either order.
  const CliRun plain = RunCli(dir, {"--check", "p.dat"});
  const CliRun ranges = RunCli(dir, {"p.dat", "--ranges", "--check"});
  const CliRun json = RunCli(dir, {"--json", "--check", "p.dat", "--ranges"});
  ASSERT_EQ(plain.status, 0);
  EXPECT_EQ(ranges.status, 0);
  EXPECT_EQ(json.status, 0);
  EXPECT_EQ(json.err, "");
  EXPECT_TRUE(std::filesystem::exists(dir.File("Tavq.tmp")));

  // The results lines and the check stay exactly as without --ranges.
  ASSERT_EQ(ranges.out.compare(0, plain.out.size(), plain.out), 0);
  // The assertion before this keeps the cut in range: substr throws when its start lies beyond the
  // end of the text.
  const std::vector<std::string> report = Lines(ranges.out.substr(plain.out.size()));

  const nlohmann::json doc = nlohmann::json::parse(json.out);
  EXPECT_EQ(doc.at("status"), "optimal");
  std::vector<std::string> labels;
  // The separator is shared by the whole process, and the child ran under LC_ALL=C and printed
  // points, so it is set before the report is built for the comparison.
  SetDecimalSeparator(".");
  EXPECT_EQ(messages::SensitivityReportLines(AnalysisOf(doc, labels), labels), report);

  // The check's verdicts as the lines of the plain run give them.
  const std::vector<std::string> checkLines = Lines(plain.out);
  const nlohmann::json& check = doc.at("check");
  // Equal sizes make index i valid in both arrays in the loop below.
  ASSERT_EQ(check.at("rows").size(), labels.size());
  for (size_t i = 0; i < labels.size(); ++i) {
    // The head must start the line. The words after the number keep constraint 1 from matching the
    // line of constraint 10.
    const std::string head = "Ограничение №" + std::to_string(i + 1) + " выполнено: ";
    const bool printed = std::any_of(checkLines.begin(), checkLines.end(),
                                     [&](const std::string& line) { return line.rfind(head, 0) == 0; });
    EXPECT_EQ(check["rows"][i].at("satisfied"), printed) << i + 1;
    EXPECT_EQ(check["rows"][i].at("name"), labels[i]);
  }
  // Here the whole line has to match, its trailing space included, while the optimality verdict
  // below is looked for anywhere in the output.
  EXPECT_EQ(check.at("feasible"),
            std::find(checkLines.begin(), checkLines.end(), "Полученное решение является допустимым ") !=
                checkLines.end());
  EXPECT_EQ(check.at("optimal"), plain.out.find("является оптимальным") != std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Examples, RangesCliExampleTest,
                         ::testing::Values("example1", "example2", "phase1", "degenerate", "transport", "diet"));

TEST(RangesCliTest, TheExampleReportNamesTheConstraints) {
  TempDir dir;
  CopyExample(dir, "example1");
  const CliRun run = RunCli(dir, {"--ranges", "p.dat"});
  ASSERT_EQ(run.status, 0);
  const std::vector<std::string> lines = Lines(run.out);
  // Without the heading, find gives the end and the vector is empty, so the size check stops the
  // test before begin() + 5 is formed.
  const std::vector<std::string> constraints(std::find(lines.begin(), lines.end(), "Ограничения"), lines.end());
  ASSERT_GE(constraints.size(), 5u);
  // Neighbouring literals join, so these are five lines: the heading, the column titles and three
  // rows. In the first row the left side 2.66667 exceeds b = 1, so the dual value is 0 and b may
  // fall without limit or rise until it reaches the left side, where the constraint itself becomes
  // the limit.
  const std::vector<std::string> expected = {
      "Ограничения",
      "Ограничение              Вид  Правая часть b  Левая часть  Двойственная оценка  В базисе    b от  Предел      "
      "                b до  Предел",
      "Сумма не меньше единицы  >=                1      2.66667                    0  избыточная  -inf  -         "
      "               2.66667  Сумма не меньше единицы",
      "Равенство переменных     =                 0            0                    0  -             -2  X1        "
      "                     4  X2",
      "Ограничение ресурса      <=                4            4                   -1  -            1.5  Сумма не "
      "меньше единицы     +inf  -",
  };
  EXPECT_EQ(std::vector<std::string>(constraints.begin(), constraints.begin() + 5), expected);
}

TEST(RangesCliTest, WithoutAnOptimumOneLineSaysSoAndJsonGivesTheStatus) {
  // The exit status tells the two outcomes apart: 2 for an infeasible problem, 3 for an unbounded
  // one.
  const struct {
    const char* problem;
    int status;
    const char* word;
  } cases[] = {{"infeasible-positive-costs", 2, "infeasible"}, {"unbounded-x2-cost-zero", 3, "unbounded"}};
  for (const auto& c : cases) {
    TempDir dir;
    WriteFile(dir.File("p.dat"), ReadFile(testing::Problem(c.problem)));
    const CliRun plain = RunCli(dir, {"p.dat"});
    // The plain run has no --check, yet its output plus one line must be all that comes here, so
    // --check adds nothing to standard output without an optimum.
    const CliRun ranges = RunCli(dir, {"--ranges", "--check", "p.dat"});
    EXPECT_EQ(ranges.status, c.status);
    EXPECT_EQ(ranges.out,
              plain.out + "Анализ чувствительности: диапазоны существуют только для оптимального решения\n")
        << c.problem;
    const CliRun json = RunCli(dir, {"--json", "--ranges", "p.dat"});
    EXPECT_EQ(json.status, c.status);
    // Compared as text rather than parsed, which fixes the layout too: the status is the sole
    // member although --ranges was given.
    EXPECT_EQ(json.out, std::string("{\n  \"status\": \"") + c.word + "\"\n}\n");
    EXPECT_TRUE(std::filesystem::exists(dir.File("Tavq.tmp")));
  }
}

TEST(RangesCliTest, JsonWithoutRangesOrCheckHasNeitherAndAFailedLoadPrintsNothing) {
  TempDir dir;
  CopyExample(dir, "example2");
  const nlohmann::json doc = nlohmann::json::parse(RunCli(dir, {"--json", "p.dat"}).out);
  EXPECT_FALSE(doc.contains("check"));
  // Without --ranges the members are absent altogether, whereas with it an open end is a null
  // inside the range.
  for (const auto& v : doc.at("variables")) EXPECT_FALSE(v.contains("cost_range"));
  for (const auto& c : doc.at("constraints")) EXPECT_FALSE(c.contains("rhs_range"));

  const CliRun missing = RunCli(dir, {"--json", "--ranges", "absent.dat"});
  EXPECT_EQ(missing.status, 1);
  // A program reading the JSON thus gets no partial document; the message goes to standard error.
  EXPECT_EQ(missing.out, "");
  EXPECT_NE(missing.err, "");
}

TEST(RangesCliTest, HelpListsTheNewOptions) {
  TempDir dir;
  const CliRun run = RunCli(dir, {"--help"});
  EXPECT_NE(run.out.find("--ranges"), std::string::npos);
  EXPECT_NE(run.out.find("--json"), std::string::npos);
}

}  // namespace
}  // namespace simplex
