#include "exact/ExactManySolve.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "exact/TwoHalves.h"
#include "exact/WordModular.h"
#include "store/Errors.h"

namespace simplex {
namespace {

using Wide = unsigned __int128;

// Integers as the word loops read them: as int64 when every one fits (the
// common case: scaled decimal data), else as GMP numbers reduced each time.
class IntegerList {
 public:
  void Add(const mpz_class& v) {
    big_.push_back(&v);
    if (small_ && mpz_fits_slong_p(v.get_mpz_t())) {
      words_.push_back(v.get_si());
    } else {
      small_ = false;
    }
  }
  size_t Size() const { return big_.size(); }
  bool Zero(size_t i) const { return small_ ? words_[i] == 0 : sgn(*big_[i]) == 0; }
  uint64_t Residue(size_t i, const WordModulus& p) const {
    if (small_) return p.ReduceSigned(words_[i]);
    return mpz_fdiv_ui(big_[i]->get_mpz_t(), static_cast<unsigned long>(p.P()));
  }

 private:
  std::vector<const mpz_class*> big_;
  std::vector<int64_t> words_;
  bool small_ = true;
};

// The word loops, compiled twice on x86-64: with AVX2 where the processor
// has it (twice the lanes of the base instruction set), and for any x86-64.
// Elsewhere once, for the target as configured; and once under
// ThreadSanitizer, whose program cannot start with an ifunc resolver (the
// one that picks a clone runs before the sanitizer's runtime is set up).
#if defined(__SANITIZE_THREAD__)
#define SIMPLEX_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define SIMPLEX_THREAD_SANITIZER 1
#endif
#endif
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__)) && !defined(SIMPLEX_THREAD_SANITIZER)
#define SIMPLEX_WORD_KERNEL __attribute__((target_clones("avx2", "default")))
#else
#define SIMPLEX_WORD_KERNEL
#endif

// acc[c] += factor * row[c] for c < count: each product has 56 bits, and
// 255 of them add up in a word (the caller reduces before more).
SIMPLEX_WORD_KERNEL void AddMultiple(uint64_t* acc, const uint32_t* row, uint32_t factor, size_t count) {
  for (size_t c = 0; c < count; ++c) acc[c] += static_cast<uint64_t>(factor) * row[c];
}

// The same for four rows at once: one pass over acc instead of four.
SIMPLEX_WORD_KERNEL void AddFourMultiples(uint64_t* acc, const uint32_t* const* rows, const uint32_t* factors,
                                          size_t count) {
  const uint32_t *r0 = rows[0], *r1 = rows[1], *r2 = rows[2], *r3 = rows[3];
  const uint64_t f0 = factors[0], f1 = factors[1], f2 = factors[2], f3 = factors[3];
  for (size_t c = 0; c < count; ++c) acc[c] += f0 * r0[c] + f1 * r1[c] + f2 * r2[c] + f3 * r3[c];
}

// row[j] += factor * pivot[j] for j < count, kept below square = p^2:
// row below p^2, factor and pivot below p.
SIMPLEX_WORD_KERNEL void EliminateRow(uint64_t* row, const uint32_t* pivot, uint32_t factor, uint64_t square,
                                      size_t count) {
  for (size_t j = 0; j < count; ++j) {
    const uint64_t x = row[j] + static_cast<uint64_t>(factor) * pivot[j];
    row[j] = x >= square ? x - square : x;
  }
}

