/*
 * Converts between columns and rows by arithmetic on the row and variable counts alone: Kind finds
 * the block a column lies in, and the other methods add or remove that block's offset.
 */
#include "engine/ColumnLayout.h"

namespace simplex {

// A ">=" row owns both a surplus and an artificial column, hence 2 * g.
ColumnLayout::ColumnLayout(int g, int e, int l, int n)
    : M(g + e + l), N(n), G(g), E(e), L(l), RealColCount(n + g + l), ColCount(n + 2 * g + e + l) {}

ColumnKind ColumnLayout::Kind(int j) const {
  if (j <= N) return ColumnKind::Variable;
  if (j <= N + G) return ColumnKind::Surplus;
  if (j <= RealColCount) return ColumnKind::Slack;
  return ColumnKind::Artificial;
}

int ColumnLayout::RowOfColumn(int j) const {
  switch (Kind(j)) {
    case ColumnKind::Variable: return 0;
    case ColumnKind::Surplus: return j - N;
    // With N = 2 and G = E = L = 1, column 4 gives row 4 - 2 + 1 = 3.
    case ColumnKind::Slack: return j - N + E;  // the "<=" rows follow the "=" rows
    case ColumnKind::Artificial: return j - RealColCount;
  }
  return 0;
}

int ColumnLayout::SlackColumn(int i) const {
  if (i <= G) return N + i;
  if (i <= G + E) return 0;
  return N + i - E;
}

int ColumnLayout::UnitEntry(int i, int j) const {
  // A variable's row is 0, so it yields 0 for every row from 1 up.
  if (RowOfColumn(j) != i) return 0;
  return Kind(j) == ColumnKind::Surplus ? -1 : 1;
}

std::vector<int> ColumnLayout::StartingBasis() const {
  std::vector<int> basis(static_cast<size_t>(M));
  for (int i = 1; i <= M; ++i) basis[static_cast<size_t>(i - 1)] = i <= G + E ? ArtificialColumn(i) : SlackColumn(i);
  return basis;
}

}  // namespace simplex
