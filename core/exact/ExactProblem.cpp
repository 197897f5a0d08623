#include "exact/ExactProblem.h"

#include <algorithm>

#include "exact/ExactNumbers.h"
#include "input/NumberReader.h"
#include "input/NumberTexts.h"
#include "store/ProblemStore.h"

namespace simplex {
namespace {

// The exact value of a stored number: its text when the text reads as the
// stored value, else the stored binary value itself.
mpq_class StoredNumber(const NumberTexts& texts, int row, int column, Real80 stored) {
  const std::string& text = texts.At(row, column);
  if (texts.Complete() && (text.empty() ? stored == 0 : ParseReal(text) == stored)) return ExactDecimal(text);
  return ExactReal80(stored);
}

mpz_class Lcm(const mpz_class& a, const mpz_class& b) {
  mpz_class l;
  mpz_lcm(l.get_mpz_t(), a.get_mpz_t(), b.get_mpz_t());
  return l;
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

ExactProblem ExactProblemFromStore() {
  const ProblemStore& s = Store;
  const NumberTexts& texts = LoadedNumberTexts();
  ExactProblem p;
  p.G = s.G, p.E = s.E, p.L = s.L, p.N = s.N;
  const int M = s.M;
  p.a.assign(static_cast<size_t>(M), std::vector<mpq_class>(static_cast<size_t>(s.N)));
  p.b.resize(static_cast<size_t>(M));
  p.c.resize(static_cast<size_t>(s.N));
  for (int i = 1; i <= M; ++i) {
    for (int j = 1; j <= s.N; ++j) {
      p.a[static_cast<size_t>(i - 1)][static_cast<size_t>(j - 1)] = StoredNumber(texts, i, j, s.SavedMatrix[i][j]);
    }
    p.b[static_cast<size_t>(i - 1)] = StoredNumber(texts, i, 0, s.SavedRhs[i]);
  }
  for (int j = 1; j <= s.N; ++j) {
    p.c[static_cast<size_t>(j - 1)] = StoredNumber(texts, s.CostRow, j, s.SavedMatrix[s.CostRow][j]);
  }
  return p;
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
                          "могли бы иметь более " + std::to_string(kMaxDeterminantBits * 3 / 10) + " цифр");
  }
}

int StandardForm::SlackColumn(int r) const {
  const int i = r + 1;
  if (i <= G) return N + i;
  if (i <= G + E) return 0;
  return N + i - E;
}

std::vector<int> StandardForm::StartingBasis() const {
  std::vector<int> basis(static_cast<size_t>(M));
  for (int r = 0; r < M; ++r) basis[static_cast<size_t>(r)] = r < G + E ? RealColCount + r + 1 : SlackColumn(r);
  return basis;
}

StandardForm::StandardForm(const ExactProblem& p)
    : M(p.M()), N(p.N), G(p.G), E(p.E), L(p.L), RealColCount(p.N + p.G + p.L), ColCount(p.N + 2 * p.G + p.E + p.L) {
  const size_t m = static_cast<size_t>(M);
  column.assign(static_cast<size_t>(ColCount) + 1, std::vector<mpz_class>(m));
  rhs.resize(m);
  rowScale.resize(m);
  for (size_t r = 0; r < m; ++r) {
    mpz_class scale = p.b[r].get_den();
    for (const mpq_class& v : p.a[r]) scale = Lcm(scale, v.get_den());
    rowScale[r] = scale;
    for (int j = 1; j <= N; ++j) {
      const mpq_class& v = p.a[r][static_cast<size_t>(j - 1)];
      column[static_cast<size_t>(j)][r] = v.get_num() * (scale / v.get_den());
    }
    rhs[r] = p.b[r].get_num() * (scale / p.b[r].get_den());
    const int slack = SlackColumn(static_cast<int>(r));
    if (slack != 0) column[static_cast<size_t>(slack)][r] = p.Kind(static_cast<int>(r)) == RowKind::Greater ? mpz_class(-scale) : scale;
    if (static_cast<int>(r) < G + E) column[static_cast<size_t>(RealColCount) + r + 1][r] = scale;
  }
  RefuseUnmanageableSize();
  costScale = 1;
  for (const mpq_class& v : p.c) costScale = Lcm(costScale, v.get_den());
  cost.assign(static_cast<size_t>(ColCount) + 1, 0);
  for (int j = 1; j <= N; ++j) {
    const mpq_class& v = p.c[static_cast<size_t>(j - 1)];
    cost[static_cast<size_t>(j)] = v.get_num() * (costScale / v.get_den());
  }
}

}  // namespace simplex
