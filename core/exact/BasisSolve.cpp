#include "exact/BasisSolve.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "exact/CommonDenominatorReduction.h"
#include "store/Errors.h"

namespace simplex {
namespace {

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

}  // namespace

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

}  // namespace simplex
