/*
 * Works out the model's own optimum as a line of text, and how many plans get a whole table.
 */
#include "steps/SolveSteps.h"

#include <algorithm>

#include "text/NumberFormat.h"

namespace simplex {

std::string ModelObjectiveLine(const Problem& problem, Real80 minimum) {
  if (!problem.model || (!problem.model->maximise && problem.model->constant == 0)) return "";
  Real80 value = (problem.model->maximise ? -minimum : minimum) + problem.model->constant;
  if (value == 0) value = 0;  // no negative zero
  return std::string(problem.model->maximise ? "Максимум" : "Минимум") + " модели = " + FormatGeneral(value);
}

TableRule TableRule::For(int M, int columns) {
  TableRule rule;
  rule.cellsPerTable = static_cast<int64_t>(M + 2) * (M + 3) + columns;
  // TooLarge reads cellsPerTable, so that is set first; M = 10 with 20 columns gives 176 cells and
  // 1420 whole plans.
  rule.wholePlans = rule.TooLarge() ? 1 : std::max<int64_t>(1, kPageCells / rule.cellsPerTable);
  return rule;
}

}  // namespace simplex
