// The full simplex tables of the method's path: worked out by hand for a
// problem with phase 1 and for one with a tie, checked over generated
// problems against B^-1 [A | b] computed here by plain rational elimination,
// and the rules of a learner's pivot, one refusal per rule.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "exact/ExactNumbers.h"
#include "StoreHarness.h"
#include "input/ProblemLoader.h"
#include "RandomProblems.h"
#include "messages/TableauMessages.h"
#include "solve/Solver.h"
#include "steps/StepRecord.h"
#include "steps/StepRecorder.h"
#include "IndependentTable.h"
#include "input/ProblemBuilders.h"
#include "store/Errors.h"
#include "store/ProblemStore.h"
#include "tableau/LearnerPath.h"
#include "tableau/LearnerSession.h"
#include "tableau/PivotRules.h"
#include "tableau/TableauReport.h"
#include "TestSupport.h"

namespace simplex {
namespace {

using testing::BuildOwnForm;
using testing::OwnForm;
using testing::SolvedTable;

using testing::TempDir;

// Loads the data file at path and solves it, keeping every plan.
SolveOutcome SolveRecorded(const std::string& path, StepRecord& record) {
  ResetStore();
  GridTexts view;
  LoadProblemFile(path, view);
  StepRecorder recorder(ProblemFromStore(std::filesystem::path(path).filename().string(), {}, NumberForms::Values),
                        {&record});
  return SolveSimplex(recorder);
}

// A table as rows of fractions: "1 1 -1 0 1 0 | 1", the basis rows first,
// then the Z row (its -Z after the bar) and, when asked, the W row.
std::vector<std::string> Rows(const Tableau& t, bool withW) {
  auto text = [](const std::vector<mpq_class>& row) {
    std::string s;
    for (size_t j = 0; j + 1 < row.size(); ++j) s += (j ? " " : "") + FullFraction(row[j]);
    return s + " | " + FullFraction(row.back());
  };
  std::vector<std::string> rows;
  for (const auto& row : t.rows) rows.push_back(text(row));
  rows.push_back(text(t.costRow));
  if (withW) rows.push_back(text(t.artificialRow));
  return rows;
}

TEST(TableauTest, PhaseOneProblemAsWorkedByHand) {
  // X1 + X2 >= 1, X1 - X2 = 0, X1 + 2 X2 <= 4, minimise -X1 - 2 X2.
  // Columns: X3 surplus of row 1, X4 slack of row 3, X5 and X6 artificial.
  // Phase 1: X1 enters against row 2 (quotients 1, 0, 4), then X2 against
  // row 1 (1/2 beats 4/3); W = 0. Phase 2: X3 enters against row 3 (5/3),
  // optimum X1 = X2 = 4/3, Z = -4.
  TempDir dir(true);
  StepRecord record;
  ASSERT_EQ(SolveRecorded(testing::Problem("phase-one"), record), SolveOutcome::Optimum);
  const auto path = TableauPath::FromStore(record);
  ASSERT_NE(path->Problem(), nullptr);
  ASSERT_EQ(path->Plans().size(), 4u);
  const std::vector<std::vector<std::string>> expected = {
      {"1 1 -1 0 1 0 | 1", "1 -1 0 0 0 1 | 0", "1 2 0 1 0 0 | 4", "-1 -2 0 0 0 0 | 0", "-2 0 1 0 0 0 | -1"},
      {"0 2 -1 0 1 -1 | 1", "1 -1 0 0 0 1 | 0", "0 3 0 1 0 -1 | 4", "0 -3 0 0 0 1 | 0", "0 -2 1 0 0 2 | -1"},
      {"0 1 -1/2 0 1/2 -1/2 | 1/2", "1 0 -1/2 0 1/2 1/2 | 1/2", "0 0 3/2 1 -3/2 1/2 | 5/2",
       "0 0 -3/2 0 3/2 -1/2 | 3/2", "0 0 0 0 1 1 | 0"},
      {"0 1 0 1/3 0 -1/3 | 4/3", "1 0 0 1/3 0 2/3 | 4/3", "0 0 1 2/3 -1 1/3 | 5/3", "0 0 0 1 0 0 | 4",
       "0 0 0 0 1 1 | 0"},
  };
  const std::vector<std::vector<int>> bases = {{5, 6, 4}, {5, 1, 4}, {2, 1, 4}, {2, 1, 3}};
  const int pivots[][2] = {{1, 2}, {2, 1}, {3, 3}, {0, 0}};
  for (size_t k = 0; k < expected.size(); ++k) {
    SCOPED_TRACE(k);
    const TablePlan& plan = path->Plans()[k];
    EXPECT_EQ(plan.phaseOne, k < 2);
    EXPECT_EQ(plan.basis, bases[k]);
    EXPECT_EQ(plan.enterCol, pivots[k][0]);
    EXPECT_EQ(plan.leaveRow, pivots[k][1]);
    const std::shared_ptr<const Tableau> t = path->Exact(k);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->basis, bases[k]);
    EXPECT_EQ(Rows(*t, true), expected[k]);
    EXPECT_TRUE(path->Differences(k, &*t).None());
  }
  EXPECT_EQ(path->Exact(3)->Objective(), -4);
  EXPECT_EQ(record.PhaseOneEnd(), 2u);
}

TEST(TableauTest, TieProblemAsWorkedByHand) {
  // X1 + X2 <= 4, X1 - X2 <= 0, 2 X1 - X2 <= 0, minimise -X1 - X2. X1
  // enters; rows 2 and 3 tie at quotient 0 and again in column 1 of the
  // inverse (X3's column); column 2 (X4's) gives 1 and 0: row 3 leaves.
  // Then X2 enters against row 1 (8/3); optimum X = (4/3, 8/3), Z = -4.
  TempDir dir(true);
  StepRecord record;
  ASSERT_EQ(SolveRecorded(testing::Problem("ratio-tie"), record), SolveOutcome::Optimum);
  const auto path = TableauPath::FromStore(record);
  ASSERT_EQ(path->Plans().size(), 3u);
  const std::vector<std::vector<std::string>> expected = {
      {"1 1 1 0 0 | 4", "1 -1 0 1 0 | 0", "2 -1 0 0 1 | 0", "-1 -1 0 0 0 | 0"},
      {"0 3/2 1 0 -1/2 | 4", "0 -1/2 0 1 -1/2 | 0", "1 -1/2 0 0 1/2 | 0", "0 -3/2 0 0 1/2 | 0"},
      {"0 1 2/3 0 -1/3 | 8/3", "0 0 1/3 1 -2/3 | 4/3", "1 0 1/3 0 1/3 | 4/3", "0 0 1 0 0 | 4"},
  };
  for (size_t k = 0; k < expected.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(Rows(*path->Exact(k), false), expected[k]);
  }
  EXPECT_EQ(path->Plans()[0].ties, (std::vector<std::vector<int32_t>>{{2, 3}, {2, 3}}));
  // The exact rules decide the tie the same way, in the same stages.
  const Tableau first = *path->Exact(0);
  const MethodChoice choice = ChooseByMethod(*path->Problem(), first, PhaseOf(*path->Problem(), first), 0);
  EXPECT_EQ(choice.column, 1);
  EXPECT_EQ(choice.row, 3);
  EXPECT_EQ(choice.ties, (std::vector<std::vector<int>>{{2, 3}, {2, 3}}));

  const std::vector<std::string> text = PlanLines(*path, 0, TableNumbers::Fractions);
  const std::vector<std::string> want = {
      "План 0 · этап 2 · базис X3 X4 X5",
      "Базис  c_B │  X1↓  X2  X3  X4  X5 │      b │  θ = b/a",
      "X3       0 │    1   1   1   0   0 │      4 │        4",
      "X4       0 │    1  -1   0   1   0 │      0 │        0",
      "X5       0 │  [2]  -1   0   0   1 │      0 │      0 ←",
      "Z: Δ       │   -1  -1   0   0   0 │  Z = 0 │",
      "Вводится X1 (Δ1 = -1), выводится X5 из строки 3; ведущий элемент 2.",
      "Вырождение: на этапе 0 (по значениям) равны строки 2, 3; на этапе 1 (столбец 1 обращения базиса) равны "
      "строки 2, 3; решено на этапе 2 (столбец 2 обращения базиса).",
  };
  EXPECT_EQ(text, want);
}

TEST(TableauTest, SaysWhereExactAndEightyBitArithmeticPart) {
  // 0.1 X1 + 0.6 X2 <= 1, X1 <= 10, minimise -0.3 X1 - 1.8 X2, precision 0.
  // X2 enters first; then Delta1 = -0.3 + 3 * 0.1 is exactly 0, but
  // -2^-65 in 80 bits, and with precision 0 the method lets X1 enter.
  TempDir dir(true);
  StepRecord record;
  ASSERT_EQ(SolveRecorded(testing::Problem("tolerance-zero-cost"), record), SolveOutcome::Optimum);
  const auto path = TableauPath::FromStore(record);
  ASSERT_EQ(path->Plans().size(), 3u);
  const Tableau first = *path->Exact(0);
  EXPECT_TRUE(path->Differences(0, &first).None());
  const Tableau second = *path->Exact(1);
  EXPECT_EQ(second.Delta(1, false), 0);
  EXPECT_EQ(messages::NoteSentences(path->Differences(1, &second)),
            (std::vector<std::string>{
                "По тем же правилам точная арифметика не ввела бы ни одного столбца, а метод в 80 битах ввёл X1 в "
                "строке 1 (решение по допуску Eps).",
                "Знак расходится с 80-битной таблицей в 1 клетке: Δ1: точно 0, в 80 битах -2.71050543121376E-20."}));
}

TEST(TableauTest, EveryTableIsTheInverseTimesTheProblemAndStepsByItsPivot) {
  TempDir dir(true);
  int plansChecked = 0;
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    const lpfiles::ProblemKind kind = seed % 2 ? lpfiles::ProblemKind::Sparse : lpfiles::ProblemKind::Dense;
    const int G = static_cast<int>(seed % 3), E = static_cast<int>(seed / 3 % 2), L = 1 + static_cast<int>(seed % 4);
    const int N = 2 + static_cast<int>(seed % 3);
    SCOPED_TRACE("seed " + std::to_string(seed));
    const std::string file = dir.File("p" + std::to_string(seed) + ".dat");
    ASSERT_TRUE(lpfiles::WriteDataFile(file, lpfiles::MakeProblem(kind, G, E, L, N, seed)));
    StepRecord record;
    try {
      SolveRecorded(file, record);
    } catch (const SimplexError&) {
      continue;  // a solve the 80-bit method gave up on has no path to show
    }
    const auto path = TableauPath::FromStore(record);
    ASSERT_NE(path->Problem(), nullptr);
    const OwnForm form = BuildOwnForm(ExactProblemFromStore());
    const size_t plans = path->Plans().size();
    // Backwards first, so that every table is computed from its basis; then
    // forwards, each from the one before by its pivot: both must agree.
    std::vector<std::shared_ptr<const Tableau>> fromBasis(plans);
    for (size_t k = plans; k-- > 0;) fromBasis[k] = path->Exact(k);
    for (size_t k = 0; k < plans; ++k) {
      SCOPED_TRACE("plan " + std::to_string(k));
      const TablePlan& plan = path->Plans()[k];
      const std::shared_ptr<const Tableau> t = path->Exact(k);
      ASSERT_TRUE(t);
      ASSERT_TRUE(fromBasis[k]);
      EXPECT_EQ(t->rows, fromBasis[k]->rows);
      EXPECT_EQ(t->basis, plan.basis);
      const auto want = SolvedTable(form, plan.basis);
      EXPECT_EQ(t->rows, want);
      // Delta_j = c_j - c_B . column j, and -Z = -c_B . b.
      for (int j = 0; j <= form.columns; ++j) {
        mpq_class d = j < form.columns ? form.c[static_cast<size_t>(j)] : mpq_class(0);
        for (int i = 0; i < form.M; ++i) d -= form.c[static_cast<size_t>(plan.basis[static_cast<size_t>(i)] - 1)] * want[static_cast<size_t>(i)][static_cast<size_t>(j)];
        EXPECT_EQ(t->costRow[static_cast<size_t>(j)], d) << "column " << j;
      }
      if (k + 1 < plans && plan.leaveRow != 0) {
        std::vector<int> next = plan.basis;
        next[static_cast<size_t>(plan.leaveRow - 1)] = plan.enterCol;
        EXPECT_EQ(path->Plans()[k + 1].basis, next);
        // The next table is this one with the pivot's row divided by the
        // pivot and the column cleared from every other row.
        const auto& pivotRow = t->rows[static_cast<size_t>(plan.leaveRow - 1)];
        const mpq_class pivot = pivotRow[static_cast<size_t>(plan.enterCol - 1)];
        const Tableau after = *path->Exact(k + 1);
        for (size_t i = 0; i < t->rows.size(); ++i) {
          for (size_t j = 0; j < pivotRow.size(); ++j) {
            const mpq_class scaled = pivotRow[j] / pivot;
            const mpq_class want = static_cast<int>(i) == plan.leaveRow - 1
                                       ? scaled
                                       : mpq_class(t->rows[i][j] - t->rows[i][static_cast<size_t>(plan.enterCol - 1)] * scaled);
            EXPECT_EQ(after.rows[i][j], want);
          }
        }
      }
      ++plansChecked;
    }
  }
  EXPECT_GT(plansChecked, 80);
}

