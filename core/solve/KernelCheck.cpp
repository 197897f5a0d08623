#include "solve/KernelCheck.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "solve/PairInverse.h"
#include "solve/PlainKernels.h"
#include "store/ProblemStore.h"

namespace simplex {
namespace {

// The store as the kernel saw it: the whole store at the start of a solve,
// then before every step the fields the step reads or writes.
std::unique_ptr<ProblemStore> before;
KernelStep stepBefore = KernelStep::Pricing;

// The inverse entry the kernels work on: the pairs while they are in use,
// else the store. Read without a sync, which would hide a fault of the
// kernels' own bookkeeping.
Real80 KernelInverse(int i, int c) {
  return pairs::splitActive ? pairs::SplitRowAt(i)[c] : Store.BasisInverse[i][c];
}

bool SameBits(Real80 a, Real80 b) { return std::memcmp(&a, &b, 10) == 0; }

std::string Text(Real80 v) {
  unsigned char b[10];
  std::memcpy(b, &v, 10);
  char text[80];
  std::snprintf(text, sizeof text, "%.21Lg (%02x%02x %02x%02x%02x%02x%02x%02x%02x%02x)", v, b[9], b[8], b[7], b[6],
                b[5], b[4], b[3], b[2], b[1], b[0]);
  return text;
}

const char* StepName(KernelStep step) {
  switch (step) {
    case KernelStep::Pricing:
      return "оценки столбцов";
    case KernelStep::EnteringColumn:
      return "ведущий столбец";
    case KernelStep::Pivot:
      return "преобразование обратной матрицы";
  }
  return "";
}

[[noreturn]] void Differs(KernelStep step, const std::string& entry, Real80 fast, Real80 plain) {
  throw KernelCheckError("Проверка ядер решателя: план " + std::to_string(Store.PlanNo) + ", " + StepName(step) +
                         ": " + entry + " = " + Text(fast) + ", простые циклы дают " + Text(plain));
}

void CompareEntry(KernelStep step, const std::string& entry, Real80 fast, Real80 plain) {
  if (!SameBits(fast, plain)) Differs(step, entry, fast, plain);
}

std::string Indexed(const char* name, int i) { return std::string(name) + "[" + std::to_string(i) + "]"; }
std::string Indexed(const char* name, int i, int c) { return Indexed(name, i) + "[" + std::to_string(c) + "]"; }

}  // namespace

void KernelCheckSolveStarted() {
  if (!before) before = std::make_unique<ProblemStore>();
  std::memcpy(static_cast<void*>(before.get()), &Store, sizeof Store);
}

void KernelCheckBefore(KernelStep step) {
  if (!before) KernelCheckSolveStarted();
  // The matrix is the one copied at the start of the solve, which only
  // reads it; the rest of what the plain loops read or write is taken now.
  ProblemStore& copy = *before;
  const ProblemStore& s = Store;
  copy.M = s.M;
  copy.CostRow = s.CostRow;
  copy.ArtRow = s.ArtRow;
  copy.ObjRow = s.ObjRow;
  copy.PriceCols = s.PriceCols;
  copy.BestValue = s.BestValue;
  copy.EnterCol = s.EnterCol;
  copy.LeaveRow = s.LeaveRow;
  copy.PivotValue = s.PivotValue;
  std::memcpy(copy.IsBasic, s.IsBasic, sizeof copy.IsBasic);
  std::memcpy(static_cast<void*>(copy.ReducedCost), s.ReducedCost, sizeof copy.ReducedCost);
  std::memcpy(static_cast<void*>(copy.PivotColumn), s.PivotColumn, sizeof copy.PivotColumn);
  for (int i = 1; i <= s.ArtRow; ++i) {
    for (int c = 0; c <= s.CostRow; ++c) copy.BasisInverse[i][c] = KernelInverse(i, c);
  }
  stepBefore = step;
}

void KernelCheckAfter(KernelStep step) {
  ProblemStore& plain = *before;
  const ProblemStore& s = Store;
  if (step != stepBefore) throw KernelCheckError("Проверка ядер решателя: шаги перепутаны");
  switch (step) {
    case KernelStep::Pricing:
      PlainPricing(plain);
      for (int j = 1; j <= s.PriceCols; ++j) {
        CompareEntry(step, Indexed("ReducedCost", j), s.ReducedCost[j], plain.ReducedCost[j]);
      }
      if (s.EnterCol != plain.EnterCol) {
        throw KernelCheckError("Проверка ядер решателя: план " + std::to_string(s.PlanNo) + ", " + StepName(step) +
                               ": EnterCol = " + std::to_string(s.EnterCol) + ", простые циклы дают " +
                               std::to_string(plain.EnterCol));
      }
      CompareEntry(step, "BestValue", s.BestValue, plain.BestValue);
      break;
    case KernelStep::EnteringColumn:
      PlainEnteringColumn(plain);
      for (int i = 1; i <= s.CostRow; ++i) {
        CompareEntry(step, Indexed("PivotColumn", i), s.PivotColumn[i], plain.PivotColumn[i]);
      }
      break;
    case KernelStep::Pivot:
      PlainPivot(plain);
      for (int i = 1; i <= s.ObjRow; ++i) {
        for (int c = 0; c <= s.CostRow; ++c) {
          CompareEntry(step, Indexed("BasisInverse", i, c), KernelInverse(i, c), plain.BasisInverse[i][c]);
        }
        // The values column is in the store after every update, pairs or
        // not: the ratio test and the phase control read it there.
        CompareEntry(step, Indexed("BasisInverse", i, 0) + " (в хранилище)", s.BasisInverse[i][0],
                     plain.BasisInverse[i][0]);
      }
      break;
  }
}

}  // namespace simplex
