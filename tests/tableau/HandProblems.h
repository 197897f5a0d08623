// The small problems the tableau tests work by hand, written once.
#pragma once

#include <utility>
#include <vector>

#include <gmpxx.h>

#include "exact/ExactProblem.h"

namespace simplex::testing {

inline mpq_class Q(const char* text) { return mpq_class(text); }

// G ">=" rows, E "=" rows, L "<=" rows in that order; one cost per variable.
inline ExactProblem HandProblem(int G, int E, int L, std::vector<std::vector<mpq_class>> a, std::vector<mpq_class> b,
                                std::vector<mpq_class> c) {
  ExactProblem p;
  p.G = G, p.E = E, p.L = L, p.N = static_cast<int>(c.size());
  p.a = std::move(a), p.b = std::move(b), p.c = std::move(c);
  return p;
}

// min -x1 - 2 x2, x1 + x2 <= 4, x1 + 3 x2 <= 6: the optimum x = (3, 1),
// Z = -5, on the basis X1, X2.
inline ExactProblem TwoSlackProblem() { return HandProblem(0, 0, 2, {{1, 1}, {1, 3}}, {4, 6}, {-1, -2}); }

}  // namespace simplex::testing
