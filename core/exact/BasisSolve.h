// The exact solve of a basis of the standard form: B X = R for the scaled
// basis matrix and a set of right-hand columns, as integers over one
// denominator. The full tables of the textbook view are made from it.
#pragma once

#include <vector>

#include <gmpxx.h>

#include "exact/ExactControl.h"
#include "exact/ExactManySolve.h"
#include "exact/ExactProblem.h"

namespace simplex {

// The exact X with B X = R for the scaled basis matrix B (columns
// f.column[basis[k]]), as integers over one positive denominator,
// num[c][k] for basis position k. A basic column with a single nonzero
// entry (a slack, surplus or artificial column, or a variable that appears
// in one row) settles its row: after ordering, B = [S 0; T U] with U
// diagonal, so only the core S of the other columns and rows goes through
// the multi-modular solve, and each settled row follows by substitution.
// A basis of many slacks (most "<=" problems at their optimum) leaves a
// core of a few dozen rows instead of all of them. Throws ArithmeticError
// when B is singular, as the whole solve would.
CommonDenominatorColumns SolveForBasis(const StandardForm& f, const std::vector<int>& basis,
                                       const std::vector<const std::vector<mpz_class>*>& columns,
                                       const ExactControl& control);

}  // namespace simplex