TEST(TableauTest, TablesOfLongNumbersFromTheirBasisAreTheInverseTimesTheProblem) {
  // Coefficients beyond 2^32 and 2^64 once each row is scaled to whole
  // numbers: X1 enters in row 1, and the slacks of rows 2 and 3 settle
  // their rows by substitution with such entries, over numbers of several
  // words.
  TempDir dir(true);
  const std::string file = dir.File("long.dat");
  {
    std::ofstream out(file);
    out << "0 0 3 3 0.0001\n"
        << "1 2 3\n"
        << "98765432109.5 1 1\n"
        << "123456789012345678901234.5 12345678901.25 1\n"
        << "-3 -1 -1\n"
        << "10 1000000000000000 1000000000000000000000000000000\n";
  }
  StepRecord record;
  ASSERT_EQ(SolveRecorded(file, record), SolveOutcome::Optimum);
  const auto path = TableauPath::FromStore(record);
  ASSERT_NE(path->Problem(), nullptr);
  const OwnForm form = BuildOwnForm(ExactProblemFromStore());
  const size_t plans = path->Plans().size();
  ASSERT_GE(plans, 2u);
  // Backwards: every table from its basis, none from the one before.
  for (size_t k = plans; k-- > 0;) {
    SCOPED_TRACE("plan " + std::to_string(k));
    const std::shared_ptr<const Tableau> t = path->Exact(k);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->rows, SolvedTable(form, path->Plans()[k].basis));
  }
}

