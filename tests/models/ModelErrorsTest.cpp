// Models that cannot be used: each gives one clear message (what and
// where), and the problem in the store and in the window stays as it was.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "ContainedReader.h"
#include "ModelErrors.h"
#include "ModelFormat.h"
#include "ModelLoader.h"
#include "ModelTextScan.h"
#include "input/ProblemLoader.h"
#include "store/ProblemStore.h"
#include "TestSupport.h"

namespace simplex {
namespace {

using models::FileFormat;
using testing::TempDir;
using testing::WriteFile;

struct ErrorCase {
  const char* name;
  const char* file;
  std::string text;
  const char* message;
};

void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }

const std::string kLpHead = "Minimize\n obj: x + y\nSubject To\n c1: x + y >= 2\n";
const std::string kMpsHead = "NAME          T\nROWS\n N  OBJ\n L  R1\nCOLUMNS\n    X         OBJ       1.0   R1        1.0\n";

// Loads the first prepared example, then tries the model: the error's
// text comes back, and nothing of the store or of the view has changed.
std::string FailedLoadMessage(const TempDir& dir, const ErrorCase& c) {
  GridTexts first;
  LoadProblemFile(std::string(SIMPLEX_EXAMPLES_DIR) + "/example1.dat", first);
  const auto before = std::make_unique<ProblemStore>(Store);
  const std::string path = dir.File(c.file);
  WriteFile(path, c.text);
  GridTexts view;
  std::string message = "(no error)";
  try {
    models::LoadModelFile(path, models::FormatOfPath(path), view);
  } catch (const SimplexError& error) {
    message = error.what();
  }
  EXPECT_EQ(testing::StoreDifference(*before, Store), "");
  const GridTexts untouched;
  EXPECT_FALSE(view.loaded);
  EXPECT_EQ(view.cells, untouched.cells);
  EXPECT_EQ(view.edits[1], untouched.edits[1]);
  EXPECT_TRUE(view.messages.empty());
  return message;
}

class ModelErrorsTest : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(ModelErrorsTest, RefusedWithAClearMessage) {
  TempDir dir;
  EXPECT_EQ(FailedLoadMessage(dir, GetParam()), GetParam().message);
}

// An MPS text whose NAME card comes late: the library reads it as a model
// of nothing at all (and its reading child, built with the sanitizers,
// stops on it). Either way the file is refused and nothing is solved.
TEST(ModelErrorsEdge, AnMpsTextWithoutItsNameCardFirstIsRefused) {
  TempDir dir;
  const ErrorCase c{"MpsNameCardLate", "m.mps",
                    "* no NAME first\nROWS\n N  COST\n G  LIM\nCOLUMNS\n    X  COST  1  LIM  1\nRHS\n"
                    "    RHS  LIM  2\nNAME  LATE\nENDATA\n",
                    ""};
  const std::string message = FailedLoadMessage(dir, c);
  EXPECT_EQ(message, "Модель MPS не прочитана, строка 2: файл MPS начинается картой NAME, а её нет (GLPK: missing NAME "
                     "indicator record)");
}

std::string Garbage() {
  std::string bytes;
  unsigned state = 12345;
  for (int k = 0; k < 4000; ++k) {
    state = state * 1103515245u + 12345u;
    bytes.push_back(static_cast<char>(state >> 16));
  }
  return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    BadModels, ModelErrorsTest,
    ::testing::Values(
        ErrorCase{"EmptyLp", "m.lp", "", "Файл модели LP пуст"},
        ErrorCase{"EmptyMps", "m.mps", "\n  \n", "Файл модели MPS пуст"},
        ErrorCase{"LpWithoutObjective", "m.lp", "Subject To\n c1: x >= 1\nEnd\n",
                  "Модель LP не прочитана, строка 1: файл модели LP должен начинаться словом Minimize или Maximize "
                  "(GLPK: 'minimize' or 'maximize' keyword missing)"},
        ErrorCase{"LpBadTerm", "m.lp", kLpHead + " c2: x + + >= 1\nEnd\n",
                  "Модель LP не прочитана, строка 5: на месте имени переменной стоит что-то другое (GLPK: missing "
                  "variable name)"},
        ErrorCase{"MpsUnknownRow", "m.mps", kMpsHead + "    Y         R9        1.0\nRHS\n    RHS       R1        4.0\nENDATA\n",
                  "Модель MPS не прочитана, строка 7: имя не объявлено раньше в файле (GLPK: row 'R9' not found)"},
        ErrorCase{"MpsBadNumber", "m.mps", kMpsHead + "    Y         R1        1.x\nRHS\n    RHS       R1        4.0\nENDATA\n",
                  "Модель MPS не прочитана, строка 7: на месте числа стоит не число (GLPK: cannot convert '1.x' to "
                  "floating-point number)"},
        ErrorCase{"MpsMissingSections", "m.mps", "NAME          T\nENDATA\n",
                  "Модель MPS не прочитана: в файле нет раздела ROWS: это не модель MPS"},
        ErrorCase{"Garbage", "m.mps", Garbage(),
                  "Файл не является текстом модели: управляющий символ с кодом 4, строка 1, позиция 2"},
        // Without ENDATA the missing card is named too.
        ErrorCase{"MpsWithoutEndata", "m.mps", kMpsHead + "RHS\n    RHS       R1        4.0\n",
                  "Модель MPS не прочитана, строка 9: файл кончился раньше, чем модель (GLPK: unexpected end of "
                  "file); в файле нет строки ENDATA, которой он должен заканчиваться"},
        ErrorCase{"MpsEndingTooSoon", "m.mps", " y",
                  "Модель MPS не прочитана, строка 1: файл MPS начинается картой NAME, а её нет (GLPK: missing NAME "
                  "indicator record); в файле нет строки ENDATA, которой он должен заканчиваться"},
        ErrorCase{"Gzip", "m.mps", std::string("\x1f\x8b\x08\x00", 4) + "rest",
                  "Файл модели сжат (gzip): сжатые модели не читаются, распакуйте файл"},
        ErrorCase{"QuadraticLp", "m.lp", "Minimize\n obj: x + [ x ^ 2 ] / 2\nSubject To\n c1: x >= 1\nEnd\n",
                  "Модель LP содержит квадратичные члены (в квадратных скобках), строка 2: метод решает только "
                  "линейные задачи"},
        ErrorCase{"QuadraticMps", "m.mps", kMpsHead + "RHS\n    RHS       R1        4.0\nQUADOBJ\n    X         X         2.0\nENDATA\n",
                  "Модель MPS содержит квадратичные члены целевой функции (раздел QUADOBJ), строка 9: метод решает "
                  "только линейные задачи"},
        ErrorCase{"SosLp", "m.lp", kLpHead + "SOS\n s1: S1:: x:1 y:2\nEnd\n",
                  "Модель LP содержит специальные упорядоченные множества (раздел SOS), строка 5: метод решает "
                  "только линейные задачи"},
        ErrorCase{"SosMps", "m.mps", kMpsHead + "RHS\n    RHS       R1        4.0\nSOS\n S1 SOS\n    X         1\nENDATA\n",
                  "Модель MPS содержит специальные упорядоченные множества (раздел SOS), строка 9: метод решает "
                  "только линейные задачи"},
        ErrorCase{"SemiContinuousMps", "m.mps", kMpsHead + "RHS\n    RHS       R1        4.0\nBOUNDS\n SC BND       X         3.0\nENDATA\n",
                  "Модель MPS содержит полунепрерывные переменные (граница SC), строка 10: метод решает только "
                  "линейные задачи"},
        ErrorCase{"SemiContinuousLp", "m.lp", kLpHead + "Bounds\n x <= 5\nSemi-Continuous\n x\nEnd\n",
                  "Модель LP содержит полунепрерывные переменные (раздел Semi-Continuous), строка 7: метод решает "
                  "только линейные задачи"},
        // A truncated MPS file on which the former reader crashed (found by
        // fuzzing).
        ErrorCase{"TruncatedMps", "m.mps", "NAME\nROW\nCOLUMN\n    RHS       COST              -2.5   Lxxxxxxxx",
                  "Модель MPS не прочитана, строка 2: неизвестная карта раздела (GLPK: invalid indicator record); в "
                  "файле нет строки ENDATA, которой он должен заканчиваться"},
        // Without "End" the library loops on a General section at the end of
        // the text and crashes after the constraints.
        ErrorCase{"LpWithoutEndAfterGeneral", "m.lp", kLpHead + "General\n x\n",
                  "Модель LP не прочитана: нет строки End, которой должен заканчиваться файл LP"},
        ErrorCase{"LpWithoutEndAfterConstraints", "m.lp", kLpHead,
                  "Модель LP не прочитана: нет строки End, которой должен заканчиваться файл LP"},
        // A backslash starts a comment anywhere, so the row loses its relation.
        ErrorCase{"LpBackslashInAName", "m.lp", kLpHead + " c2: x\\y >= 1\nEnd\n",
                  "Модель LP не прочитана, строка 6: нет знака отношения (<=, >= или =) там, где он должен быть "
                  "(GLPK: missing constraint sense)"},
        ErrorCase{"LpEndWithMore", "m.lp", "End o",
                  "Модель LP не прочитана: нет строки End, которой должен заканчиваться файл LP"},
        ErrorCase{"ContradictoryBounds", "m.lp", kLpHead + "Bounds\n 3 <= x <= 1\nEnd\n",
                  "Границы переменной x противоречат друг другу: нижняя 3 больше верхней 1"}),
    [](const ::testing::TestParamInfo<ErrorCase>& info) { return std::string(info.param.name); });

// A file far larger than any model the store can hold is refused before
// the library sees it (the file is sparse: it takes no disk space).
TEST(ModelFileSizeTest, AHundredMegabyteFileIsRefused) {
  TempDir dir;
  const std::string path = dir.File("huge.mps");
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::ftruncate(fd, 100 * 1024 * 1024), 0);
  ::close(fd);
  const ErrorCase c{"Huge", "huge.mps", "", ""};
  (void)c;
  try {
    models::ReadModelFile(path, FileFormat::Mps);
    FAIL() << "a 100 MB file was read";
  } catch (const models::ModelError& error) {
    EXPECT_EQ(std::string(error.what()), "Файл модели " + path +
                                             " слишком велик: больше 16777216 байт; модель, которая помещается в "
                                             "программу, намного меньше");
  }
}

