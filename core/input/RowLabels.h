// The constraint rows' labels as the names file gave them, caught on their
// way from the open command to the view, so that reports other than the
// grid can name the constraints.
#pragma once

#include <string>
#include <vector>

#include "input/LoadView.h"

namespace simplex {

// A view that passes everything on to another one and keeps the labels the
// open command gives rows 1..M once the data file has been read (those come
// from the names file; the placeholders written before do not count).
class RowLabelRecorder : public LoadView {
 public:
  explicit RowLabelRecorder(LoadView& inner) : inner_(inner) {}

  void SetGridSize(int columns, int rows) override;
  void SetCell(int column, int row, const std::string& text) override;
  bool ShowsNumberCells() const override { return inner_.ShowsNumberCells(); }
  void SetEdit(int index, const std::string& text) override { inner_.SetEdit(index, text); }
  void SetColumnWidth(int column, int width) override { inner_.SetColumnWidth(column, width); }
  void ProblemLoaded() override;
  void ShowMessage(const std::string& text) override { inner_.ShowMessage(text); }

  // labels[i - 1] for row i; shorter than M when the names file has fewer
  // lines, empty without a names file or before a load has ended.
  const std::vector<std::string>& Labels() const { return labels_; }
  // The names file's line after the constraints' (the objective's label),
  // "" when it has none.
  const std::string& ObjectiveLabel() const { return objectiveLabel_; }

 private:
  LoadView& inner_;
  bool loaded_ = false;
  std::vector<std::string> labels_;
  std::string objectiveLabel_;
};

}  // namespace simplex
