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