// A model that does not fit the store after the transformation gets the
// data file's message, with the counts after the transformation: one row
// and 181 free variables make N = 362.
TEST(ModelFileSizeTest, AModelTooLargeAfterTheTransformationGetsTheDataFileMessage) {
  TempDir dir;
  std::string text = "Minimize\n obj: x1\nSubject To\n c1:";
  std::string bounds = "Bounds\n";
  for (int j = 1; j <= 181; ++j) {
    text += " + x" + std::to_string(j);
    bounds += " x" + std::to_string(j) + " free\n";
  }
  text += " >= 1\n" + bounds + "End\n";
  EXPECT_EQ(FailedLoadMessage(dir, ErrorCase{"Oversize", "big.lp", text, ""}),
            "Модель не помещается в программу: ограничений M = G+E+L = 1 (строк модели 1), столбцов N = 362 "
            "(переменных модели 181, из них свободных 181, каждая даёт два столбца); G = 1, E = 0, L = 0 дают "
            "N+2G+E+L = 364; M должно быть не больше 120, N+2G+E+L не больше 360");
}

// Every source of rows and columns is named: upper bounds, rows without
// limits, fixed variables.
TEST(ModelFileSizeTest, TheRefusalNamesWhereRowsAndColumnsComeFrom) {
  TempDir dir;
  std::string text = "Minimize\n obj: x0\nSubject To\n";
  std::string bounds = "Bounds\n x0 = 2\n";
  for (int i = 1; i <= 110; ++i) text += " c" + std::to_string(i) + ": x" + std::to_string(i) + " >= 1\n";
  text += " f: x1 + x3 >= -1e30\n";
  for (int j = 1; j <= 11; ++j) bounds += " x" + std::to_string(j) + " <= 9\n";
  text += bounds + "End\n";
  EXPECT_EQ(FailedLoadMessage(dir, ErrorCase{"Sources", "big.lp", text, ""}),
            "Модель не помещается в программу: ограничений M = G+E+L = 121 (строк модели 110; верхних границ "
            "переменных 11; строк без пределов, не взятых, 1), столбцов N = 110 (переменных модели 111; "
            "закреплённых, без столбца, 1); G = 110, E = 0, L = 11 дают N+2G+E+L = 341; M должно быть не больше "
            "120, N+2G+E+L не больше 360");
}

