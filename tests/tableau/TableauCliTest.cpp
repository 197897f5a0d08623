// simplex-cli --tableau as a whole process: the text tables, the JSON field
// "tableaux" read back against them, the page's section, and a learner's
// pivots with a refusal.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "TestSupport.h"

namespace simplex {
namespace {

using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

testing::ProcessRun RunCli(const TempDir& dir, const std::vector<std::string>& args) {
  return testing::RunProgramIn(dir, SIMPLEX_CLI_PATH, args);
}

// The numbers of a text table's line: its words without the column bars,
// the pivot's brackets and the leaving row's arrow.
std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) {
    if (w == "│" || w == "←") continue;
    if (w.size() > 2 && w.front() == '[' && w.back() == ']') w = w.substr(1, w.size() - 2);
    words.push_back(w);
  }
  return words;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(TableauCli, JsonTablesReadBackEqualTheTextTables) {
  for (const char* problem : {"phase-one", "ratio-tie", "klee-minty", "beale-textbook", "unbounded-ge-row"}) {
    SCOPED_TRACE(problem);
    TempDir dir;
    WriteFile(dir.File("p.dat"), ReadFile(testing::Problem(problem)));
    const auto text = RunCli(dir, {"--tableau", "p.dat"});
    const auto json = RunCli(dir, {"--json", "--tableau", "p.dat"});
    ASSERT_EQ(text.status, json.status);
    const nlohmann::json doc = nlohmann::json::parse(json.out);
    const std::vector<std::string> lines = Lines(text.out);
    size_t at = 0;
    ASSERT_FALSE(doc["tableaux"].empty());
    for (const nlohmann::json& plan : doc["tableaux"]) {
      ASSERT_TRUE(plan["whole"].get<bool>());
      std::string heading = "План " + std::to_string(plan["plan"].get<int>()) + " · этап " +
                            std::to_string(plan["phase"].get<int>()) + " · базис";
      for (int j : plan["basis"]) heading += " X" + std::to_string(j);
      while (at < lines.size() && lines[at] != heading) ++at;
      ASSERT_LT(at, lines.size()) << heading;
      at += 2;  // the heading and the column headers
      const size_t columns = plan["reduced_costs"].size();
      for (const nlohmann::json& row : plan["rows"]) {
        const std::vector<std::string> words = Words(lines[at++]);
        ASSERT_GE(words.size(), columns + 3) << lines[at - 1];
        for (size_t j = 0; j <= columns; ++j) EXPECT_EQ(words[2 + j], row[j].get<std::string>()) << lines[at - 1];
      }
      const std::vector<std::string> z = Words(lines[at++]);
      ASSERT_EQ(z.size(), columns + 5) << lines[at - 1];
      for (size_t j = 0; j < columns; ++j) EXPECT_EQ(z[2 + j], plan["reduced_costs"][j].get<std::string>());
      EXPECT_EQ(z.back(), plan["objective"].get<std::string>());
      if (plan["phase"] == 1) {
        const std::vector<std::string> w = Words(lines[at++]);
        for (size_t j = 0; j < columns; ++j) EXPECT_EQ(w[2 + j], plan["artificial_reduced_costs"][j].get<std::string>());
        EXPECT_EQ(w.back(), plan["artificial_sum"].get<std::string>());
      }
    }
  }
}

TEST(TableauCli, PrintsTheTablesAfterTheResultsAndTheVerdictLast) {
  TempDir dir;
  WriteFile(dir.File("p.dat"), ReadFile(testing::Problem("phase-one")));
  const auto plain = RunCli(dir, {"p.dat"});
  const auto run = RunCli(dir, {"--tableau", "p.dat"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  ASSERT_EQ(run.out.compare(0, plain.out.size(), plain.out), 0);
  const std::vector<std::string> lines = Lines(run.out.substr(plain.out.size()));
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[1], "Симплекс-таблицы: p.dat (точные дроби)");
  EXPECT_EQ(lines.back(), "Оптимум: Z = -4.");
  EXPECT_NE(run.out.find("Этап 1 завершён"), std::string::npos);
}

TEST(TableauCli, DecimalTablesWriteAZeroWithoutASign) {
  // The first table's Z is 0 and its -Z in the method's store is -0: the
  // decimal table writes 0.00, and no cell anywhere reads -0.00.
  TempDir dir;
  WriteFile(dir.File("p.dat"), ReadFile(testing::Problem("phase-one")));
  const auto plain = RunCli(dir, {"p.dat"});
  const auto run = RunCli(dir, {"--tableau", "--decimals", "p.dat"});
  ASSERT_EQ(run.status, 0);
  const std::vector<std::string> lines = Lines(run.out.substr(plain.out.size()));
  ASSERT_GE(lines.size(), 10u);
  EXPECT_EQ(lines[4], "План 0 · этап 1 · базис X5 X6 X4");
  EXPECT_EQ(lines[9], "Z: Δ       │   -1.00  -2.00   0.00  0.00  0.00  0.00 │  Z = 0.00 │");
  EXPECT_EQ(run.out.find("-0.00", plain.out.size()), std::string::npos) << run.out;
}

TEST(TableauCli, PivotsGoOnUntilOneIsRefused) {
  TempDir dir;
  WriteFile(dir.File("p.dat"), ReadFile(testing::Problem("phase-one")));
  const auto good = RunCli(dir, {"--tableau", "--pivots", "1:2,2:1,3:3", "p.dat"});
  EXPECT_EQ(good.status, 0);
  EXPECT_NE(good.out.find("Оптимум: все оценки Δj ≥ 0, Z = -4."), std::string::npos) << good.out;

  const auto refused = RunCli(dir, {"--tableau", "--pivots", "1:2,2:3,3:3", "p.dat"});
  EXPECT_EQ(refused.status, 4);
  EXPECT_NE(refused.out.find("Ход 2 (X2, строка 3) не допускается: Отношение 4/3 в строке 3 больше наименьшего 1/2"),
            std::string::npos)
      << refused.out;
  EXPECT_EQ(refused.out.find("После хода 2"), std::string::npos);

  const auto bad = RunCli(dir, {"--tableau", "--pivots", "3-1", "p.dat"});
  EXPECT_EQ(bad.status, 1);
  EXPECT_EQ(bad.out, "");
  EXPECT_NE(bad.err.find("столбец:строка"), std::string::npos);
}

// Whole tables of small problems, worked out by hand: what simplex-cli
// prints after the results lines, and its exit status.
struct WholeTablesCase {
  const char* name;
  std::string data;
  std::vector<std::string> args;  // before the file's name
  int status;
  std::vector<std::string> lines;  // after the results lines
};

const char* const kEstimatesLine =
    "Строки «Z: Δ» и «W: Δ» — оценки Δj = cj − cB·B⁻¹Aj; в столбце b — значения базисных переменных и целевых "
    "функций.";

std::vector<WholeTablesCase> WholeTablesCases() {
  return {
      // 0.5 X1 + X2 >= 1 (scaled by 2 in the exact form), X1 + X2 <= 4,
      // minimise X1 + 2 X2. X3 the surplus, X4 the slack, X5 the artificial
      // column: W's estimates are minus row 1 and 1 on X5, so the basic X5
      // has 1 - 1 = 0. X2 enters (ratios 1 and 4) and ends phase 1; then
      // Z = 2 with X3's estimate 2 - 0 and X1's 1 - 2 (1/2).
      {"row scaled in the exact form", "1 0 1 2 0.0001\n0.5 1\n1 1\n1 2\n1 4\n", {"--tableau"}, 0,
       {"", "Симплекс-таблицы: p.dat (точные дроби)", kEstimatesLine, "",
        "План 0 · этап 1 · базис X5 X4",
        "Базис  w_B │    X1  X2↓  X3  X4  X5 │      b │  θ = b/a",
        "X5       1 │   1/2  [1]  -1   0   1 │      1 │      1 ←",
        "X4       0 │     1    1   0   1   0 │      4 │        4",
        "Z: Δ       │     1    2   0   0   0 │  Z = 0 │",
        "W: Δ       │  -1/2   -1   1   0   0 │  W = 1 │",
        "Вводится X2 (Δ2 = -1), выводится X5 из строки 1; ведущий элемент 1.", "",
        "Этап 1 завершён: W = 0; дальше — этап 2 с целевой функцией Z.", "",
        "План 1 · этап 2 · базис X2 X4",
        "Базис  c_B │   X1  X2  X3  X4  X5 │      b",
        "X2       2 │  1/2   1  -1   0   1 │      1",
        "X4       0 │  1/2   0   1   1  -1 │      3",
        "Z: Δ       │    0   0   2   0  -2 │  Z = 2", "",
        "Оптимум: Z = 2."}},
      // -X2 = 0 (row 1, its artificial X4 basic at 0), X1 + X2 <= 4,
      // minimise -X2. W's estimates are 0, 1, 0, 0 and W = 0: the learner
      // starts in phase 2. X2 against row 2 (ratio 4) would lift X4 to 4,
      // so row 1 (entry -1, ratio 0) bounds it; against row 1 itself the
      // step is degenerate and X4 leaves.
      {"an artificial at zero bounds the step", "0 1 1 2 0.0001\n0 -1\n1 1\n0 -1\n0 4\n",
       {"--tableau", "--pivots", "2:2"}, 4,
       {"", "Свой путь по ходам столбец:строка (точные дроби)", "",
        "Начальная таблица · этап 2 · базис X4 X3",
        "Базис  c_B │  X1  X2  X3  X4 │      b",
        "X4       0 │   0  -1   0   1 │      0",
        "X3       0 │   1   1   1   0 │      4",
        "Z: Δ       │   0  -1   0   0 │  Z = 0",
        "Ход 1 (X2, строка 2) не допускается: Отношение 4 в строке 2 больше наименьшего 0 (строка 1): "
        "искусственная переменная X4 в строке 1 стала бы 4, а на втором этапе она остаётся равной 0."}},
      {"an artificial at zero leaves on a degenerate step", "0 1 1 2 0.0001\n0 -1\n1 1\n0 -1\n0 4\n",
       {"--tableau", "--pivots", "2:1"}, 0,
       {"", "Свой путь по ходам столбец:строка (точные дроби)", "",
        "Начальная таблица · этап 2 · базис X4 X3",
        "Базис  c_B │  X1   X2↓  X3  X4 │      b │  θ = b/a",
        "X4       0 │   0  [-1]   0   1 │      0 │        ←",
        "X3       0 │   1     1   1   0 │      4 │        4",
        "Z: Δ       │   0    -1   0   0 │  Z = 0 │",
        "Ход 1 (X2, строка 1): Можно: X2 входит в базис вместо X4 (строка 1), θ = 0; Z не изменится (вырожденный "
        "шаг).", "",
        "После хода 1 · этап 2 · базис X2 X3",
        "Базис  c_B │  X1  X2  X3  X4 │      b",
        "X2      -1 │   0   1   0  -1 │      0",
        "X3       0 │   1   0   1   1 │      4",
        "Z: Δ       │   0   0   0  -1 │  Z = 0",
        "Оптимум: все оценки Δj ≥ 0, Z = 0."}},
      // X1 <= 1, X1 <= 1, X1 <= 3, minimise -X1: X1 against row 3 (ratio
      // 3) is refused by the least ratio 1 of rows 1 and 2, the first named,
      // and X2 (row 1) would turn 1 - 3 = -2.
      {"tied least ratios name the first", "0 0 3 1 0.0001\n1\n1\n1\n-1\n1 1 3\n", {"--tableau", "--pivots", "1:3"},
       4,
       {"", "Свой путь по ходам столбец:строка (точные дроби)", "",
        "Начальная таблица · этап 2 · базис X2 X3 X4",
        "Базис  c_B │  X1  X2  X3  X4 │      b",
        "X2       0 │   1   1   0   0 │      1",
        "X3       0 │   1   0   1   0 │      1",
        "X4       0 │   1   0   0   1 │      3",
        "Z: Δ       │  -1   0   0   0 │  Z = 0",
        "Ход 1 (X1, строка 3) не допускается: Отношение 3 в строке 3 больше наименьшего 1 (строка 1): значение X2 "
        "в строке 1 стало бы -2 < 0."}},
      // The same rows with b = 2, 1, 2: row 1 ties with row 3 at 2 and
      // would reach 0, not below; X3 in row 2 turns 1 - 2 = -1.
      {"the row that turns negative, not the one reaching 0", "0 0 3 1 0.0001\n1\n1\n1\n-1\n2 1 2\n",
       {"--tableau", "--pivots", "1:3"}, 4,
       {"", "Свой путь по ходам столбец:строка (точные дроби)", "",
        "Начальная таблица · этап 2 · базис X2 X3 X4",
        "Базис  c_B │  X1  X2  X3  X4 │      b",
        "X2       0 │   1   1   0   0 │      2",
        "X3       0 │   1   0   1   0 │      1",
        "X4       0 │   1   0   0   1 │      2",
        "Z: Δ       │  -1   0   0   0 │  Z = 0",
        "Ход 1 (X1, строка 3) не допускается: Отношение 2 в строке 3 больше наименьшего 1 (строка 2): значение X3 "
        "в строке 2 стало бы -1 < 0."}},
      // X1 + X2 >= 1, X1 + 2 X2 <= 4, minimise -X1 - 2 X2, in the method's
      // 80-bit values: X3 the surplus (-1 in row 1), X4 the slack (1 in row
      // 2, phase-1 cost 0), X5 the artificial column. Phase 1: X1 enters
      // (the first of Delta = -1, -1) against row 1. Phase 2: X2 against
      // row 1 (ratios 1 and 3), then X3 against row 2 (pivot 2, ratio 1);
      // optimum X2 = 2, X3 = 1, Z = -4.
      {"decimal tables", "1 0 1 2 0.0001\n1 1\n1 2\n-1 -2\n1 4\n", {"--tableau", "--decimals"}, 0,
       {"", "Симплекс-таблицы: p.dat (десятичные, 80 бит)", kEstimatesLine, "",
        "План 0 · этап 1 · базис X5 X4",
        "Базис  w_B │     X1↓     X2     X3    X4    X5 │         b │  θ = b/a",
        "X5       1 │  [1.00]   1.00  -1.00  0.00  1.00 │      1.00 │   1.00 ←",
        "X4       0 │    1.00   2.00   0.00  1.00  0.00 │      4.00 │     4.00",
        "Z: Δ       │   -1.00  -2.00   0.00  0.00  0.00 │  Z = 0.00 │",
        "W: Δ       │   -1.00  -1.00   1.00  0.00  0.00 │  W = 1.00 │",
        "Вводится X1 (Δ1 = -1), выводится X5 из строки 1; ведущий элемент 1.", "",
        "Этап 1 завершён: W = 0; дальше — этап 2 с целевой функцией Z.", "",
        "План 1 · этап 2 · базис X1 X4",
        "Базис    c_B │    X1     X2↓     X3    X4     X5 │          b │  θ = b/a",
        "X1     -1.00 │  1.00  [1.00]  -1.00  0.00   1.00 │       1.00 │   1.00 ←",
        "X4      0.00 │  0.00    1.00   1.00  1.00  -1.00 │       3.00 │     3.00",
        "Z: Δ         │  0.00   -1.00  -1.00  0.00   1.00 │  Z = -1.00 │",
        "Вводится X2 (Δ2 = -1), выводится X1 из строки 1; ведущий элемент 1.", "",
        "План 3 · этап 2 · базис X2 X4",
        "Базис    c_B │     X1    X2     X3↓    X4     X5 │          b │  θ = b/a",
        "X2     -2.00 │   1.00  1.00   -1.00  0.00   1.00 │       1.00 │",
        "X4      0.00 │  -1.00  0.00  [2.00]  1.00  -2.00 │       2.00 │   1.00 ←",
        "Z: Δ         │   1.00  0.00   -2.00  0.00   2.00 │  Z = -2.00 │",
        "Вводится X3 (Δ3 = -2), выводится X4 из строки 2; ведущий элемент 2.", "",
        "План 4 · этап 2 · базис X2 X3",
        "Базис    c_B │     X1    X2    X3    X4     X5 │          b",
        "X2     -2.00 │   0.50  1.00  0.00  0.50   0.00 │       2.00",
        "X3      0.00 │  -0.50  0.00  1.00  0.50  -1.00 │       1.00",
        "Z: Δ         │   0.00  0.00  0.00  1.00   0.00 │  Z = -4.00", "",
        "Оптимум: Z = -4."}},
      // The tables of tests/problems/phase-one (worked by hand in
      // TableauTest) in two decimals: with an "=" row the slack of row 3 is
      // X4 and the artificial columns X5, X6.
      {"decimal tables of every kind of row", ReadFile(testing::Problem("phase-one")), {"--tableau", "--decimals"},
       0,
       {"", "Симплекс-таблицы: p.dat (десятичные, 80 бит)", kEstimatesLine, "",
        "План 0 · этап 1 · базис X5 X6 X4",
        "Базис  w_B │     X1↓     X2     X3    X4    X5    X6 │         b │  θ = b/a",
        "X5       1 │    1.00   1.00  -1.00  0.00  1.00  0.00 │      1.00 │     1.00",
        "X6       1 │  [1.00]  -1.00   0.00  0.00  0.00  1.00 │      0.00 │   0.00 ←",
        "X4       0 │    1.00   2.00   0.00  1.00  0.00  0.00 │      4.00 │     4.00",
        "Z: Δ       │   -1.00  -2.00   0.00  0.00  0.00  0.00 │  Z = 0.00 │",
        "W: Δ       │   -2.00   0.00   1.00  0.00  0.00  0.00 │  W = 1.00 │",
        "Вводится X1 (Δ1 = -2), выводится X6 из строки 2; ведущий элемент 1.", "",
        "План 1 · этап 1 · базис X5 X1 X4",
        "Базис  w_B │    X1     X2↓     X3    X4    X5     X6 │         b │  θ = b/a",
        "X5       1 │  0.00  [2.00]  -1.00  0.00  1.00  -1.00 │      1.00 │   0.50 ←",
        "X1       0 │  1.00   -1.00   0.00  0.00  0.00   1.00 │      0.00 │",
        "X4       0 │  0.00    3.00   0.00  1.00  0.00  -1.00 │      4.00 │     1.33",
        "Z: Δ       │  0.00   -3.00   0.00  0.00  0.00   1.00 │  Z = 0.00 │",
        "W: Δ       │  0.00   -2.00   1.00  0.00  0.00   2.00 │  W = 1.00 │",
        "Вводится X2 (Δ2 = -2), выводится X5 из строки 1; ведущий элемент 2.", "",
        "Этап 1 завершён: W = 0; дальше — этап 2 с целевой функцией Z.", "",
        "План 2 · этап 2 · базис X2 X1 X4",
        "Базис    c_B │    X1    X2     X3↓    X4     X5     X6 │          b │  θ = b/a",
        "X2     -2.00 │  0.00  1.00   -0.50  0.00   0.50  -0.50 │       0.50 │",
        "X1     -1.00 │  1.00  0.00   -0.50  0.00   0.50   0.50 │       0.50 │",
        "X4      0.00 │  0.00  0.00  [1.50]  1.00  -1.50   0.50 │       2.50 │   1.67 ←",
        "Z: Δ         │  0.00  0.00   -1.50  0.00   1.50  -0.50 │  Z = -1.50 │",
        "Вводится X3 (Δ3 = -1.5), выводится X4 из строки 3; ведущий элемент 1.5.", "",
        "План 4 · этап 2 · базис X2 X1 X3",
        "Базис    c_B │    X1    X2    X3    X4     X5     X6 │          b",
        "X2     -2.00 │  0.00  1.00  0.00  0.33   0.00  -0.33 │       1.33",
        "X1     -1.00 │  1.00  0.00  0.00  0.33   0.00   0.67 │       1.33",
        "X3      0.00 │  0.00  0.00  1.00  0.67  -1.00   0.33 │       1.67",
        "Z: Δ         │  0.00  0.00  0.00  1.00   0.00   0.00 │  Z = -4.00", "",
        "Оптимум: Z = -4."}},
  };
}

TEST(TableauCli, WholeTablesAsWorkedByHand) {
  for (const WholeTablesCase& c : WholeTablesCases()) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    WriteFile(dir.File("p.dat"), c.data);
    const auto plain = RunCli(dir, {"p.dat"});
    std::vector<std::string> args = c.args;
    args.push_back("p.dat");
    const auto run = RunCli(dir, args);
    EXPECT_EQ(run.status, c.status);
    ASSERT_EQ(run.out.compare(0, plain.out.size(), plain.out), 0) << run.out;
    EXPECT_EQ(Lines(run.out.substr(plain.out.size())), c.lines);
  }
}

TEST(TableauCli, PutsTheTablesOnThePage) {
  TempDir dir;
  WriteFile(dir.File("p.dat"), ReadFile(testing::Problem("phase-one")));
  const auto run = RunCli(dir, {"--html", "page.html", "--tableau", "p.dat"});
  EXPECT_EQ(run.status, 0);
  const std::string page = ReadFile(dir.File("page.html"));
  EXPECT_NE(page.find("<h2 id=\"tableaux\">Симплекс-таблицы</h2>"), std::string::npos);
  EXPECT_NE(page.find("<td class=\"pivot\">3/2</td>"), std::string::npos);
  EXPECT_LT(page.find("id=\"tableaux\""), page.find("id=\"picture\""));
}

}  // namespace
}  // namespace simplex
