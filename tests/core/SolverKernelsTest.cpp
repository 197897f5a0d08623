// The solver kernels (SolverKernels.h) promise results bit for bit equal to
// the plain loops over the store (PlainKernels.h), which are their
// definition. Every kernel is compared with them, all 10 significant
// bytes of every entry, on generated stores: dense and sparse columns,
// entries exact in doubles and not, zeros of both signs, exponents near the
// limits of the pair inverse and beyond, and pivots so small that the pairs
// hand the inverse back to the store.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "text/NumberFormat.h"
#include "solve/KernelCheck.h"
#include "solve/PairInverse.h"
#include "solve/PlainKernels.h"
#include "store/ProblemStore.h"
#include "report/ResultsMemo.h"
#include "solve/Solver.h"
#include "solve/SolverKernels.h"
#include "TestSupport.h"

namespace simplex {
namespace {

// ---- Generated stores ----

enum class Values {
  Doubles,       // small binary fractions: exact in doubles
  Extended,      // full 64-bit significands
  NearLimits,    // inverse entries with exponents around +-990
  BeyondLimits,  // inverse entries beyond 2^1000: the pairs are never taken
};

struct KernelCase {
  const char* name;
  int m, n;            // constraint rows, structural columns
  int percentNonzero;  // of the constraint matrix
  Values values;
  bool phaseOne;       // ObjRow = ArtRow, else CostRow
  Real80 tinyPivot;    // 0, or the pivot of every step
  bool handsBack;      // the pairs must end during the steps
};

const KernelCase kCases[] = {
    {"dense, doubles", 9, 7, 100, Values::Doubles, false, 0, false},
    {"dense, extended, phase 1", 10, 6, 100, Values::Extended, true, 0, false},
    {"sparse, doubles", 24, 9, 10, Values::Doubles, false, 0, false},
    {"sparse, extended, phase 1", 30, 11, 8, Values::Extended, true, 0, false},
    {"half full, signed zeros", 7, 5, 50, Values::Doubles, true, 0, false},
    {"one row", 1, 3, 100, Values::Extended, false, 0, false},
    {"inverse near the pairs' limits", 6, 5, 100, Values::NearLimits, false, 0, true},
    {"inverse beyond the pairs' limits", 6, 5, 100, Values::BeyondLimits, true, 0, false},
    {"tiny pivot: the pairs hand back", 8, 6, 100, Values::Extended, false, 0x1p-1000L, true},
    {"tiny pivot on sparse columns", 20, 8, 15, Values::Doubles, true, 0x1p-990L, true},
};

class Generator {
 public:
  explicit Generator(unsigned seed) : random_(seed) {}
  int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  // A nonzero value of the given kind, of either sign.
  Real80 Value(Values kind) {
    const Real80 sign = Uniform(0, 1) ? -1 : 1;
    switch (kind) {
      case Values::Doubles:
        return sign * Uniform(1, 64) / 8.0L;
      case Values::Extended:
        return sign * Real80(Uniform(1, 1000000)) / Real80(Uniform(3, 999) * 2 + 1);
      case Values::NearLimits:
        return sign * std::ldexp(Real80(Uniform(1, 1000)) / 7, Uniform(0, 1) ? Uniform(985, 990) : -Uniform(990, 995));
      case Values::BeyondLimits:
        return sign * std::ldexp(Real80(Uniform(1, 1000)) / 7, Uniform(0, 1) ? 1010 : -1020);
    }
    return 0;
  }

