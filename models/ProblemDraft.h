// A problem being typed or edited in the window "Задача": rows in the order
// the user sees them, each with its label and relation, the costs with min
// or max, every number as the text typed. It checks each text by the data
// file's own number rules, keeps the counts within the store's limits, and
// gives the problem back in the store's order (">=" rows, then "=", then
// "<=") for the writers of the data file and the LP file.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "store/Problem.h"
#include "store/RowKind.h"

namespace simplex::models {

// A row of the draft as the user sees it: its relation, its label, the
// texts of its N coefficients and its right-hand side.
struct DraftRow {
  RowKind kind = RowKind::Less;
  std::string label;
  std::vector<std::string> coefficients;
  std::string rhs;
};

// A cell of the draft: row 0..M-1 a constraint, row M the objective;
// column 0..N-1 a variable's coefficient, column N the right-hand side.
struct DraftCell {
  int row = 0;
  int column = 0;
  bool operator==(const DraftCell&) const = default;
};

// A text that cannot be saved, and why.
struct DraftFault {
  // The cell, or nothing for the precision or a label.
  std::optional<DraftCell> cell;
  int labelRow = -1;  // the row whose label is at fault, -1 for none
  std::string place;  // "строка 2 «Ресурс», X3", "точность", ...
  std::string message;
};

class ProblemDraft {
 public:
  // An empty problem of g ">=" rows, e "=" rows, l "<=" rows and n
  // variables: every number 0, rows labelled R1, R2, ... Throws
  // ProblemSizeError with the store's message for counts it cannot hold.
  static ProblemDraft Blank(int g, int e, int l, int n, const std::string& precision);
  // The problem of the files, row for row (labels, texts, min or max); a
  // row without a label (beyond the problem's labels) is labelled R<i>.
  static ProblemDraft FromProblem(const Problem& problem);

  int Rows() const { return static_cast<int>(rows_.size()); }
  int Variables() const { return n_; }
  const DraftRow& Row(int row) const { return rows_[static_cast<size_t>(row)]; }
  const std::vector<std::string>& Costs() const { return costs_; }
  const std::string& Precision() const { return precision_; }
  const std::string& ObjectiveLabel() const { return objectiveLabel_; }
  bool Maximise() const { return maximise_; }

  // The text of a cell (DraftCell numbering); the objective's column N is
  // empty and takes no text.
  const std::string& Cell(DraftCell cell) const;
  void SetCell(DraftCell cell, const std::string& text);
  void SetKind(int row, RowKind kind);
  void SetLabel(int row, const std::string& label);
  void SetObjectiveLabel(const std::string& label) { objectiveLabel_ = label; }
  void SetMaximise(bool maximise) { maximise_ = maximise; }
  void SetPrecision(const std::string& text);

  // Adding keeps the store's limits: each throws ProblemSizeError with the
  // store's message when the grown problem would not fit.
  // A new row of zeros at position `at` (0..M), labelled R<k>.
  void InsertRow(int at, RowKind kind);
  void RemoveRow(int row);
  // A new variable of zeros at position `at` (0..N).
  void InsertVariable(int at);
  void RemoveVariable(int column);
  // Whether one more row of that kind, or one more variable, would fit.
  bool RowFits(RowKind kind) const;
  bool VariableFits() const;

  // Every text that cannot be saved, in the order of the table (the
  // precision first, then row by row, the objective last).
  std::vector<DraftFault> Faults() const;

  // The rows' positions in the store's order: the ">=" rows, then "=",
  // then "<=", each kind in the order shown.
  std::vector<int> StoreOrder() const;

  // The problem as a data file holds it: rows in the store's order, and a
  // maximum written as the minimum of -c, each value as the data file's
  // reader reads its text. Requires Faults() to be empty.
  Problem ForDataFile() const;
  // The same for an LP file, which keeps a maximum as it is.
  Problem ForLpFile() const;
  // What the user must know about the file written from this draft: rows
  // that moved to their place in the store's order; for a file without a
  // maximum (data file, MPS), the maximum saved as the minimum of -c.
  std::vector<std::string> SaveNotices(bool minimumOnly) const;

 private:
  Problem InStoreOrder() const;
  std::string RowName(int row) const;
  int Count(RowKind kind) const;

  int n_ = 0;
  std::string precision_;
  std::vector<DraftRow> rows_;
  std::vector<std::string> costs_;
  std::string objectiveLabel_;
  bool maximise_ = false;
  int nextLabel_ = 1;  // the k of the next new row's label R<k>
};

// Whether a cell's text is one number of the data file, read back exactly
// as typed: a message in Russian when it is not (what the reader does not
// take as a number, beyond the 80-bit range included); a text that is
// empty, holds a blank, or is longer than the 64 characters the reader
// takes into one real, each with its own message.
std::optional<std::string> NumberFault(const std::string& text);

// Whether a label can be a line of the names file as typed: no line break,
// no byte 26 (which ends the file there), every character one of CP1251.
std::optional<std::string> LabelFault(const std::string& label);

}  // namespace simplex::models
