// Deterministic random problems for the golden outputs and the benchmarks:
// Random (SplitMix64) and integer arithmetic only, so a seed gives the same
// problem everywhere. All values are multiples of 0.25, which both Simplex
// and another solver read as exactly the same numbers.
#pragma once

#include <cstdint>
#include <string>

#include "LpFiles.h"
#include "Random.h"

namespace lpfiles {

enum class ProblemKind {
  // Dense coefficients 0.25..10 around a known feasible point x0 >= 0: b is
  // A.x0, minus a surplus on ">=" rows, plus a slack on "<=" rows. Bounded
  // whenever an "=" or "<=" row exists; otherwise the costs are positive.
  Dense,
  // Small integers with zeros and negative entries and many right-hand sides
  // that are tight at x0: degenerate vertices, and some problems that are
  // infeasible or unbounded.
  Sparse,
};

LpProblem MakeProblem(ProblemKind kind, int G, int E, int L, int N, uint64_t seed);

// "dense" or "sparse"; false for any other name.
bool ParseProblemKind(const std::string& name, ProblemKind& kind);

// The four shapes of the largest size the store holds: M = 120 rows and
// N + 2G + E + L = 360 columns.
struct ProblemShape {
  const char* name;
  int G, E, L, N;
};
inline constexpr ProblemShape kLargestShapes[] = {
    {"le120x240", 0, 0, 120, 240},
    {"mixed30-10-80x210", 30, 10, 80, 210},
    {"ge120x120", 120, 0, 0, 120},
    {"eq120x240", 0, 120, 0, 240},
};

}  // namespace lpfiles
