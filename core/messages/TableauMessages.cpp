#include "messages/TableauMessages.h"

#include "exact/ExactNumbers.h"

namespace simplex::messages {
namespace {

std::string X(int j) { return "X" + std::to_string(j); }
std::string Row(int i) { return std::to_string(i); }
std::string Fraction(const mpq_class& v) { return FormatFraction(v); }

// "значение X4 в строке 2 стало бы -6 < 0" and its kin: what the step
// would break, after a separator; "" when it breaks nothing.
std::string Broken(const PivotVerdict& v, const char* separator) {
  switch (v.breaks) {
    case PivotVerdict::Breaks::Nothing: return "";
    case PivotVerdict::Breaks::EnteringNegative:
      return separator + X(v.column) + " получила бы значение " + Fraction(v.theta) + " < 0";
    case PivotVerdict::Breaks::ValueNegative:
      return separator + std::string("значение ") + X(v.brokenColumn) + " в строке " + Row(v.brokenRow) +
             " стало бы " + Fraction(v.brokenValue) + " < 0";
    case PivotVerdict::Breaks::ArtificialMoved:
      return separator + std::string("искусственная переменная ") + X(v.brokenColumn) + " в строке " +
             Row(v.brokenRow) + " стала бы " + Fraction(v.brokenValue) + ", а на втором этапе она остаётся равной 0";
  }
  return "";
}

}  // namespace

std::string VerdictSentence(const PivotVerdict& v) {
  const std::string x = X(v.column);
  const std::string z = v.phaseOne ? "W" : "Z";
  switch (v.rule) {
    case PivotRule::OutOfTable:
      return "Нет такой клетки: в таблице столбцы X1..X" + std::to_string(v.columns) + " и строки 1.." +
             std::to_string(v.rows) + ".";
    case PivotRule::BasicColumn:
      return x + " уже в базисе (строка " + Row(v.basicRow) + "): её оценка равна 0, и ввод ничего бы не изменил.";
    case PivotRule::NotPriced:
      return x + " — искусственная переменная: на втором этапе она в базис не вводится.";
    case PivotRule::NotImproving: {
      std::string text = "Оценка Δ" + std::to_string(v.column) + " = " + Fraction(v.delta) + " не отрицательна: ввод " +
                         x + " не уменьшит " + z;
      if (v.objectiveGrows) text += " — " + z + " вырастет с " + Fraction(v.before) + " до " + Fraction(v.after);
      return text + ".";
    }
    case PivotRule::EntryNotPositive:
      if (v.entry == 0) {
        return "Элемент строки " + Row(v.row) + " в столбце " + x + " равен 0: на него нельзя делить, и " + x +
               " не может заменить " + X(v.leavingColumn) + ".";
      }
      return "Элемент строки " + Row(v.row) + " в столбце " + x + " равен " + Fraction(v.entry) +
             " (отрицателен): в проверке отношений участвуют только положительные элементы" + Broken(v, "; ") + ".";
    case PivotRule::RatioNotLeast:
      return "Отношение " + Fraction(v.theta) + " в строке " + Row(v.row) + " больше наименьшего " +
             Fraction(v.leastRatio) + " (строка " + Row(v.leastRow) + ")" + Broken(v, ": ") + ".";
    case PivotRule::Allowed:
      return "Можно: " + x + " входит в базис вместо " + X(v.leavingColumn) + " (строка " + Row(v.row) +
             "), θ = " + Fraction(v.theta) + "; " + z +
             (v.after == v.before ? " не изменится (вырожденный шаг)."
                                  : " изменится с " + Fraction(v.before) + " до " + Fraction(v.after) + ".");
  }
  return "";
}

}  // namespace simplex::messages
