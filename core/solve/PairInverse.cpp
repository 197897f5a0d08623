#include "solve/PairInverse.h"

#include <cstddef>

#include "store/Prefault.h"
#include "solve/SolverKernels.h"

namespace simplex::pairs {

SplitInverse split;
bool splitActive = false;
bool mayHoldNegativeZero[RowBound + 1];

namespace {

// A pair holds a value exactly when the rest fits a double: for a value
// of binary exponent -1011..1000 it does (the rest is then a multiple of
// 2^-1074 below 2^-1022, or a normal double). The update keeps bounds on the
// exponents of the nonzero values of the copy and checks before each step
// that its results stay within these limits: a nonzero result of b - f*r
// lies on the grid of its smaller operand, at most 64 binary places below
// its exponent, and above it by at most one place. When the bounds, even
// after a fresh look at the copy, cannot show that, the copy ends before
// the step.
constexpr int kLowestExponent = -1011, kHighestExponent = 1000;
int lowestExponent = 0, highestExponent = 0;  // of the nonzero values of the copy

// The binary exponent of a nonzero 80-bit value (read from its bits), or
// none for a zero.
struct ExponentRange {
  int lowest = INT32_MAX, highest = INT32_MIN;
  bool Empty() const { return lowest > highest; }
  void Add(int exponent) {
    lowest = exponent < lowest ? exponent : lowest;
    highest = exponent > highest ? exponent : highest;
  }
  void AddExtended(Real80 v) {
    const ExtendedParts parts = PartsOf(v);
    if (parts.significand == 0) return;
    Add(parts.biasedExponent == 0 ? -16382 - 63 : parts.biasedExponent - 16383);
  }
  // A high part: the value's exponent is the high part's or one below it.
  void AddHigh(double high) {
    uint64_t bits;
    std::memcpy(&bits, &high, sizeof bits);
    if ((bits << 1) == 0) return;
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    const int exponent = biased == 0 ? -1074 : biased - 1023;
    Add(exponent - 1);
    Add(exponent);
  }
};

bool WithinLimits(int lowest, int highest) { return lowest >= kLowestExponent && highest <= kHighestExponent; }

// The exponent bounds of the copy as it stands, from its high parts.
void RescanExponents() {
  ProblemStore& s = Store;
  ExponentRange range;
  for (int i = 1; i <= s.ArtRow; ++i) {
    for (int c = 0; c <= s.CostRow; ++c) range.AddHigh(split.high[i][c]);
  }
  if (range.Empty()) range.Add(0);
  lowestExponent = range.lowest;
  highestExponent = range.highest;
}

}  // namespace

void TakeSplitInverse() {
  ProblemStore& s = Store;
  splitActive = false;
  ExponentRange range;
  for (int i = 1; i <= s.ArtRow; ++i) {
    for (int c = 0; c <= s.CostRow; ++c) range.AddExtended(s.BasisInverse[i][c]);
  }
  if (range.Empty()) range.Add(0);
  if (!WithinLimits(range.lowest, range.highest)) return;
  const size_t rows = static_cast<size_t>(s.ArtRow + 1);
  PrefaultForWriting(split.high, rows * sizeof split.high[0]);
  PrefaultForWriting(split.excess, rows * sizeof split.excess[0]);
  for (int c = 0; c <= s.CostRow; ++c) mayHoldNegativeZero[c] = false;
  for (int i = 1; i <= s.ArtRow; ++i) {
    for (int c = 0; c <= s.CostRow; ++c) {
      PutSplit(split.high[i], split.excess[i], c, s.BasisInverse[i][c]);
      if (IsNegativeZero(split.high[i][c], split.excess[i][c])) mayHoldNegativeZero[c] = true;
    }
  }
  lowestExponent = range.lowest;
  highestExponent = range.highest;
  splitActive = true;
}

void LeaveSplitInverse() {
  SyncInverse();
  splitActive = false;
}

// The exponents of the factors (the pivot column but the pivot row) and of
// the divided pivot row bound those of the step's results.
bool SplitStepStaysExact(const Real80* divided) {
  ProblemStore& s = Store;
  ExponentRange factors, pivotRow;
  for (int i = 1; i <= s.ObjRow; ++i) {
    if (i != s.LeaveRow) factors.AddExtended(s.PivotColumn[i]);
  }
  for (int c = 0; c <= s.CostRow; ++c) pivotRow.AddExtended(divided[c]);
  for (int attempt = 0; attempt < 2; ++attempt) {
    int lowest = lowestExponent, highest = highestExponent;
    if (!factors.Empty() && !pivotRow.Empty()) {
      const int productLowest = factors.lowest + pivotRow.lowest;
      const int productHighest = factors.highest + pivotRow.highest + 2;
      lowest = (productLowest < lowest ? productLowest : lowest) - 64;
      highest = (productHighest > highest ? productHighest : highest) + 1;
    }
    if (!pivotRow.Empty()) {
      lowest = pivotRow.lowest < lowest ? pivotRow.lowest : lowest;
      highest = pivotRow.highest > highest ? pivotRow.highest : highest;
    }
    if (WithinLimits(lowest, highest)) {
      lowestExponent = lowest;
      highestExponent = highest;
      return true;
    }
    RescanExponents();  // the bounds only widen from step to step: narrow them
  }
  return false;
}

}  // namespace simplex::pairs

namespace simplex {

void SyncInverse() {
  using namespace pairs;
  if (!splitActive) return;
  ProblemStore& s = Store;
  for (int i = 1; i <= s.ArtRow; ++i) {
    const SplitRow row = SplitRowAt(i);
    for (int c = 0; c <= s.CostRow; ++c) s.BasisInverse[i][c] = row[c];
  }
}

}  // namespace simplex