// P B = L U modulo one prime, with the determinant of B modulo it.
class ModularFactor {
 public:
  // False when B is singular modulo p.
  bool Factor(const IntegerList& matrix, size_t n, const WordModulus& modulus) {
    const uint64_t p = modulus.P();
    p_ = &modulus;
    n_ = n;
    const uint64_t square = p * p;  // < 2^56
    a_.resize(n * n);
    for (size_t i = 0; i < n * n; ++i) a_[i] = matrix.Residue(i, modulus);
    perm_.resize(n);
    pivotWords_.resize(n);
    diagonalInverse_.resize(n);
    for (size_t i = 0; i < n; ++i) perm_[i] = i;
    uint64_t det = 1;
    for (size_t k = 0; k < n; ++k) {
      // The trailing entries are kept below p^2 and reduced only where a
      // step reads them as factors: the column below the pivot, its row.
      size_t pivot = n;
      for (size_t i = k; i < n; ++i) {
        a_[i * n + k] = modulus.Reduce(a_[i * n + k]);
        if (pivot == n && a_[i * n + k] != 0) pivot = i;
      }
      if (pivot == n) return false;
      if (pivot != k) {
        std::swap_ranges(a_.begin() + static_cast<long>(k * n), a_.begin() + static_cast<long>(k * n + n),
                         a_.begin() + static_cast<long>(pivot * n));
        std::swap(perm_[k], perm_[pivot]);
        det = det == 0 ? 0 : p - det;
      }
      uint64_t* pivotRow = &a_[k * n];
      for (size_t j = k + 1; j < n; ++j) {
        pivotRow[j] = modulus.Reduce(pivotRow[j]);
        pivotWords_[j] = static_cast<uint32_t>(pivotRow[j]);
      }
      det = modulus.Multiply(det, pivotRow[k]);
      const uint64_t inverse = InverseModulo(pivotRow[k], p);
      diagonalInverse_[k] = inverse;
      for (size_t i = k + 1; i < n; ++i) {
        uint64_t* row = &a_[i * n];
        if (row[k] == 0) continue;
        const uint64_t factor = modulus.Multiply(row[k], inverse);
        row[k] = factor;
        EliminateRow(row + k + 1, pivotWords_.data() + k + 1, static_cast<uint32_t>(p - factor), square, n - k - 1);
      }
    }
    // L and U in 32 bits for the solves: every entry was reduced on its
    // step, as a factor of L or in the pivot's row and column.
    lu_.resize(n * n);
    for (size_t i = 0; i < n * n; ++i) lu_[i] = static_cast<uint32_t>(a_[i]);
    det_ = det;
    return true;
  }

  uint64_t Determinant() const { return det_; }

  // det(B) B^-1 V modulo p for `count` columns at once. V is given
  // reduced, row-major by the rows of B (entry i of column c at
  // v[i * count + c]); the result comes in y, laid out alike. The columns
  // go through the triangular solves together: each step adds a multiple
  // of one solved row to all columns in one loop over contiguous words (no
  // sum per column and row), so the loops run as long vectors. `first` is
  // the first row, in pivot order, where any of the columns is not 0: the
  // forward solve starts there (the columns of the unit matrix have one
  // nonzero entry, and the caller groups them by where it lies).
  void SolveBlockTimesDeterminant(const std::vector<uint32_t>& v, size_t count, size_t first,
                                  std::vector<uint32_t>& y, std::vector<uint64_t>& acc) const {
    const WordModulus& modulus = *p_;
    const uint64_t p = modulus.P();
    const size_t n = n_;
    y.assign(n * count, 0);
    acc.resize(count);
    // 254 products of 56 bits and a reduced sum below p fit a word.
    constexpr size_t kChunk = 254;
    // acc holds a sum of products; y_i = start_i - acc (mod p).
    auto finish = [&](size_t i, const uint32_t* start, uint64_t scale) {
      uint32_t* out = &y[i * count];
      for (size_t c = 0; c < count; ++c) {
        const uint64_t s = modulus.Reduce(acc[c]);
        const uint64_t x = start[c];
        const uint64_t d = x >= s ? x - s : x + p - s;
        out[c] = static_cast<uint32_t>(scale == 1 ? d : modulus.Multiply(d, scale));
      }
    };
    // acc = sum of L_ij y_j (or U_ij y_j) over the nonzero entries of row
    // i between from and to, four rows of y per pass.
    std::vector<const uint32_t*> rows;
    std::vector<uint32_t> factors;
    auto sum = [&](size_t i, size_t from, size_t to) {
      rows.clear();
      factors.clear();
      for (size_t j = from; j < to; ++j) {
        const uint32_t f = lu_[i * n + j];
        if (f == 0) continue;
        rows.push_back(&y[j * count]);
        factors.push_back(f);
      }
      std::fill(acc.begin(), acc.end(), 0);
      size_t terms = 0, t = 0;
      for (; t + 4 <= rows.size(); t += 4) {
        if (terms + 4 > kChunk) {
          for (uint64_t& a : acc) a = modulus.Reduce(a);
          terms = 0;
        }
        AddFourMultiples(acc.data(), &rows[t], &factors[t], count);
        terms += 4;
      }
      for (; t < rows.size(); ++t) {
        if (terms + 1 > kChunk) {
          for (uint64_t& a : acc) a = modulus.Reduce(a);
          terms = 0;
        }
        AddMultiple(acc.data(), rows[t], factors[t], count);
        ++terms;
      }
    };
    std::vector<uint32_t> scaled(count);
    for (size_t i = first; i < n; ++i) {
      const uint32_t* in = &v[perm_[i] * count];
      for (size_t c = 0; c < count; ++c) scaled[c] = in[c] == 0 ? 0 : static_cast<uint32_t>(modulus.Multiply(in[c], det_));
      sum(i, first, i);
      finish(i, scaled.data(), 1);
    }
    // Backward through every row: the rows above `first` come out of the
    // forward solve as 0.
    for (size_t i = n; i-- > 0;) {
      sum(i, i + 1, n);
      finish(i, &y[i * count], diagonalInverse_[i]);
    }
  }