// What PrepareModel says of the file in a child process whose address
// space may grow by at most `budget` bytes: the error's text, "(read)" when
// the model was taken, "(child died)" when the child did not end normally.
std::string MessageUnderAddressLimit(const std::string& path, uint64_t budget) {
  int fds[2];
  if (::pipe(fds) != 0) return "(no pipe)";
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(fds[0]);
    const uint64_t now = models::AddressSpaceNow();
    const rlimit limit{now + budget, now + budget};
    if (::setrlimit(RLIMIT_AS, &limit) != 0) ::_exit(4);
    std::string message = "(read)";
    try {
      models::PrepareModel(path, models::FormatOfPath(path));
    } catch (const std::exception& error) {
      message = error.what();
    }
    if (::write(fds[1], message.data(), message.size()) < 0) ::_exit(5);
    ::_exit(0);
  }
  ::close(fds[1]);
  std::string message;
  char buffer[4096];
  for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) message.append(buffer, static_cast<size_t>(n));
  ::close(fds[0]);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? message : "(child died)";
}

// A sparse model far beyond the store is refused from what its text
// proves of its size, before the library reads it and before anything is
// made dense: the refusal fits in 200 MB of address space (made dense, the
// MPS model alone takes 1.7 GB and the LP model some 14 GB).
TEST(ModelFileSizeTest, AHugeSparseModelIsRefusedWithinTwoHundredMegabytes) {
  if (!models::kAddressSpaceCanBeLimited) GTEST_SKIP() << "AddressSanitizer reserves the address space itself";
  TempDir dir;
  // 6000 x 6000, two entries per column: 341 KB of MPS.
  std::string mps = "NAME BIG\nROWS\n N OBJ\n";
  for (int i = 1; i <= 6000; ++i) mps += " L R" + std::to_string(i) + "\n";
  mps += "COLUMNS\n";
  for (int j = 1; j <= 6000; ++j) {
    mps += " C" + std::to_string(j) + " R" + std::to_string(j) + " 1 R" + std::to_string(j % 6000 + 1) + " 1\n";
  }
  mps += "RHS\n RHS R1 1\nENDATA\n";
  testing::WriteFile(dir.File("big.mps"), mps);
  // 179,000 rows over 2,000 columns: some 15 MB of LP.
  std::string lp = "Minimize\n obj: x1\nSubject To\n";
  for (int i = 1; i <= 179000; ++i) {
    lp += " c" + std::to_string(i) + ": x" + std::to_string(i % 2000 + 1) + " + 2 x" +
          std::to_string((i + 1) % 2000 + 1) + " - x" + std::to_string((i + 2) % 2000 + 1) + " >= 1\n";
  }
  lp += "End\n";
  testing::WriteFile(dir.File("big.lp"), lp);
  const uint64_t kBudget = 200ULL * 1024 * 1024;
  EXPECT_EQ(MessageUnderAddressLimit(dir.File("big.mps"), kBudget),
            "Модель не помещается в программу: ограничений M = G+E+L не меньше 6000 (строк модели с пределами 6000), "
            "столбцов N не меньше 6000 (переменных модели 6000), так что N+2G+E+L не меньше 12000; M должно быть не "
            "больше 120, N+2G+E+L не больше 360");
  EXPECT_EQ(MessageUnderAddressLimit(dir.File("big.lp"), kBudget),
            "Модель не помещается в программу: ограничений M = G+E+L не меньше 179000 (строк модели с пределами "
            "179000), столбцов N не меньше 2000 (переменных модели 2000), так что N+2G+E+L не меньше 181000; M должно "
            "быть не больше 120, N+2G+E+L не больше 360");
}

