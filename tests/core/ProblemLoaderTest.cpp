/*
 * Loads problem files written on the spot and compares what the loader leaves behind with values
 * worked out by hand. A load fills two things: the shared Store, which the solver works on, and a
 * GridTexts view, which holds the cells, edits, widths and messages to show. Store outlives a
 * single load and a single test, so tests that need a known start load a good problem or call
 * ResetStore first, and tests of failed loads check which old values survive. Small problems come
 * first, then names files, size limits, bad files and very large ones.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "store/Errors.h"
#include "input/ProblemLoader.h"
#include "store/ProblemStore.h"
#include "TestSupport.h"
#include "input/TextLines.h"

namespace simplex {
namespace {

using testing::Cp1251Lines;
using testing::LoadText;
using testing::TempDir;
using testing::WriteFile;
using Rows = std::vector<std::vector<std::string>>;

// The numbers come in this order: G, E, L, N and the precision, the coefficients row by row, the N
// costs, then the M right-hand sides. Here that is x1 + x2 >= 1, x1 - x2 = 0, x1 + 2 x2 <= 4 with
// costs -1 and -2.
const char* const kExample = "1 1 1 2 0.0001\n1 1\n1 -1\n1 2\n-1 -2\n1 0 4\n";

// Columns are laid out as variables, then surplus and slack columns, then artificials. With N = 3
// these are 1..3, 4..7 and 8..10.
TEST(ComputeSizesTest, DerivesTheCountsAndTheColumnLayout) {
  TempDir dir;
  // G = 2, E = 1, L = 2, N = 3.
  LoadText(dir, "2 1 2 3 0.001  1 1 1  1 1 1  1 1 1  1 1 1  1 1 1  1 1 1  5 5 5 5 5");
  const ProblemStore& s = Store;
  // Only ">=" and "=" rows need an artificial: 2 + 1 = 3. Only ">=" and "<=" rows have a surplus
  // or slack: 2 + 2 = 4.
  EXPECT_EQ(s.ArtCount, 3);
  EXPECT_EQ(s.M, 5);
  EXPECT_EQ(s.SlackCount, 4);
  EXPECT_EQ(s.RealColCount, 7);
  EXPECT_EQ(s.ColCount, 10);
  EXPECT_EQ(s.CostRow, 6);
  EXPECT_EQ(s.ArtRow, 7);
  EXPECT_EQ(s.ProblemMatrix[1][4], -1);  // surplus of row 1
  EXPECT_EQ(s.ProblemMatrix[2][5], -1);  // surplus of row 2
  EXPECT_EQ(s.ProblemMatrix[4][6], 1);   // slack of row 4
  EXPECT_EQ(s.ProblemMatrix[5][7], 1);   // slack of row 5
  // Rows 1 to 3 start with their artificials in the basis, while the "<=" rows 4 and 5 start with
  // their own slacks.
  const int basis[] = {8, 9, 10, 6, 7};
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(s.Basis[i], basis[i - 1]) << i;
  // Row 7 is ArtRow, the phase 1 objective: cost 1 on each artificial, and multiplier -1 for each
  // row whose artificial is basic. Row 4 starts with a slack, so its multiplier is 0.
  for (int j = 8; j <= 10; ++j) EXPECT_EQ(s.ProblemMatrix[7][j], 1) << j;
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(s.BasisInverse[7][i], -1) << i;
  EXPECT_EQ(s.BasisInverse[7][4], 0);
}

TEST(ProblemLoaderTest, TheWorkedExampleLoadsIntoStoreAndTexts) {
  TempDir dir;
  const GridTexts view = LoadText(dir, kExample);
  const ProblemStore& s = Store;
  // M = 1 + 1 + 1 = 3, the real columns are 2 variables + 2 surplus or slack = 4, and two
  // artificials make 6. The cost row follows the constraints at 4, the artificial row at 5.
  EXPECT_EQ((std::vector<int>{s.G, s.E, s.L, s.N, s.M, s.RealColCount, s.ColCount, s.CostRow, s.ArtRow}),
            (std::vector<int>{1, 1, 1, 2, 3, 4, 6, 4, 5}));
  // The literal needs its L: 0.0001 as a double widened to 80 bits is a different value.
  EXPECT_EQ(s.Precision, 0.0001L);
  EXPECT_EQ(s.ProblemMatrix[1][3], -1);
  EXPECT_EQ(s.ProblemMatrix[3][4], 1);
  EXPECT_EQ(s.ProblemMatrix[1][5], 1);
  EXPECT_EQ(s.ProblemMatrix[2][6], 1);
  EXPECT_EQ(s.ProblemMatrix[5][5], 1);
  EXPECT_EQ(s.ProblemMatrix[5][6], 1);
  EXPECT_EQ(s.ProblemMatrix[4][1], -1);
  EXPECT_EQ(s.ProblemMatrix[4][2], -2);
  EXPECT_EQ((std::vector<int>{s.Basis[1], s.Basis[2], s.Basis[3]}), (std::vector<int>{5, 6, 4}));
  EXPECT_EQ(s.BasisInverse[5][1], -1);
  EXPECT_EQ(s.BasisInverse[5][2], -1);
  EXPECT_EQ(s.BasisInverse[5][3], 0);
  EXPECT_EQ(s.BasisInverse[5][0], 0);  // completed by the solve's preparation
  EXPECT_EQ((std::vector<Real80>{s.SavedRhs[1], s.SavedRhs[2], s.SavedRhs[3]}), (std::vector<Real80>{1, 0, 4}));
  // Compares the whole arrays, so entries outside the problem's bounds must agree too.
  EXPECT_EQ(std::memcmp(s.SavedMatrix, s.ProblemMatrix, sizeof s.SavedMatrix), 0);

  // Column 0 holds the labels, column 1 the right-hand sides, and coefficients start at column 2.
  // The cost row comes last and has no right-hand side. Without a names file the labels are these
  // fixed texts.
  const Rows grid = {
      {"", "b[i]", "a[i,1]", "a[i,2]"},
      {"Не заполнено", "1", "1", "1"},
      {"Не заполнено", "0", "1", "-1"},
      {"Не заполнено", "4", "1", "2"},
      {"Коэфф целевой ф-ии", "", "-1", "-2"},
  };
  EXPECT_EQ(view.cells, grid);
  EXPECT_EQ(view.widths, (std::vector<int>{100, 36, 36, 36}));
  // The edits are used from index 1: G, E, L, N and the precision.
  EXPECT_EQ((std::vector<std::string>(view.edits + 1, view.edits + 6)),
            (std::vector<std::string>{"1", "1", "1", "2", "0.0001"}));
  EXPECT_TRUE(view.loaded);
  // A missing names file is no error. It leaves one message with the expected path and the row
  // count, here 3.
  EXPECT_EQ(view.messages,
            std::vector<std::string>{"Полезно создать текстовый файл " + dir.File("task.res") +
                                     " c именами ресурсов (3штук"});
}

TEST(ProblemLoaderTest, LayoutOfTheNumbersDoesNotMatter) {
  TempDir dir;
  LoadText(dir, kExample);
  // Static storage keeps this large object, with matrices for over a hundred rows and hundreds of
  // columns, off the stack.
  static ProblemStore first;
  first = Store;
  LoadText(dir, "1 1 1 2 0.0001 1 1 1 -1 1 2 -1 -2 1 0 4");
  EXPECT_EQ(testing::StoreDifference(first, Store), "");
  // The junk follows the sixteenth number, the last one the counts ask for (5 + 6 + 2 + 3), so it
  // must change nothing.
  LoadText(dir, "\t1\r\n1\r\n1\r\n2\r\n0.0001\r\n1\r\n1\r\n1\r\n-1\r\n1\r\n2\r\n-1\r\n-2\r\n1\r\n0\r\n4\r\n\x1a junk");
  EXPECT_EQ(testing::StoreDifference(first, Store), "");
}

// Numbers missing at the end of the file read as 0 instead of raising an error. The names file
// exists but is empty, so the labels are the fixed texts and no message appears.
TEST(ProblemLoaderTest, AFileEndingAfterTheHeaderReadsZeros) {
  TempDir dir;
  WriteFile(dir.File("task.res"), "");
  const GridTexts view = LoadText(dir, "1 0 1 2 0.5");
  const Rows grid = {
      {"", "b[i]", "a[i,1]", "a[i,2]"},
      {"Не заполнено", "0", "0", "0"},
      {"Не заполнено", "0", "0", "0"},
      {"Коэфф целевой ф-ии", "", "0", "0"},
  };
  EXPECT_EQ(view.cells, grid);
  EXPECT_TRUE(view.messages.empty());
  EXPECT_TRUE(view.loaded);
  EXPECT_EQ(Store.Basis[1], 5);  // the artificial of the ">=" row
  EXPECT_EQ(Store.Basis[2], 4);  // the slack of the "<=" row
}

// Loads path into an existing view, as a second open in the same window.
std::string LoadInto(GridTexts& view, const std::string& path) {
  // Neither Store nor the view is reset here, so whatever the load does not overwrite stays
  // visible to the caller. An empty result means that no SimplexError was raised.
  try {
    LoadProblemFile(path, view);
  } catch (const SimplexError& e) {
    return e.what();
  }
  return "";
}

// The counts go into Store as they are read, before the precision fails on its comma, so G, E, L
// and N are new while everything derived from them is old.
TEST(ProblemLoaderTest, ADecimalCommaStopsAfterTheFirstFourCounts) {
  TempDir dir;
  GridTexts view = LoadText(dir, kExample);
  const GridTexts before = view;
  WriteFile(dir.File("bad.dat"), "2 0 0 1 0,0001\n1 1 5 5\n");
  // The first load set this flag, so it is cleared by hand to show that the failed load does not
  // set it.
  view.loaded = false;
  view.messages.clear();
  EXPECT_EQ(LoadInto(view, dir.File("bad.dat")), "Invalid numeric input");
  EXPECT_EQ((std::vector<int>{Store.G, Store.E, Store.L, Store.N}), (std::vector<int>{2, 0, 0, 1}));
  EXPECT_EQ(Store.Precision, 0.0001L);
  EXPECT_EQ(Store.M, 3);  // not resized: the counts still derive from the previous problem
  EXPECT_EQ(view.cells, before.cells);
  EXPECT_EQ(view.edits[5], "0.0001");
  EXPECT_FALSE(view.loaded);
}

// Cells are filled as the numbers are read. With M = 2 and N = 2 the grid is already 4 by 4 when
// "x" stops the load after 1, 2 and 3, but the column headings, labels and final widths are not
// there yet.
TEST(ProblemLoaderTest, AnErrorInTheBodyLeavesWhatWasReadShown) {
  TempDir dir;
  GridTexts view;
  WriteFile(dir.File("bad.dat"), "0 0 2 2 0.001\n1 2\n3 x\n");
  ResetStore();
  EXPECT_EQ(LoadInto(view, dir.File("bad.dat")), "Invalid numeric input");
  const Rows grid = {{"", "b[i]", "", ""}, {"", "", "1", "2"}, {"", "", "3", ""}, {"", "", "", ""}};
  EXPECT_EQ(view.cells, grid);
  EXPECT_EQ(view.edits[4], "2");
  EXPECT_FALSE(view.loaded);
  EXPECT_EQ(view.widths, (std::vector<int>{100, 100, 100, 100}));  // widths not yet set
}

// With M = 0 the cost row moves up to row 1, and the first line of the names file labels the
// objective.
TEST(ProblemLoaderTest, NoConstraints) {
  TempDir dir;
  WriteFile(dir.File("task.res"), Cp1251Lines({"Прибыль"}));
  const GridTexts view = LoadText(dir, "0 0 0 2 0.0001 -1 3");
  EXPECT_EQ(Store.M, 0);
  EXPECT_EQ(Store.CostRow, 1);
  EXPECT_EQ(Store.ArtRow, 2);
  EXPECT_EQ(Store.ColCount, 2);
  const Rows grid = {{"", "b[i]", "a[i,1]", "a[i,2]"}, {"Прибыль", "", "-1", "3"}};
  EXPECT_EQ(view.cells, grid);
}

// With N = 0 there are no coefficients or costs, so 7 and 8 are read as right-hand sides. The
// three columns are one surplus, one slack and one artificial.
TEST(ProblemLoaderTest, NoVariables) {
  TempDir dir;
  WriteFile(dir.File("task.res"), "");
  const GridTexts view = LoadText(dir, "1 0 1 0 0.0001 7 8");
  const Rows grid = {{"", "b[i]"}, {"Не заполнено", "7"}, {"Не заполнено", "8"}, {"Коэфф целевой ф-ии", ""}};
  EXPECT_EQ(view.cells, grid);
  EXPECT_EQ(Store.ColCount, 3);
}

TEST(ProblemLoaderTest, NamesFileLabelsTheRows) {
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<std::string> labels;  // rows 1..M+1 of column 0, M = 2
  };
  // A row without a line gets its fixed text, and the objective's differs from a constraint's. An
  // empty line still counts as a label, so "\n" gives row 1 an empty one.
  const Case cases[] = {
      {"fewer lines than rows", Cp1251Lines({"Сталь"}), {"Сталь", "Не заполнено", "Коэфф целевой ф-ии"}},
      {"objective row labelled", Cp1251Lines({"A", "B", "Доход"}), {"A", "B", "Доход"}},
      {"later lines ignored", Cp1251Lines({"A", "B", "C", "D", "E"}), {"A", "B", "C"}},
      {"LF, lone CR dropped, empty line", "x\ry z\n\nlast", {"xy z", "", "last"}},
      {"Ctrl-Z ends the file", "one\r\ntwo\x1athree\r\n", {"one", "two", "Коэфф целевой ф-ии"}},
      {"blanks kept whole", "  a  b  \r\n", {"  a  b  ", "Не заполнено", "Коэфф целевой ф-ии"}},
      {"a break at the end makes no extra line", "\n", {"", "Не заполнено", "Коэфф целевой ф-ии"}},
  };
  for (const auto& c : cases) {
    TempDir dir;
    WriteFile(dir.File("task.res"), c.bytes);
    const GridTexts view = LoadText(dir, "0 0 2 1 0.001 1 2 3 4 5");
    std::vector<std::string> labels;
    for (int row = 1; row <= 3; ++row) labels.push_back(view.Cell(0, row));
    EXPECT_EQ(labels, c.labels) << c.name;
    EXPECT_TRUE(view.messages.empty()) << c.name;
  }
}

// The last three characters go wherever the dot is: "task.data" keeps "task.d" and becomes
// "task.dres", and "t.d" vanishes entirely. Characters are counted, not bytes, as the Cyrillic
// extension shows.
TEST(ProblemLoaderTest, NamesFilePathReplacesTheLastThreeCharacters) {
  EXPECT_EQ(NamesFilePath("/p/task.dat"), "/p/task.res");
  EXPECT_EQ(NamesFilePath("/p/task.data"), "/p/task.dres");
  EXPECT_EQ(NamesFilePath("/p/t.d"), "/p/res");
  EXPECT_EQ(NamesFilePath("/p/задача.дат"), "/p/задача.res");

  TempDir dir;
  WriteFile(dir.File("task.dres"), Cp1251Lines({"Метка"}));
  const GridTexts view = LoadText(dir, "0 0 1 1 0.1 1 1 1", 0, "task.data");
  EXPECT_EQ(view.Cell(0, 1), "Метка");
  TempDir other;
  WriteFile(other.File("res"), "R\n");
  const GridTexts shortName = LoadText(other, "0 0 1 1 0.1 1 1 1", 0, "t.d");
  EXPECT_EQ(shortName.Cell(0, 1), "R");
}

// The names file is read after the problem is complete, so an error there is reported but the
// problem stays loaded. 21 is EISDIR, raised because the path is a directory.
TEST(ProblemLoaderTest, ANamesFileThatCannotBeReadKeepsTheProblem) {
  TempDir dir;
  std::filesystem::create_directory(dir.File("task.res"));
  GridTexts view;
  WriteFile(dir.File("task.dat"), kExample);
  ResetStore();
  EXPECT_EQ(LoadInto(view, dir.File("task.dat")), "I/O error 21");
  EXPECT_TRUE(view.loaded);
  EXPECT_EQ(Store.M, 3);
  EXPECT_EQ(Store.SavedRhs[3], 4);
}

// The large problem has 4 rows and 9 columns, the small one 3 and 6. Loading the small one over it
// must leave no old value within the new bounds; entries beyond them are not compared.
TEST(ProblemLoaderTest, ASmallerProblemAfterALargerOne) {
  TempDir dir;
  WriteFile(dir.File("big.dat"), "1 1 2 4 0.01 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 -1 -2 -3 -4 9 8 7 6");
  WriteFile(dir.File("small.dat"), kExample);
  GridTexts reused;
  ResetStore();
  ASSERT_EQ(LoadInto(reused, dir.File("big.dat")), "");
  ASSERT_EQ(LoadInto(reused, dir.File("small.dat")), "");
  static ProblemStore afterBig;
  afterBig = Store;
  GridTexts fresh;
  ResetStore();
  ASSERT_EQ(LoadInto(fresh, dir.File("small.dat")), "");
  EXPECT_EQ(reused.cells, fresh.cells);
  EXPECT_EQ(reused.widths, fresh.widths);
  EXPECT_EQ(std::vector<std::string>(reused.edits, reused.edits + 6), std::vector<std::string>(fresh.edits, fresh.edits + 6));
  // Everything within the new bounds is the new problem's.
  const ProblemStore& s = Store;
  for (int i = 0; i <= s.ArtRow; ++i) {
    for (int j = 0; j <= s.ColCount; ++j) EXPECT_EQ(afterBig.ProblemMatrix[i][j], s.ProblemMatrix[i][j]) << i << "," << j;
    for (int k = 0; k <= s.ArtRow; ++k) EXPECT_EQ(afterBig.BasisInverse[i][k], s.BasisInverse[i][k]) << i << "," << k;
  }
  for (int i = 1; i <= s.M; ++i) EXPECT_EQ(afterBig.Basis[i], s.Basis[i]);
  EXPECT_EQ(afterBig.ColCount, s.ColCount);
}

// Gives the header alone; the body then reads as zeros, so a problem within the limits loads
// without any data.
std::string Header(int g, int e, int l, int n) {
  return std::to_string(g) + " " + std::to_string(e) + " " + std::to_string(l) + " " + std::to_string(n) + " 0.001\n";
}

TEST(ProblemLoaderTest, TheLargestProblemsAreHeldAndLargerOnesRefused) {
  struct Case {
    int g, e, l, n;
    bool held;
  };
  // A ">=" row costs two columns, a surplus and an artificial, hence N+2G+E+L. With G = 60 and N =
  // 241 the rows fit but the columns come to 361. The four largest integers must be refused too,
  // although their sum does not fit an int.
  const Case cases[] = {
      {0, 0, 120, 240, true},        // M = 120, ColCount = 360
      {120, 0, 0, 120, true},        // ColCount = 2G + N = 360
      {0, 120, 0, 240, true},
      {0, 0, 121, 1, false},         // M = 121
      {0, 0, 120, 241, false},       // ColCount = 361
      {60, 0, 0, 241, false},        // ColCount = 361
      {-1, 0, 0, 1, false},          // negative count
      {0, 0, 1, -1, false},
      {2147483647, 2147483647, 2147483647, 2147483647, false},
      {0, 0, 0, 361, false},
      {0, 0, 0, 360, true},
  };
  for (const auto& c : cases) {
    TempDir dir;
    WriteFile(dir.File("task.res"), "");
    // Gives Store known derived counts, M = 3 and ColCount = 6, which a refused header must leave
    // alone.
    GridTexts view = LoadText(dir, kExample);
    WriteFile(dir.File("counts.dat"), Header(c.g, c.e, c.l, c.n));
    const std::string error = LoadInto(view, dir.File("counts.dat"));
    if (c.held) {
      EXPECT_EQ(error, "") << c.g << " " << c.e << " " << c.l << " " << c.n;
      EXPECT_EQ(Store.M, c.g + c.e + c.l);
      EXPECT_EQ(Store.ColCount, c.n + 2 * c.g + c.e + c.l);
    } else {
      EXPECT_NE(error.find("G = " + std::to_string(c.g)), std::string::npos) << error;
      EXPECT_NE(error.find("M не больше 120, N+2G+E+L не больше 360"), std::string::npos) << error;
      EXPECT_EQ(Store.M, 3) << "derived counts must stay those of the previous problem";
      EXPECT_EQ(Store.ColCount, 6);
      // The refused counts themselves do stay in Store, so after such an error G no longer matches
      // M.
      EXPECT_EQ(Store.G, c.g);
    }
  }
}

TEST(ProblemLoaderTest, BadFilesGiveTheirErrors) {
  TempDir dir;
  std::filesystem::create_directory(dir.File("folder.dat"));
  // An ordinary open of a pipe for reading waits for a writer, so the loader has to refuse it
  // without blocking or this test would hang.
  ASSERT_EQ(::mkfifo(dir.File("pipe.dat").c_str(), 0600), 0);
  struct Case {
    const char* name;
    std::string path;
    std::string contents;  // written unless empty path suffix "!" means do not write
    // This flag alone decides whether contents is written to path; when false, the path is used as
    // it stands.
    bool write;
    const char* error;
  };
  // The numbers in the messages are the system's: 2 is ENOENT, 21 EISDIR and 22 EINVAL. An empty
  // file is no error, since all its counts read as 0.
  const Case cases[] = {
      {"missing", dir.File("none.dat"), "", false, "I/O error 2"},
      {"a directory", dir.File("folder.dat"), "", false, "I/O error 21"},
      {"empty", dir.File("empty.dat"), "", true, ""},
      {"garbage bytes", dir.File("garbage.dat"), "\x7f\x45\x4c\x46\x02\x01\x01", true, "Invalid numeric input"},
      {"letters in the body", dir.File("letters.dat"), "0 0 1 1 0.1 a 1 1", true, "Invalid numeric input"},
      {"over-long count", dir.File("long.dat"), std::string(40, '1'), true, "Invalid numeric input"},
      {"huge count", dir.File("huge.dat"), "99999999999 0 0 0 0", true, "Invalid numeric input"},
      {"a named pipe without a writer", dir.File("pipe.dat"), "", false, "I/O error 22"},
      {"a device of endless zeros", "/dev/zero", "", false, "I/O error 22"},
  };
  for (const auto& c : cases) {
    if (c.write) WriteFile(c.path, c.contents);
    GridTexts view;
    ResetStore();
    EXPECT_EQ(LoadInto(view, c.path), c.error) << c.name;
  }
}

TEST(ProblemLoaderTest, AnUnreadableFileIsAccessDenied) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not stop the superuser";
  TempDir dir;
  WriteFile(dir.File("secret.dat"), kExample);
  std::filesystem::permissions(dir.File("secret.dat"), std::filesystem::perms::none);
  GridTexts view;
  EXPECT_EQ(LoadInto(view, dir.File("secret.dat")), "File access denied");
}

// The text and code of a failed system call's error, as every file routine
// raises it: both refusals of access (a file without permission, an
// immutable file) read "File access denied", code 5.
TEST(ProblemLoaderTest, SystemErrorsAsInputOutputErrors) {
  struct ErrnoCase {
    int err;
    const char* text;
    int code;
  };
  const ErrnoCase cases[] = {
      {EACCES, "File access denied", 5}, {EPERM, "File access denied", 5}, {ENOENT, "I/O error 2", 2},
      {EISDIR, "I/O error 21", 21},      {ENOSPC, "I/O error 28", 28},    {EFBIG, "I/O error 27", 27},
  };
  for (const ErrnoCase& c : cases) {
    const InOutError error = InOutError::FromErrno(c.err);
    EXPECT_STREQ(error.what(), c.text) << c.err;
    EXPECT_EQ(error.Code(), c.code) << c.err;
    // The original errno is kept beside the reported code: EPERM and EACCES share code 5 but can
    // still be told apart here.
    EXPECT_EQ(error.SystemError(), c.err);
  }
}

TEST(ProblemLoaderTest, HundredMegabyteFiles) {
  TempDir dir;
  {
    // One endless run of digits: the first count is cut after 32 digits
    // and is beyond the integer range.
    std::ofstream out(dir.File("digits.dat"), std::ios::binary);
    const std::string chunk(1 << 20, '7');
    for (int i = 0; i < 100; ++i) out << chunk;
  }
  GridTexts view;
  EXPECT_EQ(LoadInto(view, dir.File("digits.dat")), "Invalid numeric input");
  {
    // Numbers far beyond what the counts ask for: the rest is not read.
    std::ofstream out(dir.File("ones.dat"), std::ios::binary);
    // Half a million copies of "1 " make 1 MiB, written a hundred times. All counts are 1, so M =
    // 3 and only the first 12 numbers are needed: 5 in the header, 3 coefficients, 1 cost and 3
    // right-hand sides.
    std::string chunk;
    for (int i = 0; i < (1 << 19); ++i) chunk += "1 ";
    for (int i = 0; i < 100; ++i) out << chunk;
  }
  EXPECT_EQ(LoadInto(view, dir.File("ones.dat")), "");
  EXPECT_EQ(Store.M, 3);
  EXPECT_EQ(Store.N, 1);
}

}  // namespace
}  // namespace simplex
