// A problem in the program's one form: G ">=" rows, then E "=" rows, then
// L "<=" rows over N non-negative variables X1..XN, minimise c.x. Every
// number is held twice: as the decimal text it is written with (what the
// data file, the LP and MPS writers and the problem editor keep) and as the
// 80-bit value the program's own number reader makes of that text (what
// the page, the picture, the step record and the tables compute with).
// The builders are in input/ProblemBuilders.h.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "store/Real80.h"
#include "store/RowKind.h"

namespace simplex {

// What a problem read from an LP or MPS model keeps of the model: its own
// objective is (maximise ? -Z : Z) + constant, and columnNames[j - 1] is the
// model's name of column j where that column is a model variable as it
// stands ("" where it is not).
struct ModelOrigin {
  bool maximise = false;
  Real80 constant = 0;
  std::vector<std::string> columnNames;
  // integer[j - 1]: column j is a model variable as it stands that the
  // model declares integer (empty when none is); the relaxation is solved
  // today, with a notice.
  std::vector<bool> integer;

  // The names from the model's variable map, whose lines read "x = X1"
  // for a variable that is a column as it stands ("y = X2 + 2", "w = X4 - X5"
  // and the like name no column).
  static std::vector<std::string> ColumnNamesFromMap(const std::vector<std::string>& map, int N);
};

struct Problem {
  std::string source;  // the data file's name as the user gave it ("" when none)
  int G = 0, E = 0, L = 0, N = 0;
  Real80 precision = 0;
  std::string precisionText;
  // The values: a is M x N, row by row; b has M, c has N (the costs).
  std::vector<Real80> a, b, c;
  // The same numbers as written, of the same sizes. A problem taken from
  // the store for a solve's steps, or built by hand from values alone (a
  // test of the page or the picture), has none.
  std::vector<std::string> aText, bText, cText;
  // Up to M + 1 labels: one per constraint row, then the objective's; a row
  // without a label has none here or an empty text.
  std::vector<std::string> labels;
  // The costs as written are of a maximum: only an LP file states one, and
  // only the problem editor's draft for an LP file sets it.
  bool maximise = false;
  // Set for a problem read from an LP or MPS model.
  std::optional<ModelOrigin> model;

  int M() const { return G + E + L; }
  // Row 1..M, column 1..N.
  Real80 A(int row, int column) const { return a[Cell(row, column)]; }
  const std::string& AText(int row, int column) const { return aText[Cell(row, column)]; }
  // The relation of row 1..M.
  RowKind Kind(int row) const { return RowKindAt(row, G, E); }
  int Count(RowKind kind) const { return kind == RowKind::Greater ? G : kind == RowKind::Equal ? E : L; }
  // The label of row 1..M + 1 (M + 1: the objective), "" when none.
  const std::string& Label(int row) const;
  // The model's name of column j, else "X" and its number.
  std::string ColumnName(int j) const;

 private:
  size_t Cell(int row, int column) const { return static_cast<size_t>(row - 1) * N + (column - 1); }
};

}  // namespace simplex
