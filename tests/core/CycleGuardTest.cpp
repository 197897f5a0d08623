// The stop of a solve that cycles: a plan whose basis (the same column in
// every row) comes back a second time within its phase ends the solve as a
// failure; bases of the other phase and orders of the same columns in other
// rows do not count. And the notice of a start from an infeasible basis.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "solve/CycleGuard.h"
#include "solve/InfeasibleStart.h"
#include "TestSupport.h"

namespace simplex {
namespace {

// Bases as the store holds them: entry 0 unused, rows 1..m.
std::vector<int32_t> Basis(std::initializer_list<int32_t> rows) {
  std::vector<int32_t> basis{0};
  basis.insert(basis.end(), rows);
  return basis;
}

TEST(CycleGuard, StopsWhenABasisOfAPhaseComesBackAgain) {
  CycleGuard guard;
  guard.StartPhase(Basis({4, 5, 6}).data(), 3, 0);
  guard.Visit(Basis({1, 5, 6}).data(), 3, 1);
  guard.Visit(Basis({1, 2, 6}).data(), 3, 2);
  guard.Visit(Basis({6, 2, 1}).data(), 3, 3);  // the same columns in other rows: another basis
  guard.Visit(Basis({4, 2, 6}).data(), 3, 4);
  guard.Visit(Basis({1, 2, 6}).data(), 3, 5);  // once back: rounding may do that
  guard.Visit(Basis({4, 2, 6}).data(), 3, 6);
  try {
    guard.Visit(Basis({1, 2, 6}).data(), 3, 7);
    FAIL() << "no stop";
  } catch (const CyclingError& error) {
    EXPECT_EQ(std::string(error.what()), "Метод зациклился: план 7 повторяет базис плана 5");
    EXPECT_EQ(error.Plan(), 7);
    EXPECT_EQ(error.EarlierPlan(), 5);
  }
  // A new phase forgets the bases of the last one; its start counts.
  guard.StartPhase(Basis({1, 2, 6}).data(), 3, 8);
  guard.Visit(Basis({4, 5, 6}).data(), 3, 9);
  guard.Visit(Basis({1, 2, 6}).data(), 3, 10);
  guard.Visit(Basis({4, 5, 6}).data(), 3, 11);
  EXPECT_THROW(guard.Visit(Basis({1, 2, 6}).data(), 3, 12), CyclingError);
}

TEST(InfeasibleStart, NamesTheFirstNegativeRightHandSide) {
  testing::TempDir dir(true);
  testing::LoadText(dir, "1 0 2 2 0.01\n1 1\n1 0\n0 1\n1 1\n0 -2 -3\n");
  EXPECT_EQ(InfeasibleStartNotice(),
            "Правая часть ограничения 2 отрицательна: метод начинает с недопустимого базиса, и его ответ следует "
            "подтвердить точным решением.");
  testing::LoadText(dir, "1 0 2 2 0.01\n1 1\n1 0\n0 1\n1 1\n0 2 3\n");
  EXPECT_EQ(InfeasibleStartNotice(), "");
}

}  // namespace
}  // namespace simplex
