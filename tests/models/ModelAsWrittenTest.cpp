// Files that were once read as a different model than the one they write:
// each is now read exactly as written (its optimum is the one worked out by
// hand, and glpsol's on the same text) or refused with a clear reason.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "ContainedReader.h"
#include "ModelErrors.h"
#include "ModelFormat.h"
#include "ModelLoader.h"
#include "ModelTestSupport.h"
#include "ModelTextScan.h"
#include "TestSupport.h"

namespace simplex {
namespace {

using testing::GlpsolOptimum;
using testing::SolveModel;
using testing::TempDir;

struct SolveCase {
  const char* name;
  const char* file;
  std::string text;
  double optimum;            // worked out by hand
  const char* glpsolOption;  // nullptr: glpsol reads the file otherwise
};

void PrintTo(const SolveCase& c, std::ostream* os) { *os << c.name; }

class ModelAsWrittenTest : public ::testing::TestWithParam<SolveCase> {};

TEST_P(ModelAsWrittenTest, SolvesToTheOptimumOfTheTextAsWritten) {
  const SolveCase& c = GetParam();
  TempDir dir(true);
  const std::string path = dir.File(c.file);
  testing::WriteFile(path, c.text);
  std::optional<double> ours;
  try {
    ours = SolveModel(path);
  } catch (const std::exception& error) {
    FAIL() << error.what();
  }
  ASSERT_TRUE(ours.has_value());
  EXPECT_NEAR(*ours, c.optimum, 1e-9 * std::max(1.0, std::fabs(c.optimum)));
  if (c.glpsolOption == nullptr) return;
  const std::optional<double> glpk = GlpsolOptimum(c.glpsolOption, path);
  ASSERT_TRUE(glpk.has_value());
  EXPECT_NEAR(*ours, *glpk, 1e-9 * std::max(1.0, std::fabs(*glpk)));
}

const std::string kRangeMps =
    "NAME RNG\nROWS\n N COST\n G LIM\nCOLUMNS\n X COST -1 LIM 1\nRHS\n RHS LIM 1\nRANGES\n RNG LIM 4.0\nENDATA\n";

INSTANTIATE_TEST_SUITE_P(
    Texts, ModelAsWrittenTest,
    ::testing::Values(
        // A number may start with its point: ".5 x" is half of x, not a
        // variable named ".5".
        SolveCase{"PointFirstNumber", "m.lp", "Minimize\n obj: .5 x\nSubject To\n c1: x >= 4\nEnd\n", 2, "--lp"},
        SolveCase{"PointFirstNumberKeepsBounded", "m.lp",
                  "Minimize\n obj: x - .5 y\nSubject To\n c1: x >= 4\n c2: y - x <= 2\nEnd\n", 1, "--lp"},
        // The range of a ">=" row reaches up: 1 <= X <= 5, and min -X takes
        // the upper side.
        SolveCase{"MpsRangeUpperSideBinds", "m.mps", kRangeMps, -5, "--freemps"},
        // A one-line OBJSENSE card in free MPS.
        SolveCase{"OneLineObjsense", "m.mps",
                  "NAME S FREE\nOBJSENSE MAX\nROWS\n N OBJ\n L C1\nCOLUMNS\n X OBJ 1 C1 1\nRHS\n RHS C1 4\nENDATA\n", 4,
                  nullptr},
        // The common spellings of relations, headers and infinite bounds.
        SolveCase{"CplexSpellings", "m.lp",
                  "Maximum\n obj: 2 x + 3y\nSubject To\n c1: x + y =< 4\n c2: x + 3 y < 6\n c3: x => 0\n c4: y > 0\n"
                  "Bounds\n -inf <= x <= +infinity\nEnd\n",
                  9, "--lp"},
        SolveCase{"MinimumHeader", "m.lp", "minimum\n obj: x\nSubject To\n c1: x >= 3\nEnd\n", 3, "--lp"},
        SolveCase{"NumberGluedToAName", "m.lp", "Minimize\n obj: 3x + 2e1y\nSubject To\n c1: x + y >= 4\nEnd\n", 12,
                  "--lp"},
        // A UTF-8 byte-order mark, as editors write it, and a Ctrl-Z that
        // ends the file.
        SolveCase{"ByteOrderMarkInMps", "m.mps",
                  "\xEF\xBB\xBFNAME T FREE\nROWS\n N OBJ\n L R1\nCOLUMNS\n X OBJ -1 R1 1\nRHS\n RHS R1 4\nENDATA\n", -4,
                  nullptr},
        SolveCase{"CtrlZAtTheEnd", "m.lp", "Minimize\n obj: x\nSubject To\n c1: x >= 4\nEnd\n\x1a", 4, nullptr},
        // GLPK reads names of up to 255 characters, that one included.
        SolveCase{"MpsColumnNameOf255Characters", "m.mps",
                  "NAME T FREE\nROWS\n N OBJ\n G R1\nCOLUMNS\n " + std::string(255, 'C') +
                      " OBJ 1 R1 1\nRHS\n RHS R1 3\nENDATA\n",
                  3, "--freemps"}),
    [](const ::testing::TestParamInfo<SolveCase>& info) { return std::string(info.param.name); });

struct RefusalCase {
  const char* name;
  const char* file;
  std::string text;
  const char* message;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class ModelRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(ModelRefusalTest, RefusedNamingWhatAndWhere) {
  const RefusalCase& c = GetParam();
  TempDir dir;
  const std::string path = dir.File(c.file);
  testing::WriteFile(path, c.text);
  try {
    models::PrepareModel(path, models::FormatOfPath(path));
    ADD_FAILURE() << "read as a model";
  } catch (const SimplexError& error) {
    EXPECT_EQ(std::string(error.what()), c.message);
  }
}

const std::string kMpsColumns = "NAME T FREE\nROWS\n N OBJ\n L R1\n L R2\nCOLUMNS\n";

INSTANTIATE_TEST_SUITE_P(
    Texts, ModelRefusalTest,
    ::testing::Values(
        RefusalCase{"NulCutsALpLine", "m.lp", std::string("Minimize\n obj: x") + '\0' + " + y\nSubject To\n c1: x + y >= 1\nEnd\n",
                    "Файл не является текстом модели: управляющий символ с кодом 0, строка 2, позиция 8"},
        RefusalCase{"NulAfterAnMpsNumber", "m.mps",
                    kMpsColumns + " X OBJ 1 R1 1" + '\0' + "\n X R2 1\nRHS\n RHS R1 4\nENDATA\n",
                    "Файл не является текстом модели: управляющий символ с кодом 0, строка 7, позиция 14"},
        RefusalCase{"ControlByte", "m.lp", "Minimize\n obj: x\nSubject To\n c1: x >= 1\x07\nEnd\n",
                    "Файл не является текстом модели: управляющий символ с кодом 7, строка 4, позиция 12"},
        RefusalCase{"MpsColumnInTwoBlocks", "m.mps",
                    kMpsColumns + " X OBJ 1 R1 1\n Y OBJ 1 R2 1\n X R2 1\nRHS\n RHS R1 4\nENDATA\n",
                    "Модель MPS не прочитана, строка 9: имя X дано двум переменным (столбец записан в разделе COLUMNS "
                    "в двух местах); имена должны различаться (GLPK: column 'X' multiply specified)"},
        // X on lines 7 and 8, Y on line 9, X again on line 10.
        RefusalCase{"MpsColumnBackAfterTwoLines", "m.mps",
                    kMpsColumns + " X OBJ 1\n X R1 1\n Y OBJ 1 R2 1\n X R2 1\nRHS\n RHS R1 4\nENDATA\n",
                    "Модель MPS не прочитана, строка 10: имя X дано двум переменным (столбец записан в разделе COLUMNS "
                    "в двух местах); имена должны различаться (GLPK: column 'X' multiply specified)"},
        RefusalCase{"MpsColumnNameOf256Characters", "m.mps",
                    kMpsColumns + " " + std::string(256, 'C') + " OBJ 1 R1 1\nRHS\n RHS R1 4\nENDATA\n",
                    "Модель MPS не прочитана, строка 7: имя CCCCCCCCCCCCCCCC... длиной 256 символов длиннее 255: такие "
                    "имена не читаются"},
        RefusalCase{"MpsRowTwice", "m.mps",
                    "NAME T FREE\nROWS\n N OBJ\n L R1\n G R1\nCOLUMNS\n X OBJ 1 R1 1\nRHS\n RHS R1 4\nENDATA\n",
                    "Модель MPS не прочитана, строка 5: имя R1 дано двум строкам; имена должны различаться (GLPK: row "
                    "'R1' multiply specified)"},
        RefusalCase{"LpRowTwice", "m.lp", "Minimize\n obj: x + y\nSubject To\n c1: x + y >= 4\n c1: x >= 1\nEnd\n",
                    "Модель LP не прочитана, строка 5: имя c1 дано двум строкам; имена должны различаться (GLPK: "
                    "constraint 'c1' multiply defined)"},
        RefusalCase{"TwoObjectives", "m.lp", "Minimize\n obj: x\n obj2: y\nSubject To\n c1: x + y >= 4\nEnd\n",
                    "Модель LP не прочитана, строка 3: несколько целевых функций, вторая — obj2; метод решает задачу с "
                    "одной целевой функцией"},
        RefusalCase{"ObjsenseNotMax", "m.mps",
                    "NAME S FREE\nOBJSENSE MAXX\nROWS\n N OBJ\n L C1\nCOLUMNS\n X OBJ 1 C1 1\nRHS\n RHS C1 4\nENDATA\n",
                    "Модель MPS не прочитана, строка 2: направление целевой функции OBJSENSE MAXX неизвестно (должно "
                    "быть MAX или MIN)"},
        RefusalCase{"Utf16", "m.lp", std::string("\xFF\xFEM\0i\0n\0", 8),
                    "Файл модели записан в кодировке UTF-16: сохраните его как обычный текст (ASCII или UTF-8)"},
        // The library takes ENDATA alone for an empty model, and aborts on a
        // long name.
        RefusalCase{"EndataAlone", "m.mps", "ENDATA\n",
                    "Модель MPS не прочитана: в файле нет раздела ROWS: это не модель MPS"},
        // GLPK reads names of up to 255 characters.
        RefusalCase{"LongMpsName", "m.mps",
                    "NAME " + std::string(256, 'N') + "\nROWS\n N OBJ\n L R\nCOLUMNS\n X OBJ 1 R 1\nENDATA\n",
                    "Модель MPS не прочитана, строка 1: имя NNNNNNNNNNNNNNNN... длиной 256 символов длиннее 255: такие "
                    "имена не читаются"},
        RefusalCase{"Xz", "m.mps", std::string("\xFD" "7zXZ\0rest", 10),
                    "Файл модели сжат (xz): сжатые модели не читаются, распакуйте файл"}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

// Where a name given twice is defined: an MPS column starts anew only after
// another column, so X of lines 7 and 8 is one place and its second place is
// line 10; a row of ROWS is one line; an LP row is named before ":".
TEST(ModelRefusalTest, TheSecondPlaceOfANameIsItsLine) {
  const std::string mps = kMpsColumns + " X OBJ 1\n X R1 1\n Y OBJ 1 R2 1\n X R2 1\nRHS\n RHS R1 4\nENDATA\n";
  const std::string rows = "NAME T FREE\nROWS\n N OBJ\n L R1\n G R1\nCOLUMNS\n X OBJ 1 R1 1\nENDATA\n";
  const std::string lp = "Minimize\n obj: x + y\nSubject To\n c1: x + y >= 4\n c2: x >= 1\n c1 : y >= 1\nEnd\n";
  const struct {
    const std::string& text;
    models::FileFormat format;
    const char* name;
    bool column;
    int occurrence, line;
  } cases[] = {
      {mps, models::FileFormat::Mps, "X", true, 1, 7},   {mps, models::FileFormat::Mps, "X", true, 2, 10},
      {mps, models::FileFormat::Mps, "Y", true, 1, 9},   {mps, models::FileFormat::Mps, "X", true, 3, 0},
      {rows, models::FileFormat::Mps, "R1", false, 2, 5}, {lp, models::FileFormat::Lp, "c1", false, 2, 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.occurrence));
    EXPECT_EQ(models::LineOfDefinition(c.text, c.format, c.name, c.column, c.occurrence), c.line);
  }
}

// A pipe or a device is not read (the reading would wait for ever).
TEST(ModelFileKindTest, APipeIsRefused) {
  TempDir dir;
  ASSERT_EQ(::mkfifo(dir.File("pipe.lp").c_str(), 0600), 0);
  try {
    models::PrepareModel(dir.File("pipe.lp"), models::FileFormat::Lp);
    ADD_FAILURE() << "a pipe was read";
  } catch (const models::ModelError& error) {
    EXPECT_EQ(std::string(error.what()), "Файл модели " + dir.File("pipe.lp") +
                                             " не обычный файл (папка, канал или устройство): читаются только обычные "
                                             "файлы");
  }
}

// What the reading tells the user beside the model: the MPS convention for
// a negative UP bound alone, and a precision comment that cannot be used.
TEST(ModelNoticesTest, ConventionsAndDoubtfulPrecisionAreTold) {
  const struct {
    const char* file;
    std::string text;
    std::vector<std::string> notices;
  } cases[] = {
      {"m.mps",
       "NAME T FREE\nROWS\n N OBJ\n G R1\nCOLUMNS\n X OBJ 1 R1 1\n Y OBJ 1 R1 1\nRHS\n RHS R1 -4\nBOUNDS\n UP BND X -2\n"
       "ENDATA\n",
       {"Переменная X: отрицательная верхняя граница UP (строка 11) без нижней по правилу MPS снимает нижнюю "
        "границу 0, переменная может быть сколь угодно отрицательной",
        "Постоянная целевой функции модели (с учётом сдвигов переменных) равна -2: в программе её нет.",
        "Значение целевой функции модели в оптимуме = минимум - 2.",
        "Строки с отрицательной правой частью (1) умножены на -1."}},
      {"m.lp", "\\ Simplex precision: -1\nMinimize\n obj: x\nSubject To\n c1: x >= 1\nEnd\n",
       {"Точность \"-1\" (комментарий в строке 1) не число не меньше нуля и не взята: задача решается с точностью по "
        "умолчанию"}},
      {"m.lp", "\\ Simplex precision: abc\nMinimize\n obj: x\nSubject To\n c1: x >= 1\nEnd\n",
       {"Точность \"abc\" (комментарий в строке 1) не число не меньше нуля и не взята: задача решается с точностью "
        "по умолчанию"}},
      {"m.lp", "\\ Simplex precision: 0\nMinimize\n obj: x\nSubject To\n c1: x >= 1\nEnd\n",
       {"Точность 0 (комментарий в строке 1): сумма искусственных переменных должна стать меньше нуля, так что фаза 1 "
        "закончится выводом, что допустимого решения нет"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    TempDir dir;
    testing::WriteFile(dir.File(c.file), c.text);
    const models::Conversion conversion = models::PrepareModel(dir.File(c.file), models::FormatOfPath(c.file));
    EXPECT_EQ(conversion.notices, c.notices);
  }
}

// Every number of an MPS file is the correctly rounded value of its text,
// wherever it stands (cost, coefficient, right-hand side, bound, the
// objective row's right-hand side as minus the constant). The MPS reader's
// own conversion misses these by the units in the last place noted.
TEST(MpsNumberTest, EveryNumberIsTheCorrectlyRoundedValueOfItsText) {
  const char* const numbers[] = {
      "0.3",                              // 1 unit
      "77083799050335355950e-19",         // 3 units
      "94834785049613398834e-15",         // 3 units
      "218450358181395542.02011e-5",      // 3 units
      "99225444282889398472383e-31",      // 3 units
      "938678908562888154246",            // 3 units
      "-814588792499589550932154e-24",    // 3 units
      "-1084309794833669998256",          // 3 units
      "-9516941735006836401690.2e-36",    // 3 units
      "-4616101959752994174250.474",      // 3 units
      "-36453186670093784669903",         // 4 units
      "1.2345678901234567890123",         // exact already
  };
  for (const char* number : numbers) {
    SCOPED_TRACE(number);
    const std::string n = number;
    const bool negative = n[0] == '-';
    const std::string text = "NAME N FREE\nROWS\n N COST\n " + std::string(negative ? "G" : "L") +
                             " LIM\nCOLUMNS\n X COST " + n + " LIM " + n + "\nRHS\n RHS LIM " + n + " COST " + n +
                             "\nBOUNDS\n " + (negative ? "LO" : "UP") + " BND X " + n + "\nENDATA\n";
    const double value = std::strtod(number, nullptr);
    const models::LinearModel model = models::ReadModelText(text, models::FileFormat::Mps);
    ASSERT_EQ(model.variables.size(), 1u);
    ASSERT_EQ(model.rows.size(), 1u);
    ASSERT_EQ(model.entries.size(), 1u);
    EXPECT_EQ(model.variables[0].cost, value);
    EXPECT_EQ(model.entries[0].value, value);
    EXPECT_EQ(negative ? model.variables[0].lower : model.variables[0].upper, value);
    EXPECT_EQ(negative ? model.rows[0].lower : model.rows[0].upper, value);
    EXPECT_EQ(model.constant, -value);
  }
}

}  // namespace
}  // namespace simplex