// A control cancelled before the call (a window closed while its table is
// computed) stops every long exact computation of a table at its first
// step with ExactStopped, and the path keeps nothing of it: the same plan
// asked for again is computed in full, the inverse times the problem.
TEST(TableauTest, ACancelledControlStopsATableAndThePathKeepsNothingOfIt) {
  StepRecord record;
  ASSERT_EQ(SolveRecorded(testing::Problem("ratio-tie"), record), SolveOutcome::Optimum);
  const auto path = TableauPath::FromStore(record);
  ASSERT_NE(path->Problem(), nullptr);
  const TableauProblem& p = *path->Problem();
  const size_t plans = path->Plans().size();
  ASSERT_GE(plans, 3u);
  std::atomic<bool> cancel{true};
  const ExactControl stop(0, &cancel);
  auto stopped = [](const auto& compute) {
    try {
      compute();
    } catch (const ExactStopped& e) {
      return e.Why() == ExactStopped::Reason::Cancelled;
    }
    return false;
  };
  const std::vector<int>& basis = path->Plans()[plans - 1].basis;
  EXPECT_TRUE(stopped([&] { TableauForBasis(p, basis, false, stop); }));
  const Tableau first = InitialTableau(p);
  const TablePlan& plan0 = path->Plans()[0];
  EXPECT_TRUE(stopped([&] { Pivoted(first, plan0.enterCol, plan0.leaveRow, stop); }));
  EXPECT_TRUE(stopped([&] { LearnerSession::TableAfter(p, first, plan0.enterCol, plan0.leaveRow, stop); }));
  // From the basis (nothing asked before), then by the pivot from plan 1.
  const OwnForm form = BuildOwnForm(ExactProblemFromStore());
  for (size_t k : {plans - 1, size_t{1}, size_t{2}}) {
    SCOPED_TRACE("plan " + std::to_string(k));
    if (k == 2) {
      ASSERT_TRUE(path->Exact(1));
    }
    EXPECT_TRUE(stopped([&] { path->Exact(k, stop); }));
    EXPECT_TRUE(stopped([&] { path->Exact(k, stop); }));  // nothing was kept
    const std::shared_ptr<const Tableau> t = path->Exact(k);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->rows, SolvedTable(form, path->Plans()[k].basis));
  }
}