// Models at the edge of the store, and models whose text names more rows
// or variables than the one form keeps. What the text proves of the size
// (rows, N+2G+E+L) is checked, and the model is read when it fits: the
// count before the library reads the text never refuses a model that
// fits; one beyond the store is refused by it, the counts named as lower
// bounds.
struct FloorCase {
  const char* name;
  const char* file;
  std::string text;
  int64_t rows, width;  // what the text proves
  const char* message;  // "(read)" for a model that fits
};

void PrintTo(const FloorCase& c, std::ostream* os) { *os << c.name; }

std::string MpsOfRows(const std::string& rows, int columns, const std::string& tail) {
  std::string text = "NAME EDGE\nROWS\n N OBJ\n" + rows + "COLUMNS\n";
  for (int j = 1; j <= columns; ++j) text += " C" + std::to_string(j) + " OBJ 1 R1 1\n C" + std::to_string(j) + " R2 1\n";
  return text + "RHS\n RHS R1 1\n" + tail + "ENDATA\n";
}

std::string RowsOfType(const char* type, int from, int to) {
  std::string rows;
  for (int i = from; i <= to; ++i) rows += " " + std::string(type) + " R" + std::to_string(i) + "\n";
  return rows;
}

std::string LpOfConstraints(int rows, const std::string& extra, const std::string& bounds) {
  std::string text = "Minimize\n obj: x + y\nSubject To\n";
  for (int i = 1; i <= rows; ++i) text += " c" + std::to_string(i) + ": x + " + std::to_string(i) + " y >= 1\n";
  return text + extra + "Bounds\n" + bounds + "End\n";
}

