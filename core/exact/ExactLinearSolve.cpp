#include "exact/ExactLinearSolve.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "exact/WordModular.h"
#include "store/Errors.h"

namespace simplex {
namespace {

// n/e with |n| <= numBound, 0 < e <= denBound and n = e u (mod m), by the
// extended Euclidean algorithm stopped half-way; false when there is none.
bool Reconstruct(const mpz_class& u, const mpz_class& m, const mpz_class& numBound, const mpz_class& denBound,
                 mpz_class& n, mpz_class& e) {
  mpz_class r0 = m, r1 = u, t0 = 0, t1 = 1, q, tmp;
  while (r1 > numBound) {
    mpz_fdiv_qr(q.get_mpz_t(), tmp.get_mpz_t(), r0.get_mpz_t(), r1.get_mpz_t());
    r0.swap(r1);
    r1.swap(tmp);
    tmp = t0 - q * t1;
    t0.swap(t1);
    t1.swap(tmp);
  }
  if (abs(t1) > denBound || t1 == 0) return false;
  mpz_class g;
  mpz_gcd(g.get_mpz_t(), r1.get_mpz_t(), t1.get_mpz_t());
  if (g != 1) return false;
  if (t1 < 0) {
    n = -r1;
    e = -t1;
  } else {
    n = r1;
    e = t1;
  }
  return true;
}

}  // namespace

ExactFactor::ExactFactor(const IntegerMatrix& b) : b_(b), n_(b.Size()) {
  log2ColumnNorms_ = log2RowNorms_ = 0;
  minLog2Column_ = minLog2Row_ = std::numeric_limits<double>::infinity();
  for (int j = 0; j < n_; ++j) {
    const double column = Log2Norm(n_, [&](int i) -> const mpz_class& { return b.At(i, j); });
    const double row = Log2Norm(n_, [&](int i) -> const mpz_class& { return b.At(j, i); });
    if (!std::isfinite(column) || !std::isfinite(row)) {
      singular_ = true;  // a zero row or column
      return;
    }
    log2ColumnNorms_ += column;
    log2RowNorms_ += row;
    minLog2Column_ = std::min(minLog2Column_, column);
    minLog2Row_ = std::min(minLog2Row_, row);
  }
  // B is singular modulo p exactly when p divides det B. Primes are tried
  // until one does not; once the primes that failed multiply to more than
  // the Hadamard bound of |det B|, det B is 0 and B singular for certain
  // (a non-singular B whose determinant is a multiple of several tried
  // primes just costs a few more factorisations).
  const double detLog = std::min(log2ColumnNorms_, log2RowNorms_);
  double failedLog = 0;
  for (int attempt = 0;; ++attempt) {
    const uint32_t prime = NthPrime(attempt);
    if (FactorModulo(prime)) return;
    failedLog += std::log2(static_cast<double>(prime));
    if (failedLog > detLog + 1) break;
  }
  singular_ = true;
}

bool ExactFactor::FactorModulo(uint32_t prime) {
  const uint64_t p = prime;
  const size_t n = static_cast<size_t>(n_);
  lu_.assign(n * n, 0);
  perm_.resize(n);
  for (size_t i = 0; i < n; ++i) {
    perm_[i] = static_cast<int>(i);
    for (size_t j = 0; j < n; ++j) {
      lu_[i * n + j] = static_cast<uint32_t>(mpz_fdiv_ui(b_.At(static_cast<int>(i), static_cast<int>(j)).get_mpz_t(), prime));
    }
  }
  for (size_t k = 0; k < n; ++k) {
    size_t pivot = k;
    while (pivot < n && lu_[pivot * n + k] == 0) ++pivot;
    if (pivot == n) return false;
    if (pivot != k) {
      std::swap_ranges(lu_.begin() + static_cast<long>(k * n), lu_.begin() + static_cast<long>(k * n + n),
                       lu_.begin() + static_cast<long>(pivot * n));
      std::swap(perm_[k], perm_[pivot]);
    }
    const uint64_t inverse = PowerModulo(lu_[k * n + k], p - 2, p);
    for (size_t i = k + 1; i < n; ++i) {
      uint32_t* row = &lu_[i * n];
      if (row[k] == 0) continue;
      const uint64_t factor = row[k] * inverse % p;
      row[k] = static_cast<uint32_t>(factor);
      const uint64_t negated = p - factor;
      const uint32_t* pivotRow = &lu_[k * n];
      for (size_t j = k + 1; j < n; ++j) row[j] = static_cast<uint32_t>((row[j] + negated * pivotRow[j]) % p);
    }
  }
  diagonalInverse_.resize(n);
  for (size_t i = 0; i < n; ++i) diagonalInverse_[i] = PowerModulo(lu_[i * n + i], p - 2, p);
  p_ = prime;
  return true;
}

void ExactFactor::SolveModulo(std::vector<uint64_t>& v, bool transposed) const {
  const uint64_t p = p_;
  const size_t n = static_cast<size_t>(n_);
  if (!transposed) {
    // P B = L U: y = L^-1 P v, z = U^-1 y.
    std::vector<uint64_t> y(n);
    for (size_t i = 0; i < n; ++i) y[i] = v[static_cast<size_t>(perm_[i])];
    for (size_t i = 0; i < n; ++i) {
      uint64_t sum = y[i];
      const uint32_t* row = &lu_[i * n];
      for (size_t j = 0; j < i; ++j) sum = (sum + (p - row[j]) * y[j]) % p;
      y[i] = sum;
    }
    for (size_t i = n; i-- > 0;) {
      uint64_t sum = y[i];
      const uint32_t* row = &lu_[i * n];
      for (size_t j = i + 1; j < n; ++j) sum = (sum + (p - row[j]) * y[j]) % p;
      y[i] = sum * diagonalInverse_[i] % p;
    }
    v.swap(y);
    return;
  }
  // B^T = U^T L^T P: U^T w = v, L^T u = w, z[perm[i]] = u[i].
  std::vector<uint64_t> w(v);
  for (size_t i = 0; i < n; ++i) {
    w[i] = w[i] * diagonalInverse_[i] % p;
    const uint32_t* row = &lu_[i * n];
    for (size_t j = i + 1; j < n; ++j) w[j] = (w[j] + (p - row[j]) * w[i]) % p;
  }
  for (size_t i = n; i-- > 0;) {
    const uint32_t* row = &lu_[i * n];
    for (size_t j = 0; j < i; ++j) w[j] = (w[j] + (p - row[j]) * w[i]) % p;
  }
  for (size_t i = 0; i < n; ++i) v[static_cast<size_t>(perm_[i])] = w[i];
}

RationalVector ExactFactor::Solve(const std::vector<mpz_class>& rhs) const { return Lift(rhs, false); }

RationalVector ExactFactor::SolveTransposed(const std::vector<mpz_class>& rhs) const { return Lift(rhs, true); }

RationalVector ExactFactor::Lift(const std::vector<mpz_class>& rhs, bool transposed) const {
  if (singular_) throw ArithmeticError("Базисная матрица вырождена");
  const size_t n = static_cast<size_t>(n_);
  RationalVector result;
  result.num.assign(n, 0);
  result.den = 1;
  const double rhsLog = Log2Norm(n_, [&](int i) -> const mpz_class& { return rhs[static_cast<size_t>(i)]; });
  if (!std::isfinite(rhsLog)) return result;  // rhs = 0

  // Cramer's rule: the denominator divides det B, each numerator is a
  // determinant with one column replaced by rhs; Hadamard bounds both.
  const double detLog = std::min(log2ColumnNorms_, log2RowNorms_);
  const double numLog = (transposed ? log2RowNorms_ - minLog2Row_ : log2ColumnNorms_ - minLog2Column_) + rhsLog;
  const long numBits = static_cast<long>(std::ceil(std::max(numLog, 0.0))) + 2;
  const long denBits = static_cast<long>(std::ceil(std::max(detLog, 0.0))) + 2;
  const double log2p = std::log2(static_cast<double>(p_));
  const long steps = static_cast<long>(std::ceil(static_cast<double>(numBits + denBits + 2) / log2p)) + 1;

  // Lifting: residual r_0 = rhs; digit z_k = B^-1 r_k mod p;
  // r_{k+1} = (r_k - B z_k) / p, exact.
  std::vector<mpz_class> r(rhs);
  std::vector<std::vector<uint32_t>> digits;
  std::vector<uint64_t> v(n);
  bool exhausted = false;
  for (long k = 0; k < steps; ++k) {
    for (size_t i = 0; i < n; ++i) v[i] = mpz_fdiv_ui(r[i].get_mpz_t(), p_);
    SolveModulo(v, transposed);
    digits.emplace_back(v.begin(), v.end());
    bool zero = true;
    for (size_t i = 0; i < n; ++i) {
      mpz_ptr ri = r[i].get_mpz_t();
      for (size_t j = 0; j < n; ++j) {
        if (v[j] == 0) continue;
        const mpz_class& entry = transposed ? b_.At(static_cast<int>(j), static_cast<int>(i))
                                            : b_.At(static_cast<int>(i), static_cast<int>(j));
        if (entry == 0) continue;
        mpz_submul_ui(ri, entry.get_mpz_t(), static_cast<unsigned long>(v[j]));
      }
      mpz_divexact_ui(ri, ri, p_);
      zero = zero && mpz_sgn(ri) == 0;
    }
    if (zero) {  // the expansion ends: z is an integer vector
      exhausted = true;
      break;
    }
  }

  // X = sum of z_k p^k, by Horner's rule.
  std::vector<mpz_class> x(n, 0);
  for (size_t k = digits.size(); k-- > 0;) {
    for (size_t i = 0; i < n; ++i) {
      x[i] *= p_;
      x[i] += static_cast<unsigned long>(digits[k][i]);
    }
  }
  mpz_class modulus;
  mpz_ui_pow_ui(modulus.get_mpz_t(), p_, static_cast<unsigned long>(digits.size()));
  const mpz_class half = modulus / 2;
  if (exhausted) {
    // The residual vanished: rhs = B X exactly, so X (non-negative, since
    // every digit is) is z itself. A negative or fractional component has
    // an endless expansion and never ends here.
    for (size_t i = 0; i < n; ++i) result.num[i] = x[i];
  } else {
    mpz_class numBound, denBound;
    mpz_ui_pow_ui(numBound.get_mpz_t(), 2, static_cast<unsigned long>(numBits));
    mpz_ui_pow_ui(denBound.get_mpz_t(), 2, static_cast<unsigned long>(denBits));
    // The common denominator grows as components need it: x_i d is a
    // fraction whose numerator stays within the bound, and an integer one
    // shows directly as a small symmetric residue.
    mpz_class d = 1, u, nPart, ePart;
    for (size_t i = 0; i < n; ++i) {
      u = x[i] * d % modulus;
      const mpz_class symmetric = u > half ? mpz_class(u - modulus) : u;
      if (abs(symmetric) <= numBound) continue;
      if (!Reconstruct(u, modulus, numBound, denBound / d + 1, nPart, ePart)) {
        throw ArithmeticError("Точное решение системы не восстановлено");
      }
      d *= ePart;
    }
    result.den = d;
    for (size_t i = 0; i < n; ++i) {
      u = x[i] * d % modulus;
      result.num[i] = u > half ? mpz_class(u - modulus) : u;
    }
  }

  // The exact check: B z = rhs, that is B num = rhs den.
  mpz_class sum;
  for (size_t i = 0; i < n; ++i) {
    sum = 0;
    for (size_t j = 0; j < n; ++j) {
      const mpz_class& entry = transposed ? b_.At(static_cast<int>(j), static_cast<int>(i))
                                          : b_.At(static_cast<int>(i), static_cast<int>(j));
      if (entry != 0 && result.num[j] != 0) mpz_addmul(sum.get_mpz_t(), entry.get_mpz_t(), result.num[j].get_mpz_t());
    }
    if (sum != rhs[i] * result.den) throw ArithmeticError("Точное решение системы не прошло проверку");
  }
  return result;
}

}  // namespace simplex