// "" when the two tables are equal, else where they first differ.
std::string FirstDifference(const std::vector<std::vector<mpq_class>>& got,
                            const std::vector<std::vector<mpq_class>>& want) {
  if (got.size() != want.size()) return "rows " + std::to_string(got.size()) + " != " + std::to_string(want.size());
  for (size_t i = 0; i < got.size(); ++i) {
    if (got[i].size() != want[i].size()) return "row " + std::to_string(i + 1) + " has another width";
    for (size_t j = 0; j < got[i].size(); ++j) {
      if (got[i][j] != want[i][j]) {
        return "row " + std::to_string(i + 1) + ", place " + std::to_string(j + 1) + ": " + FullFraction(got[i][j]) +
               " instead of " + FullFraction(want[i][j]);
      }
    }
  }
  return "";
}

TEST(TableauTest, TheLastTableOfALargeInfeasibleProblemPricesItsArtificialColumns) {
  // X1 >= 1 (row 1), X2 >= 2 (rows 2..47), X2 <= 1 (row 48), minimise
  // X1 + X2. Columns: X1, X2, the surpluses X3..X49, the slack X50, the
  // artificial columns X51..X97. Phase 1 ends with X1 in row 1, X2 in row
  // 48 (at 1) and the artificial columns of rows 2..47 at 1 each: W = 46.
  // B^-1 of a surplus of rows 2..47 has -1 in its own row only (W: 1), of
  // the slack -1 in every one of those rows (W: 46), of row 1's artificial
  // column only the 1 of X1's row, which no artificial row sees (W: 1 - 0).
  // 48 rows of 98 numbers: the last table is made from its basis.
  TempDir dir(true);
  std::string text = "47 0 1 2 0.0001\n1 0\n";
  for (int i = 2; i <= 48; ++i) text += "0 1\n";
  text += "1 1\n1";
  for (int i = 2; i <= 47; ++i) text += " 2";
  text += " 1\n";
  testing::WriteFile(dir.File("p.dat"), text);
  StepRecord record;
  ASSERT_EQ(SolveRecorded(dir.File("p.dat"), record), SolveOutcome::Infeasible);
  const auto path = TableauPath::FromStore(record);
  ASSERT_NE(path->Problem(), nullptr);
  const size_t last = path->Plans().size() - 1;
  ASSERT_GT(last, 1u);
  std::vector<int> basis{1};
  for (int j = 52; j <= 97; ++j) basis.push_back(j);
  basis.push_back(2);
  EXPECT_EQ(path->Plans()[last].basis, basis);
  const std::shared_ptr<const Tableau> t = path->Exact(last);
  ASSERT_TRUE(t);
  std::vector<mpq_class> w(98, 0);
  for (int j = 4; j <= 49; ++j) w[static_cast<size_t>(j - 1)] = 1;
  w[49] = 46;  // X50
  w[50] = 1;   // X51
  w[97] = -46;  // -W
  EXPECT_EQ(t->artificialRow, w);
  EXPECT_EQ(t->ArtificialSum(), 46);
  EXPECT_EQ(FirstDifference(t->rows, SolvedTable(BuildOwnForm(ExactProblemFromStore()), basis)), "");
  EXPECT_TRUE(path->Differences(last, &*t).None());
}

