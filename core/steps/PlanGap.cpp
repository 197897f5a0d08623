/*
 * Finds the first hole in the numbers of the kept plans and words the Russian sentence that
 * explains such a hole.
 */
#include "steps/PlanGap.h"

namespace simplex {

std::optional<int> FirstSkippedPlan(const std::vector<PlanStep>& plans, size_t dropped) {
  // With plans dropped, the pair that ends at the last plan is not compared; the emptiness test
  // keeps size() - 1 from wrapping.
  const size_t end = dropped > 0 && !plans.empty() ? plans.size() - 1 : plans.size();
  for (size_t k = 1; k < end; ++k) {
    if (plans[k].plan > plans[k - 1].plan + 1) return plans[k - 1].plan + 1;
  }
  return std::nullopt;
}

std::string SkippedPlanNote(int skipped) {
  const std::string n = std::to_string(skipped);
  return "Плана " + n + " нет: планы нумеруются, как в файле Tavq.tmp, по просмотрам оценок, а просмотр " + n +
         " закончил этап 1, не выбрав вводимого столбца, и своей таблицы не дал.";
}

}  // namespace simplex
