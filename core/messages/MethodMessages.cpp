/*
 * Puts the dual simplex method, the M-method and re-solving after a change into Russian sentences
 * with exact fractions. The functions keep no state: each builds a new string from its arguments.
 * The step sentences need the tableau as it stood before the pivot, since they read the leaving
 * variable from the basis and the pivot entry from the table. The end sentences read the last
 * table of a path, so the path must hold at least one. Rows and columns are numbered from 1, while
 * the basis vector is indexed from 0, hence the "row - 1" lookups.
 */
#include "messages/MethodMessages.h"

#include "exact/ExactNumbers.h"

namespace simplex::messages {
namespace {

std::string X(int j) { return "X" + std::to_string(j); }
std::string F(const mpq_class& v) { return FormatFraction(v); }

// Puts a space only between names, so the headings supply their own space after "базис".
std::string Basis(const std::vector<int>& basis) {
  std::string text;
  for (int j : basis) text += (text.empty() ? "" : " ") + X(j);
  return text;
}

std::string RowList(const std::vector<int>& rows) {
  std::string text;
  for (size_t k = 0; k < rows.size(); ++k) text += (k == 0 ? "" : ", ") + std::to_string(rows[k]);
  return text;
}

}  // namespace

std::string MText(const MNumber& value) {
  // Without an M part the constant stands alone, so a zero estimate reads "0" and not an empty
  // string.
  if (value.m == 0) return F(value.constant);
  // A coefficient of 1 or -1 is not written out: m = 1 gives "M", m = -1 gives "-M", m = 5 gives
  // "5·M".
  std::string m = value.m == 1 ? "M" : value.m == -1 ? "-M" : F(value.m) + "·M";
  if (value.constant == 0) return m;
  // With a constant in front, the minus moves into the separator and the coefficient is negated:
  // constant 3 and m = -2 give "3 - 2·M", not "3 + -2·M".
  if (value.m < 0) return F(value.constant) + " - " + (value.m == -1 ? "M" : F(-value.m) + "·M");
  return F(value.constant) + " + " + m;
}

std::string DualTitle(const std::string& source) {
  return "Двойственный симплекс-метод: " + source + " (точные дроби)";
}

// Each entry of origin is the number of a source row, negative when the row was multiplied by -1.
// An "=" row shows up as two neighbours of opposite sign. For {1, -2, 3, -3} the note lists row 2
// as turned and row 3 as a pair; row 1 needs no mention.
std::string DualFormNote(const std::vector<int>& origin) {
  std::vector<int> turned, paired;
  for (size_t k = 0; k < origin.size(); ++k) {
    const int row = origin[k] < 0 ? -origin[k] : origin[k];
    // Looks at both neighbours, so that either half of a pair is recognised. With a look ahead
    // only, the second half of 3, -3 would be listed among the turned rows as well.
    const bool pair = (k + 1 < origin.size() && (origin[k + 1] == -origin[k])) || (k > 0 && origin[k - 1] == -origin[k]);
    if (pair) {
      // Only the positive half is recorded, which names each paired row once.
      if (origin[k] > 0) paired.push_back(row);
    } else if (origin[k] < 0) {
      turned.push_back(row);
    }
  }
  std::string text = "Все строки записаны в виде ≤, их остатки — начальный базис";
  if (!turned.empty()) text += "; строки вида ≥ (" + RowList(turned) + ") умножены на -1";
  if (!paired.empty()) text += "; строки вида = (" + RowList(paired) + ") записаны парой строк a·x ≤ b и -a·x ≤ -b";
  return text + ". Строка «Δj/|arj|» — отношения двойственного теста в выводимой строке.";
}

std::string DualPlanHeading(int plan, const std::vector<int>& basis) {
  return "План " + std::to_string(plan) + " · двойственный метод · базис " + Basis(basis);
}

std::string DualStepSentence(const Tableau& t, const DualStep& step) {
  const mpq_class& entry = t.At(step.row, step.column);
  // The ratio divides by -entry, which equals |a| only because the dual method pivots on a
  // negative entry: Δ = 3 with entry -2 gives 3/2. A zero entry must not get here, as the division
  // would fail.
  std::string text = "Выводится " + X(t.basis[static_cast<size_t>(step.row - 1)]) + " из строки " +
                     std::to_string(step.row) + " (значение " + F(t.Value(step.row)) + " < 0), вводится " +
                     X(step.column) + " (Δ" + std::to_string(step.column) + "/|a| = " +
                     F(t.Delta(step.column, false) / -entry) + "); ведущий элемент " + F(entry) + ".";
  // A list of one column is no tie, so the extra sentence needs at least two.
  if (step.ties.size() > 1) {
    std::string tied;
    for (int j : step.ties) tied += (tied.empty() ? "" : ", ") + X(j);
    text += " Наименьшее отношение у " + tied + ": вводится первый из них.";
  }
  return text;
}

// endRow is read only for an infeasible end and endColumn only for a start that is not dual
// feasible; the other ends use neither. The switch has no default, so a compiler can warn when a
// new DualEnd is left without its sentence.
std::string DualEndSentence(const DualPath& path) {
  const Tableau& t = path.tables.back();
  switch (path.end) {
    case DualEnd::Optimum: return "Оптимум: все значения базисных переменных ≥ 0, Z = " + F(t.Objective()) + ".";
    case DualEnd::Infeasible:
      return "Нет допустимого решения: в строке " + std::to_string(path.endRow) + " значение " +
             F(t.Value(path.endRow)) + " < 0, а отрицательных элементов в ней нет.";
    case DualEnd::NotDualFeasible:
      return "Двойственный симплекс-метод отсюда не начать: оценка Δ" + std::to_string(path.endColumn) + " = " +
             F(t.Delta(path.endColumn, false)) +
             " < 0, а он начинает с неотрицательных оценок. Решите задачу двухэтапным методом (--tableau без --method).";
    case DualEnd::Cycled: return "Базис повторился: метод зациклился бы, путь остановлен.";
  }
  return "";
}

std::string BigMTitle(const std::string& source) {
  return "М-метод (искусственный базис с большим M): " + source + " (точные дроби)";
}

// Here a negative entry just means a row multiplied by -1; unlike DualFormNote, no pairs are
// looked for. The comparison order in the text follows from M being arbitrarily large: a = 100
// with b = -1 is 100 - M, which counts as negative.
std::string BigMFormNote(const std::vector<int>& origin) {
  std::vector<int> turned;
  for (int o : origin) {
    if (o < 0) turned.push_back(-o);
  }
  std::string text = "Целевая функция Z + M·W, W — сумма искусственных переменных, M — сколь угодно большое число; "
                     "оценка Δj = a + b·M: строка «Δ: без M» — a, строка «Δ: при M» — b; сравнивают сначала b, потом a";
  if (!turned.empty()) text += ". Строки с отрицательной правой частью (" + RowList(turned) + ") умножены на -1";
  return text + ".";
}

std::string BigMPlanHeading(int plan, const std::vector<int>& basis) {
  return "План " + std::to_string(plan) + " · М-метод · базис " + Basis(basis);
}

// The estimate is printed through MText with both its parts, because the part without M alone
// could have the opposite sign to the whole.
std::string BigMStepSentence(const Tableau& t, const BigMStep& step) {
  return "Вводится " + X(step.column) + " (Δ" + std::to_string(step.column) + " = " + MText(MEstimate(t, step.column)) +
         "), выводится " + X(t.basis[static_cast<size_t>(step.row - 1)]) + " из строки " + std::to_string(step.row) +
         "; ведущий элемент " + F(t.At(step.row, step.column)) + ".";
}

std::string BigMEndSentence(const BigMPath& path) {
  const Tableau& t = path.tables.back();
  switch (path.end) {
    case BigMEnd::Optimum:
      return "Оптимум: все оценки Δj = a + b·M ≥ 0, искусственные переменные равны 0, Z = " + F(t.Objective()) + ".";
    case BigMEnd::Infeasible:
      // The artificial variable is found through the basis of the last table at endRow, so endRow
      // must be a valid row number when the path ends this way.
      return "Нет допустимого решения: все оценки ≥ 0, а искусственная переменная " +
             X(t.basis[static_cast<size_t>(path.endRow - 1)]) + " в строке " + std::to_string(path.endRow) +
             " осталась равной " + F(t.Value(path.endRow)) + " > 0.";
    case BigMEnd::Unbounded:
      return "Целевая функция не ограничена снизу: " + X(path.endColumn) +
             " может расти без конца, в её столбце нет положительных элементов.";
    case BigMEnd::Cycled: return "Базис повторился: метод зациклился бы, путь остановлен.";
  }
  return "";
}

// index means a row for SetRhs and a variable for SetCost. AddRow leaves the switch and is spelled
// out below: coefficients 1, 0, -3 give "x1 - 3·x3" before the relation sign and the right-hand
// side.
std::string ChangeHeading(size_t number, const ProblemChange& change) {
  const std::string lead = "Изменение " + std::to_string(number) + ": ";
  switch (change.kind) {
    case ProblemChange::Kind::SetRhs:
      return lead + "правая часть строки " + std::to_string(change.index) + " теперь " + F(change.value);
    case ProblemChange::Kind::SetCost:
      return lead + "коэффициент целевой функции при " + X(change.index) + " теперь " + F(change.value);
    case ProblemChange::Kind::AddRow: break;
  }
  std::string row;
  for (size_t j = 0; j < change.coefficients.size(); ++j) {
    const mpq_class& a = change.coefficients[j];
    // Skipped zeros still advance j, so the later variables keep their own numbers.
    if (a == 0) continue;
    const std::string name = "x" + std::to_string(j + 1);
    if (row.empty()) {
      // The first term carries its sign itself; later terms turn the sign into " - " or " + " and
      // print the absolute value.
      row = (a == 1 ? "" : a == -1 ? "-" : F(a) + "·") + name;
    } else {
      row += (a < 0 ? " - " : " + ") + (abs(a) == 1 ? std::string() : F(abs(a)) + "·") + name;
    }
  }
  // A row with no non-zero coefficients still needs a left side before the relation sign.
  if (row.empty()) row = "0";
  return lead + "добавлена строка " + row + " " + RelationSign(change.relation) + " " + F(change.value);
}

// t must be the table before the pivot: afterwards the basis at leaveRow would name the entering
// variable instead of the leaving one.
std::string PrimalStepSentence(const Tableau& t, int enterCol, int leaveRow) {
  return "Вводится " + X(enterCol) + " (Δ" + std::to_string(enterCol) + " = " + F(t.Delta(enterCol, false)) +
         "), выводится " + X(t.basis[static_cast<size_t>(leaveRow - 1)]) + " из строки " + std::to_string(leaveRow) +
         "; ведущий элемент " + F(t.At(leaveRow, enterCol)) + ".";
}

std::string ResolvePlanHeading(int plan, TableMethod method, const std::vector<int>& basis) {
  // Whatever is neither Dual nor BigM is called the primal method, so a new TableMethod value
  // would get that name too.
  const char* name = method == TableMethod::Dual ? "двойственный метод" : method == TableMethod::BigM ? "М-метод"
                                                                                                      : "прямой метод";
  return "План " + std::to_string(plan) + " · " + name + " · базис " + Basis(basis);
}

std::string ResolveEndSentence(const ResolvedPath& path) {
  // The last plan is taken before the end is looked at, so plans must not be empty even for the
  // ends whose sentence uses no table.
  const Tableau& t = path.plans.back().table;
  switch (path.end) {
    case ResolveEnd::Optimum: return "Оптимум изменённой задачи: Z = " + F(t.Objective()) + ".";
    case ResolveEnd::Infeasible:
      return "Изменённая задача не имеет допустимого решения: в строке " + std::to_string(path.endRow) +
             " значение < 0, а отрицательных элементов в ней нет.";
    case ResolveEnd::Unbounded:
      return "Целевая функция изменённой задачи не ограничена снизу: " + X(path.endColumn) + " может расти без конца.";
    case ResolveEnd::Cycled: return "Базис повторился: метод зациклился бы, путь остановлен.";
    case ResolveEnd::NeitherFeasible:
      return "После изменения базис не допустим ни по значениям, ни по оценкам: продолжить его нельзя.";
  }
  return "";
}

std::string ChangesStopped() { return "Следующие изменения не сделаны: нет оптимума, от которого идти."; }

}  // namespace simplex::messages
