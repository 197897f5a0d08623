// The basis inverse as pairs of doubles: the working copy the solver kernels
// (SolverKernels.cpp) update in place of the store's 80-bit BasisInverse,
// because the x87 loads and stores 80-bit values far more slowly than
// doubles. Used only by the kernels.
//
// split.high[i][c] - split.excess[i][c] is exactly BasisInverse[i][c] for
// the rows 1..ArtRow and columns 0..CostRow while splitActive holds. The
// high part is the value rounded to a double; the excess, high - value, is
// exact and has at most 11 significant bits. For a zero of either sign the
// excess is +0, and the difference gives the zero back with its sign.
//
// How to change this safely: every result must stay bit for bit what the
// plain loops over the 80-bit store give. The guards are
// tests/core/SolverKernelsTest.cpp (each kernel against the plain loops on
// generated stores, exponents at and beyond the pairs' limits, the hand-back
// to the store), the solve fixtures of tests/core/SolverTest.cpp,
// tests/faults/HardNumericsTest.cpp and the golden outputs (tests/golden,
// whose largest problems run hundreds of iterations on the pairs).
#pragma once

#include <cstdint>
#include <cstring>

#include "store/ProblemStore.h"
#include "store/Real80.h"

namespace simplex::pairs {

struct SplitInverse {
  double high[RowBound + 1][RowBound + 1];
  double excess[RowBound + 1][RowBound + 1];
};
extern SplitInverse split;
extern bool splitActive;

// Whether column c of the copy may hold a -0. Subtracting a zero product
// from an entry changes it only when the entry is -0 and the product -0
// too (the difference is +0), so the update leaves out the columns where
// the divided pivot row is 0, unless they may hold a -0. A -0 enters the
// copy only with the divided pivot row (0 over a pivot of the other sign;
// b - p is -0 only when b is), so the marks are taken once and then set
// from the pivot rows.
extern bool mayHoldNegativeZero[RowBound + 1];

inline bool IsNegativeZero(double high, double excess) {
  uint64_t h, l;
  std::memcpy(&h, &high, sizeof h);
  std::memcpy(&l, &excess, sizeof l);
  return h == 0x8000000000000000ULL && (l << 1) == 0;
}

inline bool IsZero(double high, double excess) {
  uint64_t h, l;
  std::memcpy(&h, &high, sizeof h);
  std::memcpy(&l, &excess, sizeof l);
  return (h << 1) == 0 && (l << 1) == 0;
}

// The 80-bit value of a pair: exact, since the value is what the pair
// was made from.
inline Real80 Joined(double high, double excess) { return static_cast<Real80>(high) - static_cast<Real80>(excess); }

// Stores v as the pair at column c.
inline void PutSplit(double* high, double* excess, int c, Real80 v) {
#if defined(__x86_64__) || defined(__i386__)
  // The same operations as below, kept on the x87 stack: the compiler would
  // pass every double through a general register on its way to memory.
  asm("fstl %0\n\t"    // high = v rounded to a double
      "fsubrl %0\n\t"  // high - v, exact
      "fstpl %1"        // excess = high - v
      : "=m"(high[c]), "=m"(excess[c])
      : "t"(v)
      : "st");
#else
  const double h = static_cast<double>(v);
  high[c] = h;
  excess[c] = static_cast<double>(static_cast<Real80>(h) - v);
#endif
}

// One row of the copy, read as 80-bit values.
struct SplitRow {
  const double* high;
  const double* excess;
  Real80 operator[](int c) const { return Joined(high[c], excess[c]); }
};
inline SplitRow SplitRowAt(int i) { return {split.high[i], split.excess[i]}; }

// Takes the copy from the store's BasisInverse, when every value lies within
// the pairs' limits; otherwise splitActive stays false and the kernels work
// on the store.
void TakeSplitInverse();

// Whether the elimination step with the divided pivot row divided[0..CostRow]
// (and the pivot column's factors in the store) keeps every value of the copy
// within the pairs' limits; updates the exponent bounds when it does.
bool SplitStepStaysExact(const Real80* divided);

// Hands the inverse back to the store (all of it) and ends the copy: the
// kernels then work on the store for the rest of the solve.
void LeaveSplitInverse();

}  // namespace simplex::pairs
