// The store and the loader driven without a window, for the tests, the
// fuzzing targets and the benchmarks: a view that keeps the texts the open
// command shows as plain values, and the store put back to its state at
// program start between two problems of one process.
#pragma once

#include <string>
#include <vector>

#include "input/LoadView.h"

namespace simplex {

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

// Puts every variable of the store back to zero, as at program start.
void ResetStore();

}  // namespace simplex
