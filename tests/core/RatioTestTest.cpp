// The ratio test's corners, on stores set up by hand: ties over several
// stages, quotients at the bound 1e30, rows tied to the end, and the guard
// for artificial variables left in the basis in phase 2.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "store/FloatFaults.h"
#include "store/ProblemStore.h"
#include "solve/Solver.h"
#include "TestSupport.h"
#include "report/TraceWriter.h"

namespace simplex {
namespace {

using testing::Cp1251Lines;
using testing::ReadFile;
using testing::TempDir;

// Stage k of the test compares inverse[k] / pivot among the rows still tied. inverse[0], the value
// of the basic variable, decides stage 0.
struct Row {
  int basis;                  // column of the basic variable
  Real80 pivot;               // PivotColumn[i]
  std::vector<Real80> inverse;  // BasisInverse[i][0..]
};

// One set-up of the store and the outcome expected from it. A leaveRow of 0 means that no row can
// leave, and tieRows is then empty.
struct RatioCase {
  const char* name;
  int phaseOne;
  Real80 eps;
  std::vector<Row> rows;
  int leaveRow;
  std::vector<int> tieRows;           // TieRows[1..TieCount] afterwards
  std::vector<std::string> trace;     // the degeneracy blocks written
};

// A stage that ends in a tie writes this heading and then a line with the tied rows, each number
// padded to four characters.
const std::string kBlock = "-------------------- Вырождение: -----------------------";
std::string Tied(const std::string& rows) { return rows + " ---------------------------------------------------------"; }

TEST(RatioTestTest, Corners) {
  // In the first case the quotients are 4/1, 2/2 and 3/1, so row 2 leaves with 1. When stage 0
  // ties, the next column decides: 1 against 0 lets row 2 leave. Two rows equal throughout go
  // through columns 0 to 4, which gives five blocks, and the lowest row leaves.
  const RatioCase cases[] = {
      {"smallest ratio wins", 1, 1e-4L, {{5, 1, {4}}, {6, 2, {2}}, {7, 1, {3}}}, 2, {2}, {}},
      {"a negative value wins over every non-negative quotient", 1, 1e-4L, {{5, 1, {0}}, {6, 1, {-1}}}, 2, {2}, {}},
      {"pivot entry exactly Eps is not admitted", 1, 0.5L, {{5, 0.5L, {0}}, {6, 1, {3}}}, 2, {2}, {}},
      {"no admitted row", 1, 1e-4L, {{5, -1, {0}}, {6, 0, {3}}}, 0, {}, {}},
      {"quotient exactly 1e30 in stage 0 qualifies", 1, 1e-4L, {{5, 1, {1e30L}}}, 1, {1}, {}},
      {"quotient above 1e30: unbounded", 1, 1e-4L, {{5, 1, {2e30L}}}, 0, {}, {}},
      {"tie decided in stage 1", 1, 1e-4L, {{5, 1, {0, 1, 0}}, {6, 1, {0, 0, 1}}}, 2, {2}, {kBlock, Tied("   1   2")}},
      {"later-stage quotients at the bound keep the previous list",
       1,
       1e-4L,
       {{5, 1, {0, 1e30L, 0}}, {6, 1, {0, 1e30L, 1}}},
       1,
       {1},
       {kBlock, Tied("   1   2"), kBlock, Tied("   1   2")}},
      {"a quotient at the bound joins only a restarted list",
       1,
       1e-4L,
       {{5, 1, {0, 1e30L, 0}}, {6, 1, {0, 5, 0}}, {7, 1, {0, 5, 1}}},
       2,
       {2},
       {kBlock, Tied("   1   2   3"), kBlock, Tied("   2   3")}},
      {"rows tied through the last column: the lowest leaves",
       1,
       1e-4L,
       {{5, 1, {0, 0, 0}}, {6, 1, {0, 0, 0}}},
       1,
       {1, 2},
       {kBlock, Tied("   1   2"), kBlock, Tied("   1   2"), kBlock, Tied("   1   2"), kBlock, Tied("   1   2"),
        kBlock, Tied("   1   2")}},
      {"phase 2: a basic artificial with a negative entry leaves", 0, 1e-4L, {{5, -2, {0}}, {2, 1, {3}}}, 1, {1}, {}},
      {"phase 1: the same row is not admitted", 1, 1e-4L, {{5, -2, {0}}, {2, 1, {3}}}, 2, {2}, {}},
      {"phase 2: a basic slack with a negative entry is not admitted", 0, 1e-4L, {{3, -2, {0}}, {2, 1, {3}}}, 2, {2}, {}},
      // The artificial's guard is strict too: |entry| exactly Eps stays out.
      {"phase 2: a basic artificial with entry exactly -Eps is not admitted", 0, 0.5L, {{5, -0.5L, {0}}, {2, 1, {3}}},
       2, {2}, {}},
      {"phase 2: a basic artificial with entry exactly Eps is not admitted", 0, 0.5L, {{5, 0.5L, {0}}, {2, 1, {3}}},
       2, {2}, {}},
      {"phase 2: a basic artificial with entry just below -Eps is admitted",
       0,
       0.5L,
       {{5, std::nextafter(-0.5L, -1.0L), {0}}, {2, 1, {3}}},
       1,
       {1},
       {}},
  };
  for (const auto& c : cases) {
    TempDir dir;
    ResetStore();
    ProblemStore& s = Store;
    // Two rows or three; columns 1..4 are real, 5..7 artificial.
    s.M = static_cast<int>(c.rows.size());
    s.CostRow = s.M + 1;
    s.ArtRow = s.M + 2;
    // A basis column above this is an artificial, which is what the phase 2 guard looks at: column
    // 5 with entry -2 may leave, column 3 with the same entry may not.
    s.RealColCount = 4;
    s.PhaseOne = c.phaseOne;
    s.Eps = c.eps;
    for (int i = 1; i <= s.M; ++i) {
      const Row& row = c.rows[static_cast<size_t>(i - 1)];
      s.Basis[i] = row.basis;
      s.PivotColumn[i] = row.pivot;
      // Only the listed columns are set; the rest stay as ResetStore left them.
      for (size_t k = 0; k < row.inverse.size(); ++k) s.BasisInverse[i][k] = row.inverse[k];
    }
    // RatioTest writes its degeneracy blocks to this file, so it must be open before the call, and
    // closed before it is read back so that all the text is there.
    TraceFile.Create(dir.File("Tavq.tmp"));
    ClearFloatFaults();  // as a solve does when it starts
    RatioTest();
    TraceFile.Close();
    EXPECT_EQ(s.LeaveRow, c.leaveRow) << c.name;
    // TieRows is used from index 1. A single winner leaves a list of one, while rows tied to the
    // end all stay in it although only the first leaves.
    EXPECT_EQ(std::vector<int>(s.TieRows + 1, s.TieRows + 1 + s.TieCount), c.tieRows) << c.name;
    // The comparison is of whole files, so a case without a tie must leave the trace empty.
    EXPECT_EQ(ReadFile(dir.File("Tavq.tmp")), Cp1251Lines(c.trace)) << c.name;
  }
}

}  // namespace
}  // namespace simplex
