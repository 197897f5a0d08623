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

ExactProblem ExactProblem::RowsOnly(const std::vector<int>& rows) const {
  ExactProblem sub;
  sub.N = N;
  sub.c.assign(static_cast<size_t>(N), 0);
  // Rows in ascending order keep the kinds grouped as the form needs them.
  std::vector<int> sorted(rows);
  std::sort(sorted.begin(), sorted.end());
  for (int r : sorted) {
    sub.a.push_back(a[static_cast<size_t>(r)]);
    sub.b.push_back(b[static_cast<size_t>(r)]);
    const RowKind kind = Kind(r);
    (kind == RowKind::Greater ? sub.G : kind == RowKind::Equal ? sub.E : sub.L)++;
  }
  return sub;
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

StandardForm::StandardForm(const ExactProblem& p)
    : ColumnLayout(p.Layout()) {
  const size_t m = static_cast<size_t>(M);
  column.assign(static_cast<size_t>(ColCount) + 1, std::vector<mpz_class>(m));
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
    mpz_class scale = p.b[r].get_den();
    denominatorsLcm(scale, p.a[r]);
    rowScale[r] = scale;
    for (int j = 1; j <= N; ++j) scaled(column[static_cast<size_t>(j)][r], p.a[r][static_cast<size_t>(j - 1)], scale);
    scaled(rhs[r], p.b[r], scale);
    const int i = static_cast<int>(r) + 1;
    if (const int slack = SlackColumn(i); slack != 0) column[static_cast<size_t>(slack)][r] = scale * UnitEntry(i, slack);
    if (const int artificial = ArtificialColumn(i); artificial != 0) column[static_cast<size_t>(artificial)][r] = scale;
  }
  RefuseUnmanageableSize();
  costScale = 1;
  denominatorsLcm(costScale, p.c);
  cost.assign(static_cast<size_t>(ColCount) + 1, 0);
  for (int j = 1; j <= N; ++j) scaled(cost[static_cast<size_t>(j)], p.c[static_cast<size_t>(j - 1)], costScale);
}

}  // namespace simplex
