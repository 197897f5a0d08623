// The other methods and the changes on the command line: the dual method's
// whole text on a problem worked by hand (DualSimplexTest works the same
// tables), the fields of their JSON plans, and every refusal's message.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "TestSupport.h"

namespace simplex {
namespace {

using testing::TempDir;
using testing::WriteFile;

// The program runs inside dir, so args name data files without a path.
testing::ProcessRun RunCli(const TempDir& dir, const std::vector<std::string>& args) {
  return testing::RunProgramIn(dir, SIMPLEX_CLI_PATH, args);
}

// min 3 x1 + 2 x2, x1 + x2 >= 3, x1 + 2 x2 >= 4.
const char* kDualProblem = "2 0 0 2 0.0001\n1 1\n1 2\n3 2\n3 4\n";
// min -x1 - 2 x2, x1 + x2 <= 4, x1 + 3 x2 <= 6: the optimum x = (3, 1).
const char* kSlackProblem = "0 0 2 2 0.0001\n1 1\n1 3\n-1 -2\n4 6\n";

TEST(MethodCli, TheDualMethodsTablesAsWorkedByHand) {
  TempDir dir;
  WriteFile(dir.File("d.dat"), kDualProblem);
  const testing::ProcessRun run = RunCli(dir, {"--tableau", "--method", "dual", "d.dat"});
  ASSERT_EQ(run.status, 0) << run.err;
  // Brackets mark the pivot element, ↑ the entering column and ← the leaving row. In the step from
  // plan 0, row 2 divided by -2 becomes (1/2, 1, 0, -1/2 | 2); adding it to row 1 gives (-1/2, 0,
  // 1, -1/2 | -1). In the next, row 1 divided by -1/2 becomes (1, 0, -2, 1 | 2), and half of it
  // added to row 2 gives b = 3. Z is c_B times b: 2 * 2 = 4, then 2 * 3 = 6.
  const std::string expected =
      "Двойственный симплекс-метод: d.dat (точные дроби)\n"
      "Все строки записаны в виде ≤, их остатки — начальный базис; строки вида ≥ (1, 2) умножены на -1. "
      "Строка «Δj/|arj|» — отношения двойственного теста в выводимой строке.\n"
      "\n"
      "План 0 · двойственный метод · базис X3 X4\n"
      "Базис     c_B │  X1   X2↑  X3  X4 │      b\n"
      "X3          0 │  -1    -1   1   0 │     -3\n"
      "X4          0 │  -1  [-2]   0   1 │   -4 ←\n"
      "Z: Δ          │   3     2   0   0 │  Z = 0\n"
      "Δj/|arj|      │   3     1         │\n"
      "Выводится X4 из строки 2 (значение -4 < 0), вводится X2 (Δ2/|a| = 1); ведущий элемент -2.\n"
      "\n"
      "План 1 · двойственный метод · базис X3 X2\n"
      "Базис     c_B │    X1  X2  X3     X4↑ │      b\n"
      "X3          0 │  -1/2   0   1  [-1/2] │   -1 ←\n"
      "X2          2 │   1/2   1   0    -1/2 │      2\n"
      "Z: Δ          │     2   0   0       1 │  Z = 4\n"
      "Δj/|arj|      │     4               2 │\n"
      "Выводится X3 из строки 1 (значение -1 < 0), вводится X4 (Δ4/|a| = 2); ведущий элемент -1/2.\n"
      "\n"
      "План 2 · двойственный метод · базис X4 X2\n"
      "Базис  c_B │  X1  X2  X3  X4 │      b\n"
      "X4       0 │   1   0  -2   1 │      2\n"
      "X2       2 │   1   1  -1   0 │      3\n"
      "Z: Δ       │   1   0   2   0 │  Z = 6\n"
      "\n"
      "Оптимум: все значения базисных переменных ≥ 0, Z = 6.\n";
  const size_t at = run.out.find("Двойственный симплекс-метод");
  // Stops the test here, since substr would throw on npos. Whatever the program prints ahead of
  // the heading is not compared.
  ASSERT_NE(at, std::string::npos);
  std::string text = run.out.substr(at);
  // Trailing blanks of the aligned table are not part of what is compared.
  std::string trimmed;
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find('\n', start);
    // Only blanks at the end of a line are dropped; those that align the columns still count.
    std::string line = text.substr(start, end - start);
    while (!line.empty() && line.back() == ' ') line.pop_back();
    trimmed += line + "\n";
    start = end + 1;
  }
  // The comparison runs to the end of the output, so extra text after the optimum fails too.
  EXPECT_EQ(trimmed, expected);
}

// x1 <= 2 added after the optimum: the dual method from x = (3, 1), one
// step to x = (2, 4/3), Z = -14/3 (ProblemChangeTest works the tables).
TEST(MethodCli, ChangesAreJsonPlansAfterTheMethodsOwn) {
  TempDir dir;
  WriteFile(dir.File("c.dat"), kSlackProblem);
  // The row is written as one coefficient per variable, the sign and the right-hand side.
  const testing::ProcessRun run = RunCli(dir, {"--json", "--tableau", "--add-row", "1 0 <= 2", "c.dat"});
  ASSERT_EQ(run.status, 0) << run.err;
  const nlohmann::json doc = nlohmann::json::parse(run.out);
  const nlohmann::json& plans = doc["tableaux"];
  // Plans 0 to 2 are the primal path, a start and two steps; plans 3 and 4 are the dual path,
  // before and after its one step.
  ASSERT_EQ(plans.size(), 5u);
  EXPECT_EQ(plans[0]["method"], "primal");
  EXPECT_FALSE(plans[2].contains("after_change"));
  EXPECT_TRUE(plans[4]["entering"].is_null());
  EXPECT_EQ(plans[3]["method"], "dual");
  EXPECT_EQ(plans[3]["after_change"], 1);
  // At the optimum x1 + 3/2 X3 - 1/2 X4 = 3. Taken from the new row, x1 plus its own slack = 2,
  // this leaves -3/2 X3 + 1/2 X4 plus that slack = -1. So row 3 leaves, and X3 enters as the only
  // negative entry.
  EXPECT_EQ(plans[3]["leaving_row"], 3);
  EXPECT_EQ(plans[3]["entering"], 3);
  // The dual ratio is (1/2) / (3/2) = 1/3 and the row was short by 1, so Z rises from -5 to -14/3.
  // Objectives are exact fractions, hence strings.
  EXPECT_EQ(plans[4]["objective"], "-14/3");
  EXPECT_EQ(plans[4]["basis"], (std::vector<int>{1, 2, 3}));

  const testing::ProcessRun bigm = RunCli(dir, {"--json", "--tableau", "--method", "bigm", "c.dat"});
  ASSERT_EQ(bigm.status, 0) << bigm.err;
  const nlohmann::json m = nlohmann::json::parse(bigm.out)["tableaux"];
  EXPECT_EQ(m[0]["method"], "bigm");
  // Index 1 is X2, as the JSON array counts from 0. Both rows are "<=" with positive right-hand
  // sides, so the start needs no artificial variable and the M part is 0; the slacks cost nothing,
  // which leaves the estimate at the cost -2.
  EXPECT_EQ(m[0]["reduced_costs"][1], (nlohmann::json{{"constant", "-2"}, {"m", "0"}}));
  EXPECT_EQ(m.back()["objective"], (nlohmann::json{{"constant", "-5"}, {"m", "0"}}));
}

TEST(MethodCli, EachMistakeIsRefusedWithItsMessage) {
  TempDir dir;
  WriteFile(dir.File("c.dat"), kSlackProblem);
  // With no feasible point there is no optimum for a change to start from, which the last case
  // needs.
  WriteFile(dir.File("none.dat"), "1 0 1 1 0.0001\n1\n1\n1\n2 1\n");  // x1 >= 2, x1 <= 1
  // c.dat itself is a valid problem, so its cases fail by their options alone. Variable 3 is
  // refused although the tables have a column X3: that one is a slack, and only the problem's own
  // two variables have a cost to set.
  const struct {
    std::vector<std::string> args;
    int status;
    const char* error;
  } cases[] = {
      {{"--method", "dual", "c.dat"}, 1, "simplex-cli: --method, --add-row, --set-rhs and --set-cost go with --tableau\n"},
      {{"--tableau", "--method", "primal", "c.dat"}, 1, "simplex-cli: --method needs dual or bigm\n"},
      {{"--tableau", "--method", "dual", "--pivots", "1:1", "c.dat"}, 1,
       "simplex-cli: --method shows a method's own path: without --pivots and the changes\n"},
      {{"--tableau", "--add-row", "1 2 3 <= 4", "c.dat"}, 1, "simplex-cli: --add-row: коэффициентов 3, а переменных в задаче 2\n"},
      {{"--tableau", "--set-rhs", "9=1", "c.dat"}, 1, "simplex-cli: --set-rhs: строки 9 в задаче нет\n"},
      {{"--tableau", "--set-cost", "3=1", "c.dat"}, 1, "simplex-cli: --set-cost: переменной 3 в задаче нет\n"},
      {{"--tableau", "--set-cost", "1=x", "c.dat"}, 1, "simplex-cli: --set-cost: \"x\" — не число\n"},
      {{"--tableau", "--pivots", "c.dat"}, 1, "simplex-cli: no data file (\"c.dat\" was taken as the list of --pivots)\n"},
      {{"--tableau", "--set-rhs", "1=2", "none.dat"}, 1,
       "simplex-cli: --add-row, --set-rhs и --set-cost меняют решённую задачу: нужен оптимум\n"},
  };
  for (const auto& c : cases) {
    // The argument before the file name labels the case, such as "1:1" or "9=1". Every case has at
    // least two arguments, so the index stays in range.
    SCOPED_TRACE(c.args[c.args.size() - 2]);
    const testing::ProcessRun run = RunCli(dir, c.args);
    // EXPECT rather than ASSERT, so one wrong message does not hide the cases after it.
    EXPECT_EQ(run.status, c.status);
    // The first line: a mistake in the options is followed by the usage.
    EXPECT_EQ(run.err.substr(0, run.err.find('\n') + 1), c.error);
  }
}

}  // namespace
}  // namespace simplex
