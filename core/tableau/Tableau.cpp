#include "tableau/Tableau.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "exact/CommonDenominatorReduction.h"
#include "exact/ExactManySolve.h"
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

// A sum of products w x with 0 <= w < 2^32 and x a whole number of a few
// limbs, added up limb by limb in 128-bit words, the positive and the
// negative products apart (a product of such a w and a limb has at most 96
// bits, so 2^31 of them fit), and carried into one number at the end. A
// settled row's substitution adds dozens of products per entry; one GMP
// call each costs far more than the few multiplications it does.
class WordProductSum {
 public:
  static constexpr bool kAvailable = GMP_NUMB_BITS == 64;

  void Clear() {
    std::fill(positive_.begin(), positive_.begin() + static_cast<long>(used_), 0);
    std::fill(negative_.begin(), negative_.begin() + static_cast<long>(used_), 0);
    used_ = 0;
  }
  // Room for numbers of up to `limbs` limbs.
  void Reserve(size_t limbs) {
    if (limbs > positive_.size()) {
      positive_.resize(limbs, 0);
      negative_.resize(limbs, 0);
    }
  }
  // Adds w x, x given by its limbs (n <= the room reserved) and sign.
  void Add(uint32_t w, bool negative, const mp_limb_t* limbs, size_t n) {
    used_ = std::max(used_, n);
    Wide* sum = negative ? negative_.data() : positive_.data();
    for (size_t l = 0; l < n; ++l) sum[l] += static_cast<Wide>(w) * limbs[l];
  }
  // out -= the sum.
  void SubtractFrom(mpz_class& out) {
    Carry(positive_, scratch_);
    mpz_sub(out.get_mpz_t(), out.get_mpz_t(), scratch_.get_mpz_t());
    Carry(negative_, scratch_);
    mpz_add(out.get_mpz_t(), out.get_mpz_t(), scratch_.get_mpz_t());
  }

 private:
  using Wide = unsigned __int128;
  void Carry(const std::vector<Wide>& sum, mpz_class& out) const {
    const size_t size = used_ + 2;
    mp_limb_t* limbs = mpz_limbs_write(out.get_mpz_t(), static_cast<mp_size_t>(size));
    Wide carry = 0;
    for (size_t l = 0; l < used_; ++l) {
      const Wide t = sum[l] + carry;
      limbs[l] = static_cast<mp_limb_t>(t);
      carry = t >> 64;
    }
    limbs[used_] = static_cast<mp_limb_t>(carry);
    limbs[used_ + 1] = static_cast<mp_limb_t>(carry >> 64);
    mp_size_t top = static_cast<mp_size_t>(size);
    while (top > 0 && limbs[top - 1] == 0) --top;
    mpz_limbs_finish(out.get_mpz_t(), top);
  }

