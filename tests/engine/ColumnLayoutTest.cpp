// The column layout, worked by hand for a problem of every kind of row,
// and compared with the matrix and the starting basis the solver's store
// lays out for the same problem on its own.
#include <gtest/gtest.h>

#include <vector>

#include "TestSupport.h"
#include "engine/ColumnLayout.h"
#include "store/ProblemStore.h"

namespace simplex {
namespace {

// G = 2, E = 1, L = 1 over N = 3: X1..X3 the variables, X4 and X5 the
// surplus of rows 1 and 2, X6 the slack of row 4, X7..X9 the artificial
// variables of rows 1..3.
TEST(ColumnLayout, EveryKindOfColumnWorkedByHand) {
  const ColumnLayout layout(2, 1, 1, 3);
  EXPECT_EQ(layout.M, 4);
  EXPECT_EQ(layout.RealColCount, 6);
  EXPECT_EQ(layout.ColCount, 9);
  struct Case {
    int column;
    ColumnKind kind;
    int row;
    int phaseOneCost;
  };
  const std::vector<Case> cases = {
      {1, ColumnKind::Variable, 0, 0},   {3, ColumnKind::Variable, 0, 0},   {4, ColumnKind::Surplus, 1, 0},
      {5, ColumnKind::Surplus, 2, 0},    {6, ColumnKind::Slack, 4, 0},      {7, ColumnKind::Artificial, 1, 1},
      {8, ColumnKind::Artificial, 2, 1}, {9, ColumnKind::Artificial, 3, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.column);
    EXPECT_EQ(layout.Kind(c.column), c.kind);
    EXPECT_EQ(layout.RowOfColumn(c.column), c.row);
    EXPECT_EQ(layout.PhaseOneCost(c.column), c.phaseOneCost);
    EXPECT_EQ(layout.IsArtificial(c.column), c.kind == ColumnKind::Artificial);
  }
  EXPECT_EQ((std::vector<int>{layout.SlackColumn(1), layout.SlackColumn(2), layout.SlackColumn(3), layout.SlackColumn(4)}),
            (std::vector<int>{4, 5, 0, 6}));
  EXPECT_EQ((std::vector<int>{layout.ArtificialColumn(1), layout.ArtificialColumn(3), layout.ArtificialColumn(4)}),
            (std::vector<int>{7, 9, 0}));
  EXPECT_EQ(layout.UnitEntry(1, 4), -1);
  EXPECT_EQ(layout.UnitEntry(2, 4), 0);
  EXPECT_EQ(layout.UnitEntry(4, 6), 1);
  EXPECT_EQ(layout.UnitEntry(3, 9), 1);
  EXPECT_EQ(layout.UnitEntry(3, 6), 0);
  EXPECT_EQ(layout.StartingBasis(), (std::vector<int>{7, 8, 9, 6}));
  EXPECT_EQ(layout.Row(3), RowKind::Equal);
  EXPECT_TRUE(layout.HasPhaseOne());
  EXPECT_FALSE(ColumnLayout(0, 0, 2, 2).HasPhaseOne());
}

// For each shape, the unit columns and the starting basis the store builds
// when it loads a problem are the layout's.
TEST(ColumnLayout, AgreesWithTheStoresOwnMatrix) {
  const struct {
    int G, E, L;
  } shapes[] = {{2, 1, 1}, {0, 0, 3}, {3, 0, 0}, {0, 2, 0}, {1, 2, 2}};
  for (const auto& shape : shapes) {
    const int M = shape.G + shape.E + shape.L, N = 2;
    SCOPED_TRACE(std::to_string(shape.G) + " " + std::to_string(shape.E) + " " + std::to_string(shape.L));
    std::string text = std::to_string(shape.G) + " " + std::to_string(shape.E) + " " + std::to_string(shape.L) + " 2 0.0001\n";
    for (int i = 1; i <= M; ++i) text += std::to_string(i) + " " + std::to_string(i + 1) + "\n";
    text += "1 1\n";
    for (int i = 1; i <= M; ++i) text += std::to_string(10 * i) + " ";
    const testing::TempDir dir;
    testing::LoadText(dir, text);
    const ColumnLayout layout(shape.G, shape.E, shape.L, N);
    ASSERT_EQ(Store.ColCount, layout.ColCount);
    ASSERT_EQ(Store.RealColCount, layout.RealColCount);
    for (int i = 1; i <= M; ++i) {
      EXPECT_EQ(Store.Basis[i], layout.StartingBasis()[static_cast<size_t>(i - 1)]) << "row " << i;
      for (int j = N + 1; j <= layout.ColCount; ++j) {
        EXPECT_EQ(Store.ProblemMatrix[i][j], layout.UnitEntry(i, j)) << "row " << i << ", column " << j;
      }
    }
  }
}

}  // namespace
}  // namespace simplex
