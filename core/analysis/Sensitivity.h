// Sensitivity analysis of an optimum: how far each cost and each right-hand
// side may move, all other data fixed, before the final basis stops being
// optimal (costs) or feasible (right-hand sides), and what enters or leaves
// the basis at each end. Worked out from the problem store as a solve that
// reached the optimum leaves it: the final basis, its inverse, the reduced
// costs of the last pricing pass and the saved copy of the problem.
//
// Signs. The solver's simplex multipliers Pi (row CostRow of the inverse)
// satisfy reduced cost d_j = c_j + sum_i Pi_i a_ij, so the dual value of a
// row, the rate at which the minimum changes per unit increase of its
// right-hand side, is y_i = -Pi_i: >= 0 for a ">=" row, <= 0 for a "<="
// row, of any sign for an "=" row.
#pragma once

#include <string>
#include <vector>

#include "store/Real80.h"
#include "store/RowKind.h"

namespace simplex {


// Which of a row's own columns is basic.
enum class RowLogical { None, Slack, Surplus, Artificial };

// What enters or leaves the basis at a range end: a variable Xj, or a
// constraint's own column (its slack, surplus or artificial variable),
// named by the constraint, the way other solvers name a row's logical.
struct Limiting {
  enum class Kind { None, Variable, Constraint };
  Kind kind = Kind::None;
  int index = 0;  // j of Xj, or the constraint's row 1..M

  static Limiting Variable(int j) { return {Kind::Variable, j}; }
  static Limiting Constraint(int i) { return {Kind::Constraint, i}; }
  bool operator==(const Limiting&) const = default;
};

// One end of a range. An end without a limit is -infinity or +infinity
// and has no limiting variable.
struct RangeEnd {
  Real80 value = 0;
  Limiting limiting;
  // Another variable or constraint reaches its limit at the same end: the
  // one named is the first of several.
  bool tied = false;
  bool Finite() const;
};

struct VariableSensitivity {
  int column = 0;  // j of Xj
  Real80 value = 0;
  bool basic = false;
  Real80 cost = 0;         // c_j as loaded
  Real80 reducedCost = 0;  // d_j of the last pricing pass, 0 when basic
  // The interval of c_j over which the final basis stays optimal. Non-basic:
  // [c_j - d_j, +inf), where Xj enters and the basic variable named at the
  // lower end leaves. Basic: at each end a non-basic variable's reduced
  // cost reaches 0 and it enters.
  RangeEnd costLow, costHigh;
};

struct ConstraintSensitivity {
  int row = 0;  // 1..M
  RowKind kind = RowKind::Greater;
  Real80 rhs = 0;       // b_i as loaded
  Real80 activity = 0;  // sum_j a_ij x_j over the saved copy
  Real80 dual = 0;      // -Pi_i
  RowLogical basicLogical = RowLogical::None;
  // The interval of b_i over which the final basis stays feasible: at each
  // end a basic variable reaches 0 and leaves.
  RangeEnd rhsLow, rhsHigh;
};

struct SensitivityAnalysis {
  Real80 objective = 0;  // the minimum
  std::vector<VariableSensitivity> variables;      // X1..XN
  std::vector<ConstraintSensitivity> constraints;  // rows 1..M
};

// The analysis of the optimum in the store. Requires that the last solve
// reached an optimum and that no problem has been loaded since; reads the
// store only.
SensitivityAnalysis AnalyseOptimum();

// The text forms the reports share: ">=", "=", "<="; "slack", "surplus",
// "artificial" (empty for None).
const char* RowLogicalText(RowLogical logical);

// Constraint names: the names file's label of row i when the file gave one
// that is not blank, else the row number.
std::string ConstraintName(const std::vector<std::string>& labels, int row);

// "Xj".
std::string VariableName(int j);

// The name of a limiting variable: "Xj", or the constraint's name; empty
// for none.
std::string LimitingName(const Limiting& limiting, const std::vector<std::string>& labels);

}  // namespace simplex