  // B's rows in pivot order: row i of P B is row RowOrder()[i] of B.
  const std::vector<size_t>& RowOrder() const { return perm_; }

 private:
  const WordModulus* p_ = nullptr;
  uint64_t det_ = 0;
  size_t n_ = 0;
  std::vector<uint64_t> a_;  // during the elimination: entries below p^2
  std::vector<uint32_t> lu_; // L below the diagonal (unit diagonal), U on and above
  std::vector<size_t> perm_;
  std::vector<uint32_t> pivotWords_;  // the pivot row of the step, reduced
  std::vector<uint64_t> diagonalInverse_;
};

// x = r (mod q) for every x, kept in [0, P) with P the product of the
// moduli so far: x += P ((r - x) P^-1 mod q).
class RemainderCombiner {
 public:
  // Room for values of `bits` bits is made at once: the values grow by a
  // word at every modulus, each growth would move them.
  RemainderCombiner(size_t count, double bits) : values_(count) {
    const mp_bitcnt_t room = static_cast<mp_bitcnt_t>(bits) + 2 * 64;
    for (mpz_class& x : values_) mpz_realloc2(x.get_mpz_t(), room);
  }

  // x = r (mod q) for the values begin..end-1, after Begin(q) and before
  // End(q); ranges apart may run at once. False when every value of the
  // range already had its residue modulo q, as a nonnegative or a negative
  // number: the values have likely settled.
  struct Step {
    uint64_t q = 0, inverse = 0, scaled = 0;
  };
  Step Begin(uint64_t q) const {
    Step step;
    step.q = q;
    const uint64_t productModQ = mpz_fdiv_ui(product_.get_mpz_t(), static_cast<unsigned long>(q));
    step.inverse = InverseOfWide(productModQ, q);
    // gap * inverse mod q with the inverse fixed (Shoup): with
    // w = floor(inverse 2^64 / q), gap inverse - floor(gap w / 2^64) q is
    // below 2q, without a division of 128 bits per value.
    step.scaled = static_cast<uint64_t>((static_cast<Wide>(step.inverse) << 64) / q);
    return step;
  }
  bool Add(const Step& step, const std::vector<uint64_t>& residues, size_t begin, size_t end) {
    const uint64_t q = step.q;
    bool changed = false;
    for (size_t i = begin; i < end; ++i) {
      mpz_ptr x = values_[i].get_mpz_t();
      const uint64_t now = mpz_fdiv_ui(x, static_cast<unsigned long>(q));
      const uint64_t gap = residues[i] >= now ? residues[i] - now : residues[i] + q - now;
      const uint64_t estimate = static_cast<uint64_t>((static_cast<Wide>(gap) * step.scaled) >> 64);
      uint64_t t = gap * step.inverse - estimate * q;
      if (t >= q) t -= q;
      // A settled value takes t = 0, or t = q - 1 when it is negative (its
      // representative P + x becomes P q + x).
      if (t != 0) {
        mpz_addmul_ui(x, product_.get_mpz_t(), static_cast<unsigned long>(t));
        if (t != q - 1) changed = true;
      }
    }
    return changed;
  }
  void End(uint64_t q) { product_ *= static_cast<unsigned long>(q); }

