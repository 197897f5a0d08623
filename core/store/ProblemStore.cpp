#include "store/ProblemStore.h"

#include <algorithm>
#include <cstddef>
#include <type_traits>

#include "store/Prefault.h"

namespace simplex {

static_assert(std::is_trivially_copyable_v<ProblemStore>);

namespace {

// Where a field lies in the store.
struct FieldPlace {
  size_t offset, size, alignment;
};

#define SIMPLEX_FIELD_PLACE(name)                                   \
  FieldPlace{offsetof(ProblemStore, name), sizeof(ProblemStore::name), \
             alignof(std::remove_all_extents_t<decltype(ProblemStore::name)>)},

constexpr FieldPlace kListedFields[] = {
    SIMPLEX_LOADED_FIELDS(SIMPLEX_FIELD_PLACE) SIMPLEX_SOLVE_FIELDS(SIMPLEX_FIELD_PLACE)
        SIMPLEX_CHECK_FIELDS(SIMPLEX_FIELD_PLACE)};
#undef SIMPLEX_FIELD_PLACE

// Whether the listed fields, in the order of their offsets, follow one
// another with no more than alignment padding between them and end where
// the store does. A field missing from the lists shows as a gap (unless it
// is small enough to lie where alignment padding would otherwise be); one
// listed twice shows as an overlap.
constexpr bool ListsCoverTheStore() {
  constexpr size_t count = sizeof kListedFields / sizeof kListedFields[0];
  FieldPlace sorted[count] = {};
  for (size_t i = 0; i < count; ++i) sorted[i] = kListedFields[i];
  std::sort(sorted, sorted + count, [](const FieldPlace& a, const FieldPlace& b) { return a.offset < b.offset; });
  size_t end = 0;
  for (const FieldPlace& field : sorted) {
    const size_t aligned = (end + field.alignment - 1) / field.alignment * field.alignment;
    if (field.offset != aligned) return false;
    end = field.offset + field.size;
  }
  return (end + alignof(ProblemStore) - 1) / alignof(ProblemStore) * alignof(ProblemStore) == sizeof(ProblemStore);
}
static_assert(ListsCoverTheStore(),
              "every field of ProblemStore belongs in exactly one of SIMPLEX_LOADED_FIELDS, "
              "SIMPLEX_SOLVE_FIELDS and SIMPLEX_CHECK_FIELDS (ProblemStore.h)");

}  // namespace

ProblemStore Store;

void ComputeSizes() {
  ProblemStore& s = Store;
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

}  // namespace simplex
