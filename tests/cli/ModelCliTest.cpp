// simplex-cli on LP and MPS models and simplex-convert as whole processes:
// their outputs, the files they write and their exit codes.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TestSupport.h"

namespace simplex {
namespace {

using testing::Fixture;
using testing::ReadFile;
using testing::TempDir;

using testing::ProcessRun;

ProcessRun Cli(const TempDir& dir, const std::vector<std::string>& args) { return testing::RunProgramIn(dir, SIMPLEX_CLI_PATH, args); }
ProcessRun Convert(const TempDir& dir, const std::vector<std::string>& args) {
  return testing::RunProgramIn(dir, SIMPLEX_CONVERT_PATH, args);
}

std::string Model(const std::string& name) { return Fixture("models/" + name); }

// The model with every kind of bound as a data file, its names file and its
// map, each worked out by hand.
TEST(ConvertTest, WritesAModelAsDataFileNamesFileAndMap) {
  TempDir dir;
  const ProcessRun run = Convert(dir, {Model("bound_kinds.lp"), "bk.dat"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err,
            "simplex-convert: Постоянная целевой функции модели (с учётом сдвигов переменных) равна 2.5: в программе "
            "её нет.\n"
            "simplex-convert: Значение целевой функции модели в оптимуме = минимум + 2.5.\n"
            "simplex-convert: Строки с отрицательной правой частью (2) умножены на -1.\n");
  EXPECT_EQ(ReadFile(dir.File("bk.dat")), ReadFile(Model("bound_kinds.expected.dat")));
  EXPECT_EQ(ReadFile(dir.File("bk.res")), ReadFile(Model("bound_kinds.expected.res")));
  EXPECT_EQ(ReadFile(dir.File("bk.map")), ReadFile(Model("bound_kinds.expected.map")));
}

// The first prepared example through LP and through MPS comes back byte
// for byte.
TEST(ConvertTest, DataFileThroughLpAndMpsComesBackTheSame) {
  const std::string example = std::string(SIMPLEX_EXAMPLES_DIR) + "/example1.dat";
  for (const char* model : {"e.lp", "e.mps"}) {
    TempDir dir;
    ASSERT_EQ(Convert(dir, {example, model}).status, 0);
    const ProcessRun back = Convert(dir, {model, "back.dat"});
    EXPECT_EQ(back.status, 0);
    EXPECT_EQ(back.err, "");
    EXPECT_EQ(ReadFile(dir.File("back.dat")), ReadFile(example)) << model;
  }
}

// A model and the data file converted from it give the same results lines
// and the same trace file, byte for byte; --map adds the map after the
// results and the notices go to stderr.
TEST(ModelCliTest, AModelSolvesExactlyAsItsDataFile) {
  for (const char* name : {"afiro.mps", "maximise.lp", "bound_kinds.lp"}) {
    TempDir dir;
    ASSERT_EQ(Convert(dir, {Model(name), "m.dat"}).status, 0);
    const ProcessRun data = Cli(dir, {"--details", "--check", "m.dat"});
    const std::string dataTrace = ReadFile(dir.File("Tavq.tmp"));
    std::filesystem::remove(dir.File("Tavq.tmp"));
    const ProcessRun model = Cli(dir, {"--details", "--check", Model(name)});
    EXPECT_EQ(model.status, data.status) << name;
    EXPECT_EQ(model.out, data.out) << name;
    EXPECT_EQ(ReadFile(dir.File("Tavq.tmp")), dataTrace) << name;
  }
}

TEST(ModelCliTest, MapAndNotices) {
  TempDir dir;
  const ProcessRun run = Cli(dir, {"--map", Model("maximise.lp")});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err,
            "simplex-cli: Модель ищет максимум: решается минимум целевой функции, взятой с обратным знаком; максимум "
            "модели равен показанному минимуму со знаком минус.\n"
            "simplex-cli: Значение целевой функции модели в оптимуме = -минимум.\n");
  const std::string tail = "\nПеременные модели через X1..XN:\nx = X1\ny = X2\n";
  ASSERT_GE(run.out.size(), tail.size());
  EXPECT_EQ(run.out.substr(run.out.size() - tail.size()), tail);
  EXPECT_NE(run.out.find("Минимум целевой функции = -12.000\n"), std::string::npos);
  // Without --map the results alone.
  EXPECT_EQ(Cli(dir, {Model("maximise.lp")}).out, run.out.substr(0, run.out.size() - tail.size()));
}

// --format overrides the extension: an LP model in a .txt file, and an LP
// model read as MPS, which is refused with nothing on stdout and no trace.
TEST(ModelCliTest, FormatOption) {
  TempDir dir;
  testing::WriteFile(dir.File("model.txt"), ReadFile(Model("maximise.lp")));
  const ProcessRun asLp = Cli(dir, {"--format", "lp", "model.txt"});
  EXPECT_EQ(asLp.status, 0);
  EXPECT_EQ(asLp.out, Cli(dir, {Model("maximise.lp")}).out);
  std::filesystem::remove(dir.File("Tavq.tmp"));
  const ProcessRun asMps = Cli(dir, {"model.txt", "--format", "mps"});
  EXPECT_EQ(asMps.status, 1);
  EXPECT_EQ(asMps.out, "");
  EXPECT_EQ(asMps.err.rfind("simplex-cli: Модель MPS не прочитана: ", 0), 0u) << asMps.err;
  EXPECT_FALSE(std::filesystem::exists(dir.File("Tavq.tmp")));
  EXPECT_EQ(Cli(dir, {"--format", "xls", "model.txt"}).status, 1);
}

TEST(ConvertTest, ErrorsWriteNothing) {
  TempDir dir;
  const ProcessRun missing = Convert(dir, {"nothing.lp", "out.dat"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err, "simplex-convert: I/O error 2\n");
  testing::WriteFile(dir.File("q.lp"), "Minimize\n obj: [ x ^ 2 ]\nSubject To\n c: x >= 1\nEnd\n");
  const ProcessRun quadratic = Convert(dir, {"q.lp", "out.mps"});
  EXPECT_EQ(quadratic.status, 1);
  EXPECT_EQ(quadratic.err,
            "simplex-convert: Модель LP содержит квадратичные члены (в квадратных скобках), строка 2: метод решает "
            "только линейные задачи\n");
  EXPECT_FALSE(std::filesystem::exists(dir.File("out.dat")));
  EXPECT_FALSE(std::filesystem::exists(dir.File("out.mps")));
  EXPECT_EQ(Convert(dir, {"only-one.lp"}).status, 1);
  const ProcessRun help = Convert(dir, {"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("Usage: simplex-convert ", 0), 0u);
  EXPECT_EQ(Convert(dir, {"--version"}).out.rfind("simplex-convert ", 0), 0u);
}

}  // namespace
}  // namespace simplex
