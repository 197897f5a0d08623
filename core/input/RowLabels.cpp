/*
 * Forwards every call to the wrapped view and, from ProblemLoaded until the next SetGridSize, also
 * copies the texts written to column 0: rows 1..M and, separately, row M + 1.
 */
#include "input/RowLabels.h"

#include "store/ProblemStore.h"

namespace simplex {

void RowLabelRecorder::SetGridSize(int columns, int rows) {
  // A new load has begun: the previous problem's labels are gone.
  loaded_ = false;
  labels_.clear();
  objectiveLabel_.clear();
  inner_.SetGridSize(columns, rows);
}

void RowLabelRecorder::SetCell(int column, int row, const std::string& text) {
  if (loaded_ && column == 0 && row >= 1 && row <= Store.M) {
    // Rows skipped on the way get empty labels.
    if (labels_.size() < static_cast<size_t>(row)) labels_.resize(static_cast<size_t>(row));
    labels_[static_cast<size_t>(row - 1)] = text;
  }
  if (loaded_ && column == 0 && row == Store.M + 1) objectiveLabel_ = text;
  inner_.SetCell(column, row, text);
}

void RowLabelRecorder::ProblemLoaded() {
  loaded_ = true;
  inner_.ProblemLoaded();
}

}  // namespace simplex
