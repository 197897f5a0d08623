#include "tableau/Tableau.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "exact/BasisSolve.h"
#include "exact/CommonDenominatorReduction.h"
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
  for (int j = 1; j <= p.ColCount; ++j) w[static_cast<size_t>(j - 1)] = p.PhaseOneCost(j);
  return w;
}

// The phase-1 row of the starting table, from the integer form: with the
// artificial columns basic in rows 1..G+E, Delta_j = w_j - sum of a_ij over
// those rows, and a_ij = F_ij / s_i for the scaled entries F and the row
// scales s. Over L = lcm(s_i) each sum is one sum of whole numbers and one
// reduction per column, instead of a fraction subtracted per entry.
std::vector<mpq_class> StartingArtificialRow(const TableauProblem& p) {
  const StandardForm& f = p.form;
  const size_t rows = static_cast<size_t>(p.G + p.E), width = static_cast<size_t>(p.ColCount) + 1;
  mpz_class lcm = 1;
  for (size_t i = 0; i < rows; ++i) mpz_lcm(lcm.get_mpz_t(), lcm.get_mpz_t(), f.rowScale[i].get_mpz_t());
  std::vector<mpz_class> factor(rows);
  for (size_t i = 0; i < rows; ++i) mpz_divexact(factor[i].get_mpz_t(), lcm.get_mpz_t(), f.rowScale[i].get_mpz_t());
  std::vector<mpq_class> row(width);
  mpz_class sum;
  for (size_t place = 0; place < width; ++place) {
    const std::vector<mpz_class>& column = place + 1 < width ? f.column[place + 1] : f.rhs;
    sum = 0;
    for (size_t i = 0; i < rows; ++i) {
      if (column[i] != 0) mpz_addmul(sum.get_mpz_t(), column[i].get_mpz_t(), factor[i].get_mpz_t());
    }
    mpq_class& out = row[place];
    out.get_num() = place + 1 < width ? p.PhaseOneCost(static_cast<int>(place) + 1) * lcm : mpz_class(0);
    out.get_num() -= sum;
    out.get_den() = lcm;
    out.canonicalize();
  }
  return row;
}

void AddCostRows(const TableauProblem& p, Tableau& t) {
  t.costRow = CostRowOf(t.rows, t.basis, p.c);
  t.artificialRow = CostRowOf(t.rows, t.basis, PhaseOneCosts(p));
}

}  // namespace

TableauProblem::TableauProblem(ExactProblem p)
    : ColumnLayout(p.Layout()), form(p) {
  // The rows and costs move over from the rational copy and are widened
  // by the unit columns: a largest problem's copy holds tens of thousands
  // of numbers.
  const size_t m = static_cast<size_t>(M);
  // (A vector of mpq_class that grows copies its numbers: their move may
  // throw. Each row is made at its full width and the numbers moved in.)
  a.resize(m);
  for (size_t r = 0; r < m; ++r) {
    a[r].reserve(static_cast<size_t>(ColCount));
    for (mpq_class& v : p.a[r]) a[r].push_back(std::move(v));
  }
  b = std::move(p.b);
  c.reserve(static_cast<size_t>(ColCount));
  for (mpq_class& v : p.c) c.push_back(std::move(v));
  c.resize(static_cast<size_t>(ColCount));
  for (size_t r = 0; r < m; ++r) {
    a[r].resize(static_cast<size_t>(ColCount));
    const int i = static_cast<int>(r) + 1;
    if (const int slack = SlackColumn(i); slack != 0) a[r][static_cast<size_t>(slack - 1)] = UnitEntry(i, slack);
    if (const int artificial = ArtificialColumn(i); artificial != 0) a[r][static_cast<size_t>(artificial - 1)] = 1;
  }
  startingBasis = StartingBasis();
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
    row.reserve(static_cast<size_t>(p.ColCount) + 1);  // b without moving the row
    row = p.a[static_cast<size_t>(i)];
    row.push_back(p.b[static_cast<size_t>(i)]);
  }
  // The basic columns of the start cost nothing in phase 2: Z's row is c.
  t.costRow.reserve(static_cast<size_t>(p.ColCount) + 1);
  t.costRow.assign(p.c.begin(), p.c.end());
  t.costRow.emplace_back(0);
  t.artificialRow = StartingArtificialRow(p);
  return t;
}

