// Where the open command puts the texts it shows: the grid, the five edits,
// the column widths and the plain messages. The main window binds these to
// its widgets; GridTexts keeps them as plain values.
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

// The texts as plain values, the way the main window would show them.
class GridTexts : public LoadView {
 public:
  GridTexts();

  void SetGridSize(int columns, int rows) override;
  void SetCell(int column, int row, const std::string& text) override;
  void SetEdit(int index, const std::string& text) override;
  void SetColumnWidth(int column, int width) override;
  void ProblemLoaded() override { loaded = true; }
  void ShowMessage(const std::string& text) override { messages.push_back(text); }

  const std::string& Cell(int column, int row) const { return cells[row][column]; }
  int Columns() const { return columns; }
  int Rows() const { return static_cast<int>(cells.size()); }

  int columns = 0;
  std::vector<std::vector<std::string>> cells;  // [row][column]
  std::vector<int> widths;                      // per column
  std::string edits[6];                         // 1..5
  std::vector<std::string> messages;
  bool loaded = false;

  static constexpr int kDefaultColumnWidth = 100;
};

}  // namespace simplex