  // The largest |x| of the values but the last, and the last one's |x|,
  // each taken in the symmetric range.
  void SymmetricMagnitudes(mpz_class& largest, mpz_class& last) const {
    const mpz_class half = product_ / 2;
    mpz_class below = 0, above = product_;  // the largest x <= P/2, the smallest x > P/2
    for (size_t i = 0; i + 1 < values_.size(); ++i) {
      const mpz_class& x = values_[i];
      if (x <= half) {
        if (x > below) below = x;
      } else if (x < above) {
        above = x;
      }
    }
    largest = below;
    const mpz_class aboveMagnitude = product_ - above;
    if (aboveMagnitude > largest) largest = aboveMagnitude;
    last = Magnitude(values_.back());
  }
  const mpz_class& Product() const { return product_; }
  // True when the last value, in the symmetric range, is shorter than the
  // product by more than `bits` bits.
  bool LastIsShort(size_t bits) const {
    const size_t productBits = mpz_sizeinbase(product_.get_mpz_t(), 2);
    if (productBits <= bits + 1) return false;
    return mpz_sizeinbase(Magnitude(values_.back()).get_mpz_t(), 2) + bits < productBits;
  }

  // The values in the symmetric range (-P/2, P/2].
  std::vector<mpz_class>& Symmetric() {
    const mpz_class half = product_ / 2;
    for (mpz_class& x : values_) {
      if (x > half) x -= product_;
    }
    return values_;
  }

 private:
  // |x| of a value x in [0, P) taken in the symmetric range (-P/2, P/2].
  mpz_class Magnitude(const mpz_class& x) const { return x * 2 <= product_ ? x : mpz_class(product_ - x); }

  // a^-1 modulo q for q < 2^63, a coprime to q (extended Euclid).
  static uint64_t InverseOfWide(uint64_t a, uint64_t q) {
    int64_t t0 = 0, t1 = 1;
    uint64_t r0 = q, r1 = a % q;
    while (r1 != 0) {
      const uint64_t quotient = r0 / r1;
      const uint64_t r2 = r0 - quotient * r1;
      r0 = r1;
      r1 = r2;
      const int64_t t2 = t0 - static_cast<int64_t>(quotient) * t1;
      t0 = t1;
      t1 = t2;
    }
    return static_cast<uint64_t>(t0 < 0 ? t0 + static_cast<int64_t>(q) : t0);
  }

  std::vector<mpz_class> values_;
  mpz_class product_ = 1;
};

// The residues of det(B) B^-1 R modulo one prime at a time, and det B
// last, with the room the solve works in (one per thread).
class PrimeResidues {
 public:
  PrimeResidues(const IntegerList& matrix, const IntegerList& rhs, size_t size, size_t count)
      : matrix_(matrix), rhs_(rhs), size_(size), count_(count), order_(count), firstOf_(count), position_(size) {}

  // False when B is singular modulo p; else out holds count * size
  // residues (column by column) and the determinant.
  bool Solve(uint64_t p, std::vector<uint64_t>& out) {
    const WordModulus modulus(p);
    const size_t size = size_, count = count_;
    if (!factor_.Factor(matrix_, size, modulus)) return false;
    // The columns in blocks, ordered by the first row (in pivot order)
    // where they are not 0: a block's forward solve starts at its first.
    const std::vector<size_t>& order = factor_.RowOrder();
    for (size_t i = 0; i < size; ++i) position_[order[i]] = i;
    for (size_t c = 0; c < count; ++c) {
      size_t first = size;
      for (size_t i = 0; i < size; ++i) {
        if (!rhs_.Zero(c * size + i)) first = std::min(first, position_[i]);
      }
      firstOf_[c] = first;
      order_[c] = c;
    }
    std::stable_sort(order_.begin(), order_.end(), [&](size_t x, size_t y) { return firstOf_[x] < firstOf_[y]; });
    constexpr size_t kBlock = 64;
    for (size_t start = 0; start < count; start += kBlock) {
      const size_t width = std::min(kBlock, count - start);
      block_.assign(size * width, 0);
      for (size_t t = 0; t < width; ++t) {
        const size_t c = order_[start + t];
        for (size_t i = 0; i < size; ++i) block_[i * width + t] = static_cast<uint32_t>(rhs_.Residue(c * size + i, modulus));
      }
      factor_.SolveBlockTimesDeterminant(block_, width, std::min(firstOf_[order_[start]], size), solved_, sums_);
      for (size_t t = 0; t < width; ++t) {
        uint64_t* column = &out[order_[start + t] * size];
        for (size_t i = 0; i < size; ++i) column[i] = solved_[i * width + t];
      }
    }
    out[count * size] = factor_.Determinant();
    return true;
  }