Tableau Pivoted(const Tableau& t, int column, int row, const ExactControl& control) {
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
    control.Check("шаг симплекс-таблицы, строка " + std::to_string(i + 1));
    if (static_cast<int>(i) != row - 1) eliminate(next.rows[i]);
  }
  eliminate(next.costRow);
  eliminate(next.artificialRow);
  next.basis[static_cast<size_t>(row - 1)] = column;
  return next;
}

Tableau TableauForBasis(const TableauProblem& p, const std::vector<int>& basis, bool phaseOne,
                        const ExactControl& control) {
  control.Check("симплекс-таблица");
  const StandardForm& f = p.form;
  const int M = p.M;
  const size_t m = static_cast<size_t>(M), width = static_cast<size_t>(p.ColCount) + 1;
  Tableau t;
  t.phaseOne = phaseOne;
  t.basis = basis;
  t.rows.assign(m, std::vector<mpq_class>(width));
  if (M == 0) {
    AddCostRows(p, t);
    return t;
  }
  // The columns to solve for: every column that is not basic, then b.
  // (D B)^-1 (D A_j) = B^-1 A_j with D B the scaled basis matrix; a basic
  // column is a unit column of the table.
  std::vector<int> rowOfColumn(width, -1);
  for (size_t k = 0; k < m; ++k) rowOfColumn[static_cast<size_t>(basis[k] - 1)] = static_cast<int>(k);
  std::vector<size_t> places;
  std::vector<const std::vector<mpz_class>*> columns;
  for (int j = 1; j <= p.ColCount; ++j) {
    if (rowOfColumn[static_cast<size_t>(j - 1)] >= 0) continue;
    places.push_back(static_cast<size_t>(j - 1));
    columns.push_back(&f.column[static_cast<size_t>(j)]);
  }
  places.push_back(width - 1);
  columns.push_back(&f.rhs);
  CommonDenominatorColumns solved = SolveForBasis(f, basis, columns, control);
  const mpz_class& den = solved.den;

  // The objective rows from the same integers: with costs C = costScale c
  // (integers) Delta_j = (C_j den - sum_i C_B(i) num_ij) / (costScale den),
  // and with the phase-1 costs (0 or 1) over den alone.
  std::vector<const mpz_class*> basisCost(m), basisArtificial(m);
  const mpz_class one = 1;
  for (size_t i = 0; i < m; ++i) {
    const mpz_class& cost = f.cost[static_cast<size_t>(basis[i])];
    basisCost[i] = cost == 0 ? nullptr : &cost;
    basisArtificial[i] = p.IsArtificial(basis[i]) ? &one : nullptr;
  }
  t.costRow.assign(width, 0);
  t.artificialRow.assign(width, 0);
  const mpz_class costDen = f.costScale * den;
  mpz_class sum;
  auto delta = [&](mpq_class& out, const std::vector<const mpz_class*>& costs, const mpz_class& own,
                   const std::vector<mpz_class>& num, const mpz_class& over) {
    sum = own * den;
    for (size_t i = 0; i < m; ++i) {
      if (costs[i] && num[i] != 0) mpz_submul(sum.get_mpz_t(), costs[i]->get_mpz_t(), num[i].get_mpz_t());
    }
    out.get_num() = sum;
    out.get_den() = over;
    out.canonicalize();
  };
  const mpz_class zero = 0;
  for (size_t c = 0; c < places.size(); ++c) {
    const size_t place = places[c];
    const std::vector<mpz_class>& num = solved.num[c];
    const bool bColumn = place == width - 1;
    delta(t.costRow[place], basisCost, bColumn ? zero : f.cost[place + 1], num, costDen);
    delta(t.artificialRow[place], basisArtificial,
          bColumn || !p.IsArtificial(static_cast<int>(place) + 1) ? zero : one, num, den);
  }
  ReduceOverCommonDenominator(solved.num, den,
                              [&](size_t c, size_t i) -> mpq_class& { return t.rows[i][places[c]]; });
  for (size_t k = 0; k < m; ++k) t.rows[k][static_cast<size_t>(basis[k] - 1)] = 1;
  return t;
}

}  // namespace simplex
