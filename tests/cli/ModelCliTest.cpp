// simplex-cli on LP and MPS models and simplex-convert as whole processes:
// their outputs, the files they write and their exit codes.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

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

// The JSON document of a model read back: the program's minimum, the
// model's own objective in its own sense with its constant (worked out by
// hand from each file), the model's object, and no zero with a sign.
TEST(ModelCliTest, JsonGivesTheModelsOwnObjective) {
  const struct {
    const char* model;
    double minimum;         // "objective": what the results lines print
    double modelObjective;  // the model's objective at its optimum
    bool maximise;
    double constant;
  } cases[] = {
      // max 3x + 2y, x + y <= 4: x = 4, the maximum 12 is minus the minimum.
      {"maximise.lp", -12, 12, true, 0},
      // the same plus 10: 22 = 10 - (-12).
      {"maximise_constant.lp", -12, 22, true, 10},
      // the same in MPS, OBJSENSE MAX, no right-hand side on the objective row.
      {"objsense_max.mps", -12, 12, true, 0},
      // min x + y + 2.5, x + 2y >= 3: y = 1.5, 1.5 + 2.5 = 4.
      {"objective_constant.mps", 1.5, 4, false, 2.5},
  };
  for (const auto& c : cases) {
    TempDir dir;
    const ProcessRun run = Cli(dir, {"--json", Model(c.model)});
    EXPECT_EQ(run.status, 0) << c.model;
    EXPECT_EQ(run.out.find("-0.0"), std::string::npos) << c.model << "\n" << run.out;
    const nlohmann::json doc = nlohmann::json::parse(run.out);
    EXPECT_EQ(doc.at("objective").get<double>(), c.minimum) << c.model;
    EXPECT_EQ(doc.at("model_objective").get<double>(), c.modelObjective) << c.model;
    const nlohmann::json& model = doc.at("model");
    EXPECT_EQ(model.at("maximise").get<bool>(), c.maximise) << c.model;
    EXPECT_EQ(model.at("constant").get<double>(), c.constant) << c.model;
    EXPECT_FALSE(std::signbit(model.at("constant").get<double>())) << c.model;
    EXPECT_TRUE(model.at("map").is_array()) << c.model;
    EXPECT_TRUE(model.at("notices").is_array()) << c.model;
  }
  // Without an optimum the document has neither objective.
  TempDir dir;
  testing::WriteFile(dir.File("none.lp"), "Maximize\n obj: x\nSubject To\n c1: x >= 2\n c2: x <= 1\nEnd\n");
  const ProcessRun none = Cli(dir, {"--json", "none.lp"});
  EXPECT_EQ(none.status, 2);
  const nlohmann::json doc = nlohmann::json::parse(none.out);
  EXPECT_FALSE(doc.contains("objective"));
  EXPECT_FALSE(doc.contains("model_objective"));
  EXPECT_TRUE(doc.at("model").at("maximise").get<bool>());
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
  EXPECT_EQ(asMps.err, "simplex-cli: Модель MPS не прочитана, строка 1: неизвестная карта раздела (GLPK: invalid "
                       "indicator record); в файле нет строки ENDATA, которой он должен заканчиваться\n");
  EXPECT_FALSE(std::filesystem::exists(dir.File("Tavq.tmp")));
  EXPECT_EQ(Cli(dir, {"--format", "xls", "model.txt"}).status, 1);
}

