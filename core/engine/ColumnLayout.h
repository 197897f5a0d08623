// The columns of a problem's table, as every analysis beyond the solver's
// store numbers them: 1..N the variables, then a surplus column (-1) for
// each ">=" row, a slack column (+1) for each "<=" row, then an artificial
// unit column for each ">=" and "=" row. The store lays out its matrix the
// same way; this is the one place the rest of the program learns it from.
#pragma once

#include <cstddef>
#include <vector>

#include "store/Problem.h"
#include "store/RowKind.h"

namespace simplex {

enum class ColumnKind { Variable, Surplus, Slack, Artificial };

struct ColumnLayout {
  ColumnLayout() = default;
  // G ">=" rows, then E "=" rows, then L "<=" rows, over N variables.
  ColumnLayout(int G, int E, int L, int N);

  int M = 0, N = 0, G = 0, E = 0, L = 0;
  int RealColCount = 0;  // the variables, surplus and slack columns
  int ColCount = 0;      // and the artificial ones

  // The relation of row i (1-based).
  RowKind Row(int i) const { return RowKindAt(i, G, E); }
  // What column j (1..ColCount) is.
  ColumnKind Kind(int j) const;
  // The row (1-based) a surplus, slack or artificial column belongs to; 0
  // for a variable.
  int RowOfColumn(int j) const;
  // The surplus or slack column of row i (1-based), 0 for an "=" row.
  int SlackColumn(int i) const;
  // The artificial column of row i (1-based), 0 for a "<=" row.
  int ArtificialColumn(int i) const { return i <= G + E ? RealColCount + i : 0; }
  bool IsArtificial(int j) const { return j > RealColCount; }
  bool HasPhaseOne() const { return G + E > 0; }
  // The cost of column j in phase 1's objective, the sum of the artificial
  // variables.
  int PhaseOneCost(int j) const { return IsArtificial(j) ? 1 : 0; }
  // The entry of row i (1-based) in the unit part of column j > N: -1 for
  // the surplus of a ">=" row, +1 for a slack or an artificial column.
  int UnitEntry(int i, int j) const;
  // The method's starting basis, one column per row: the artificial column
  // of each ">=" and "=" row, the slack column of each "<=" row.
  std::vector<int> StartingBasis() const;
};

// The layout of a loaded problem's columns.
inline ColumnLayout LayoutOf(const Problem& p) { return ColumnLayout(p.G, p.E, p.L, p.N); }

}  // namespace simplex