// 10 "<=" rows over 286 variables: 6 dense columns, then 70 columns with a
// single 1 in each of rows 1..4 (costs -1..-6 on the dense ones, 1 on the
// others), 2,970 numbers a table. Each basis puts dense columns in some
// rows and slacks in the others, and the basis matrix's core (the dense
// columns over the rows no slack settles) has a 0 where the elimination
// would take its first pivot, so that it swaps rows: the rows with the
// single-1 columns are solved in another order than they stand.
struct SwappingCoreCase {
  const char* name;
  std::vector<std::vector<int>> dense;  // 10 rows of the 6 dense columns
  std::vector<int> basis;               // 1..6 a dense column, 0 the row's slack
};

const SwappingCoreCase kSwappingCores[] = {
    {"dense column 1 is 0 in row 1",
     {{0, 1, 2, 1, 3, 1}, {2, 0, 1, 3, 1, 2}, {1, 3, 0, 2, 2, 1}, {3, 1, 2, 0, 1, 2}, {1, 2, 3, 1, 0, 3},
      {2, 1, 1, 2, 3, 0}, {1, 1, 1, 1, 1, 1}, {2, 2, 1, 1, 2, 2}, {1, 2, 2, 1, 1, 2}, {3, 1, 1, 3, 1, 1}},
     {1, 2, 3, 4, 5, 6, 0, 0, 0, 0}},
    {"rows 1 and 2 swapped, then rows 3 and 4",
     {{0, 1, 2, 1, 3, 1}, {2, 0, 1, 3, 1, 2}, {1, 3, 0, 2, 2, 1}, {3, 1, 2, 0, 1, 2}, {1, 2, 3, 1, 0, 3},
      {2, 1, 1, 2, 3, 0}, {1, 1, 1, 1, 1, 1}, {2, 2, 1, 1, 2, 2}, {1, 2, 2, 1, 1, 2}, {3, 1, 1, 3, 1, 1}},
     {1, 4, 5, 2, 0, 0, 0, 0, 0, 0}},
    {"a core over rows 2..5 taken in the order 4, 3, 2, 5",
     {{1, 1, 1, 1, 1, 1}, {0, 2, 1, 1, 2, 1}, {0, 1, 3, 1, 1, 2}, {4, 1, 1, 2, 1, 1}, {1, 3, 1, 1, 1, 1},
      {1, 1, 2, 1, 1, 3}, {2, 1, 1, 1, 2, 1}, {1, 2, 1, 2, 1, 1}, {1, 1, 2, 1, 1, 1}, {2, 1, 1, 1, 1, 2}},
     {0, 1, 2, 3, 5, 0, 0, 0, 0, 0}},
};