TEST(ConvertTest, ErrorsWriteNothing) {
  TempDir dir;
  const ProcessRun missing = Convert(dir, {"nothing.lp", "out.dat"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err, "simplex-convert: nothing.lp: Файл не найден... (No such file or directory)\n");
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

const char* const kMathProgModel =
    "param n;\nvar x{1..n} >= 0;\nminimize z: sum{i in 1..n} x[i];\ns.t. a{i in 1..n}: x[i] >= i;\n"
    "printf \"n = %d\\n\", n;\ndata;\nparam n := 3;\nend;\n";

// A MathProg model with its own data, and with a data file in its place:
// the solve of the model as its data make it (x[i] >= i, minimum 1 + ... +
// n), the model's own output on stderr under its title, each line after
// "| ".
TEST(ModelCliTest, MathProgModelAndItsDataFile) {
  TempDir dir;
  testing::WriteFile(dir.File("m.mod"), kMathProgModel);
  testing::WriteFile(dir.File("two.txt"), "param n := 2;\nend;\n");
  const ProcessRun own = Cli(dir, {"m.mod"});
  EXPECT_EQ(own.status, 0);
  EXPECT_EQ(own.err, "simplex-cli: Вывод модели MathProg (printf, display):\n| n = 3\n");
  EXPECT_NE(own.out.find("Минимум целевой функции = 6.000"), std::string::npos) << own.out;
  const ProcessRun data = Cli(dir, {"--data", "two.txt", "m.mod"});
  EXPECT_EQ(data.status, 0);
  EXPECT_EQ(data.err, "simplex-cli: Вывод модели MathProg (printf, display):\n| n = 2\n");
  EXPECT_NE(data.out.find("Минимум целевой функции = 3.000"), std::string::npos) << data.out;
  testing::WriteFile(dir.File("m.dat"), ReadFile(Fixture("../../examples/example1.dat")));
  const ProcessRun notModel = Cli(dir, {"--data", "two.txt", "m.dat"});
  EXPECT_EQ(notModel.status, 1);
  EXPECT_EQ(notModel.out, "");
  EXPECT_EQ(notModel.err, "simplex-cli: --data two.txt: файл данных бывает только у модели MathProg (.mod), а m.dat не "
                          "модель MathProg\n");
}

// simplex-convert reads a MathProg model with its data file and writes it
// in the program's form; it does not write MathProg.
TEST(ConvertTest, MathProgModelToDataFile) {
  TempDir dir;
  testing::WriteFile(dir.File("m.mod"), kMathProgModel);
  testing::WriteFile(dir.File("two.txt"), "param n := 2;\nend;\n");
  const ProcessRun run = Convert(dir, {"--data", "two.txt", "m.mod", "out.dat"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "simplex-convert: Вывод модели MathProg (printf, display):\n| n = 2\n");
  EXPECT_EQ(ReadFile(dir.File("out.dat")), "2 0 0 2 1e-09\r\n1 0\r\n0 1\r\n1 1\r\n1 2\r\n");
  EXPECT_EQ(ReadFile(dir.File("out.map")), testing::Cp1251Lines({"Переменные модели через X1..XN:", "x[1] = X1",
                                                                 "x[2] = X2"}));
  const ProcessRun write = Convert(dir, {"out.dat", "back.mod"});
  EXPECT_EQ(write.status, 1);
  EXPECT_EQ(write.err, "simplex-convert: back.mod: модели MathProg программа читает, но не пишет; выберите файл .lp, "
                       ".mps или файл данных\n");
  EXPECT_FALSE(std::filesystem::exists(dir.File("back.mod")));
}

// The converter never writes over a file it reads, nor two of its files to
// one path, however the paths are spelled; the input stays byte for byte.
TEST(ConvertTest, RefusesToWriteOverItsInput) {
  const std::string example = ReadFile(std::string(SIMPLEX_EXAMPLES_DIR) + "/example1.dat");
  const std::string model = ReadFile(Model("maximise.lp"));
  const struct {
    const char* name;
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {"the same name", {"ex.dat", "ex.dat"},
       "ex.dat: выходной файл совпал бы с входным файлом ex.dat, и тот был бы затёрт; выберите другое имя выходного "
       "файла"},
      {"a symbolic link", {"ex.dat", "link.dat"},
       "link.dat: выходной файл совпал бы с входным файлом ex.dat, и тот был бы затёрт; выберите другое имя "
       "выходного файла"},
      {"a hard link", {"ex.dat", "hard.dat"},
       "hard.dat: выходной файл совпал бы с входным файлом ex.dat, и тот был бы затёрт; выберите другое имя "
       "выходного файла"},
      {"another spelling", {"ex.dat", "./sub/../ex.dat"},
       "./sub/../ex.dat: выходной файл совпал бы с входным файлом ex.dat, и тот был бы затёрт; выберите другое имя "
       "выходного файла"},
      {"the input's names file", {"ex.dat", "ex.res"},
       "ex.res: выходной файл совпал бы с файлом названий входного файла ex.res, и тот был бы затёрт; выберите "
       "другое имя выходного файла"},
      {"the output's own names file", {"m.lp", "o.res"},
       "o.res: файл названий выходного файла совпал бы с выходным файлом o.res; выберите другое имя выходного "
       "файла"},
      {"the map over the input", {"--from", "lp", "m.map", "m.dat"},
       "m.map: файл карты переменных совпал бы с входным файлом m.map, и тот был бы затёрт; выберите другое имя "
       "выходного файла"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    testing::WriteFile(dir.File("ex.dat"), example);
    testing::WriteFile(dir.File("m.lp"), model);
    testing::WriteFile(dir.File("m.map"), model);
    std::filesystem::create_directory(dir.File("sub"));
    std::filesystem::create_symlink("ex.dat", dir.File("link.dat"));
    std::filesystem::create_hard_link(dir.File("ex.dat"), dir.File("hard.dat"));
    const ProcessRun run = Convert(dir, c.args);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, std::string("simplex-convert: ") + c.message + "\n");
    EXPECT_EQ(ReadFile(dir.File("ex.dat")), example);
    EXPECT_EQ(ReadFile(dir.File("m.map")), model);
    EXPECT_FALSE(std::filesystem::exists(dir.File("ex.res")));
    EXPECT_FALSE(std::filesystem::exists(dir.File("o.res")));
    EXPECT_FALSE(std::filesystem::exists(dir.File("m.dat")));
  }
}

// A write that fails leaves nothing behind: no half set of files, no
// temporary file, and the error names the file and the reason.
TEST(ConvertTest, AFailedWriteLeavesNoHalfSet) {
  TempDir dir;
  const std::string example = std::string(SIMPLEX_EXAMPLES_DIR) + "/example1.dat";
  const ProcessRun noFolder = Convert(dir, {example, "missing/x.lp"});
  EXPECT_EQ(noFolder.status, 1);
  EXPECT_EQ(noFolder.err, "simplex-convert: missing/x.lp: Папка не найдена... (No such file or directory)\n");
  // The names file's place is taken by a folder: the data file is not
  // written either.
  std::filesystem::create_directory(dir.File("o.res"));
  const ProcessRun folder = Convert(dir, {example, "o.dat"});
  EXPECT_EQ(folder.status, 1);
  EXPECT_EQ(folder.err, "simplex-convert: o.res: Это папка, а не файл (Is a directory)\n");
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) left.push_back(entry.path().filename());
  EXPECT_EQ(left, std::vector<std::string>{"o.res"});
}

// A column that is zero everywhere keeps its place through LP and MPS: the
// LP file names every column in the objective.
TEST(ConvertTest, AColumnZeroEverywhereSurvivesTheRoundTrip) {
  TempDir dir;
  testing::WriteFile(dir.File("z.dat"), "0 0 1 2 0.0001\n0 1\n0 -1\n4\n");
  ASSERT_EQ(Convert(dir, {"z.dat", "z.lp"}).status, 0);
  EXPECT_EQ(ReadFile(dir.File("z.lp")),
            "\\ Simplex precision: 0.0001\nMinimize\n Z: 0 X1 - X2\nSubject To\n R1: X2 <= 4\nEnd\n");
  const ProcessRun run = Cli(dir, {"--map", "z.lp"});
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("\nПеременные модели через X1..XN:\nX1 = X1\nX2 = X2\n"), std::string::npos) << run.out;
  for (const char* model : {"z.lp", "z.mps"}) {
    ASSERT_EQ(Convert(dir, {"z.dat", model}).status, 0);
    ASSERT_EQ(Convert(dir, {model, "back.dat"}).status, 0);
    EXPECT_EQ(ReadFile(dir.File("back.dat")), "0 0 1 2 0.0001\r\n0 1\r\n0 -1\r\n4\r\n") << model;
  }
}

// Names that CP1251 cannot hold do not become "??" in the names file and
// the map (two of them would become equal): they are replaced, and the
// notice says by what.
TEST(ConvertTest, NamesOutsideCp1251AreReplacedAndTold) {
  TempDir dir;
  testing::WriteFile(dir.File("m.mps"),
                     "NAME T FREE\nROWS\n N OBJ\n L Ряд\n L 列\n L 行\nCOLUMNS\n 量 OBJ -1 Ряд 1\n 量 列 1 行 1\nRHS\n"
                     " RHS Ряд 4 列 5\n RHS 行 6\nENDATA\n");
  const ProcessRun run = Convert(dir, {"m.mps", "m.dat"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err,
            "simplex-convert: Имена, которых нет в кодировке CP1251 файлов названий и карты, заменены: 列 → R2, 行 → "
            "R3, 量 → V1.\n");
  EXPECT_EQ(ReadFile(dir.File("m.res")), testing::Cp1251Lines({"Ряд", "R2", "R3", "OBJ"}));
  EXPECT_EQ(ReadFile(dir.File("m.map")), testing::Cp1251Lines({"Переменные модели через X1..XN:", "V1 = X1"}));
}

// A number that LP and MPS read as infinite is refused, named with its
// place, instead of coming back as another problem.
TEST(ConvertTest, ANumberTheFormatsReadAsInfiniteIsRefused) {
  TempDir dir;
  testing::WriteFile(dir.File("big.dat"), "0 0 1 2 0.0001\n1 -1e30\n1 1\n4\n");
  for (const char* model : {"big.lp", "big.mps"}) {
    const ProcessRun run = Convert(dir, {"big.dat", model});
    EXPECT_EQ(run.status, 1);
    const std::string format = std::string(model).substr(4) == "lp" ? "LP" : "MPS";
    EXPECT_EQ(run.err, "simplex-convert: Число -1e+30 (коэффициент строки 1 при X2) не записывается в формате " +
                           format + ": этот формат читает числа от 1e30 по модулю как бесконечность\n");
    EXPECT_FALSE(std::filesystem::exists(dir.File(model)));
  }
}

}  // namespace
}  // namespace simplex