std::string LpOfVariables(int variables, const std::string& relation) {
  std::string text = "Minimize\n obj:", bounds;
  for (int j = 1; j <= variables; ++j) {
    text += " + x" + std::to_string(j);
    if (j > 2) bounds += " x" + std::to_string(j) + " " + relation + "\n";
  }
  return text + "\nSubject To\n c1: x1 + x2 >= 1\nBounds\n" + bounds + "End\n";
}

std::vector<FloorCase> FloorCases() {
  std::string infinite, dropped;
  for (int i = 121; i <= 125; ++i) infinite += " RHS R" + std::to_string(i) + " 1e30\n";
  for (int i = 1; i <= 5; ++i) dropped += " d" + std::to_string(i) + ": x + y >= -1e30\n";
  std::string fixed;
  for (int j = 1; j <= 300; ++j) fixed += " FX BND C" + std::to_string(j) + " 0\n";
  return {
      // Fixed MPS: a blank name continues the column before (glpk's
      // plan.mps); X, its continuation and Y are two columns.
      {"FixedMpsBlankNameContinuesTheColumn", "blank.mps", "NAME          T\nROWS\n N  COST\n L  R1\n L  R2\nCOLUMNS\n    X         COST               1.0   R1                 1.0\n              R2                 1.0\n    Y         COST               1.0   R1                 1.0\nRHS\n    RHS       R1                 4.0   R2                 4.0\nENDATA\n", 2, 4, "(read)"},
      {"MpsOf120RowsFits", "edge.mps", MpsOfRows(RowsOfType("L", 1, 120), 2, ""), 120, 122, "(read)"},
      {"MpsFreeRowsAreNotCounted", "free.mps", MpsOfRows(RowsOfType("G", 1, 120) + RowsOfType("N", 121, 400), 2, ""),
       120, 122, "(read)"},
      {"MpsInfiniteRightHandSidesMayDropRows", "inf.mps",
       MpsOfRows(RowsOfType("E", 1, 120) + RowsOfType("L", 121, 125), 2, infinite), 120, 122, "(read)"},
      {"MpsFixedColumnsAreNotCounted", "fixed.mps",
       MpsOfRows(RowsOfType("L", 1, 2), 330, "BOUNDS\n" + fixed), 2, 32, "(read)"},
      {"MpsOf121RowsIsRefusedByItsText", "rows.mps", MpsOfRows(RowsOfType("L", 1, 121), 2, ""), 121, 123,
       "Модель не помещается в программу: ограничений M = G+E+L не меньше 121 (строк модели с пределами 121), "
       "столбцов N не меньше 2 (переменных модели 2), так что N+2G+E+L не меньше 123; M должно быть не больше 120, "
       "N+2G+E+L не больше 360"},
      {"MpsOf400FreeColumnsIsRefusedByItsText", "wider.mps", MpsOfRows(RowsOfType("L", 1, 2), 400, ""), 2, 402,
       "Модель не помещается в программу: ограничений M = G+E+L не меньше 2 (строк модели с пределами 2), столбцов "
       "N не меньше 400 (переменных модели 400), так что N+2G+E+L не меньше 402; M должно быть не больше 120, "
       "N+2G+E+L не больше 360"},
      {"LpOf120RowsFits", "edge.lp", LpOfConstraints(120, "", ""), 120, 122, "(read)"},
      {"LpRowsWithoutLimitsAreNotCounted", "inf.lp", LpOfConstraints(120, dropped, ""), 120, 122, "(read)"},
      // A row over lines counts by its last line, its relation and limit.
      {"LpRowsOverTwoLinesAreCounted", "lines.lp", LpOfConstraints(110, " e: x\n + y >= 1\n r: x + y\n >= 2\n", ""),
       112, 114, "(read)"},
      {"LpRowsOverManyLinesAreCounted", "many.lp",
       LpOfConstraints(118, " e:\n x\n + y\n >= 1\n r: x\n + y\n >=2\n", ""), 120, 122, "(read)"},
      {"LpOf121RowsIsRefusedByItsText", "rows.lp", LpOfConstraints(121, "", " x <= 4\n y = 2\n"), 121, 122,
       "Модель не помещается в программу: ограничений M = G+E+L не меньше 121 (строк модели с пределами 121), "
       "столбцов N не меньше 1 (переменных модели 2; закреплённых границами, без столбца, не больше 1), так что "
       "N+2G+E+L не меньше 122; M должно быть не больше 120, N+2G+E+L не больше 360"},
      {"LpFixedVariablesAreNotCounted", "fixed.lp", LpOfVariables(400, "= 0"), 1, 3, "(read)"},
      {"LpVariablesFixedByTwoBoundsAreNotCounted", "pairs.lp",
       "Minimize\n obj: x + y + z + w\nSubject To\n c1: x + y + z + w >= 1\nBounds\n x >= 2\n x <= 2\n 3 <= y\n y <= 3\n"
       " z <= 0\nEnd\n",
       1, 2, "(read)"},
      {"LpBoundsBesideTheirHeaderAreCounted", "header.lp", [] {
         std::string text = "Minimize\n obj: x1 + x2", bounds = "Bounds";
         for (int j = 3; j <= 400; ++j) {
           text += " + x" + std::to_string(j);
           bounds += " x" + std::to_string(j) + " = 0";
         }
         return text + "\nSubject To\n c1: x1 + x2 >= 1\n" + bounds + "\nEnd\n";
       }(), 1, 3, "(read)"},
      {"LpOf400BoundedVariablesIsRefusedByItsText", "wide.lp", LpOfVariables(400, "<= 1"), 1, 401,
       "Модель не помещается в программу: ограничений M = G+E+L не меньше 1 (строк модели с пределами 1), столбцов "
       "N не меньше 400 (переменных модели 400), так что N+2G+E+L не меньше 401; M должно быть не больше 120, "
       "N+2G+E+L не больше 360"},
  };
}

