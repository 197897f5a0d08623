// The model reader (GLPK's LP, MPS and MathProg readers behind the guards
// of the program): every text is read exactly as written, checked against
// a description of the model worked out by hand, or refused naming its
// line; MathProg models are translated confined, so that a model that
// writes, reads or loops is refused and no file changes.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "ContainedReader.h"
#include "ModelErrors.h"
#include "ModelFormat.h"
#include "ModelLoader.h"
#include "ModelTestSupport.h"
#include "TestSupport.h"

namespace simplex {
namespace {

using models::FileFormat;
using models::LinearModel;
using testing::TempDir;

// Writes a number for the expected descriptions. Values at or beyond the model's infinity in
// either direction become "inf" or "-inf", so the cases need not know the number that stands for
// infinity.
std::string Number(double value) {
  if (value >= models::kInfinity) return "inf";
  if (value <= -models::kInfinity) return "-inf";
  // The shortest text that gives the value back.
  for (int digits = 1;; ++digits) {
    std::ostringstream out;
    out.precision(digits);
    out << value;
    // Tries more digits until reading the text back gives the same double: 2.5 fails with one
    // digit and succeeds with two. Seventeen significant digits suffice for a finite double, so
    // the loop ends there at the latest. A new case must expect the stream's short form: 10 passes
    // with one digit and is written "1e+01".
    if (digits == 17 || std::strtod(out.str().c_str(), nullptr) == value) return out.str();
  }
}

// The model as one text: its sense and constant, each variable with its
// bounds, cost and kind, each row with its limits and terms, the notices.
std::string Describe(const LinearModel& m) {
  std::string text = std::string(m.maximise ? "max " : "min ") + Number(m.constant) + "\n";
  for (const models::ModelVariable& v : m.variables) {
    text += v.name + " [" + Number(v.lower) + "," + Number(v.upper) + "] c=" + Number(v.cost) +
            (v.integer ? " int" : "") + "\n";
  }
  // Rows appear in the model's order, and so do the terms within a row, since the entries are
  // scanned from the start for each row. Entries are not merged: a column held twice in one row
  // would show as two terms and fail the comparison.
  for (size_t i = 0; i < m.rows.size(); ++i) {
    const models::ModelRow& r = m.rows[i];
    text += r.name + " [" + Number(r.lower) + "," + Number(r.upper) + "]:";
    for (const models::ModelEntry& e : m.entries) {
      // The row and column of an entry count from 0 and index rows and variables directly.
      if (static_cast<size_t>(e.row) == i) text += " " + Number(e.value) + " " + m.variables[static_cast<size_t>(e.column)].name;
    }
    text += "\n";
  }
  // Notices are part of the description, so a case that lists none also checks that the reader
  // gave none.
  for (const std::string& notice : m.notices) text += "! " + notice + "\n";
  return text;
}

// One text and the model expected from it. The name becomes part of the test's name, so it must be
// unique in the suite and consist of letters and digits.
struct ReadCase {
  const char* name;
  FileFormat format;
  std::string text;
  std::string model;  // Describe() of the model, worked out by hand
};

// GoogleTest finds this overload through the type's namespace and prints the case by its name;
// without it a failure would show the raw bytes of the struct.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class ReadAsWrittenTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadAsWrittenTest, TheModelIsTheOneWritten) {
  const ReadCase& c = GetParam();
  // A refusal is reported as a failure with the reader's own message, which tells more than the
  // name of an escaped exception.
  try {
    EXPECT_EQ(Describe(models::ReadModelText(c.text, c.format)), c.model);
  } catch (const std::exception& error) {
    FAIL() << error.what();
  }
}

// The variables and the row shared by the first two LP cases; each case puts its sense and
// constant line in front.
const std::string kXy = "x [0,inf] c=1\ny [0,inf] c=1\nc1 [2,inf]: 1 x 1 y\n";
const std::string kMpsRows = "ROWS\n N OBJ\n L R1\nCOLUMNS\n X OBJ 1 R1 1\nRHS\n RHS R1 4\n";

// Some expected models follow from less obvious rules. The constants 10 and -2.5 in an objective
// add up to 7.5. An RHS of -2.5 on the objective row gives the constant +2.5. A right-hand side of
// 1e30 is already infinite, so the row becomes [inf,inf]. An upper bound of -2 alone drops the
// lower bound 0, and with MI before it the model is the same but the notice is absent. An integer
// column between markers gets the bounds 0 and 1 when BOUNDS does not mention it. The lambda at
// the end names each test after its case.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadAsWrittenTest,
    ::testing::Values(
        ReadCase{"LpTwoTabs", FileFormat::Lp, "Minimize\n obj:\t\tx + y\nSubject To\n c1:\tx\t+\ty >= 2\nEnd\n",
                 "min 0\n" + kXy},
        ReadCase{"LpWithoutBlanks", FileFormat::Lp, "Minimize\nobj:x+y\nSubject To\nc1:x+y>=2\nEnd\n", "min 0\n" + kXy},
        ReadCase{"LpSuchThatAndIntegerSections", FileFormat::Lp,
                 "Maximize\n obj: a/b + free + st\nsuch that\n c1: a/b + free + st >= - 2\nGen\n st\nBin\n a/b\nEnd\n",
                 "max 0\na/b [0,1] c=1 int\nfree [0,inf] c=1\nst [0,inf] c=1 int\nc1 [-2,inf]: 1 a/b 1 free 1 st\n"},
        ReadCase{"LpSpellings", FileFormat::Lp,
                 "Maximum\n obj: 3x + .5 y\nSubject To\n c1: x + y => 2\n c2: x =< 4\n c3: y < 5\n c4: x > 1\n"
                 "Bounds\n x <= infinity\n -inf <= y <= INF\nEnd\n",
                 "max 0\nx [0,inf] c=3\ny [-inf,inf] c=0.5\nc1 [2,inf]: 1 x 1 y\nc2 [-inf,4]: 1 x\nc3 [-inf,5]: 1 y\n"
                 "c4 [1,inf]: 1 x\n"},
        ReadCase{"LpMinimiseAndObjectiveConstants", FileFormat::Lp,
                 "Minimise\n obj: 10 + 3 x - 2.5\nSubject To\n c1: x >= 1\nEnd\n",
                 "min 7.5\nx [0,inf] c=3\nc1 [1,inf]: 1 x\n"},
        ReadCase{"LpCommentsEverywhere", FileFormat::Lp,
                 "\\ a model\nMinimize \\ the cost\n obj: x \\ cost\nSubject To\n c1: x >= 1 \\ demand\nEnd \\ done\n",
                 "min 0\nx [0,inf] c=1\nc1 [1,inf]: 1 x\n"},
        ReadCase{"LpHugeNumbersAreInfinite", FileFormat::Lp,
                 "Minimize\n obj: x\nSubject To\n c1: x >= 1e30\n c2: x <= 5\nBounds\n x <= 1e31\nEnd\n",
                 "min 0\nx [0,inf] c=1\nc1 [inf,inf]: 1 x\nc2 [-inf,5]: 1 x\n"},
        ReadCase{"LpSignedBounds", FileFormat::Lp,
                 "Minimize\n obj: x + y\nSubject To\n c1: x + y >= 2\nBounds\n x >= - 2\n y >= -inf\nEnd\n",
                 "min 0\nx [-2,inf] c=1\ny [-inf,inf] c=1\nc1 [2,inf]: 1 x 1 y\n"},
        ReadCase{"MpsObjsenseMaxInColumnOne", FileFormat::Mps, "NAME T\nOBJSENSE\nMAX\n" + kMpsRows + "ENDATA\n",
                 "max 0\nX [0,inf] c=1\nR1 [-inf,4]: 1 X\n"},
        ReadCase{"MpsObjsenseIndented", FileFormat::Mps, "NAME T\nOBJSENSE\n    MAXIMIZE\n" + kMpsRows + "ENDATA\n",
                 "max 0\nX [0,inf] c=1\nR1 [-inf,4]: 1 X\n"},
        ReadCase{"MpsObjsenseOnOneLine", FileFormat::Mps, "NAME T\nOBJSENSE MIN\n" + kMpsRows + "ENDATA\n",
                 "min 0\nX [0,inf] c=1\nR1 [-inf,4]: 1 X\n"},
        ReadCase{"MpsSeparatedByTabs", FileFormat::Mps,
                 "NAME\tT\nROWS\n\tN\tOBJ\n\tL\tR1\nCOLUMNS\n\tX\tOBJ\t1\tR1\t1\nRHS\n\tRHS\tR1\t4\nENDATA\n",
                 "min 0\nX [0,inf] c=1\nR1 [-inf,4]: 1 X\n"},
        // The objective row's right-hand side is minus the constant.
        ReadCase{"MpsObjectiveRowRhs", FileFormat::Mps,
                 "NAME T\nROWS\n N OBJ\n L R1\nCOLUMNS\n X OBJ 1 R1 1\nRHS\n RHS R1 4 OBJ -2.5\nENDATA\n",
                 "min 2.5\nX [0,inf] c=1\nR1 [-inf,4]: 1 X\n"},
        ReadCase{"MpsRangeOnTheObjectiveRowIsIgnored", FileFormat::Mps,
                 "NAME T\n" + kMpsRows + "RANGES\n RNG OBJ 2\nENDATA\n",
                 "min 0\nX [0,inf] c=1\nR1 [-inf,4]: 1 X\n! Предупреждение при чтении, строка 10: range for free row "
                 "'OBJ' ignored\n"},
        ReadCase{"MpsNegativeUpperBoundAlone", FileFormat::Mps,
                 "NAME T\n" + kMpsRows + "BOUNDS\n UP BND X -2\nENDATA\n",
                 "min 0\nX [-inf,-2] c=1\nR1 [-inf,4]: 1 X\n! Переменная X: отрицательная верхняя граница UP (строка "
                 "10) без нижней по правилу MPS снимает нижнюю границу 0, переменная может быть сколь угодно "
                 "отрицательной\n"},
        // MI names its column in the third field: no notice of a negative UP.
        ReadCase{"MpsMinusInfinityThenNegativeUpperBound", FileFormat::Mps,
                 "NAME T\n" + kMpsRows + "BOUNDS\n MI BND X\n UP BND X -2\nENDATA\n",
                 "min 0\nX [-inf,-2] c=1\nR1 [-inf,4]: 1 X\n"},
        ReadCase{"MpsIntegerMarkersWithoutBounds", FileFormat::Mps,
                 "NAME T\nROWS\n N OBJ\n L R1\nCOLUMNS\n M 'MARKER' 'INTORG'\n X OBJ 1 R1 1\n M 'MARKER' 'INTEND'\n"
                 " Y OBJ 1 R1 1\nRHS\n RHS R1 4\nENDATA\n",
                 "min 0\nX [0,1] c=1 int\nY [0,inf] c=1\nR1 [-inf,4]: 1 X 1 Y\n! Целочисленные столбцы между метками "
                 "MARKER без границ в разделе BOUNDS (X) читаются, как в GLPK, с границами 0 и 1\n"},
        ReadCase{"MpsTinyCoefficientsAreKept", FileFormat::Mps,
                 "NAME T\nROWS\n N OBJ\n L R1\nCOLUMNS\n X OBJ 1e-20 R1 1e-300\nRHS\n RHS R1 4\nENDATA\n",
                 "min 0\nX [0,inf] c=1e-20\nR1 [-inf,4]: 1e-300 X\n"},
        // Names in CP1251 ("Цена", "Сталь") keep their letters.
        ReadCase{"MpsCp1251Names", FileFormat::Mps,
                 "NAME T\nROWS\n N \xD6\xE5\xED\xE0\n L \xD1\xF2\xE0\xEB\xFC\nCOLUMNS\n X \xD6\xE5\xED\xE0 1 "
                 "\xD1\xF2\xE0\xEB\xFC 1\nRHS\n RHS \xD1\xF2\xE0\xEB\xFC 4\nENDATA\n",
                 "min 0\nX [0,inf] c=1\nСталь [-inf,4]: 1 X\n"},
        ReadCase{"MathProgWithItsData", FileFormat::MathProg,
                 "param n;\nvar x{1..n} >= 0;\nmaximize z: sum{i in 1..n} i * x[i] + 1;\n"
                 "s.t. cap: sum{i in 1..n} x[i] <= 4;\ndata;\nparam n := 2;\nend;\n",
                 "max 1\nx[1] [0,inf] c=1\nx[2] [0,inf] c=2\ncap [-inf,4]: 1 x[1] 1 x[2]\n"}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

// One text the reader must refuse. The message is compared whole, so the line number, the wording
// and any quoted GLPK text all count.
struct RefusalCase {
  const char* name;
  FileFormat format;
  std::string text;
  std::string message;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class ReadRefusedTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(ReadRefusedTest, RefusedNamingTheLine) {
  const RefusalCase& c = GetParam();
  // The starting value matches no expected message, so a text that is read without an error fails
  // the comparison and shows "(read)" as the reason. An exception of a type other than ModelError
  // is not caught here and fails the test by itself.
  std::string message = "(read)";
  try {
    models::ReadModelText(c.text, c.format);
  } catch (const models::ModelError& error) {
    message = error.what();
  }
  EXPECT_EQ(message, c.message);
}

const std::string kLpObjective = "Minimize\n obj: x + y\nSubject To\n";
// The common tail of the refusals for text glued to a number. It starts with the colon because
// each case first names the number and what follows it: in "2.5.3" the number is 2.5 and the rest
// ".3".
const std::string kGlued =
    ": число с запятой или с лишними знаками не читается (дробная часть пишется через точку, число и имя "
    "разделяются пробелом)";
const std::string kMpsHead = "NAME T\nROWS\n N OBJ\n L R1\n G R2\nCOLUMNS\n X OBJ 1 R1 1\n X R2 1\n Y OBJ 2 R1 1\n";

// Messages with "(GLPK: ...)" quote the library's own text, so they depend on its wording; the
// others carry the program's words alone. A bound card without its set name is read one field to
// the left: in "UP X 4" the X counts as the set and 4 as the column, hence the column '4' that is
// not found. A bound given twice is reported at the second card, with the line of the first in
// brackets: 14 and 13. Repeated senses and a column split by a marker are also refused at the
// later place.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadRefusedTest,
    ::testing::Values(
        RefusalCase{"LpDecimalComma", FileFormat::Lp, kLpObjective + " c1: x + 2,5 y >= 2\nEnd\n",
                    "Модель LP не прочитана, строка 4: за числом 2 сразу идёт «,5»" + kGlued},
        RefusalCase{"LpCommaGluedToAName", FileFormat::Lp, "Minimize\n obj: x + 2,5y\nSubject To\n c1: x >= 2\nEnd\n",
                    "Модель LP не прочитана, строка 2: за числом 2 сразу идёт «,5y»" + kGlued},
        RefusalCase{"LpSemicolonGluedToAName", FileFormat::Lp, "Minimize\n obj: x + 2;y\nSubject To\n c1: x >= 2\nEnd\n",
                    "Модель LP не прочитана, строка 2: за числом 2 сразу идёт «;y»" + kGlued},
        RefusalCase{"LpRightHandSideWithComma", FileFormat::Lp, kLpObjective + " c1: x + y >= 2,5\nEnd\n",
                    "Модель LP не прочитана, строка 4: за числом 2 сразу идёт «,5»" + kGlued},
        RefusalCase{"LpNumberWithTwoPoints", FileFormat::Lp, kLpObjective + " c1: x + 2.5.3 y >= 2\nEnd\n",
                    "Модель LP не прочитана, строка 4: за числом 2.5 сразу идёт «.3»" + kGlued},
        RefusalCase{"LpRightHandSideWithSemicolon", FileFormat::Lp, kLpObjective + " c1: x + y >= 2;\nEnd\n",
                    "Модель LP не прочитана, строка 4: за числом 2 сразу идёт «;»" + kGlued},
        RefusalCase{"LpNameAsRightHandSide", FileFormat::Lp, kLpObjective + " c1: x + y >= z\nEnd\n",
                    "Модель LP не прочитана, строка 4: нет правой части ограничения: после знака отношения должно "
                    "идти число (GLPK: missing right-hand side)"},
        RefusalCase{"LpTwoRelations", FileFormat::Lp, kLpObjective + " c1: x + y >= 2 <= 8\nEnd\n",
                    "Модель LP не прочитана, строка 4: за правой частью ограничения идут лишние знаки (GLPK: invalid "
                    "symbol(s) beyond right-hand side)"},
        RefusalCase{"LpRelationAlone", FileFormat::Lp, kLpObjective + " c1: x + y >= 2\n >= 3\nEnd\n",
                    "Модель LP не прочитана, строка 5: знак стоит не на своём месте (GLPK: symbol '>=' in wrong "
                    "position)"},
        RefusalCase{"LpHexadecimalLookingTerm", FileFormat::Lp, kLpObjective + " c1: 0x10 y >= 2\nEnd\n",
                    "Модель LP не прочитана, строка 4: нет знака отношения (<=, >= или =) там, где он должен быть "
                    "(GLPK: missing constraint sense)"},
        RefusalCase{"LpNanBesideAName", FileFormat::Lp, kLpObjective + " c1: nan y >= 2\nEnd\n",
                    "Модель LP не прочитана, строка 4: нет знака отношения (<=, >= или =) там, где он должен быть "
                    "(GLPK: missing constraint sense)"},
        RefusalCase{"LpTermsSideBySide", FileFormat::Lp, kLpObjective + " c1: 2 x 3 y >= 2\nEnd\n",
                    "Модель LP не прочитана, строка 4: нет знака отношения (<=, >= или =) там, где он должен быть "
                    "(GLPK: missing constraint sense)"},
        RefusalCase{"LpTextAfterEnd", FileFormat::Lp, kLpObjective + " c1: x + y >= 2\nEnd\nmore\n",
                    "Модель LP не прочитана, строка 6: после строки End есть текст (GLPK: extra symbol(s) detected "
                    "beyond 'end')"},
        RefusalCase{"LpBoundMinusJunk", FileFormat::Lp, kLpObjective + " c1: x + y >= 2\nBounds\n x >= -junk\nEnd\n",
                    "Модель LP не прочитана, строка 6: в разделе Bounds после знака - должно идти число или infinity, "
                    "а идёт «junk»"},
        RefusalCase{"LpBoundMinusAName", FileFormat::Lp, kLpObjective + " c1: x + y >= 2\nBounds\n x >= -y\nEnd\n",
                    "Модель LP не прочитана, строка 6: в разделе Bounds после знака - должно идти число или infinity, "
                    "а идёт «y»"},
        RefusalCase{"LpSecondObjective", FileFormat::Lp, "Minimize\n obj: x\n obj2: y\nSubject To\n c1: x >= 1\nEnd\n",
                    "Модель LP не прочитана, строка 3: несколько целевых функций, вторая — obj2; метод решает задачу с "
                    "одной целевой функцией"},
        RefusalCase{"MpsSecondRhsVector", FileFormat::Mps, kMpsHead + "RHS\n RHS R1 4\n RHS2 R2 1\nENDATA\n",
                    "Модель MPS не прочитана, строка 12: больше одного вектора правых частей (RHS): читается только "
                    "один (GLPK: multiple RHS vectors not supported)"},
        RefusalCase{"MpsSecondRangesVector", FileFormat::Mps,
                    kMpsHead + "RHS\n RHS R1 4\nRANGES\n RNG R1 2\n RNG2 R2 1\nENDATA\n",
                    "Модель MPS не прочитана, строка 14: больше одного вектора диапазонов (RANGES): читается только "
                    "один (GLPK: multiple RANGES vectors not supported)"},
        RefusalCase{"MpsSecondBoundsVector", FileFormat::Mps,
                    kMpsHead + "RHS\n RHS R1 4\nBOUNDS\n UP BND X 4\n UP BND2 Y 1\nENDATA\n",
                    "Модель MPS не прочитана, строка 14: больше одного набора границ (BOUNDS): читается только один "
                    "(GLPK: multiple BOUNDS vectors not supported)"},
        RefusalCase{"MpsBoundSetNameLeftBlankOnOneLine", FileFormat::Mps,
                    kMpsHead + "RHS\n RHS R1 4\nBOUNDS\n UP X 4\n UP BND Y 1\nENDATA\n",
                    "Модель MPS не прочитана, строка 13: имя не объявлено раньше в файле (GLPK: column '4' not found)"},
        RefusalCase{"MpsTwoSenses", FileFormat::Mps, "NAME T\nOBJSENSE MAX MIN\n" + kMpsRows + "ENDATA\n",
                    "Модель MPS не прочитана, строка 2: в карте OBJSENSE больше одного слова: направление целевой "
                    "функции должно быть одно"},
        RefusalCase{"MpsTwoSenseLines", FileFormat::Mps, "NAME T\nOBJSENSE\n    MAX\n    MIN\n" + kMpsRows + "ENDATA\n",
                    "Модель MPS не прочитана, строка 4: в разделе OBJSENSE лишняя строка: направление целевой функции "
                    "должно быть одно"},
        RefusalCase{"MpsColumnOnBothSidesOfAMarker", FileFormat::Mps,
                    "NAME T\nROWS\n N OBJ\n L R1\n L R2\nCOLUMNS\n X OBJ 1 R1 1\n M 'MARKER' 'INTORG'\n X R2 1\n"
                    " M 'MARKER' 'INTEND'\nRHS\n RHS R1 4\nENDATA\n",
                    "Модель MPS не прочитана, строка 9: столбец X записан по обе стороны карты MARKER; у столбца одно "
                    "место в разделе COLUMNS"},
        RefusalCase{"MpsTwoObjsenseSections", FileFormat::Mps,
                    "NAME T\nOBJSENSE\n    MAXIMIZE\nOBJSENSE\n    MIN\n" + kMpsRows + "ENDATA\n",
                    "Модель MPS не прочитана, строка 4: второй раздел OBJSENSE: направление целевой функции должно "
                    "быть одно"},
        RefusalCase{"MpsSenseMissing", FileFormat::Mps, "NAME T\nOBJSENSE\n" + kMpsRows + "ENDATA\n",
                    "Модель MPS не прочитана, строка 2: после OBJSENSE нет направления целевой функции (MAX или MIN)"},
        RefusalCase{"MpsFixedTwice", FileFormat::Mps,
                    kMpsHead + "RHS\n RHS R1 4\nBOUNDS\n FX BND X 2\n FX BND X 3\nENDATA\n",
                    "Модель MPS не прочитана, строка 14: граница столбца X задана второй раз (первый раз — в строке "
                    "13); у столбца одна нижняя и одна верхняя граница"},
        RefusalCase{"MpsFreeThenFixed", FileFormat::Mps,
                    kMpsHead + "RHS\n RHS R1 4\nBOUNDS\n FR BND X\n FX BND X 1\nENDATA\n",
                    "Модель MPS не прочитана, строка 14: граница столбца X задана второй раз (первый раз — в строке "
                    "13); у столбца одна нижняя и одна верхняя граница"},
        RefusalCase{"MpsBinaryTwiceWithoutSetName", FileFormat::Mps,
                    kMpsHead + "RHS\n RHS R1 4\nBOUNDS\n BV X\n BV X\nENDATA\n",
                    "Модель MPS не прочитана, строка 14: граница столбца X задана второй раз (первый раз — в строке "
                    "13); у столбца одна нижняя и одна верхняя граница"},
        RefusalCase{"MathProgSyntax", FileFormat::MathProg, "var x >= 0;\nminimize z: x;\ns.t. a: x >= 1 + ;\nend;\n",
                    "Модель MathProg не прочитана, строка 3: синтаксическая ошибка (GLPK: syntax error in "
                    "expression)"}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

// GLPK opens a name ending in ".gz" as a compressed file; the program
// hands it the text, never the path.
TEST(ModelPathTest, ANameEndingInGzIsReadAsTheTextItHolds) {
  TempDir dir;
  const std::string path = dir.File("model.lp.gz");
  // The file holds plain text despite its name. The format is passed explicitly below, so the
  // ending plays no part in choosing the reader either.
  testing::WriteFile(path, "Minimize\n obj: x\nSubject To\n c1: x >= 1\nEnd\n");
  EXPECT_EQ(Describe(models::ReadModelFile(path, FileFormat::Lp)), "min 0\nx [0,inf] c=1\nc1 [1,inf]: 1 x\n");
}

// Integer variables are kept with the problem: each column that is an
// integer variable as it stands is marked (a shifted or split variable
// names no column).
TEST(IntegerColumnsTest, TheProblemKnowsWhichColumnsAreInteger) {
  TempDir dir;
  // Each expected vector has one flag per column of the converted problem. In g.lp both x and z
  // are integer, but z has the lower bound 1 and is shifted, so its column is not marked; y is
  // continuous. In m.mps the marker makes X integer and the bound of 3 leaves it a column of its
  // own. A model without integer variables gives an empty vector, not a vector of false flags.
  const struct {
    const char* file;
    std::string text;
    std::vector<bool> integer;
  } cases[] = {
      {"g.lp", "Maximize\n obj: 5 x + 4 y + z\nSubject To\n c1: 6 x + 4 y + z <= 24\n c2: x + 2 y <= 6\n"
               "Bounds\n z >= 1\nGeneral\n x z\nEnd\n",
       {true, false, false}},
      {"m.mps", "NAME T\nROWS\n N OBJ\n L R1\nCOLUMNS\n M 'MARKER' 'INTORG'\n X OBJ 1 R1 1\n M 'MARKER' 'INTEND'\n"
                " Y OBJ 1 R1 1\nRHS\n RHS R1 4\nBOUNDS\n UP BND X 3\nENDATA\n",
       {true, false}},
      {"none.lp", "Minimize\n obj: x\nSubject To\n c1: x >= 1\nEnd\n", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    testing::WriteFile(dir.File(c.file), c.text);
    // The ending of the case's file name selects the format, so a new case needs a name that
    // FormatOfPath recognises.
    const models::Conversion conversion = models::PrepareModel(dir.File(c.file), models::FormatOfPath(c.file));
    // The origin is asked for with the number of columns of the converted problem, which is what
    // the flags are counted against.
    EXPECT_EQ(models::OriginOf(conversion, conversion.problem.N).integer, c.integer);
  }
}

// A MathProg data file takes the place of the model's own data section.
TEST(MathProgTest, ADataFileTakesThePlaceOfTheDataSection) {
  TempDir dir;
  // The model's own data section sets n to 3 and two.txt sets it to 2, so the number of variables
  // shows which of them was used. The printf statement serves the later check of the collected
  // output.
  testing::WriteFile(dir.File("m.mod"),
                     "param n;\nvar x{1..n} >= 0;\nminimize z: sum{i in 1..n} x[i];\n"
                     "s.t. a{i in 1..n}: x[i] >= i;\nprintf \"n = %d\\n\", n;\ndata;\nparam n := 3;\nend;\n");
  testing::WriteFile(dir.File("two.txt"), "param n := 2;\nend;\n");
  // With n = 2 there are two variables and two rows, and row a[i] has the lower limit i.
  EXPECT_EQ(Describe(models::ReadModelFile(dir.File("m.mod"), FileFormat::MathProg, dir.File("two.txt"))),
            "min 0\nx[1] [0,inf] c=1\nx[2] [0,inf] c=1\na[1] [1,inf]: 1 x[1]\na[2] [2,inf]: 1 x[2]\n");
  // Without a data file the model's own section applies again, which gives three columns. What the
  // model prints is handed back in modelOutput.
  const models::Conversion own = models::PrepareModel(dir.File("m.mod"), FileFormat::MathProg);
  EXPECT_EQ(own.problem.N, 3);
  EXPECT_EQ(own.modelOutput, "n = 3\n");
  testing::WriteFile(dir.File("bad.txt"), "param n := 2;\nparam m := 1;\nend;\n");
  try {
    models::ReadModelFile(dir.File("m.mod"), FileFormat::MathProg, dir.File("bad.txt"));
    // FAIL leaves the test function at once, so if this file were accepted the LP check below
    // would not run.
    FAIL() << "a data file naming an undeclared parameter was read";
  } catch (const models::ModelError& error) {
    EXPECT_EQ(std::string(error.what()),
              "Данные MathProg не прочитаны, строка 2: такого параметра в модели нет (GLPK: m not a parameter)");
  }
  try {
    // The same MathProg file is passed as an LP model. The expected message is about the data file
    // and not about LP syntax, so the combination is refused before the text matters.
    models::ReadModelFile(dir.File("m.mod"), FileFormat::Lp, dir.File("two.txt"));
    FAIL() << "a data file was taken for an LP model";
  } catch (const models::ModelError& error) {
    EXPECT_EQ(std::string(error.what()), "Файл данных " + dir.File("two.txt") + " дан к модели " + dir.File("m.mod") +
                                             ", но файл данных бывает только у модели MathProg (.mod)");
  }
}

// What a MathProg model may not do: write or truncate files, read them,
// run without end, take the machine's memory. Each is refused with a clear
// message, and no file changes.
struct HostileCase {
  const char* name;
  std::string model;  // "@" stands for the test's folder
  // Written with "@" as well: the test turns the folder's path in the actual message back into
  // "@", because the path differs from run to run.
  std::string message;
};

void PrintTo(const HostileCase& c, std::ostream* os) { *os << c.name; }

class HostileMathProgTest : public ::testing::TestWithParam<HostileCase> {};

// Replaces every occurrence from left to right and goes on searching behind the inserted text, so
// an inserted path that itself contains the searched text is not replaced again. With "a@b@" and
// "/t" the first replacement is at 1, the search resumes at 3 and finds the next "@" at 4, giving
// "a/tb/t". The searched text must not be empty, as it would then match at each new position
// without end.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

TEST_P(HostileMathProgTest, RefusedAndNoFileChanges) {
  const HostileCase& c = GetParam();
  TempDir dir;
  // The two files give the models something to damage or read: PrintfTruncatesAFile aims at
  // kept.txt and TableIn at in.csv.
  testing::WriteFile(dir.File("kept.txt"), "kept\n");
  testing::WriteFile(dir.File("in.csv"), "i,p\n1,5\n");
  // The absolute path goes into the model, so the file access it tries concerns this folder
  // whatever directory the reader works in.
  const std::string model = Replace(c.model, "@", dir.Path());
  // As in the refusal test above, a model that is accepted leaves "(read)" and fails the
  // comparison.
  std::string message = "(read)";
  try {
    models::ReadModelText(model, FileFormat::MathProg);
  } catch (const models::ModelError& error) {
    message = error.what();
  }
  EXPECT_EQ(Replace(message, dir.Path(), "@"), c.message);
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) files.push_back(entry.path().filename());
  // A directory iterator gives no particular order, so the names are sorted before they are
  // compared. A created new.txt or out.csv would appear here as an additional name.
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files, (std::vector<std::string>{"in.csv", "kept.txt"}));
  // A truncated file keeps its name, so the list above would not reveal it; the contents have to
  // be compared too.
  EXPECT_EQ(testing::ReadFile(dir.File("kept.txt")), "kept\n");
}

const std::string kSmallModel = "var x >= 0;\nminimize z: x;\ns.t. a: x >= 1;\n";

// The first four cases are refused at a statement and name its line; the last three run into a
// limit and name none. The sum over 2e9 terms is stopped after 10 seconds of processor time, so
// that case is slow by nature. The pairs of a set of 2e9 members exceed the 128 MB of memory. A
// printed line is about 26 bytes, so the 1024 KB of output are used up after some 40 thousand of
// the 1e9 lines. Changing a limit in the reader changes the number in its message.
INSTANTIATE_TEST_SUITE_P(
    Models, HostileMathProgTest,
    ::testing::Values(
        HostileCase{"PrintfTruncatesAFile", kSmallModel + "printf \"boom\" > \"@/kept.txt\";\nend;\n",
                    "Модель MathProg не прочитана, строка 4: модель пишет в файл, а модели в этой программе не пишут "
                    "файлов (GLPK: unable to open '@/kept.txt' for writing - Operation not permitted)"},
        HostileCase{"PrintfCreatesAFile", kSmallModel + "printf \"boom\" >> \"@/new.txt\";\nend;\n",
                    "Модель MathProg не прочитана, строка 4: модель пишет в файл, а модели в этой программе не пишут "
                    "файлов (GLPK: unable to open '@/new.txt' for writing - Operation not permitted)"},
        HostileCase{"TableOut", kSmallModel + "table t{i in 1..2} OUT \"CSV\" \"@/out.csv\": i;\nend;\n",
                    "Модель MathProg не прочитана, строка 4: модель читает или пишет таблицу (table) во внешнем файле, "
                    "а модели в этой программе не открывают файлов (GLPK: error on opening table t)"},
        HostileCase{"TableIn", "set I;\nparam p{I};\ntable t IN \"CSV\" \"@/in.csv\": I <- [i], p;\n" + kSmallModel +
                                   "end;\n",
                    "Модель MathProg не прочитана, строка 3: модель читает или пишет таблицу (table) во внешнем файле, "
                    "а модели в этой программе не открывают файлов (GLPK: error on opening table t)"},
        HostileCase{"EndlessSum",
                    "param n := 2e9;\nvar x >= 0;\nminimize z: x;\ns.t. a: x >= sum{i in 1..n} 1e-9;\nend;\n",
                    "Модель не прочитана: чтение заняло больше 10 с процессорного времени и прервано (файл испорчен, "
                    "или модель MathProg считает слишком долго)"},
        HostileCase{"MemoryBomb", "set I := 1..2e9;\n" + kSmallModel + "s.t. b: x >= sum{i in I, j in I} 1;\nend;\n",
                    "Модель не прочитана: чтению не хватило 128 МБ памяти (модель намного больше той, что "
                    "помещается в программу, или файл испорчен)"},
        HostileCase{"EndlessPrinting", kSmallModel + "printf{i in 1..1e9} \"line %d of much output\\n\", i;\nend;\n",
                    "Модель не прочитана: модель MathProg напечатала (printf, display) больше 1024 КБ и прервана"}),
    [](const ::testing::TestParamInfo<HostileCase>& info) { return std::string(info.param.name); });

// glpk's own examples: each MPS and LP model, and each MathProg model
// whose model fits the store, reads to glpsol's optimum (integrality
// ignored); the others are refused as too large.
TEST(GlpkExamplesTest, EveryExampleThatFitsReadsToGlpsolsOptimum) {
  const std::string folder = "/usr/share/doc/glpk-utils/examples";
  // The comparison needs the examples as installed by the system's package; where the folder is
  // absent the test counts as skipped, not as passed.
  if (!std::filesystem::is_directory(folder)) GTEST_SKIP() << "glpk-utils' examples are not installed";
  // The list is fixed, so an example that is not named here is not solved by this test. The
  // endings matter, since they choose both the reader and the glpsol option.
  const std::vector<std::string> fit = {
      "alloy.mps", "furnace.mps", "icecream.mps", "plan.mps", "samp1.mps", "samp2.mps", "plan.lp",
      "assign.mod", "bpp.mod", "cal.mod", "cf12a.mod", "cf12b.mod", "cflsq.mod", "cpp.mod", "diet.mod", "gap.mod",
      "maxcut.mod", "maxflow.mod", "mfasp.mod", "mfvsp.mod", "money.mod", "mvcp.mod", "plan.mod", "qfit.mod",
      "queens.mod", "shiftcov.mod", "sorting.mod", "spp.mod", "stigler.mod", "todd.mod", "toto.mod", "transp.mod",
      "xyacfs.mod", "yacfs.mod"};
  for (const std::string& name : fit) {
    SCOPED_TRACE(name);
    // A new folder for each model, made the current one, so that files a solve writes there do not
    // meet those of the model before. The path of the example is absolute and stays valid.
    TempDir dir(true);
    const std::string path = folder + "/" + name;
    const models::FileFormat format = models::FormatOfPath(name);
    // Both programs must read the file in the same format. Whatever is neither LP nor MPS is
    // passed as MathProg, which holds for the three endings in the list.
    const std::string option = format == FileFormat::Lp ? "--lp" : format == FileFormat::Mps ? "--mps" : "--math";
    std::optional<double> ours;
    try {
      ours = testing::SolveModel(path);
    } catch (const std::exception& error) {
      // A model that cannot be read or solved is recorded as a failure and the loop goes on, so
      // one run reports all such models.
      ADD_FAILURE() << error.what();
      continue;
    }
    const std::optional<double> glpk = testing::GlpsolOptimum(option, path);
    // Both values are needed before they are dereferenced below. Unlike the failure above,
    // ASSERT_TRUE ends the whole test, and the models after this one are then not tried.
    ASSERT_TRUE(ours.has_value());
    ASSERT_TRUE(glpk.has_value());
    // The tolerance is relative for large optima and absolute for small ones: 1e-4 for an optimum
    // of 100, but 1e-6 for 0.01. Without the floor of 1 an optimum of 0 would demand exact
    // equality.
    EXPECT_NEAR(*ours, *glpk, 1e-6 * std::max(1.0, std::fabs(*glpk)));
  }
}

}  // namespace
}  // namespace simplex
