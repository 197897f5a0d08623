/*
 * Scans the saved right-hand sides in row order and words the notice around the first negative
 * one; later negatives go unnamed.
 */
#include "solve/InfeasibleStart.h"

#include "store/ProblemStore.h"

namespace simplex {

std::string InfeasibleStartNotice() {
  const ProblemStore& s = Store;
  for (int i = 1; i <= s.M; ++i) {
    if (s.SavedRhs[i] < 0) {
      return "Правая часть ограничения " + std::to_string(i) +
             " отрицательна: метод начинает с недопустимого базиса, и его ответ следует подтвердить точным решением.";
    }
  }
  return "";
}

}  // namespace simplex
