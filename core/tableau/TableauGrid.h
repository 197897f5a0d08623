// A simplex table as a grid of texts, the one form the text output, the
// page and the window all draw from: a header row, the basis rows, the
// rows of reduced costs, the pivot cell and the leaving row's ratio marked.
#pragma once

#include <string>
#include <vector>

#include "tableau/TableauPath.h"

namespace simplex {

enum class TableNumbers { Fractions, Decimals };

struct TableGrid {
  std::vector<std::string> header;
  std::vector<std::vector<std::string>> cells;
  int pivotRow = -1, pivotColumn = -1;  // the pivot's cell in cells, -1: none
  int firstNumberColumn = 2;            // columns before it are labels
};

// What the grid of a table needs beside its numbers.
struct GridPivot {
  int enterCol = 0, leaveRow = 0;  // 0: none
};

// The grid of an exact table; with Decimals its numbers are written in the
// trace's form (two decimals) from the fractions.
TableGrid GridOf(const TableauProblem& p, const Tableau& t, const GridPivot& pivot, TableNumbers numbers);
// The grid of an 80-bit table of the method (the trace's number form).
TableGrid GridOf(const Problem& p, const std::vector<int>& basis, bool phaseOne, const FloatTableau& t,
                 const GridPivot& pivot, int realColumns);

// The grid as lines of text with aligned columns (UTF-8; widths counted in
// characters).
std::vector<std::string> GridLines(const TableGrid& grid);

}  // namespace simplex
