/*
 * Defines the one global problem store, derives its dimensions from the counts G, E, L and N, and
 * zeroes the working arrays to match.
 */
#include "ProblemStore.h"

#include <cstring>
#include <type_traits>

#include "Prefault.h"

namespace simplex {

// ResetStore clears the store with memset, which is valid only for such a type.
static_assert(std::is_trivially_copyable_v<ProblemStore>);

ProblemStore Store;

void ComputeSizes() {
  ProblemStore& s = Store;
  // G=1, E=1, L=2, N=3 give ArtCount 2, M 4, SlackCount 3, RealColCount 6, ColCount 8, CostRow 5,
  // ArtRow 6.
  s.ArtCount = s.G + s.E;
  s.M = s.ArtCount + s.L;
  s.SlackCount = s.G + s.L;
  s.RealColCount = s.SlackCount + s.N;
  s.ColCount = s.RealColCount + s.ArtCount;
  s.CostRow = s.M + 1;
  s.ArtRow = s.M + 2;

  // The rows 0..ArtRow of the matrices are written below and by the load.
  auto rows = [&](const auto& matrix) { return static_cast<size_t>(s.ArtRow + 1) * sizeof matrix[0]; };
  PrefaultForWriting(s.ProblemMatrix, rows(s.ProblemMatrix));
  PrefaultForWriting(s.SavedMatrix, rows(s.SavedMatrix));
  PrefaultForWriting(s.BasisInverse, rows(s.BasisInverse));

  for (int i = 0; i <= s.ArtRow; ++i) {
    for (int j = 0; j <= s.ColCount; ++j) s.ProblemMatrix[i][j] = 0;
    for (int k = 0; k <= s.ArtRow; ++k) s.BasisInverse[i][k] = 0;
    s.PivotColumn[i] = 0;
  }
  for (int j = 0; j <= s.ColCount; ++j) {
    s.ReducedCost[j] = 0;
    s.IsBasic[j] = 0;
    s.Solution[j] = 0;
  }
}

void ResetStore() { std::memset(static_cast<void*>(&Store), 0, sizeof Store); }

}  // namespace simplex
