// The problem written out and read back: the shortest texts of numbers,
// the LP and MPS files written for other solvers, and the round trips
// data file -> LP -> data file and data file -> MPS -> data file.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "ModelLoader.h"
#include "ModelTestSupport.h"
#include "ProblemFiles.h"
#include "store/ProblemStore.h"
#include "text/ShortestText.h"
#include "TestSupport.h"

namespace simplex {
namespace {

using models::FileFormat;
using testing::Fixture;
using testing::TempDir;
using testing::WriteFile;

TEST(ShortestTextTest, ReadsBackToTheSameValue) {
  const struct {
    double value;
    const char* text;
  } doubles[] = {{0.1, "0.1"}, {0.06, "0.06"}, {-7.25, "-7.25"}, {1e-7, "0.0000001"}, {1e-9, "1e-09"}, {0.0001, "0.0001"}, {123456.789, "123456.789"},
                 {-0.0, "0"},  {2.5e20, "2.5e+20"}, {1.0 / 3, "0.3333333333333333"}};
  for (const auto& c : doubles) EXPECT_EQ(ShortestText(c.value), c.text);
  // The 80-bit value of "0.1" is not the double 0.1, and its own shortest
  // text is "0.1" again.
  const struct {
    long double value;
    const char* text;
  } reals[] = {{0.1L, "0.1"}, {0.06L, "0.06"}, {static_cast<long double>(0.1), "0.10000000000000000555"},
               {-0.0L, "0"}, {1.0L / 3, "0.33333333333333333334"}};
  for (const auto& c : reals) EXPECT_EQ(ShortestText(c.value), c.text);
}

// The first prepared example as the files for other solvers: its labels
// are not plain names, so the rows are R1..R3.
TEST(ProblemFilesTest, WritesLpAndMpsFiles) {
  const Problem p = models::ReadDataFileProblem(std::string(SIMPLEX_EXAMPLES_DIR) + "/example1.dat");
  EXPECT_EQ(models::LpFileText(p),
            "\\ Simplex precision: 0.0001\n"
            "Minimize\n"
            " Z: - X1 - 2 X2\n"
            "Subject To\n"
            " R1: X1 + X2 >= 1\n"
            " R2: X1 - X2 = 0\n"
            " R3: X1 + 2 X2 <= 4\n"
            "End\n");
  EXPECT_EQ(models::MpsFileText(p),
            "* Simplex precision: 0.0001\n"
            "NAME SIMPLEX FREE\n"
            "ROWS\n"
            " N Z\n"
            " G R1\n"
            " E R2\n"
            " L R3\n"
            "COLUMNS\n"
            " X1 Z -1\n"
            " X1 R1 1\n"
            " X1 R2 1\n"
            " X1 R3 1\n"
            " X2 Z -2\n"
            " X2 R1 1\n"
            " X2 R2 -1\n"
            " X2 R3 2\n"
            "RHS\n"
            " RHS R1 1\n"
            " RHS R3 4\n"
            "ENDATA\n");
}

// Plain labels become the rows' names, and come back as labels.
TEST(ProblemFilesTest, PlainLabelsNameTheRows) {
  TempDir dir;
  WriteFile(dir.File("t.dat"), "1 0 1 2 0.001 1 1 2 1 3 4 5 6\r\n");
  WriteFile(dir.File("t.res"), "demand\r\nЛес\r\ncost\r\n");
  const Problem p = models::ReadDataFileProblem(dir.File("t.dat"));
  const std::string lp = models::LpFileText(p);
  EXPECT_EQ(lp,
            "\\ Simplex precision: 0.001\n"
            "Minimize\n"
            " cost: 3 X1 + 4 X2\n"
            "Subject To\n"
            " demand: X1 + X2 >= 5\n"
            " R2: 2 X1 + X2 <= 6\n"
            "End\n");
  WriteFile(dir.File("t.lp"), lp);
  const models::Conversion back = models::ReadProblemAs(dir.File("t.lp"), FileFormat::Lp);
  const std::vector<std::string> labels = {"demand", "R2", "cost"};
  EXPECT_EQ(models::NamesLines(back.problem), labels);
}

// A label of the form the writer gives rows itself ("R2") is not taken as
// a name, so it cannot meet the name of another row: glpsol reads the file
// (a second "R2" would be "multiply defined") and finds the optimum.
TEST(ProblemFilesTest, ALabelLikeAGivenNameKeepsTheRowsDistinct) {
  TempDir dir;
  WriteFile(dir.File("t.dat"), "1 0 1 2 0.0001 1 1 2 1 3 4 5 6\r\n");
  WriteFile(dir.File("t.res"), "R2\r\nЛес\r\n");
  const std::string lp = models::LpFileText(models::ReadDataFileProblem(dir.File("t.dat")));
  EXPECT_EQ(lp,
            "\\ Simplex precision: 0.0001\n"
            "Minimize\n"
            " Z: 3 X1 + 4 X2\n"
            "Subject To\n"
            " R1: X1 + X2 >= 5\n"
            " R2: 2 X1 + X2 <= 6\n"
            "End\n");
  WriteFile(dir.File("t.lp"), lp);
  EXPECT_EQ(testing::GlpsolOptimum("--lp", dir.File("t.lp")), 19.0);
}

// A column that is zero everywhere keeps its place through LP and MPS
// (both files name every column): N stays 2, and the solution is X2 = 4,
// not X1 = 4.
TEST(ProblemFilesTest, AColumnZeroEverywhereKeepsItsPlace) {
  TempDir dir(true);
  const Problem original = models::ReadDataFileProblem(Fixture("models/zero_column.dat"));
  for (FileFormat format : {FileFormat::Lp, FileFormat::Mps}) {
    const std::string path = dir.File(format == FileFormat::Lp ? "z.lp" : "z.mps");
    WriteFile(path, format == FileFormat::Lp ? models::LpFileText(original) : models::MpsFileText(original));
    models::Conversion back;
    EXPECT_EQ(testing::SolveModel(path, &back), -4.0) << path;
    EXPECT_EQ(back.problem.N, 2) << path;
    ASSERT_EQ(Store.M, 1) << path;
    EXPECT_EQ(Store.Basis[1], 2) << path;
    EXPECT_EQ(Store.BasisInverse[1][0], 4) << path;
  }
}

class RoundTripTest : public ::testing::TestWithParam<std::string> {};

// Every number of the data file comes back as it was, through either
// format, and the problem fills the store the same way.
TEST_P(RoundTripTest, KeepsEveryNumber) {
  TempDir dir;
  const Problem original = models::ReadDataFileProblem(GetParam());
  const std::string data = models::DataFileText(original);
  for (FileFormat format : {FileFormat::Lp, FileFormat::Mps}) {
    const std::string path = dir.File(format == FileFormat::Lp ? "m.lp" : "m.mps");
    WriteFile(path, format == FileFormat::Lp ? models::LpFileText(original) : models::MpsFileText(original));
    const models::Conversion back = models::ReadProblemAs(path, format);
    EXPECT_EQ(models::DataFileText(back.problem), data) << path;
    EXPECT_TRUE(back.notices.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    DataFiles, RoundTripTest,
    ::testing::Values(std::string(SIMPLEX_EXAMPLES_DIR) + "/example1.dat",
                      std::string(SIMPLEX_EXAMPLES_DIR) + "/transport.dat",
                      std::string(SIMPLEX_EXAMPLES_DIR) + "/diet.dat",
                      std::string(SIMPLEX_EXAMPLES_DIR) + "/degenerate.dat",
                      Fixture("models/awkward.dat"), Fixture("models/zero_column.dat")),
    [](const ::testing::TestParamInfo<std::string>& info) {
      std::string name = info.param.substr(info.param.rfind('/') + 1);
      return name.substr(0, name.find('.'));
    });

}  // namespace
}  // namespace simplex
