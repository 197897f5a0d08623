#include "exact/ExactProblem.h"

#include <algorithm>

#include "exact/ExactNumbers.h"
#include "input/NumberReader.h"
#include "input/NumberTexts.h"
#include "input/ProblemBuilders.h"
#include "text/Plural.h"

namespace simplex {
namespace {

// The exact value of a number: its text when the text reads as the value,
// else the 80-bit value itself.
mpq_class ExactNumber(const std::vector<std::string>& texts, size_t at, Real80 value) {
  if (at < texts.size()) {
    const std::string& text = texts[at];
    if (text.empty() ? value == 0 : ParseReal(text) == value) return ExactDecimal(text);
  }
  return ExactReal80(value);
}

}  // namespace

void AppendRow(ExactProblem& p, const std::vector<mpq_class>& row, const mpq_class& rhs, bool negate, RowKind kind) {
  std::vector<mpq_class> written(row);
  if (negate) {
    for (mpq_class& v : written) v = -v;
  }
  p.a.push_back(std::move(written));
  p.b.push_back(negate ? mpq_class(-rhs) : rhs);
  (kind == RowKind::Greater ? p.G : kind == RowKind::Equal ? p.E : p.L)++;
}

ExactProblem ExactProblemOf(const Problem& problem) {
  ExactProblem p;
  p.G = problem.G, p.E = problem.E, p.L = problem.L, p.N = problem.N;
  const size_t M = static_cast<size_t>(problem.M()), N = static_cast<size_t>(problem.N);
  p.a.assign(M, std::vector<mpq_class>(N));
  p.b.resize(M);
  p.c.resize(N);
  for (size_t i = 0; i < M; ++i) {
    for (size_t j = 0; j < N; ++j) p.a[i][j] = ExactNumber(problem.aText, i * N + j, problem.a[i * N + j]);
    p.b[i] = ExactNumber(problem.bText, i, problem.b[i]);
  }
  for (size_t j = 0; j < N; ++j) p.c[j] = ExactNumber(problem.cText, j, problem.c[j]);
  return p;
}

ExactProblem ExactProblemFromStore() {
  // Texts of a problem read only in part would not belong to its values.
  const bool texts = LoadedNumberTexts().Complete();
  return ExactProblemOf(ProblemFromStore("", {}, texts ? NumberForms::ValuesAndTexts : NumberForms::Values));
}

void StandardForm::RefuseUnmanageableSize() const {
  // The bits of the longest entry of each row bound the length of every
  // determinant of the basis matrices, and the lifting works through as
  // many bits as the determinant has.
  size_t bits = 0;
  for (int r = 0; r < M; ++r) {
    size_t longest = mpz_sizeinbase(rhs[static_cast<size_t>(r)].get_mpz_t(), 2);
    for (int j = 1; j <= ColCount; ++j) {
      longest = std::max(longest, mpz_sizeinbase(column[static_cast<size_t>(j)][static_cast<size_t>(r)].get_mpz_t(), 2));
    }
    bits += longest + 8;
  }
  if (bits > kMaxDeterminantBits) {
    throw ExactInputError("Числа задачи слишком различны по порядку для точной арифметики: дроби решения "
                          "могли бы иметь более " + CountOf(kMaxDeterminantBits * 3 / 10, "цифры", "цифр", "цифр"));
  }
}

namespace {

// The rows (0-based) in ascending order, which keeps their kinds grouped
// as a layout needs them.
std::vector<int> Ascending(std::vector<int> rows) {
  std::sort(rows.begin(), rows.end());
  return rows;
}

std::vector<int> AllRows(const ExactProblem& p) {
  std::vector<int> rows(static_cast<size_t>(p.M()));
  for (int r = 0; r < p.M(); ++r) rows[static_cast<size_t>(r)] = r;
  return rows;
}

ColumnLayout LayoutOfRows(const ExactProblem& p, const std::vector<int>& rows) {
  int g = 0, e = 0, l = 0;
  for (int r : rows) {
    const RowKind kind = p.Kind(r);
    (kind == RowKind::Greater ? g : kind == RowKind::Equal ? e : l)++;
  }
  return ColumnLayout(g, e, l, p.N);
}

}  // namespace

StandardForm::StandardForm(const ExactProblem& p) : StandardForm(p, AllRows(p), true) {}

StandardForm::StandardForm(const ExactProblem& p, const std::vector<int>& rows)
    : StandardForm(p, Ascending(rows), false) {}

StandardForm::StandardForm(const ExactProblem& p, const std::vector<int>& rows, bool costs)
    : ColumnLayout(LayoutOfRows(p, rows)) {
  const size_t m = static_cast<size_t>(M);
  // Each column sized in place: a copy of a column of zeros would allocate
  // a number per entry, tens of thousands for each conflict test.
  column.resize(static_cast<size_t>(ColCount) + 1);
  for (std::vector<mpz_class>& c : column) c.resize(m);
  rhs.resize(m);
  rowScale.resize(m);
  // In place, without temporaries: a largest problem has tens of thousands
  // of numbers, most of them sharing their row's denominator.
  mpz_class factor;
  // scale becomes a common multiple of the denominators of values.
  auto denominatorsLcm = [](mpz_class& scale, const std::vector<mpq_class>& values) {
    for (const mpq_class& v : values) {
      if (!mpz_divisible_p(scale.get_mpz_t(), v.get_den_mpz_t())) {
        mpz_lcm(scale.get_mpz_t(), scale.get_mpz_t(), v.get_den_mpz_t());
      }
    }
  };
  // out = v scale, a whole number.
  auto scaled = [&factor](mpz_class& out, const mpq_class& v, const mpz_class& scale) {
    if (v.get_den() == scale) {
      out = v.get_num();
      return;
    }
    mpz_divexact(factor.get_mpz_t(), scale.get_mpz_t(), v.get_den_mpz_t());
    mpz_mul(out.get_mpz_t(), v.get_num_mpz_t(), factor.get_mpz_t());
  };
  for (size_t r = 0; r < m; ++r) {
    const std::vector<mpq_class>& a = p.a[static_cast<size_t>(rows[r])];
    const mpq_class& b = p.b[static_cast<size_t>(rows[r])];
    mpz_class scale = b.get_den();
    denominatorsLcm(scale, a);
    rowScale[r] = scale;
    for (int j = 1; j <= N; ++j) scaled(column[static_cast<size_t>(j)][r], a[static_cast<size_t>(j - 1)], scale);
    scaled(rhs[r], b, scale);
    const int i = static_cast<int>(r) + 1;
    if (const int slack = SlackColumn(i); slack != 0) column[static_cast<size_t>(slack)][r] = scale * UnitEntry(i, slack);
    if (const int artificial = ArtificialColumn(i); artificial != 0) column[static_cast<size_t>(artificial)][r] = scale;
  }
  RefuseUnmanageableSize();
  costScale = 1;
  cost.resize(static_cast<size_t>(ColCount) + 1);
  if (!costs) return;
  denominatorsLcm(costScale, p.c);
  for (int j = 1; j <= N; ++j) scaled(cost[static_cast<size_t>(j)], p.c[static_cast<size_t>(j - 1)], costScale);
}

}  // namespace simplex
