// Where the open command puts the texts it shows: the grid, the five edits,
// the column widths and the plain messages. The main window binds these to
// its widgets; the command line keeps only what it prints.
#pragma once

#include <string>
#include <vector>

namespace simplex {

class LoadView {
 public:
  virtual ~LoadView() = default;
  // Resizes the grid; cells inside the new bounds keep their texts.
  virtual void SetGridSize(int columns, int rows) = 0;
  // Cells are addressed [column, row]; row 0 and column 0 are the headers.
  virtual void SetCell(int column, int row, const std::string& text) = 0;
  // Whether the view shows the numbers' cells at all: a view without a grid
  // spares the loader writing tens of thousands of texts for nothing.
  virtual bool ShowsNumberCells() const { return true; }
  // index 1..5: G, E, L, N, Precision.
  virtual void SetEdit(int index, const std::string& text) = 0;
  virtual void SetColumnWidth(int column, int width) = 0;
  // The data file has been read completely and the saved copies taken: the
  // problem can be solved from now on.
  virtual void ProblemLoaded() = 0;
  // A plain message box: a text and an OK button.
  virtual void ShowMessage(const std::string& text) = 0;
};

}  // namespace simplex
