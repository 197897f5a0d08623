/*
 * Stands in for the main window in runs without one: each call of the loader lands in a plain
 * field that the caller can read afterwards, and the global Store can be cleared between problems.
 */
#include "StoreHarness.h"

#include <cstring>

#include "store/ProblemStore.h"

namespace simplex {

GridTexts::GridTexts() {
  // The main window's grid at start-up: 5 x 5 with "b[i]" in [1, 0].
  SetGridSize(5, 5);
  SetCell(1, 0, "b[i]");
}

void GridTexts::SetGridSize(int newColumns, int rows) {
  columns = newColumns;
  cells.resize(static_cast<size_t>(rows));
  // Texts that still fit are kept and new cells are empty.
  for (auto& row : cells) row.resize(static_cast<size_t>(newColumns));
  // A column that already exists keeps its width; only added ones get 100.
  widths.resize(static_cast<size_t>(newColumns), kDefaultColumnWidth);
}

void GridTexts::SetCell(int column, int row, const std::string& text) {
  if (row < 0 || column < 0 || row >= Rows() || column >= columns) return;
  cells[row][column] = text;
}

void GridTexts::SetEdit(int index, const std::string& text) {
  if (index >= 1 && index <= 5) edits[index] = text;
}

void GridTexts::SetColumnWidth(int column, int width) {
  if (column >= 0 && column < columns) widths[column] = width;
}

void ResetStore() { std::memset(static_cast<void*>(&Store), 0, sizeof Store); }

}  // namespace simplex