class SizeFloorTest : public ::testing::TestWithParam<FloorCase> {};

TEST_P(SizeFloorTest, TheTextsCountNeverRefusesAModelThatFits) {
  const FloorCase& c = GetParam();
  TempDir dir;
  const std::string path = dir.File(c.file);
  WriteFile(path, c.text);
  const models::FileFormat format = models::FormatOfPath(path);
  const models::SizeFloor floor = models::CountSizeFloor(c.text, format);
  EXPECT_EQ(floor.Rows(), c.rows);
  EXPECT_EQ(floor.Width(), c.width);
  std::string message = "(read)";
  try {
    const models::Conversion conversion = models::PrepareModel(path, format);
    const Problem& p = conversion.problem;
    const int64_t width = p.N + 2 * p.Count(RowKind::Greater) + p.Count(RowKind::Equal) + p.Count(RowKind::Less);
    EXPECT_LE(floor.Rows(), p.M());
    EXPECT_LE(floor.Columns(), p.N);
    EXPECT_LE(floor.Width(), width);
  } catch (const SimplexError& error) {
    message = error.what();
  }
  EXPECT_EQ(message, c.message);
}

INSTANTIATE_TEST_SUITE_P(EdgeModels, SizeFloorTest, ::testing::ValuesIn(FloorCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The wait status of a real child that ends by the signal (0: exits with
// code), so the test does not depend on how statuses are encoded.
int StatusOfChildEndingBy(int signal, int code) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    if (signal != 0) {
      ::signal(signal, SIG_DFL);
      ::raise(signal);
    }
    ::_exit(code);
  }
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
  }
  return status;
}

