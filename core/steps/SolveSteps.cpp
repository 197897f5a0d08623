#include "steps/SolveSteps.h"

#include <algorithm>

#include "store/ProblemStore.h"

namespace simplex {

const std::string& LoadedProblem::Label(int row) const {
  static const std::string none;
  return row >= 1 && static_cast<size_t>(row) <= labels.size() ? labels[static_cast<size_t>(row) - 1] : none;
}

LoadedProblem LoadedFromStore(const std::string& source, const std::vector<std::string>& labels) {
  const ProblemStore& s = Store;
  LoadedProblem p;
  p.source = source;
  p.G = s.G, p.E = s.E, p.L = s.L, p.N = s.N;
  p.precision = s.Precision;
  p.a.reserve(static_cast<size_t>(s.M) * s.N);
  for (int i = 1; i <= s.M; ++i) {
    for (int j = 1; j <= s.N; ++j) p.a.push_back(s.SavedMatrix[i][j]);
    p.b.push_back(s.SavedRhs[i]);
  }
  for (int j = 1; j <= s.N; ++j) p.c.push_back(s.SavedMatrix[s.CostRow][j]);
  p.labels.assign(labels.begin(), labels.begin() + std::min<size_t>(labels.size(), static_cast<size_t>(s.M) + 1));
  return p;
}

TableRule TableRule::For(int M, int columns) {
  TableRule rule;
  rule.cellsPerTable = static_cast<int64_t>(M + 2) * (M + 3) + columns;
  rule.wholePlans = rule.TooLarge() ? 1 : std::max<int64_t>(1, kPageCells / rule.cellsPerTable);
  return rule;
}

}  // namespace simplex