TEST(TableauTest, TablesFromABasisWhoseCoreSwapsRowsAreTheInverseTimesTheProblem) {
  constexpr int kRows = 10, kDense = 6, kUnitRows = 4, kUnitsPerRow = 70;
  constexpr int kN = kDense + kUnitRows * kUnitsPerRow;
  for (const SwappingCoreCase& c : kSwappingCores) {
    SCOPED_TRACE(c.name);
    TempDir dir(true);
    std::string text = "0 0 " + std::to_string(kRows) + " " + std::to_string(kN) + " 0.0001\n";
    for (int i = 0; i < kRows; ++i) {
      for (int j = 0; j < kN; ++j) {
        const int unitRow = j < kDense ? -1 : (j - kDense) / kUnitsPerRow;
        const int a = j < kDense ? c.dense[static_cast<size_t>(i)][static_cast<size_t>(j)] : unitRow == i ? 1 : 0;
        text += std::to_string(a) + (j + 1 < kN ? " " : "\n");
      }
    }
    for (int j = 0; j < kN; ++j) text += (j < kDense ? std::to_string(-1 - j) : "1") + (j + 1 < kN ? " " : "\n");
    for (int i = 0; i < kRows; ++i) text += std::to_string(10 + 3 * i) + (i + 1 < kRows ? " " : "\n");
    testing::WriteFile(dir.File("p.dat"), text);
    StepRecord record;
    try {
      SolveRecorded(dir.File("p.dat"), record);
    } catch (const SimplexError& error) {
      FAIL() << error.what();
    }
    const auto path = TableauPath::FromStore(record);
    ASSERT_NE(path->Problem(), nullptr);
    const TableauProblem& p = *path->Problem();
    ASSERT_GT(static_cast<int64_t>(p.M) * (p.ColCount + 1), TableRule::kUsefulCells);
    const OwnForm form = BuildOwnForm(ExactProblemFromStore());
    std::vector<int> basis;
    for (int i = 0; i < kRows; ++i) {
      const int k = c.basis[static_cast<size_t>(i)];
      basis.push_back(k != 0 ? k : kN + i + 1);
    }
    const Tableau t = TableauForBasis(p, basis, false);
    EXPECT_EQ(FirstDifference(t.rows, SolvedTable(form, basis)), "");
    // The method's own last table, also made from its basis.
    const size_t last = path->Plans().size() - 1;
    EXPECT_EQ(FirstDifference(path->Exact(last)->rows, SolvedTable(form, path->Plans()[last].basis)), "");
  }
}