 private:
  const IntegerList& matrix_;
  const IntegerList& rhs_;
  const size_t size_, count_;
  ModularFactor factor_;
  std::vector<uint32_t> block_, solved_;
  std::vector<uint64_t> sums_;
  std::vector<size_t> order_, firstOf_, position_;
};

// Word operations of a system (n^2 (n / 3 + columns) per prime) above
// which a second thread takes every other prime: a largest problem's table
// has about 3.5 million; starting a thread costs tens of microseconds.
constexpr double kWorkForTwoThreads = 2e6;

}  // namespace

CommonDenominatorColumns SolveColumnsByRemainders(const IntegerMatrix& b,
                                                  const std::vector<const std::vector<mpz_class>*>& columns,
                                                  const ExactControl& control) {
  const int n = b.Size();
  const size_t size = static_cast<size_t>(n), count = columns.size();
  CommonDenominatorColumns result;
  result.num.assign(count, std::vector<mpz_class>(size));
  if (n == 0) return result;

  // Hadamard: |det B| <= the product of the column norms; a numerator is a
  // determinant with one column of B replaced by a right-hand side.
  double detLog = 0, minColumn = std::numeric_limits<double>::infinity();
  for (int j = 0; j < n; ++j) {
    const double norm = Log2Norm(n, [&](int i) -> const mpz_class& { return b.At(i, j); });
    if (!std::isfinite(norm)) throw ArithmeticError("Базисная матрица вырождена");
    detLog += norm;
    minColumn = std::min(minColumn, norm);
  }
  double rhsLog = -std::numeric_limits<double>::infinity();
  for (const std::vector<mpz_class>* c : columns) {
    rhsLog = std::max(rhsLog, Log2Norm(n, [&](int i) -> const mpz_class& { return (*c)[static_cast<size_t>(i)]; }));
  }
  const double boundLog = std::max(detLog, std::isfinite(rhsLog) ? detLog - minColumn + rhsLog : 0.0);
  // The symmetric range of the residues must hold -bound..bound.
  const double neededLog = boundLog + 2;

  IntegerList matrix, rhs;
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) matrix.Add(b.At(i, j));
  }
  for (const std::vector<mpz_class>* c : columns) {
    for (const mpz_class& v : *c) rhs.Add(v);
  }

  // What proves a combination before the bound is reached: the largest
  // row sum of |B| and the largest |entry| of the right-hand sides.
  mpz_class rowSumMax = 0, rhsMax = 0;
  for (int i = 0; i < n; ++i) {
    mpz_class sum = 0;
    for (int j = 0; j < n; ++j) sum += abs(b.At(i, j));
    if (sum > rowSumMax) rowSumMax = sum;
  }
  for (const std::vector<mpz_class>* c : columns) {
    for (const mpz_class& v : *c) {
      if (mpz_cmpabs(v.get_mpz_t(), rhsMax.get_mpz_t()) > 0) rhsMax = abs(v);
    }
  }

  // The determinant last among the values combined.
  const size_t values = count * size + 1;
  RemainderCombiner combiner(values, neededLog);
  // Two primes at a time on two threads where the system is large enough
  // to pay for a thread: the residues of one prime do not depend on those
  // of another, and they are most of the work.
  const double work = static_cast<double>(size) * static_cast<double>(size) *
                      (static_cast<double>(size) / 3 + static_cast<double>(count));
  const bool twoThreads = work > kWorkForTwoThreads && TwoProcessors();
  PrimeResidues first(matrix, rhs, size, count), second(matrix, rhs, size, count);
  std::vector<uint64_t> residues(values), pending(values), other(values);
  uint64_t pendingPrime = 0;
  double gotLog = 0, failedLog = 0;
  bool proven = false;
  // Takes the residues of prime p (solved is false when B is singular
  // modulo p): pairs them with the pending prime's and combines the pair.
  auto take = [&](uint64_t p, bool solved, std::vector<uint64_t>& got) {
    if (!solved) {
      // p divides det B; once such primes multiply past the bound, det B = 0.
      failedLog += std::log2(static_cast<double>(p));
      if (failedLog > detLog + 1) throw ArithmeticError("Базисная матрица вырождена");
      return;
    }
    gotLog += std::log2(static_cast<double>(p));
    ++result.primes;
    if (pendingPrime == 0) {
      pending.swap(got);
      pendingPrime = p;
      return;
    }
    // Two primes make one modulus below 2^56: half the passes over the
    // long numbers. r = r1 + p1 ((r2 - r1) p1^-1 mod p2).
    // Both steps run over the values in two halves, on two threads where
    // the solve of the residues does.
    const WordModulus modulus(p);
    const uint64_t p1 = pendingPrime, inverse = InverseModulo(p1 % p, p);
    const RemainderCombiner::Step step = combiner.Begin(p1 * p);
    bool changedHalf[2] = {false, false};
    RunTwoHalves(twoThreads, [&](int half) {
      const size_t begin = HalfBegin(values, half), end = HalfEnd(values, half);
      for (size_t i = begin; i < end; ++i) {
        const uint64_t r1 = pending[i], r2 = got[i];
        const uint64_t r1p = modulus.Reduce(r1);
        const uint64_t gap = r2 >= r1p ? r2 - r1p : r2 + p - r1p;
        got[i] = r1 + p1 * modulus.Multiply(gap, inverse);
      }
      changedHalf[half] = combiner.Add(step, got, begin, end);
    });
    combiner.End(p1 * p);
    const bool changed = changedHalf[0] || changedHalf[1];
    pendingPrime = 0;
    // The Hadamard bound is far above most solutions. Once a modulus
    // changes no value, or the determinant is much shorter than P (a value
    // not yet settled is as long as P but for a chance of 2^-16), the
    // values have most likely settled, and they are the solution for
    // certain when B X - d R, which is 0 modulo the product P of the primes
    // (B X = d R modulo each), is smaller than P in every entry:
    // |B X - d R| <= rowSumMax max|X| + |d| rhsMax < P. Then X / d = B^-1 R
    // exactly; d is det B modulo P and not 0. A check that fails costs one
    // pass over the values; the next pair tries again.
    if ((!changed || combiner.LastIsShort(16)) && gotLog < neededLog) {
      mpz_class largest, last;
      combiner.SymmetricMagnitudes(largest, last);
      proven = rowSumMax * largest + last * rhsMax < combiner.Product();
    }
  };
  for (int attempt = 0; gotLog < neededLog && !proven;) {
    control.Check("решение по простым модулям");
    const uint64_t p = NthSmallPrime(attempt++);
    if (!twoThreads) {
      take(p, first.Solve(p, residues), residues);
      continue;
    }
    const uint64_t q = NthSmallPrime(attempt++);
    bool solvedP = false, solvedQ = false;
    RunTwoHalves(true, [&](int half) {
      if (half == 0) {
        solvedQ = second.Solve(q, other);
      } else {
        solvedP = first.Solve(p, residues);
      }
    });
    take(p, solvedP, residues);
    if (gotLog < neededLog && !proven) take(q, solvedQ, other);
  }
  if (pendingPrime != 0) {
    combiner.Add(combiner.Begin(pendingPrime), pending, 0, values);
    combiner.End(pendingPrime);
  }

  std::vector<mpz_class>& combined = combiner.Symmetric();
  mpz_class& den = combined[values - 1];
  const bool negate = den < 0;
  result.den = negate ? mpz_class(-den) : den;
  for (size_t c = 0; c < count; ++c) {
    for (size_t i = 0; i < size; ++i) {
      mpz_class& x = combined[c * size + i];
      if (negate) mpz_neg(x.get_mpz_t(), x.get_mpz_t());
      result.num[c][i].swap(x);
    }
  }
  return result;
}

}  // namespace simplex