 private:
  std::mt19937 random_;
};

// Fills the store for a kernel run: the matrix rows 1..ArtRow, an inverse
// of the kind asked for, every third column basic.
void Generate(const KernelCase& c, unsigned seed) {
  ResetStore();
  ProblemStore& s = Store;
  Generator g(seed);
  s.L = c.m, s.N = c.n;
  ComputeSizes();
  s.PhaseOne = c.phaseOne ? 1 : 0;
  s.ObjRow = s.CostRow + s.PhaseOne;
  s.PriceCols = s.ColCount;
  const Values matrixValues = c.values == Values::Extended ? Values::Extended : Values::Doubles;
  for (int i = 1; i <= s.ArtRow; ++i) {
    for (int j = 1; j <= s.ColCount; ++j) {
      const bool constraint = i <= s.M;
      if (constraint && g.Uniform(1, 100) > c.percentNonzero) {
        s.ProblemMatrix[i][j] = g.Uniform(0, 3) == 0 ? -0.0L : 0.0L;
      } else {
        s.ProblemMatrix[i][j] = g.Value(matrixValues);
      }
    }
  }
  for (int i = 1; i <= s.ArtRow; ++i) {
    for (int k = 0; k <= s.ArtRow; ++k) {
      const int draw = g.Uniform(0, 9);
      s.BasisInverse[i][k] = draw == 0 ? 0.0L : draw == 1 ? -0.0L : g.Value(c.values);
    }
  }
  for (int j = 1; j <= s.ColCount; j += 3) s.IsBasic[j] = 1;
}

std::string Hex(Real80 v) {
  unsigned char b[10];
  std::memcpy(b, &v, 10);
  char text[64];
  std::snprintf(text, sizeof text, "%02x%02x %02x%02x%02x%02x%02x%02x%02x%02x (%.21Lg)", b[9], b[8], b[7], b[6], b[5],
                b[4], b[3], b[2], b[1], b[0], v);
  return text;
}

// The first entry of values[first..last] that differs from expected[...] in
// any of its 10 significant bytes, as "name[i]: got ..., expected ...".
template <typename Values80>
std::string FirstDifference(const char* name, const Values80& got, const Values80& expected, int first, int last) {
  for (int i = first; i <= last; ++i) {
    if (std::memcmp(&got[i], &expected[i], 10) != 0) {
      return std::string(name) + "[" + std::to_string(i) + "]: got " + Hex(got[i]) + ", expected " + Hex(expected[i]);
    }
  }
  return "";
}

// The kernels' inverse as it stands, read without syncing (a sync here
// would hide a hand-back that forgets one): from the pairs while they are
// in use, else from the store.
Real80 KernelInverse(int i, int c) {
  return pairs::splitActive ? pairs::SplitRowAt(i)[c] : Store.BasisInverse[i][c];
}

std::string InverseDifference(const ProblemStore& expected) {
  for (int i = 1; i <= expected.ArtRow; ++i) {
    Real80 row[RowBound + 1];
    for (int c = 0; c <= expected.CostRow; ++c) row[c] = KernelInverse(i, c);
    const std::string name = "BasisInverse[" + std::to_string(i) + "]";
    const std::string d = FirstDifference(name.c_str(), row, expected.BasisInverse[i], 0, expected.CostRow);
    if (!d.empty()) return d;
  }
  return "";
}

bool InverseIsFinite(const ProblemStore& s) {
  for (int i = 1; i <= s.ArtRow; ++i) {
    for (int c = 0; c <= s.CostRow; ++c) {
      if (!std::isfinite(s.BasisInverse[i][c])) return false;
    }
  }
  return true;
}

TEST(SolverKernels, EqualThePlainLoopsBitForBit) {
  constexpr int kSteps = 6;
  auto plain = std::make_unique<ProblemStore>();
  for (const KernelCase& c : kCases) {
    for (unsigned seed = 1; seed <= 3; ++seed) {
      SCOPED_TRACE(std::string(c.name) + ", seed " + std::to_string(seed));
      Generate(c, seed);
      ProblemStore& s = Store;
      std::memcpy(static_cast<void*>(plain.get()), &s, sizeof s);
      TakeSolverCopies();
      const bool pairsAtStart = pairs::splitActive;
      EXPECT_EQ(pairsAtStart, c.values != Values::BeyondLimits);
      bool handedBack = false;
      for (int step = 1; step <= kSteps; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        for (ProblemStore* t : {&s, plain.get()}) {
          t->BestValue = 0;
          t->EnterCol = 0;
        }
        PriceAllColumns();
        PlainPricing(*plain);
        ASSERT_EQ(FirstDifference("pricing: ReducedCost", s.ReducedCost, plain->ReducedCost, 1, s.PriceCols), "");
        ASSERT_EQ(s.EnterCol, plain->EnterCol) << "pricing: EnterCol";
        ASSERT_EQ(std::memcmp(&s.BestValue, &plain->BestValue, 10), 0) << "pricing: BestValue";

        // Any column does for the arithmetic: the first nonbasic one after
        // the step's number.
        int enter = step % s.ColCount + 1;
        while (s.IsBasic[enter] == 1) enter = enter % s.ColCount + 1;
        s.EnterCol = plain->EnterCol = enter;
        ComputeEnteringColumn();
        PlainEnteringColumn(*plain);
        ASSERT_EQ(FirstDifference("pivot column: PivotColumn", s.PivotColumn, plain->PivotColumn, 1, s.CostRow), "");

        // The row with the largest pivot entry leaves, or any row over the
        // tiny pivot; the objective row's factor is the reduced cost, as
        // the solve sets it.
        int leave = 1;
        for (int i = 2; i <= s.M; ++i) {
          if (std::fabs(s.PivotColumn[i]) > std::fabs(s.PivotColumn[leave])) leave = i;
        }
        if (c.tinyPivot != 0) leave = step % s.M + 1;
        for (ProblemStore* t : {&s, plain.get()}) {
          t->LeaveRow = leave;
          t->PivotColumn[t->ObjRow] = t->ReducedCost[enter];
          t->PivotValue = c.tinyPivot != 0 ? c.tinyPivot : t->PivotColumn[leave];
        }
        if (s.PivotValue == 0) break;
        PivotInverse();
        PlainPivot(*plain);
        handedBack = handedBack || (pairsAtStart && !pairs::splitActive);
        ASSERT_EQ(InverseDifference(*plain), "") << "update";
        // Column 0 (the values) is in the store after every update, pairs
        // or not: the ratio test and the phase control read it there.
        for (int i = 1; i <= s.ObjRow; ++i) {
          ASSERT_EQ(std::memcmp(&s.BasisInverse[i][0], &plain->BasisInverse[i][0], 10), 0)
              << "update: store's BasisInverse[" << i << "][0]";
        }
        // The promise holds for finite operands: a solve stops at the first
        // overflow.
        if (!InverseIsFinite(*plain)) break;
      }
      EXPECT_EQ(handedBack, c.handsBack);
      // What the readers of the store see after a sync.
      SyncInverse();
      for (int i = 1; i <= s.ArtRow; ++i) {
        ASSERT_EQ(FirstDifference("synced BasisInverse", s.BasisInverse[i], plain->BasisInverse[i], 0, s.CostRow), "")
            << "row " << i;
      }
      DropSolverCopies();
    }
  }
}

// The checking build's comparison finds one wrong entry of each step and
// names it. The kernel runs as it is; then one entry it wrote is moved by
// one unit in the last place, as a faulty kernel would leave it.
TEST(KernelCheck, NamesTheFirstEntryAKernelGotWrong) {
  struct CheckCase {
    KernelStep step;
    const char* entry;  // as the message names it
  };
  const CheckCase cases[] = {
      {KernelStep::Pricing, "ReducedCost[2]"},
      {KernelStep::EnteringColumn, "PivotColumn[3]"},
      {KernelStep::Pivot, "BasisInverse[2][1]"},
  };
  for (const CheckCase& c : cases) {
    for (bool pairsInUse : {true, false}) {
      SCOPED_TRACE(std::string(c.entry) + (pairsInUse ? ", pairs" : ", store"));
      Generate(kCases[pairsInUse ? 0 : 7], 1);
      ProblemStore& s = Store;
      TakeSolverCopies();
      KernelCheckSolveStarted();  // as TakeSolverCopies does in the checking build
      ASSERT_EQ(pairs::splitActive, pairsInUse);
      const auto runStep = [&] {
        s.BestValue = 0;
        s.EnterCol = c.step == KernelStep::Pricing ? 0 : 2;
        s.LeaveRow = 1;
        s.PivotColumn[s.ObjRow] = 1;
        s.PivotValue = 0.75L;
        KernelCheckBefore(c.step);
        switch (c.step) {
          case KernelStep::Pricing:
            PriceAllColumns();
            break;
          case KernelStep::EnteringColumn:
            ComputeEnteringColumn();
            break;
          case KernelStep::Pivot:
            PivotInverse();
            break;
        }
      };
      // Untouched, the step passes.
      runStep();
      EXPECT_NO_THROW(KernelCheckAfter(c.step));

      runStep();
      switch (c.step) {
        case KernelStep::Pricing:
          s.ReducedCost[2] = std::nextafter(s.ReducedCost[2], INFINITY);
          break;
        case KernelStep::EnteringColumn:
          s.PivotColumn[3] = std::nextafter(s.PivotColumn[3], INFINITY);
          break;
        case KernelStep::Pivot:
          if (pairs::splitActive) {
            pairs::split.high[2][1] = std::nextafter(pairs::split.high[2][1], INFINITY);
          } else {
            s.BasisInverse[2][1] = std::nextafter(s.BasisInverse[2][1], INFINITY);
          }
          break;
      }
      try {
        KernelCheckAfter(c.step);
        ADD_FAILURE() << "the moved entry passed the check";
      } catch (const KernelCheckError& e) {
        EXPECT_NE(std::string(e.what()).find(std::string(": ") + c.entry + " = "), std::string::npos) << e.what();
      }
      DropSolverCopies();
    }
  }
}

// A whole solve whose second step needs the hand-back: 1e-300 x1 <= 0,
// -x1 + 1e-300 x2 <= 0, minimise -x1 - x2, precision 0. Worked by hand with
// t = 1e-300 (as read): X1 enters, row 1 leaves over t, the cost row becomes
// (0, v, 0) with v = 1/t; X2 enters, row 2 (0, v, 1) leaves over t, its
// divided entry u = v/t (about 1e600) is beyond what the pairs hold, and the
// cost row becomes (0, v + u, v). The optimum is x = 0 with the multipliers
// v + u and v.
TEST(SolverKernels, ASolveGoesOnInTheStoreAfterTheHandBack) {
  testing::TempDir dir(true);
  testing::LoadText(dir, "0 0 2 2 0\n1e-300 0\n-1 1e-300\n-1 -1\n0 0\n");
  DefaultResultLines().Clear();
  ASSERT_EQ(SolveSimplex(), SolveOutcome::Optimum);
  const Real80 t = 1e-300L, v = 1 / t, u = v / t;
  const std::vector<std::string> expected = {
      "********************* ОКОНЧАТЕЛЬНОЕ  РЕШЕНИЕ: **************************",
      "***************** X (базисные, то есть не равные нулю) ***************** ",
      "  X[  1] =    0.000",
      "  X[  2] =    0.000",
      " ",
      "*********** Симплекс-множители (Pi) ****************",
      " ",
      "Pi[  1] = " + FormatFixed(v + u, 8, 3),
      "Pi[  2] = " + FormatFixed(v, 8, 3),
      "---------------------------------------------------------",
      "Минимум целевой функции = -0.000",
      "****** Решение задачи окончено. ********",
      "****** Подробности решения - в текстовом файле Tavq.tmp ********",
  };
  EXPECT_EQ(DefaultResultLines().lines, expected);
  EXPECT_EQ(FormatFixed(v + u, 0, 0).substr(0, 25), "1000000000000000000025571");  // about 1e600
}

}  // namespace
}  // namespace simplex