// How the reading child ended, as the user reads it: a time limit says so
// (a looping library is stopped by SIGXCPU, or SIGKILL past the hard limit),
// a crash names its signal.
TEST(ChildEndMessageTest, EachEndHasItsMessage) {
  const struct {
    bool answered;
    int signal, code;
    const char* message;
  } cases[] = {
      {true, 0, 0, ""},
      {true, 0, 1, "Модель не прочитана: библиотека чтения моделей прервала работу"},
      {false, SIGKILL, 0,
       "Модель не прочитана: чтение не закончилось за 60 с и прервано (файл испорчен, или модель MathProg считает "
       "слишком долго)"},
      {true, SIGXCPU, 0,
       "Модель не прочитана: чтение заняло больше 10 с процессорного времени и прервано (файл испорчен, или модель "
       "MathProg считает слишком долго)"},
      {true, SIGKILL, 0,
       "Модель не прочитана: чтение заняло больше 10 с процессорного времени и прервано (файл испорчен, или модель "
       "MathProg считает слишком долго)"},
      {true, SIGXFSZ, 0, "Модель не прочитана: модель MathProg напечатала (printf, display) больше 1024 КБ и прервана"},
      {true, SIGABRT, 0, "Модель не прочитана: библиотека чтения моделей прервала работу (сигнал 6: Aborted)"},
      {true, SIGSEGV, 0,
       "Модель не прочитана: библиотека чтения моделей прервала работу (сигнал 11: Segmentation fault)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.signal) + "/" + std::to_string(c.code));
    EXPECT_EQ(models::ChildEndMessage(c.answered, StatusOfChildEndingBy(c.signal, c.code)), c.message);
  }
}

}  // namespace
}  // namespace simplex