// A learner's own pivots and the point of each table in the plane of X1
// and X2, worked out by hand.
struct LearnerPathCase {
  const char* name;
  std::string data;  // the data file, or "" for tests/problems/phase-one
  std::vector<std::pair<int, int>> pivots;
  struct Vertex {
    int step;
    bool phaseOne;
    const char *x1, *x2;
  };
  std::vector<Vertex> vertices;
};

const LearnerPathCase kLearnerPaths[] = {
    // X1 + X2 >= 1, X1 - X2 = 0, X1 + 2 X2 <= 4. From the first table, X1
    // against row 2 stays at (0, 0) in phase 1; X2 against row 1 reaches
    // (1/2, 1/2) and ends phase 1; X3 against row 3 reaches (4/3, 4/3).
    {"phase-one", "", {{1, 2}, {2, 1}, {3, 3}},
     {{0, true, "0", "0"}, {1, true, "0", "0"}, {2, false, "1/2", "1/2"}, {3, false, "4/3", "4/3"}}},
    // X1 + 3 X2 <= 6, X1 <= 3, minimise -X1 - X2. X2 against row 1 reaches
    // (0, 2); then X1 (Delta1 = -1 + 1/3) against row 2 (ratio 3 beats 6)
    // reaches (3, 2 - 3/3) = (3, 1), where the two differ.
    {"unequal coordinates", "0 0 2 2 0.0001\n1 3\n1 0\n-1 -1\n6 3\n", {{2, 1}, {1, 2}},
     {{0, false, "0", "0"}, {1, false, "0", "2"}, {2, false, "3", "1"}}},
};

TEST(TableauTest, TheLearnersPathGoesThroughTheVerticesOfTheirBases) {
  for (const LearnerPathCase& c : kLearnerPaths) {
    SCOPED_TRACE(c.name);
    TempDir dir(true);
    std::string file = testing::Problem("phase-one");
    if (!c.data.empty()) {
      file = dir.File("p.dat");
      testing::WriteFile(file, c.data);
    }
    StepRecord record;
    ASSERT_EQ(SolveRecorded(file, record), SolveOutcome::Optimum);
    const auto path = TableauPath::FromStore(record);
    ASSERT_NE(path->Problem(), nullptr);
    const TableauProblem& p = *path->Problem();
    std::vector<Tableau> tables{*path->Exact(0)};
    for (const auto& [column, row] : c.pivots) {
      ASSERT_EQ(CheckPivot(p, tables.back(), column, row).rule, PivotRule::Allowed);
      tables.push_back(LearnerSession::TableAfter(p, tables.back(), column, row));
    }
    std::vector<const Tableau*> pointers;
    for (const Tableau& t : tables) pointers.push_back(&t);
    const std::vector<LearnerVertex> vertices = LearnerVertices(pointers);
    ASSERT_EQ(vertices.size(), c.vertices.size());
    // In the picture's numbers too: the same points, the plan the step.
    const std::vector<PathPoint> points = LearnerPathPoints(vertices);
    ASSERT_EQ(points.size(), c.vertices.size());
    for (size_t k = 0; k < vertices.size(); ++k) {
      SCOPED_TRACE(k);
      const LearnerPathCase::Vertex& want = c.vertices[k];
      EXPECT_EQ(vertices[k].step, want.step);
      EXPECT_EQ(vertices[k].phaseOne, want.phaseOne);
      EXPECT_EQ(FullFraction(vertices[k].x1), want.x1);
      EXPECT_EQ(FullFraction(vertices[k].x2), want.x2);
      EXPECT_EQ(points[k].plan, want.step);
      EXPECT_EQ(points[k].phaseOne, want.phaseOne);
      EXPECT_EQ(static_cast<double>(points[k].x1), mpq_class(want.x1).get_d());
      EXPECT_EQ(static_cast<double>(points[k].x2), mpq_class(want.x2).get_d());
    }
    // The learner's last point is the method's optimum.
    EXPECT_NEAR(static_cast<double>(record.Path().back().x1), static_cast<double>(points.back().x1), 1e-15);
    EXPECT_NEAR(static_cast<double>(record.Path().back().x2), static_cast<double>(points.back().x2), 1e-15);
  }
}

