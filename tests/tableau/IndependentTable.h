// A simplex table computed here, apart from the code under test: the
// problem's standard form built from the exact problem by its own loops, and
// B^-1 [A | b] by Gauss-Jordan elimination over the rationals.
#pragma once

#include <utility>
#include <vector>

#include <gmpxx.h>

#include "exact/ExactProblem.h"
#include "store/Errors.h"

namespace simplex::testing {

// The problem's standard form built here from the exact problem, apart from
// the code under test: columns of the variables, then surplus (-1), slack
// (+1) and artificial (+1) unit columns in the store's numbering.
struct OwnForm {
  int M = 0, columns = 0;
  std::vector<std::vector<mpq_class>> a;  // M x columns
  std::vector<mpq_class> b, c;
};

inline OwnForm BuildOwnForm(const ExactProblem& p) {
  OwnForm f;
  f.M = p.M();
  const int real = p.N + p.G + p.L;
  f.columns = real + p.G + p.E;
  f.a.assign(static_cast<size_t>(f.M), std::vector<mpq_class>(static_cast<size_t>(f.columns)));
  f.b = p.b;
  f.c.assign(static_cast<size_t>(f.columns), 0);
  for (int j = 0; j < p.N; ++j) f.c[static_cast<size_t>(j)] = p.c[static_cast<size_t>(j)];
  int slack = p.N + p.G;
  for (int i = 0; i < f.M; ++i) {
    for (int j = 0; j < p.N; ++j) f.a[static_cast<size_t>(i)][static_cast<size_t>(j)] = p.a[static_cast<size_t>(i)][static_cast<size_t>(j)];
    if (i < p.G) f.a[static_cast<size_t>(i)][static_cast<size_t>(p.N + i)] = -1;
    if (i >= p.G + p.E) f.a[static_cast<size_t>(i)][static_cast<size_t>(slack++)] = 1;
    if (i < p.G + p.E) f.a[static_cast<size_t>(i)][static_cast<size_t>(real + i)] = 1;
  }
  return f;
}

// B^-1 [A | b] by Gauss-Jordan elimination over the rationals on [B | A | b].
inline std::vector<std::vector<mpq_class>> SolvedTable(const OwnForm& f, const std::vector<int>& basis) {
  const size_t m = static_cast<size_t>(f.M), width = static_cast<size_t>(f.columns) + 1;
  std::vector<std::vector<mpq_class>> w(m, std::vector<mpq_class>(m + width));
  for (size_t i = 0; i < m; ++i) {
    for (size_t k = 0; k < m; ++k) w[i][k] = f.a[i][static_cast<size_t>(basis[k] - 1)];
    for (size_t j = 0; j + 1 < width; ++j) w[i][m + j] = f.a[i][j];
    w[i][m + width - 1] = f.b[i];
  }
  for (size_t k = 0; k < m; ++k) {
    size_t r = k;
    while (r < m && w[r][k] == 0) ++r;
    if (r == m) throw ArithmeticError("singular");
    std::swap(w[r], w[k]);
    const mpq_class pivot = w[k][k];
    for (mpq_class& v : w[k]) v /= pivot;
    for (size_t i = 0; i < m; ++i) {
      if (i == k || w[i][k] == 0) continue;
      const mpq_class factor = w[i][k];
      for (size_t j = 0; j < w[i].size(); ++j) w[i][j] -= factor * w[k][j];
    }
  }
  for (auto& row : w) row.erase(row.begin(), row.begin() + static_cast<std::ptrdiff_t>(m));
  return w;
}

}  // namespace simplex::testing
