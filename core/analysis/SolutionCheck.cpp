/*
 * Substitutes the final basis values into the saved copy of the problem and judges each row, then
 * the sign of each variable, then optimality. The row activities are computed first, since the row
 * verdicts read them; the row passes then update NotTight, whose flags the control number
 * multiplies by the CostRow entries of the inverse. Rows are taken in the order ">=" up to G, "="
 * up to ArtCount, "<=" up to M. Conclusions go both to the memo and to the caller's verdicts.
 */
#include "analysis/SolutionCheck.h"

#include <cmath>
#include <string>

#include "store/FloatFaults.h"
#include "text/NumberFormat.h"
#include "store/ProblemStore.h"
#include "report/ResultsMemo.h"

namespace simplex {
namespace {

constexpr Real80 kFeasibilityTolerance = 0.0001L;
constexpr Real80 kTightTolerance = 0.001L;

std::string RowHead(int i) { return "Ограничение №" + FormatInt(i, 0); }

}  // namespace

void CheckSolution() {
  CheckVerdicts verdicts;
  CheckSolution(verdicts);
}

void CheckSolution(CheckVerdicts& verdicts) {
  ProblemStore& s = Store;
  ResultsMemo& memo = Memo();
  const int M = s.M, N = s.N, G = s.G, ArtCount = s.ArtCount;
  ClearFloatFaults();

  // The values of X1..XN from the final basis; the rest are 0.
  static Real80 X[MaxColumns + 1];
  // X is static and keeps the previous run's values, so entries of variables that are not basic
  // now must be cleared.
  for (int j = 1; j <= N; ++j) X[j] = 0;
  for (int i = 1; i <= M; ++i) {
    // A basic column above N is a surplus, slack or artificial one and has no place in X.
    if (s.Basis[i] <= N) X[s.Basis[i]] = s.BasisInverse[i][0];
  }
  for (int i = 1; i <= M; ++i) {
    Real80 sum = 0;
    for (int j = 1; j <= N; ++j) sum = sum + s.SavedMatrix[i][j] * X[j];
    s.RowActivity[i] = sum;
  }
  CheckFloatFaults("check, row activities");

  memo.Append("");
  memo.Append("");
  memo.Append(" - - -- - -  ПРОВЕРКА: - - -- - - -- ");
  bool feasible = true;

  // Drops whatever a reused object still holds, negativeVariables included, which is only appended
  // to below.
  verdicts = CheckVerdicts{};
  verdicts.rows.resize(static_cast<size_t>(M));
  auto record = [&](int i, bool satisfied) {
    verdicts.rows[static_cast<size_t>(i - 1)] = {satisfied, s.RowActivity[i], s.SavedRhs[i]};
  };

  auto inequality = [&](int i, bool satisfied, const char* relation) {
    record(i, satisfied);
    if (!satisfied) {
      memo.Append(RowHead(i) + " НЕ выполнено ");
      feasible = false;
      return;
    }
    memo.Append(RowHead(i) + " выполнено: " + FormatGeneral(s.RowActivity[i]) + relation +
                FormatGeneral(s.SavedRhs[i]));
    // The tight tolerance is wider than the feasibility one, so a row let through slightly past
    // its right-hand side still counts as tight: 9.99995 against 10 gives 0.
    s.NotTight[i] = std::fabs(s.RowActivity[i] - s.SavedRhs[i]) < kTightTolerance ? 0 : 1;
  };

  for (int i = 1; i <= G; ++i) {
    inequality(i, !(s.RowActivity[i] < s.SavedRhs[i] - kFeasibilityTolerance), " >= ");
  }
  for (int i = G + 1; i <= ArtCount; ++i) {
    // Relative to the activity, but never tighter than the absolute
    // tolerance: an equality with right-hand side 0 met up to a rounding
    // leftover is satisfied.
    const Real80 scale = std::fmax(1.0L, std::fabs(s.RowActivity[i]));
    // An activity of 50000 allows a difference below 5, one of 0.2 a difference below 0.0001.
    const bool satisfied = std::fabs(s.RowActivity[i] - s.SavedRhs[i]) < kFeasibilityTolerance * scale;
    record(i, satisfied);
    if (satisfied) {
      memo.Append(RowHead(i) + " выполнено: " + FormatGeneral(s.RowActivity[i]) + " = " +
                  FormatGeneral(s.SavedRhs[i]));
      s.NotTight[i] = 0;
    } else {
      feasible = false;
      memo.Append(RowHead(i) + " НЕ выполнено ");
      s.NotTight[i] = 1;
    }
  }
  for (int i = ArtCount + 1; i <= M; ++i) {
    inequality(i, !(s.RowActivity[i] > s.SavedRhs[i] + kFeasibilityTolerance), " <= ");
  }
  // The variables are non-negative too: a method started from an
  // infeasible basis (a negative right-hand side) can end with a basic
  // variable below zero while every row holds.
  for (int j = 1; j <= N; ++j) {
    if (!(X[j] < -kFeasibilityTolerance)) continue;
    memo.Append("Переменная X" + FormatInt(j, 0) + " отрицательна: " + FormatGeneral(X[j]));
    verdicts.negativeVariables.push_back(j);
    feasible = false;
  }
  CheckFloatFaults("check, constraints");

  memo.Append("");
  memo.Append("- - - - ВЫВОД №1: - - - - ");
  memo.Append(feasible ? "Полученное решение является допустимым " : "Полученное решение является НЕДОПУСТИМЫМ");

  Real80 control = 0;
  // Complementary slackness: a tight row adds nothing, a loose one adds its multiplier, which is 0
  // at an optimum. A single loose row with multiplier 0.5 gives 0.5 and fails the test below.
  for (int i = 1; i <= M; ++i) control = control + static_cast<Real80>(s.NotTight[i]) * s.BasisInverse[s.CostRow][i];
  CheckFloatFaults("check, control number");
  verdicts.feasible = feasible;
  verdicts.controlNumber = control;
  verdicts.optimal = feasible && std::fabs(control) < kFeasibilityTolerance;

  if (feasible) {
    memo.Append(" ");
    memo.Append("- - - - - - ВЫВОД №2 - - - - - - ");
    if (std::fabs(control) < kFeasibilityTolerance) {
      memo.Append(" Полученное решение является оптимальным. Контрольное число = " + FormatGeneral(control) +
                  " - ( должно быть близко к нулю )");
    }
  }
}

}  // namespace simplex