struct RefusalCase {
  std::vector<std::pair<int, int>> pivots;  // (column, row)
  PivotRule rule;
  const char* text;
};

TEST(TableauTest, EachRuleRefusesItsPivotWithTheReason) {
  TempDir dir(true);
  StepRecord record;
  SolveRecorded(testing::Problem("phase-one"), record);
  const auto path = TableauPath::FromStore(record);
  const TableauProblem& p = *path->Problem();
  // Pivots before the last one are the method's own; the last is checked.
  const RefusalCase cases[] = {
      {{{1, 2}}, PivotRule::Allowed, "Можно: X1 входит в базис вместо X6 (строка 2), θ = 0; W не изменится (вырожденный шаг)."},
      {{{1, 2}, {2, 1}}, PivotRule::Allowed, "Можно: X2 входит в базис вместо X5 (строка 1), θ = 1/2; W изменится с 1 до 0."},
      {{{7, 1}}, PivotRule::OutOfTable, "Нет такой клетки: в таблице столбцы X1..X6 и строки 1..3."},
      {{{5, 2}}, PivotRule::BasicColumn, "X5 уже в базисе (строка 1): её оценка равна 0, и ввод ничего бы не изменил."},
      {{{1, 2}, {2, 1}, {5, 1}}, PivotRule::NotPriced, "X5 — искусственная переменная: на втором этапе она в базис не вводится."},
      {{{3, 1}}, PivotRule::NotImproving, "Оценка Δ3 = 1 не отрицательна: ввод X3 не уменьшит W."},
      {{{1, 2}, {2, 3}}, PivotRule::RatioNotLeast,
       "Отношение 4/3 в строке 3 больше наименьшего 1/2 (строка 1): значение X5 в строке 1 стало бы -5/3 < 0."},
      {{{1, 2}, {2, 2}}, PivotRule::EntryNotPositive,
       "Элемент строки 2 в столбце X2 равен -1 (отрицателен): в проверке отношений участвуют только положительные "
       "элементы."},
      {{{1, 1}}, PivotRule::RatioNotLeast,
       "Отношение 1 в строке 1 больше наименьшего 0 (строка 2): значение X6 в строке 2 стало бы -1 < 0."},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.pivots));
    const std::vector<std::pair<int, int>>& pivots = c.pivots;
    Tableau t = InitialTableau(p);
    for (size_t n = 0; n + 1 < pivots.size(); ++n) {
      ASSERT_EQ(CheckPivot(p, t, pivots[n].first, pivots[n].second).rule, PivotRule::Allowed);
      t = LearnerSession::TableAfter(p, t, pivots[n].first, pivots[n].second);
    }
    const PivotVerdict check = CheckPivot(p, t, pivots.back().first, pivots.back().second);
    EXPECT_EQ(check.rule, c.rule);
    EXPECT_EQ(messages::VerdictSentence(check), c.text);
  }
}

TEST(TableauTest, ZeroPivotEntryIsRefused) {
  // X2 <= 1, X1 + X2 <= 3, minimise -X1 - X2: X1 may enter, but its entry
  // in row 1 is 0.
  TempDir dir(true);
  testing::WriteFile(dir.File("z.dat"), "0 0 2 2 0.0001\n0 1\n1 1\n-1 -1\n1 3\n");
  StepRecord record;
  SolveRecorded(dir.File("z.dat"), record);
  const auto path = TableauPath::FromStore(record);
  const Tableau t = InitialTableau(*path->Problem());
  const PivotVerdict check = CheckPivot(*path->Problem(), t, 1, 1);
  EXPECT_EQ(check.rule, PivotRule::EntryNotPositive);
  EXPECT_EQ(messages::VerdictSentence(check), "Элемент строки 1 в столбце X1 равен 0: на него нельзя делить, и X1 не может заменить X3.");
}

}  // namespace
}  // namespace simplex
