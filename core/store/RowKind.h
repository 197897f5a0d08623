// The relation of a constraint row in the program's one form, and where
// each kind stands: a problem holds its G ">=" rows first, then its E "="
// rows, then its L "<=" rows. Every part of the program that asks what a
// row is (the reader's store, the models, the ranges, the picture, the page
// and the exact path) asks it here.
#pragma once

namespace simplex {

enum class RowKind { Greater, Equal, Less };

// The relation as the data file's documentation, the LP format and the
// windows write it: ">=", "=" or "<=".
inline const char* RelationText(RowKind kind) {
  return kind == RowKind::Greater ? ">=" : kind == RowKind::Equal ? "=" : "<=";
}

// The relation as the page and the picture print it: "≥", "=" or "≤".
inline const char* RelationSign(RowKind kind) {
  return kind == RowKind::Greater ? "≥" : kind == RowKind::Equal ? "=" : "≤";
}

// The kind of row `row` (1-based) of a problem with G ">=" and E "=" rows.
inline RowKind RowKindAt(int row, int G, int E) {
  return row <= G ? RowKind::Greater : row <= G + E ? RowKind::Equal : RowKind::Less;
}

}  // namespace simplex
