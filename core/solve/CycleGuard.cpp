/*
 * Records each basis it is given within a phase and throws when one comes up for the third time.
 * StartPhase empties the record and visits the first basis; a later Visit finds its basis by hash
 * or adds it. Records lie m numbers apart in columns_, so m must not change within a phase.
 */
#include "solve/CycleGuard.h"

namespace simplex {
namespace {

uint64_t HashOf(const int32_t* basis, int m) {
  uint64_t h = 1469598103934665603ULL;  // FNV-1a over the column numbers
  for (int i = 1; i <= m; ++i) {
    h ^= static_cast<uint64_t>(basis[i]);
    h *= 1099511628211ULL;
  }
  return h;
}

}  // namespace

CyclingError::CyclingError(int plan, int earlierPlan)
    : SimplexError("Метод зациклился: план " + std::to_string(plan) + " повторяет базис плана " +
                   std::to_string(earlierPlan)),
      plan_(plan),
      earlierPlan_(earlierPlan) {}

void CycleGuard::StartPhase(const int32_t* basis, int m, int plan) {
  columns_.clear();
  plans_.clear();
  visits_.clear();
  byHash_.clear();
  Visit(basis, m, plan);
}

void CycleGuard::Visit(const int32_t* basis, int m, int plan) {
  const uint64_t hash = HashOf(basis, m);
  const size_t rows = static_cast<size_t>(m);
  const auto [first, last] = byHash_.equal_range(hash);
  for (auto it = first; it != last; ++it) {
    const size_t index = it->second;
    // Equal hashes do not prove equal bases, so the columns are compared row by row.
    const uint16_t* seen = columns_.data() + index * rows;
    bool same = true;
    for (size_t i = 0; i < rows && same; ++i) same = seen[i] == static_cast<uint16_t>(basis[i + 1]);
    if (!same) continue;
    // Rounding may bring a finishing solve back to a basis once; a method
    // that cycles comes back again and again.
    if (++visits_[index] >= kVisitsOfACycle) throw CyclingError(plan, plans_[index]);
    // Keeps the latest plan: a basis seen at plans 2, 5 and 9 throws at 9, naming 5.
    plans_[index] = plan;
    return;
  }
  for (int i = 1; i <= m; ++i) columns_.push_back(static_cast<uint16_t>(basis[i]));
  byHash_.emplace(hash, plans_.size());
  plans_.push_back(plan);
  visits_.push_back(1);
}

}  // namespace simplex
