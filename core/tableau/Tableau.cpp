#include "tableau/Tableau.h"

#include "exact/ExactLinearSolve.h"
#include "store/Errors.h"

namespace simplex {
namespace {

// The reduced-cost row of costs `cost` (ColCount entries) for a table whose
// rows are given: cost_j - cost_B . column j, and -cost_B . values last.
std::vector<mpq_class> CostRowOf(const std::vector<std::vector<mpq_class>>& rows, const std::vector<int>& basis,
                                 const std::vector<mpq_class>& cost) {
  const size_t width = cost.size() + 1;
  std::vector<mpq_class> row(width);
  for (size_t j = 0; j < cost.size(); ++j) row[j] = cost[j];
  for (size_t i = 0; i < rows.size(); ++i) {
    const mpq_class& cb = cost[static_cast<size_t>(basis[i] - 1)];
    if (cb == 0) continue;
    for (size_t j = 0; j < width; ++j) {
      if (rows[i][j] != 0) row[j] -= cb * rows[i][j];
    }
  }
  return row;
}

std::vector<mpq_class> PhaseOneCosts(const TableauProblem& p) {
  std::vector<mpq_class> w(static_cast<size_t>(p.ColCount));
  for (int j = 1; j <= p.ColCount; ++j) w[static_cast<size_t>(j - 1)] = p.ArtificialCost(j);
  return w;
}

void AddCostRows(const TableauProblem& p, Tableau& t) {
  t.costRow = CostRowOf(t.rows, t.basis, p.c);
  t.artificialRow = CostRowOf(t.rows, t.basis, PhaseOneCosts(p));
}

}  // namespace

TableauProblem::TableauProblem(const ExactProblem& p)
    : M(p.M()), N(p.N), G(p.G), E(p.E), L(p.L), RealColCount(p.N + p.G + p.L),
      ColCount(p.N + 2 * p.G + p.E + p.L), form(p) {
  const size_t m = static_cast<size_t>(M);
  a.assign(m, std::vector<mpq_class>(static_cast<size_t>(ColCount)));
  b = p.b;
  c.assign(static_cast<size_t>(ColCount), 0);
  for (int j = 0; j < N; ++j) c[static_cast<size_t>(j)] = p.c[static_cast<size_t>(j)];
  for (size_t r = 0; r < m; ++r) {
    for (int j = 0; j < N; ++j) a[r][static_cast<size_t>(j)] = p.a[r][static_cast<size_t>(j)];
    const int slack = form.SlackColumn(static_cast<int>(r));
    if (slack != 0) a[r][static_cast<size_t>(slack - 1)] = p.Kind(static_cast<int>(r)) == RowKind::Greater ? -1 : 1;
    if (static_cast<int>(r) < G + E) a[r][static_cast<size_t>(RealColCount) + r] = 1;
  }
  startingBasis = form.StartingBasis();
}

int Tableau::RowOf(int j) const {
  for (size_t i = 0; i < basis.size(); ++i) {
    if (basis[i] == j) return static_cast<int>(i) + 1;
  }
  return 0;
}

Tableau InitialTableau(const TableauProblem& p) {
  Tableau t;
  t.phaseOne = p.HasPhaseOne();
  t.basis = p.startingBasis;
  t.rows.resize(static_cast<size_t>(p.M));
  for (int i = 0; i < p.M; ++i) {
    std::vector<mpq_class>& row = t.rows[static_cast<size_t>(i)];
    row = p.a[static_cast<size_t>(i)];
    row.push_back(p.b[static_cast<size_t>(i)]);
  }
  AddCostRows(p, t);
  return t;
}

Tableau Pivoted(const Tableau& t, int column, int row) {
  Tableau next = t;
  const size_t c = static_cast<size_t>(column - 1);
  std::vector<mpq_class>& pivotRow = next.rows[static_cast<size_t>(row - 1)];
  const mpq_class pivot = pivotRow[c];
  if (pivot == 0) throw ArithmeticError("ведущий элемент равен 0");
  for (mpq_class& v : pivotRow) {
    if (v != 0) v /= pivot;
  }
  auto eliminate = [&](std::vector<mpq_class>& r) {
    const mpq_class factor = r[c];
    if (factor == 0) return;
    for (size_t j = 0; j < r.size(); ++j) {
      if (pivotRow[j] != 0) r[j] -= factor * pivotRow[j];
    }
  };
  for (size_t i = 0; i < next.rows.size(); ++i) {
    if (static_cast<int>(i) != row - 1) eliminate(next.rows[i]);
  }
  eliminate(next.costRow);
  eliminate(next.artificialRow);
  next.basis[static_cast<size_t>(row - 1)] = column;
  return next;
}

Tableau TableauForBasis(const TableauProblem& p, const std::vector<int>& basis, bool phaseOne) {
  const StandardForm& f = p.form;
  const int M = p.M;
  IntegerMatrix matrix(M);
  for (int r = 0; r < M; ++r) {
    for (int k = 0; k < M; ++k) {
      matrix.At(r, k) = f.column[static_cast<size_t>(basis[static_cast<size_t>(k)])][static_cast<size_t>(r)];
    }
  }
  Tableau t;
  t.phaseOne = phaseOne;
  t.basis = basis;
  t.rows.assign(static_cast<size_t>(M), std::vector<mpq_class>(static_cast<size_t>(p.ColCount) + 1));
  if (M > 0) {
    const ExactFactor factor(matrix);
    if (factor.Singular()) throw ArithmeticError("матрица базиса вырождена");
    // The inverse of the scaled basis matrix D B, one solve per row, over
    // one common denominator. Every column of the table is then that
    // inverse times the column's integers: (D B)^-1 (D A_j) = B^-1 A_j.
    const size_t m = static_cast<size_t>(M);
    std::vector<RationalVector> inverse;
    inverse.reserve(m);
    mpz_class den = 1;
    std::vector<mpz_class> unit(m);
    for (size_t r = 0; r < m; ++r) {
      unit.assign(m, 0);
      unit[r] = 1;
      inverse.push_back(factor.Solve(unit));
      mpz_lcm(den.get_mpz_t(), den.get_mpz_t(), inverse.back().den.get_mpz_t());
    }
    std::vector<std::vector<mpz_class>> num(m, std::vector<mpz_class>(m));  // [i][r]
    for (size_t r = 0; r < m; ++r) {
      const mpz_class factorToDen = den / inverse[r].den;
      for (size_t i = 0; i < m; ++i) num[i][r] = inverse[r].num[i] * factorToDen;
    }
    inverse.clear();
    auto column = [&](size_t place, const std::vector<mpz_class>& integers) {
      mpz_class sum;
      for (size_t i = 0; i < m; ++i) {
        sum = 0;
        for (size_t r = 0; r < m; ++r) {
          if (integers[r] != 0) mpz_addmul(sum.get_mpz_t(), num[i][r].get_mpz_t(), integers[r].get_mpz_t());
        }
        mpq_class& entry = t.rows[i][place];
        entry.get_num() = sum;
        entry.get_den() = den;
        entry.canonicalize();
      }
    };
    for (int j = 1; j <= p.ColCount; ++j) column(static_cast<size_t>(j - 1), f.column[static_cast<size_t>(j)]);
    column(static_cast<size_t>(p.ColCount), f.rhs);
  }
  AddCostRows(p, t);
  return t;
}

}  // namespace simplex
