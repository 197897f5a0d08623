// A problem in the program's one form (G ">=" rows, E "=" rows, L "<="
// rows, non-negative X1..XN, minimise), with every number as the decimal
// text it is written with and each row's label: what a data file and its
// names file hold, and what the LP and MPS writers write.
#pragma once

#include <string>
#include <vector>

#include "store/RowKind.h"

namespace simplex::models {

struct StandardRow {
  RowKind kind = RowKind::Less;
  std::string label;
  std::vector<std::string> coefficients;  // N texts
  std::string rhs;
};

struct StandardProblem {
  int N = 0;
  std::string precision;
  std::vector<StandardRow> rows;  // the ">=" rows, then "=", then "<="
  std::vector<std::string> costs;  // N texts
  std::string objectiveLabel;      // empty: no label line for the objective
  // Only an LP file states a maximum (of the costs as written); a data
  // file and an MPS file are always a minimum.
  bool maximise = false;

  int Count(RowKind kind) const {
    int n = 0;
    for (const StandardRow& r : rows) n += r.kind == kind;
    return n;
  }
};

}  // namespace simplex::models