  std::vector<Wide> positive_, negative_;
  size_t used_ = 0;
  mpz_class scratch_;
};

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
                                       const ExactControl& control) {
  const size_t m = basis.size();
  // settledRow[k]: the row that basis column k alone reaches, or -1.
  std::vector<int> settledRow(m, -1);
  std::vector<bool> rowSettled(m, false);
  size_t settled = 0;
  for (size_t k = 0; k < m; ++k) {
    const std::vector<mpz_class>& col = f.column[static_cast<size_t>(basis[k])];
    int only = -1, nonzero = 0;
    for (size_t r = 0; r < m && nonzero < 2; ++r) {
      if (col[r] != 0) ++nonzero, only = static_cast<int>(r);
    }
    if (nonzero == 1 && !rowSettled[static_cast<size_t>(only)]) {
      settledRow[k] = only;
      rowSettled[static_cast<size_t>(only)] = true;
      ++settled;
    }
  }
  // The core: the basis columns that settle no row, over the rows that no
  // column settles (as many of one as of the other).
  std::vector<size_t> coreColumns, coreRows;
  for (size_t k = 0; k < m; ++k) {
    if (settledRow[k] < 0) coreColumns.push_back(k);
  }
  for (size_t r = 0; r < m; ++r) {
    if (!rowSettled[r]) coreRows.push_back(r);
  }
  const size_t n = coreRows.size();
  IntegerMatrix matrix(static_cast<int>(n));
  for (size_t a = 0; a < n; ++a) {
    for (size_t b = 0; b < n; ++b) {
      matrix.At(static_cast<int>(a), static_cast<int>(b)) = f.column[static_cast<size_t>(basis[coreColumns[b]])][coreRows[a]];
    }
  }
  // Without a settled row the core is the whole matrix, and the columns are
  // solved as they are.
  if (settled == 0) return SolveColumnsByRemainders(matrix, columns, control);
  CommonDenominatorColumns core;
  core.num.assign(columns.size(), std::vector<mpz_class>());
  if (n > 0) {
    std::vector<std::vector<mpz_class>> parts(columns.size(), std::vector<mpz_class>(n));
    std::vector<const std::vector<mpz_class>*> partPointers(columns.size());
    for (size_t c = 0; c < columns.size(); ++c) {
      for (size_t a = 0; a < n; ++a) parts[c][a] = (*columns[c])[coreRows[a]];
      partPointers[c] = &parts[c];
    }
    core = SolveColumnsByRemainders(matrix, partPointers, control);
  }
  // One denominator for all: the core's |det S| times the least common
  // multiple of the settled rows' entries u (x_k = (r - T x_S) / u).
  mpz_class unitLcm = 1;
  for (size_t k = 0; k < m; ++k) {
    if (settledRow[k] < 0) continue;
    const mpz_class& u = f.column[static_cast<size_t>(basis[k])][static_cast<size_t>(settledRow[k])];
    mpz_lcm(unitLcm.get_mpz_t(), unitLcm.get_mpz_t(), u.get_mpz_t());
  }
  // x_k over the common denominator: (r - T x_S) times unitLcm / u.
  std::vector<mpz_class> settledFactor(m);
  // The nonzero entries of T in each settled row, with their core column.
  // An entry that fits a word (all of them, for data of a few digits) is
  // kept as one, for GMP's multiply-by-word.
  struct Term {
    const mpz_class* entry;
    size_t core;
    bool word;
    bool negative;
    unsigned long magnitude;
  };
  std::vector<std::vector<Term>> terms(m);
  // Rows whose entries of T are all below 2^32 in magnitude add their
  // products limb by limb.
  std::vector<bool> wordRow(m, WordProductSum::kAvailable);
  for (size_t k = 0; k < m; ++k) {
    if (settledRow[k] < 0) continue;
    const size_t r = static_cast<size_t>(settledRow[k]);
    const mpz_class& u = f.column[static_cast<size_t>(basis[k])][r];
    mpz_divexact(settledFactor[k].get_mpz_t(), unitLcm.get_mpz_t(), u.get_mpz_t());
    for (size_t b = 0; b < n; ++b) {
      const mpz_class& t = f.column[static_cast<size_t>(basis[coreColumns[b]])][r];
      if (t == 0) continue;
      const bool word = mpz_sizeinbase(t.get_mpz_t(), 2) <= 8 * sizeof(unsigned long);
      terms[k].push_back({&t, b, word, sgn(t) < 0, word ? mpz_get_ui(t.get_mpz_t()) : 0});
      if (!word || terms[k].back().magnitude > 0xffffffffUL) wordRow[k] = false;
    }
  }
  CommonDenominatorColumns solved;
  solved.den = core.den * unitLcm;
  solved.num.assign(columns.size(), std::vector<mpz_class>(m));
  // A factor of 1 (a slack or artificial column of an unscaled row) takes
  // the sum itself, and with unitLcm = 1 the core's numbers move into place.
  const bool unitFactors = unitLcm == 1;
  mpz_class sum;
  WordProductSum products;
  // The core's numbers of one column as limbs, sizes and signs.
  std::vector<const mp_limb_t*> coreLimbs(n);
  std::vector<size_t> coreSizes(n);
  std::vector<bool> coreNegative(n);
  for (size_t c = 0; c < columns.size(); ++c) {
    control.Check("симплекс-таблица, столбец " + std::to_string(c + 1));
    std::vector<mpz_class>& num = solved.num[c];
    std::vector<mpz_class>& coreNum = core.num[c];
    size_t widest = 0;
    for (size_t b = 0; b < n; ++b) {
      coreLimbs[b] = mpz_limbs_read(coreNum[b].get_mpz_t());
      coreSizes[b] = mpz_size(coreNum[b].get_mpz_t());
      coreNegative[b] = sgn(coreNum[b]) < 0;
      widest = std::max(widest, coreSizes[b]);
    }
    products.Reserve(widest);
    for (size_t k = 0; k < m; ++k) {
      if (settledRow[k] < 0) continue;
      const size_t r = static_cast<size_t>(settledRow[k]);
      mpz_mul(sum.get_mpz_t(), (*columns[c])[r].get_mpz_t(), core.den.get_mpz_t());
      if (wordRow[k]) {
        products.Clear();
        for (const Term& term : terms[k]) {
          const size_t b = term.core;
          if (coreSizes[b] == 0) continue;
          products.Add(static_cast<uint32_t>(term.magnitude), term.negative != coreNegative[b], coreLimbs[b],
                       coreSizes[b]);
        }
        products.SubtractFrom(sum);
      } else {
        for (const Term& term : terms[k]) {
          const mpz_class& x = coreNum[term.core];
          if (x == 0) continue;
          if (!term.word) {
            mpz_submul(sum.get_mpz_t(), term.entry->get_mpz_t(), x.get_mpz_t());
          } else if (term.negative) {
            mpz_addmul_ui(sum.get_mpz_t(), x.get_mpz_t(), term.magnitude);
          } else {
            mpz_submul_ui(sum.get_mpz_t(), x.get_mpz_t(), term.magnitude);
          }
        }
      }
      if (settledFactor[k] == 1) {
        num[k].swap(sum);
      } else {
        mpz_mul(num[k].get_mpz_t(), sum.get_mpz_t(), settledFactor[k].get_mpz_t());
      }
    }
    for (size_t b = 0; b < n; ++b) {
      if (unitFactors) {
        num[coreColumns[b]].swap(coreNum[b]);
      } else {
        mpz_mul(num[coreColumns[b]].get_mpz_t(), coreNum[b].get_mpz_t(), unitLcm.get_mpz_t());
      }
    }
  }
  return solved;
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
