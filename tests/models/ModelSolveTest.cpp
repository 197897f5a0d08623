// Models of every transformation, solved through the program and compared
// with the optimum worked out by hand and with glpsol on the model file as
// it stands.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ModelTestSupport.h"
#include "store/ProblemStore.h"
#include "TestSupport.h"

namespace simplex {
namespace {

using testing::GlpsolOptimum;
using testing::ModelFixture;
using testing::SolveModel;
using testing::TempDir;

struct SolveCase {
  const char* model;
  double optimum;          // worked out by hand (afiro: its published optimum)
  const char* glpsolFile;  // the file glpsol reads: the model or its twin
  const char* glpsolOption;
};

void PrintTo(const SolveCase& c, std::ostream* os) { *os << c.model; }

class ModelSolveTest : public ::testing::TestWithParam<SolveCase> {};

TEST_P(ModelSolveTest, ReachesTheOptimumOfTheModel) {
  const SolveCase& c = GetParam();
  TempDir dir(true);
  const std::optional<double> ours = SolveModel(ModelFixture(c.model));
  ASSERT_TRUE(ours.has_value());
  EXPECT_NEAR(*ours, c.optimum, 1e-9 * std::max(1.0, std::fabs(c.optimum)));
  if (c.glpsolOption == nullptr) return;
  const std::optional<double> glpk = GlpsolOptimum(c.glpsolOption, ModelFixture(c.glpsolFile));
  ASSERT_TRUE(glpk.has_value()) << "glpsol found no optimum of " << c.glpsolFile;
  // glpsol prints ten significant digits.
  EXPECT_NEAR(*ours, *glpk, 1e-9 * std::max(1.0, std::fabs(*glpk)) + 5e-7 * std::fabs(*glpk));
}

INSTANTIATE_TEST_SUITE_P(
    Transformations, ModelSolveTest,
    ::testing::Values(
        SolveCase{"maximise.lp", 12, "maximise.lp", "--lp"},
        // GLPK's MPS reader knows no OBJSENSE: its twin in LP stands in.
        SolveCase{"objsense_max.mps", 12, "maximise.lp", "--lp"},
        // GLPK's LP reader takes no constant in the objective.
        SolveCase{"maximise_constant.lp", 22, nullptr, nullptr},
        SolveCase{"bound_kinds.lp", 12, "bound_kinds.lp", "--lp"},
        SolveCase{"integer_markers.lp", -21, "integer_markers.lp", "--lp"},
        SolveCase{"ranges.mps", -5.5, "ranges.mps", "--mps"},
        SolveCase{"free_bounds.mps", -4.5, "free_bounds.mps", "--freemps"},
        // The MPS convention (followed by CoinUtils and the commercial
        // solvers) makes the objective row's right-hand side minus the
        // constant; GLPK takes it as the constant itself, so only the
        // hand-worked value is compared.
        SolveCase{"objective_constant.mps", 4, nullptr, nullptr},
        SolveCase{"afiro.mps", -464.7531428571, "afiro.mps", "--mps"}),
    [](const ::testing::TestParamInfo<SolveCase>& info) {
      std::string name = info.param.model;
      for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return name;
    });

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// Comments change nothing of the model read, however many or long they are
// (the library alone overflows its stack on some 100,000 comment lines and
// aborts on a comment of megabytes), and the trace stays byte for byte.
TEST(ModelCommentsTest, TheModelWithItsCommentsIsTheModelWithout) {
  const std::string model = testing::ReadFile(ModelFixture("bound_kinds.lp"));
  std::string manyLines;
  for (int k = 0; k < 150000; ++k) manyLines += "\\ comment " + std::to_string(k) + "\n";
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"trailing comments", ReplaceAll(ReplaceAll(model, "\n r", " \\ a row\n r"), "End", "End \\ the end")},
      {"150,000 comment lines", manyLines + model},
      {"comment lines inside a section", ReplaceAll(model, "Subject To\n", "Subject To\n" + manyLines)},
      {"one comment of 2 MB", "\\ " + std::string(2 << 20, 'x') + "\n" + model},
  };
  TempDir plain(true);
  testing::WriteFile(plain.File("m.lp"), model);
  const std::optional<double> expected = SolveModel(plain.File("m.lp"));
  ASSERT_TRUE(expected.has_value());
  const std::string expectedTrace = testing::ReadFile(plain.File("Tavq.tmp"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir(true);
    testing::WriteFile(dir.File("m.lp"), c.text);
    try {
      EXPECT_EQ(SolveModel(dir.File("m.lp")), expected);
      EXPECT_EQ(testing::ReadFile(dir.File("Tavq.tmp")), expectedTrace);
    } catch (const std::exception& error) {
      ADD_FAILURE() << error.what();
    }
  }
}

// The conversion of the model with every kind of bound, line by line.
TEST(ModelConversionTest, BoundKindsGiveTheMapAndTheNotices) {
  TempDir dir(true);
  models::Conversion c;
  ASSERT_TRUE(SolveModel(ModelFixture("bound_kinds.lp"), &c).has_value());
  const std::vector<std::string> map = {"a = X1 + 1", "b = X2 - 2", "c = 1.5 - X3", "d = X4 - X5", "e = 2 (закреплена)"};
  EXPECT_EQ(c.map, map);
  const std::vector<std::string> notices = {
      "Постоянная целевой функции модели (с учётом сдвигов переменных) равна 2.5: в программе её нет.",
      "Значение целевой функции модели в оптимуме = минимум + 2.5.",
      "Строки с отрицательной правой частью (2) умножены на -1.",
  };
  EXPECT_EQ(c.notices, notices);
  // r1 stays a ">=" row; r2 is the "=" row (turned over); r3, r4 (a ">="
  // row turned over) and the upper bound of a are "<=" rows.
  EXPECT_EQ(Store.G, 1);
  EXPECT_EQ(Store.E, 1);
  EXPECT_EQ(Store.L, 3);
  EXPECT_EQ(Store.N, 5);
}

// x_i - x_(i+1) <= 0 for i = 1..120 with x_i >= 120 - i (x120, x121 >= 0),
// minimise x1. Shifted by the bounds, rows 1..119 read X_i - X_(i+1) <= -1
// and are turned over into ">=" rows; row 120 keeps its right-hand side 0
// and stays a "<=" row. N + 2G + E + L = 121 + 238 + 1 = 360: the store's
// width exactly. The minimum is x1 = 119 (every x_i = 119).
TEST(ModelConversionTest, AChainOfRowsFillsTheStoreExactly) {
  std::string text = "Minimize\n obj: x1\nSubject To\n";
  for (int i = 1; i <= 120; ++i) text += " c" + std::to_string(i) + ": x" + std::to_string(i) + " - x" + std::to_string(i + 1) + " <= 0\n";
  text += "Bounds\n";
  for (int i = 1; i <= 121; ++i) text += " x" + std::to_string(i) + " >= " + std::to_string(std::max(120 - i, 0)) + "\n";
  text += "End\n";
  TempDir dir(true);
  testing::WriteFile(dir.File("chain.lp"), text);
  models::Conversion c;
  std::optional<double> optimum;
  try {
    optimum = SolveModel(dir.File("chain.lp"), &c);
  } catch (const std::exception& error) {
    FAIL() << error.what();
  }
  ASSERT_TRUE(optimum.has_value());
  EXPECT_EQ(*optimum, 119);
  EXPECT_EQ(Store.G, 119);
  EXPECT_EQ(Store.E, 0);
  EXPECT_EQ(Store.L, 1);
  EXPECT_EQ(Store.N, 121);
  const std::vector<std::string> notices = {
      "Постоянная целевой функции модели (с учётом сдвигов переменных) равна 119: в программе её нет.",
      "Значение целевой функции модели в оптимуме = минимум + 119.",
      "Строки с отрицательной правой частью (119) умножены на -1.",
  };
  EXPECT_EQ(c.notices, notices);
  // Row 1 turned over, row 120 as written.
  const Problem& p = c.problem;
  ASSERT_EQ(p.M(), 120);
  EXPECT_EQ(p.Kind(1), RowKind::Greater);
  EXPECT_EQ(p.AText(1, 1), "-1");
  EXPECT_EQ(p.AText(1, 2), "1");
  EXPECT_EQ(p.bText[0], "1");
  EXPECT_EQ(p.Kind(120), RowKind::Less);
  EXPECT_EQ(p.AText(120, 120), "1");
  EXPECT_EQ(p.AText(120, 121), "-1");
  EXPECT_EQ(p.bText[119], "0");
}

}  // namespace
}  // namespace simplex
