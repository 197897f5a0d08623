#include "tableau/PivotRules.h"

#include <optional>

#include "exact/ExactNumbers.h"

namespace simplex {
namespace {

std::string X(int j) { return "X" + std::to_string(j); }

// A row takes part in the ratio test when its entry is above eps; in
// phase 2 an artificial variable still basic (at 0) must not grow, so its
// row takes part whenever the entry is away from zero.
bool Admitted(const TableauProblem& p, const Tableau& t, const PivotPhase& phase, int row, int column,
              const mpq_class& eps) {
  const mpq_class& entry = t.At(row, column);
  if (!phase.phaseOne && p.IsArtificial(t.basis[static_cast<size_t>(row - 1)])) return abs(entry) > eps;
  return entry > eps;
}

// The least ratio of stage 0 over the admitted rows, with its first row.
std::optional<std::pair<mpq_class, int>> LeastRatio(const TableauProblem& p, const Tableau& t, const PivotPhase& phase,
                                                    int column) {
  std::optional<std::pair<mpq_class, int>> best;
  for (int i = 1; i <= t.M(); ++i) {
    if (!Admitted(p, t, phase, i, column, 0)) continue;
    const mpq_class ratio = t.Value(i) / t.At(i, column);
    if (!best || ratio < best->first) best = std::make_pair(ratio, i);
  }
  return best;
}

const char* ObjectiveName(const PivotPhase& phase) { return phase.phaseOne ? "W" : "Z"; }

mpq_class ObjectiveOf(const Tableau& t, const PivotPhase& phase) {
  return phase.phaseOne ? t.ArtificialSum() : t.Objective();
}

// The first row whose value would turn negative if column entered with
// step theta, 0 when none would.
int FirstNegativeAfter(const Tableau& t, int column, int row, const mpq_class& theta) {
  for (int i = 1; i <= t.M(); ++i) {
    if (i == row) continue;
    if (t.Value(i) - t.At(i, column) * theta < 0) return i;
  }
  return 0;
}

// In phase 2, the first row of an artificial variable (basic at 0) whose
// value would move away from 0 if column entered with step theta, 0 when
// none would.
int FirstArtificialMovedAfter(const TableauProblem& p, const Tableau& t, const PivotPhase& phase, int column, int row,
                              const mpq_class& theta) {
  if (phase.phaseOne) return 0;
  for (int i = 1; i <= t.M(); ++i) {
    if (i == row || !p.IsArtificial(t.basis[static_cast<size_t>(i - 1)])) continue;
    if (t.Value(i) - t.At(i, column) * theta != 0) return i;
  }
  return 0;
}

}  // namespace

PivotPhase PhaseOf(const TableauProblem& p, const Tableau& t) {
  PivotPhase phase;
  phase.phaseOne = t.phaseOne;
  phase.pricedColumns = t.phaseOne || !p.HasPhaseOne() ? p.ColCount : p.RealColCount;
  return phase;
}

PivotCheck CheckPivot(const TableauProblem& p, const Tableau& t, int column, int row) {
  const PivotPhase phase = PhaseOf(p, t);
  PivotCheck check;
  if (column < 1 || column > p.ColCount || row < 1 || row > t.M()) {
    check.rule = PivotRule::OutOfTable;
    check.text = "Нет такой клетки: в таблице столбцы X1..X" + std::to_string(p.ColCount) + " и строки 1.." +
                 std::to_string(t.M()) + ".";
    return check;
  }
  const std::string x = X(column);
  const std::string leaving = X(t.basis[static_cast<size_t>(row - 1)]);
  const char* z = ObjectiveName(phase);
  if (const int basicRow = t.RowOf(column); basicRow != 0) {
    check.rule = PivotRule::BasicColumn;
    check.text = x + " уже в базисе (строка " + std::to_string(basicRow) +
                 "): её оценка равна 0, и ввод ничего бы не изменил.";
    return check;
  }
  if (column > phase.pricedColumns) {
    check.rule = PivotRule::NotPriced;
    check.text = x + " — искусственная переменная: на втором этапе она в базис не вводится.";
    return check;
  }
  const mpq_class& delta = t.Delta(column, phase.phaseOne);
  const mpq_class& entry = t.At(row, column);
  const mpq_class before = ObjectiveOf(t, phase);
  if (delta >= 0) {
    check.rule = PivotRule::NotImproving;
    check.text = "Оценка Δ" + std::to_string(column) + " = " + FormatFraction(delta) + " не отрицательна: ввод " + x +
                 " не уменьшит " + z;
    const mpq_class theta = entry != 0 ? mpq_class(t.Value(row) / entry) : mpq_class(0);
    if (delta > 0 && theta > 0) {
      check.text += " — " + std::string(z) + " вырастет с " + FormatFraction(before) + " до " +
                    FormatFraction(before + delta * theta);
    }
    check.text += ".";
    return check;
  }
  if (entry <= 0 && !(entry != 0 && !phase.phaseOne && p.IsArtificial(t.basis[static_cast<size_t>(row - 1)]))) {
    check.rule = PivotRule::EntryNotPositive;
    if (entry == 0) {
      check.text = "Элемент строки " + std::to_string(row) + " в столбце " + x +
                   " равен 0: на него нельзя делить, и " + x + " не может заменить " + leaving + ".";
      return check;
    }
    const mpq_class theta = t.Value(row) / entry;
    check.text = "Элемент строки " + std::to_string(row) + " в столбце " + x + " равен " + FormatFraction(entry) +
                 " (отрицателен): в проверке отношений участвуют только положительные элементы";
    if (theta < 0) {
      check.text += "; " + x + " получила бы значение " + FormatFraction(theta) + " < 0";
    } else if (const int bad = FirstNegativeAfter(t, column, row, theta); bad != 0) {
      check.text += "; значение " + X(t.basis[static_cast<size_t>(bad - 1)]) + " в строке " + std::to_string(bad) +
                    " стало бы " + FormatFraction(t.Value(bad) - t.At(bad, column) * theta) + " < 0";
    }
    check.text += ".";
    return check;
  }
  const auto least = LeastRatio(p, t, phase, column);
  const mpq_class theta = t.Value(row) / entry;
  if (least && theta > least->first) {
    check.rule = PivotRule::RatioNotLeast;
    const int bad = FirstNegativeAfter(t, column, row, theta);
    check.text = "Отношение " + FormatFraction(theta) + " в строке " + std::to_string(row) + " больше наименьшего " +
                 FormatFraction(least->first) + " (строка " + std::to_string(least->second) + ")";
    if (bad != 0) {
      check.text += ": значение " + X(t.basis[static_cast<size_t>(bad - 1)]) + " в строке " + std::to_string(bad) +
                    " стало бы " + FormatFraction(t.Value(bad) - t.At(bad, column) * theta) + " < 0";
    } else if (const int moved = FirstArtificialMovedAfter(p, t, phase, column, row, theta); moved != 0) {
      check.text += ": искусственная переменная " + X(t.basis[static_cast<size_t>(moved - 1)]) + " в строке " +
                    std::to_string(moved) + " стала бы " +
                    FormatFraction(t.Value(moved) - t.At(moved, column) * theta) +
                    ", а на втором этапе она остаётся равной 0";
    }
    check.text += ".";
    return check;
  }
  const mpq_class after = before + delta * theta;
  check.text = "Можно: " + x + " входит в базис вместо " + leaving + " (строка " + std::to_string(row) +
               "), θ = " + FormatFraction(theta) + "; " + z +
               (after == before ? " не изменится (вырожденный шаг)." : " изменится с " + FormatFraction(before) +
                                                                           " до " + FormatFraction(after) + ".");
  return check;
}

MethodChoice ChooseByMethod(const TableauProblem& p, const Tableau& t, const PivotPhase& phase, const mpq_class& eps) {
  MethodChoice choice;
  const mpq_class bound = -eps;
  std::optional<mpq_class> best;
  for (int j = 1; j <= phase.pricedColumns; ++j) {
    if (t.RowOf(j) != 0) continue;
    const mpq_class& delta = t.Delta(j, phase.phaseOne);
    if (delta < bound && (!best || delta < *best)) {
      best = delta;
      choice.column = j;
    }
  }
  if (choice.column == 0) return choice;
  std::vector<int> candidates;
  for (int i = 1; i <= t.M(); ++i) {
    if (Admitted(p, t, phase, i, choice.column, eps)) candidates.push_back(i);
  }
  // Stage k compares the candidates by column k of the inverse (the table's
  // column of the k-th starting basic column) over their entries; stage 0
  // by the values.
  for (int k = 0; !candidates.empty() && k <= t.M(); ++k) {
    std::vector<int> tied;
    std::optional<mpq_class> least;
    for (int i : candidates) {
      const mpq_class top = k == 0 ? t.Value(i) : t.At(i, p.startingBasis[static_cast<size_t>(k - 1)]);
      const mpq_class ratio = top / t.At(i, choice.column);
      if (!least || ratio < *least) {
        least = ratio;
        tied.assign(1, i);
      } else if (ratio == *least) {
        tied.push_back(i);
      }
    }
    if (tied.size() == 1) {
      choice.row = tied.front();
      return choice;
    }
    choice.ties.push_back(tied);
    candidates = tied;
  }
  if (!candidates.empty()) choice.row = candidates.front();
  return choice;
}

PathState StateOf(const TableauProblem& p, const Tableau& t, const PivotPhase& phase) {
  const MethodChoice choice = ChooseByMethod(p, t, phase, 0);
  if (choice.column == 0) {
    if (!phase.phaseOne) return PathState::Optimum;
    return t.ArtificialSum() == 0 ? PathState::PhaseOneDone : PathState::Infeasible;
  }
  return choice.row == 0 ? PathState::Unbounded : PathState::Going;
}

}  // namespace simplex
