/*
 * Words the exact solver's result as Russian text in two sizes: a full report of many lines and a
 * one-sentence notice. Both start from an ExactBlock, which holds either an answer or an error,
 * and both compare the exact verdict with the 80-bit outcome passed in. The report states the
 * verdict first, then the evidence for it: the solution with its dual values, a set of conflicting
 * rows with multipliers, or a point with a ray. Nothing is solved here, and the functions keep no
 * state between calls.
 */
#include "messages/ExactMessages.h"

#include "exact/ExactNumbers.h"
#include "text/NumberFormat.h"

namespace simplex::messages {
namespace {

constexpr const char* kTitle = "******************** Точное решение ********************";

const char* OutcomeWords(SolveOutcome outcome) {
  switch (outcome) {
    case SolveOutcome::Optimum:
      return "оптимальное решение";
    case SolveOutcome::Infeasible:
      return "ограничения не имеют допустимого решения";
    case SolveOutcome::Unbounded:
      return "целевая функция не ограничена снизу";
  }
  return "";
}

// Rows are numbered from 1 and labels from 0. The label list may be shorter than the rows, so a
// row past its end, or with an empty label, is named by number and relation alone.
std::string RowName(int row, RowKind kind, const std::vector<std::string>& labels) {
  std::string name = "Ограничение №" + std::to_string(row) + " (" + RelationText(kind) + ")";
  const size_t index = static_cast<size_t>(row - 1);
  if (index < labels.size() && !labels[index].empty()) name += " «" + labels[index] + "»";
  return name;
}

// " дополнительного шага" after 1, 21, 31..., else " дополнительных шагов".
std::string StepWords(int count) {
  // The second test keeps 11, 111 and the like in the plural: 21 % 100 is 21 and passes, 111 % 100
  // is 11 and does not.
  return count % 10 == 1 && count % 100 != 11 ? " дополнительного шага" : " дополнительных шагов";
}

// "-X[1] + 1/2·X[3]" for the non-zero coefficients, "0" when there are none.
std::string LinearForm(const std::vector<mpq_class>& coefficients) {
  std::string text;
  for (size_t j = 0; j < coefficients.size(); ++j) {
    const mpq_class& a = coefficients[j];
    if (a == 0) continue;
    const std::string variable = "X[" + std::to_string(j + 1) + "]";
    const mpq_class magnitude = abs(a);
    std::string term = magnitude == 1 ? variable : FormatFraction(magnitude) + "·" + variable;
    // The first term carries its minus directly, later ones turn the sign into a spaced operator:
    // {1, -1} gives "X[1] - X[2]".
    if (text.empty()) {
      text = a < 0 ? "-" + term : term;
    } else {
      text += (a < 0 ? " - " : " + ") + term;
    }
  }
  return text.empty() ? "0" : text;
}

void AppendValues(std::vector<std::string>& lines, const char* name, const std::vector<mpq_class>& values,
                  bool skipZeros, const std::vector<std::string>& labels = {}) {
  // Tells the two closing lines apart when zeros are skipped: the others are 0, or all are 0. With
  // zeros shown, only an empty list needs a closing line.
  bool any = false;
  for (size_t j = 0; j < values.size(); ++j) {
    if (skipZeros && values[j] == 0) continue;
    std::string line = std::string("  ") + name + "[" + FormatInt(static_cast<int>(j + 1), 3) + "] = " + FormatFraction(values[j]);
    if (j < labels.size() && !labels[j].empty()) line += "   «" + labels[j] + "»";
    lines.push_back(line);
    any = true;
  }
  if (skipZeros) lines.push_back(any ? "  остальные равны 0" : "  все равны 0");
  if (!skipZeros && values.empty()) lines.push_back("  (ограничений нет)");
}

// The verdict and how it was proven: on the 80-bit basis, after exact
// steps from it, or by the exact path's own solve when the 80-bit solve
// failed; a verdict that differs from the 80-bit one is said to correct it.
void AppendVerdict(std::vector<std::string>& lines, const ExactAnswer& answer, SolveOutcome floatOutcome) {
  // This case returns early because the sentences further down speak of the basis the 80-bit solve
  // ended on, which a solve from the start does not use.
  if (answer.solvedFromStart) {
    if (answer.floatPivots == 0) {
      lines.push_back("80-битное решение не закончено; задача решена заново точным симплекс-методом от начального "
                      "базиса (правило Бленда).");
    } else {
      // extraPivots counts the floating-point steps too, so exact steps followed only when it is
      // the larger: 12 against 9 means 3 steps by Bland's rule.
      lines.push_back(std::string("80-битное решение не закончено; задача решена заново от начального базиса (шаги в "
                                  "плавающей точке, базис проверен точно") +
                      (answer.extraPivots > answer.floatPivots ? ", затем точный симплекс-метод по правилу Бленда"
                                                                : "") +
                      ").");
    }
    lines.push_back(std::string("Вердикт: ") + OutcomeWords(answer.verdict) + " - доказано точно, шагов: " +
                    std::to_string(answer.extraPivots) + ".");
    return;
  }
  // This line is added in front of the verdict sentence, not instead of it; how the verdict was
  // proven still follows.
  if (answer.verdict != floatOutcome) {
    lines.push_back(std::string("Точная арифметика исправляет ответ 80-битного решения (") + OutcomeWords(floatOutcome) +
                    "): " + OutcomeWords(answer.verdict) + ".");
  }
  if (answer.basisCertified) {
    lines.push_back(answer.verdict == SolveOutcome::Optimum
                        ? "Вердикт: базис 80-битного решения точно оптимален."
                        : std::string("Вердикт: ") + OutcomeWords(answer.verdict) +
                              " - доказано точно на базисе 80-битного решения.");
  } else if (answer.extraPivots == 0) {
    // The basis proves another verdict than the 80-bit solve drew from it.
    lines.push_back(std::string("Вердикт: ") + OutcomeWords(answer.verdict) +
                    " - доказано точно на последнем базисе 80-битного решения, без дополнительных шагов.");
  } else if (answer.floatPivots == 0) {
    // With no floating-point steps, all of extraPivots were exact ones.
    lines.push_back(std::string("Вердикт: ") + OutcomeWords(answer.verdict) +
                    " - доказано точно после " + std::to_string(answer.extraPivots) + StepWords(answer.extraPivots) +
                    " точного симплекс-метода (правило Бленда).");
  } else {
    // Steps in floating point proposed the basis; the proof is the exact
    // check of that basis, or of where Bland's rule went on from it.
    const int exactPivots = answer.extraPivots - answer.floatPivots;
    // The total comes first and is split below: extraPivots 7 and floatPivots 5 read as 7 steps, 5
    // in floating point and then 2 exact.
    std::string line = std::string("Вердикт: ") + OutcomeWords(answer.verdict) + " - доказано точно после " +
                       std::to_string(answer.extraPivots) + StepWords(answer.extraPivots);
    if (exactPivots == 0) {
      // The same numeral rule as in StepWords, here choosing between "its basis" and "their
      // basis": 21 takes the singular, 11 the plural.
      const bool one = answer.floatPivots % 10 == 1 && answer.floatPivots % 100 != 11;
      line += one ? " в плавающей точке и точной проверки его базиса." : " в плавающей точке и точной проверки их базиса.";
    } else {
      line += ": " + std::to_string(answer.floatPivots) + " в плавающей точке, затем " + std::to_string(exactPivots) +
              " точного симплекс-метода (правило Бленда).";
    }
    lines.push_back(line);
  }
}

}  // namespace

std::vector<std::string> ExactReportLines(const ExactAnswer& answer, SolveOutcome floatOutcome,
                                          const std::vector<std::string>& rowLabels) {
  std::vector<std::string> lines{" ", kTitle};
  AppendVerdict(lines, answer, floatOutcome);

  // The exact verdict picks the section, not the 80-bit outcome, so only the answer's fields that
  // belong to that verdict are read.
  switch (answer.verdict) {
    case SolveOutcome::Optimum: {
      lines.push_back("X (точные значения, не равные нулю):");
      AppendValues(lines, "X", answer.x, true);
      lines.push_back("Двойственные оценки y = -Pi (для строк \">=\" не меньше 0, для \"<=\" не больше 0):");
      // Zeros are printed here, so that every constraint shows its dual value beside its label.
      AppendValues(lines, "y", answer.y, false, rowLabels);
      lines.push_back("Минимум целевой функции = " + FormatFraction(answer.objective));
      if (answer.hasFloatMinimum) {
        // The difference is signed: a negative one means the 80-bit minimum lies below the exact
        // one, as 5/2 against 3 gives -1/2.
        const mpq_class gap = answer.floatMinimum - answer.objective;
        lines.push_back(gap == 0 ? "80-битный минимум совпадает с точным."
                                 : "80-битный минимум отличается от точного на " + DecimalText(gap, 6) + ".");
      }
      lines.push_back("Проверка: X >= 0, все ограничения выполнены, все оценки >= 0, c·X = b·y - точно.");
      break;
    }
    case SolveOutcome::Infeasible: {
      // An empty conflictUnreduced lets the report claim that dropping any one of the rows makes
      // the rest compatible. Otherwise its text is quoted as the reason why that is not proven.
      if (answer.conflictUnreduced.empty()) {
        lines.push_back("Ограничения, которые вместе выполнить нельзя (без любого из них остальные совместны),");
      } else {
        lines.push_back("Ограничения, которые вместе выполнить нельзя (не доказано, что без любого из них остальные");
        lines.push_back("совместны: " + answer.conflictUnreduced + "),");
      }
      lines.push_back("с множителями:");
      for (int row : answer.conflict) {
        // conflict holds row numbers from 1, while rowKinds and farkas are indexed from 0 by row,
        // not by position in conflict.
        const size_t i = static_cast<size_t>(row - 1);
        lines.push_back("  " + RowName(row, answer.rowKinds[i], rowLabels) + ": y = " + FormatFraction(answer.farkas[i]));
      }
      // The multipliers make a contradiction out of the rows. For X[1] <= 1 with y = -1 and X[1]
      // >= 2 with y = 1 the sum is 0 >= -1 + 2, that is 0 >= 1.
      lines.push_back("Сложив их с этими множителями (при X >= 0), получаем " + LinearForm(answer.farkasColumns) +
                      " >= " + FormatFraction(answer.farkasBound) + ",");
      lines.push_back("где все коэффициенты слева не больше 0, так что левая часть не больше 0:");
      lines.push_back("0 ≥ " + FormatFraction(answer.farkasBound) + " - противоречие.");
      break;
    }
    case SolveOutcome::Unbounded: {
      lines.push_back("Допустимая точка (не равные нулю X):");
      AppendValues(lines, "X", answer.point, true);
      lines.push_back("Луч d (не равные нулю d):");
      AppendValues(lines, "d", answer.ray, true);
      // A negative c·d is what rules out a minimum: at -2 per unit, t = 10 lowers the objective by
      // 20, and t has no upper limit.
      lines.push_back("При любом t >= 0 точка X + t·d допустима, а целевая функция меняется на c·d = " +
                      FormatFraction(answer.rayCost) + " на единицу t: минимума нет.");
      break;
    }
  }
  return lines;
}

// Begins with the same blank line and title as the full report, so a refusal takes the report's
// place in the output.
std::vector<std::string> ExactRefusalLines(const std::string& reason) {
  return {" ", kTitle, "Точное решение не найдено: " + reason};
}

std::vector<std::string> ExactBlockLines(const ExactBlock& block, SolveOutcome outcome,
                                         const std::vector<std::string>& rowLabels) {
  // The error is used only when there is no answer; this test must come before the dereference
  // below.
  if (!block.answer) return ExactRefusalLines(block.error);
  return ExactReportLines(*block.answer, outcome, rowLabels);
}

namespace {

constexpr const char* kWhereToRead = " Подробности — «Анализ» → «Точное решение».";

// Shorter wording than OutcomeWords, to fit inside the parentheses of a one-sentence notice.
std::string FloatVerdict(SolveOutcome outcome) {
  switch (outcome) {
    case SolveOutcome::Optimum:
      return "оптимум";
    case SolveOutcome::Infeasible:
      return "допустимых решений нет";
    case SolveOutcome::Unbounded:
      return "целевая функция не ограничена снизу";
  }
  return "";
}

std::string ExactVerdict(const ExactAnswer& answer) {
  // Only an optimum has a minimum to quote; the other verdicts share the wording used for the
  // 80-bit outcome.
  if (answer.verdict == SolveOutcome::Optimum) {
    return "оптимум, минимум целевой функции = " + FormatFraction(answer.objective);
  }
  return FloatVerdict(answer.verdict);
}

}  // namespace

std::string ExactCorrectionNotice(const ExactBlock& block, SolveOutcome outcome) {
  // A check that failed is reported too, so an empty result means the exact answer exists and
  // corrects nothing.
  if (!block.answer) {
    return "Точная проверка ответа не выполнена (" + block.error + "): ответ 80-битного метода не подтверждён." +
           kWhereToRead;
  }
  const ExactAnswer& answer = *block.answer;
  switch (CorrectionOf(answer, outcome)) {
    case ExactCorrection::None:
      return "";
    case ExactCorrection::Verdict:
      return "Точная арифметика исправляет ответ 80-битного метода: " + ExactVerdict(answer) + " (у метода — " +
             FloatVerdict(outcome) + ")." + kWhereToRead;
    case ExactCorrection::Value:
      // The verdicts need no mention in this case, so both minima are given as fractions for
      // comparison.
      return "Точная арифметика исправляет минимум 80-битного метода: точный минимум целевой функции = " +
             FormatFraction(answer.objective) + " (у метода — " + FormatFraction(answer.floatMinimum) + ")." +
             kWhereToRead;
  }
  return "";
}

}  // namespace simplex::messages
