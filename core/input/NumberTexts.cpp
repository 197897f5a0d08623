/*
 * Holds the number texts in one row-major vector, and a function-local static gives the program a
 * single shared copy: Reset sizes it, Set fills it and At reads it back.
 */
#include "input/NumberTexts.h"

namespace simplex {

void NumberTexts::Reset(int rows, int columns) {
  rows_ = rows;
  columns_ = columns;
  complete_ = false;
  cells_.assign(static_cast<size_t>(rows) * static_cast<size_t>(columns), std::string());
}

void NumberTexts::Set(int row, int column, std::string_view text) {
  if (row < 0 || row >= rows_ || column < 0 || column >= columns_) return;
  cells_[static_cast<size_t>(row) * static_cast<size_t>(columns_) + static_cast<size_t>(column)].assign(text);
}

const std::string& NumberTexts::At(int row, int column) const {
  // At returns a reference, so the empty answer must outlive the call.
  static const std::string kNone;
  if (row < 0 || row >= rows_ || column < 0 || column >= columns_) return kNone;
  return cells_[static_cast<size_t>(row) * static_cast<size_t>(columns_) + static_cast<size_t>(column)];
}

NumberTexts& LoadedNumberTexts() {
  static NumberTexts texts;
  return texts;
}

}  // namespace simplex
