#include "solve/RuleCheck.h"

#include <string>

#include "engine/PivotRules.h"
#include "solve/KernelCheck.h"
#include "solve/SolverKernels.h"
#include "store/ProblemStore.h"

namespace simplex {
namespace {

// The store's rows for the entering column: stage k reads column k of the
// extended inverse, as the solver's lexicographic stages do.
class StoreRatioView {
 public:
  explicit StoreRatioView(const ProblemStore& s) : s_(s) {}
  rules::RowRole Role(int i) const {
    const bool held = s_.PhaseOne == 0 && s_.Basis[i] > s_.RealColCount;
    return rules::RoleOfRow(s_.PivotColumn[i], held, s_.Eps);
  }
  Real80 Ratio(int i, int stage) const { return s_.BasisInverse[i][stage] / s_.PivotColumn[i]; }
  int BasicColumn(int i) const { return s_.Basis[i]; }

 private:
  const ProblemStore& s_;
};

[[noreturn]] void Differ(const char* what, int solver, int rules) {
  throw KernelCheckError("Проверка правил: план " + std::to_string(Store.PlanNo) + ", " + what + ": решатель " +
                         std::to_string(solver) + ", правила " + std::to_string(rules));
}

}  // namespace

void RuleCheckEntering() {
  const ProblemStore& s = Store;
  const int column = rules::ChooseEntering(
      rules::Pricing::MostNegative, s.PriceCols, [&s](int j) { return s.IsBasic[j] != 1; },
      [&s](int j) { return s.ReducedCost[j]; }, s.Eps);
  if (column != s.EnterCol) Differ("вводимый столбец", s.EnterCol, column);
}

void RuleCheckLeaving() {
  SyncInverse();  // the later stages read every column of the inverse
  const ProblemStore& s = Store;
  const int row = rules::ChooseLeaving(StoreRatioView(s), s.M, rules::TieBreak::Lexicographic, s.ArtRow).row;
  if (row != s.LeaveRow) Differ("выводимая строка", s.LeaveRow, row);
}

}  // namespace simplex
