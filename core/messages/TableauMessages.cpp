/*
 * Words the simplex tables: the verdict on a chosen pivot, the state of a table, headings and
 * summaries of plans, and notes on where exact and 80-bit arithmetic part. Nothing is stored
 * between calls; the results depend on the arguments alone. Exact values go through FormatFraction
 * and 80-bit ones through FormatGeneral, so the form of a number shows which arithmetic it came
 * from. Rows and columns count from 1, which leaves 0 free to mean that no column enters or no row
 * limits it.
 */
#include "messages/TableauMessages.h"

#include "exact/ExactNumbers.h"
#include "text/NumberFormat.h"
#include "text/Plural.h"

namespace simplex::messages {
namespace {

// "X7": appended rather than "X" + text, which GCC 12 misreads as an
// overlapping copy (-Wrestrict) once inlined.
std::string X(int j) {
  std::string name = "X";
  name += std::to_string(j);
  return name;
}
std::string Row(int i) { return std::to_string(i); }
std::string Fraction(const mpq_class& v) { return FormatFraction(v); }

// "значение X4 в строке 2 стало бы -6 < 0" and its kin: what the step
// would break, after a separator; "" when it breaks nothing.
std::string Broken(const PivotVerdict& v, const char* separator) {
  // Each kind of break reads its own fields: EnteringNegative uses column and theta, the other two
  // use brokenColumn, brokenRow and brokenValue.
  switch (v.breaks) {
    case PivotVerdict::Breaks::Nothing: return "";
    case PivotVerdict::Breaks::EnteringNegative:
      return separator + X(v.column) + " получила бы значение " + Fraction(v.theta) + " < 0";
    case PivotVerdict::Breaks::ValueNegative:
      // The std::string wrapper is needed because the separator and the literal are both plain
      // char pointers, which cannot be added.
      return separator + std::string("значение ") + X(v.brokenColumn) + " в строке " + Row(v.brokenRow) +
             " стало бы " + Fraction(v.brokenValue) + " < 0";
    case PivotVerdict::Breaks::ArtificialMoved:
      return separator + std::string("искусственная переменная ") + X(v.brokenColumn) + " в строке " +
             Row(v.brokenRow) + " стала бы " + Fraction(v.brokenValue) + ", а на втором этапе она остаётся равной 0";
  }
  return "";
}

std::string Phase(bool phaseOne) { return phaseOne ? "1" : "2"; }

// Every name brings its own leading space, so a caller appends the result directly to "базис" and
// an empty basis leaves no trailing space.
std::string Basis(const std::vector<int>& basis) {
  std::string text;
  for (int j : basis) text += " X" + std::to_string(j);
  return text;
}

std::string Numbers(bool fractions) { return fractions ? "точные дроби" : "десятичные из точных дробей"; }

// What an arithmetic does at a table, with its own verb form: "ввела бы"
// for the exact one (feminine, as "арифметика"), "ввёл" for the method.
std::string Said(int column, int row, const char* verb) {
  // The column is tested first, because without one the row has no meaning. Column 4 with row 0
  // gives "ввёл X4 без ограничения".
  if (column == 0) return std::string("не ") + verb + " ни одного столбца";
  // The inner parentheses build a std::string first; verb + " " would try to add two pointers.
  if (row == 0) return verb + (" " + X(column)) + " без ограничения";
  return verb + (" " + X(column)) + " в строке " + Row(row);
}

// "Δ3 (W)", "b2", "строка 2, X5": where a sign differs.
std::string CellName(const SignCell& cell) {
  // Only a Delta cell can belong to either objective, so only it carries the "(W)" mark.
  switch (cell.kind) {
    case SignCell::Kind::Delta: return "Δ" + std::to_string(cell.column) + (cell.ofW ? " (W)" : "");
    case SignCell::Kind::Value: return "b" + Row(cell.row);
    case SignCell::Kind::Entry: return "строка " + Row(cell.row) + ", " + X(cell.column);
  }
  return "";
}

}  // namespace

// Everything printed comes from the verdict itself, so no table is needed here. Which fields must
// be filled depends on the rule: the size of the table for OutOfTable, basicRow for BasicColumn,
// the ratios for RatioNotLeast.
std::string VerdictSentence(const PivotVerdict& v) {
  const std::string x = X(v.column);
  // Phase one minimises the sum of the artificial variables W, so a step is judged by W there and
  // by Z afterwards.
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
      // Growth is reported only when flagged, as a non-negative estimate need not raise the
      // objective. The change is Δ·θ: Δ = 2 with θ = 3 adds 6, while Δ = 0 or θ = 0 adds nothing.
      if (v.objectiveGrows) text += " — " + z + " вырастет с " + Fraction(v.before) + " до " + Fraction(v.after);
      return text + ".";
    }
    case PivotRule::EntryNotPositive:
      // Zero is handled apart because θ, the row's value divided by the entry, does not exist for
      // it; Broken is therefore not asked.
      if (v.entry == 0) {
        return "Элемент строки " + Row(v.row) + " в столбце " + x + " равен 0: на него нельзя делить, и " + x +
               " не может заменить " + X(v.leavingColumn) + ".";
      }
      // A negative entry does give a θ, but a value of 6 over -2 makes it -3, and the entering
      // variable would take that value. Broken adds this consequence when there is one.
      return "Элемент строки " + Row(v.row) + " в столбце " + x + " равен " + Fraction(v.entry) +
             " (отрицателен): в проверке отношений участвуют только положительные элементы" + Broken(v, "; ") + ".";
    case PivotRule::RatioNotLeast:
      // A step longer than the least ratio drives the row with that ratio below zero: value 2 with
      // entry 1 and θ = 5 becomes 2 - 5 = -3.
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

// Ends in a colon and a space, as it is only the beginning of a line that a verdict or other
// sentence continues.
std::string MoveLead(size_t move, int column, int row, bool refused) {
  return "Ход " + std::to_string(move) + " (" + X(column) + ", строка " + Row(row) +
         (refused ? ") не допускается: " : "): ");
}

// stand.value has two meanings: Z at an optimum and W when there is no feasible solution. The
// column is read for Unbounded and Going, the row for Going alone.
std::string StateSentence(const TableStand& stand) {
  switch (stand.state) {
    case PathState::Optimum:
      return "Оптимум: все оценки Δj ≥ 0, Z = " + Fraction(stand.value) + ".";
    case PathState::Infeasible:
      return "Нет допустимого решения: все оценки Δj ≥ 0, а сумма искусственных переменных W = " +
             Fraction(stand.value) + " > 0.";
    case PathState::PhaseOneDone:
      return "Этап 1 завершён: W = 0.";
    case PathState::Unbounded:
      return "Целевая функция не ограничена снизу: " + X(stand.column) +
             " может расти без конца, в её столбце нет положительных элементов.";
    case PathState::Going:
      return "Таблица ещё не оптимальна: по правилу метода вводится " + X(stand.column) + " в строке " +
             Row(stand.row) + ".";
  }
  return "";
}

std::string PathVerdict(const PathEnd& end) {
  // A path still under way has no verdict, and its outcome must not be read as one.
  if (!end.finished) return "";
  // Chosen once for both uses below, Z at an optimum and W for infeasibility; exactValue is read
  // only when the end is marked exact.
  const std::string value = end.exact ? Fraction(end.exactValue) : FormatGeneral(end.value80);
  switch (end.outcome) {
    case SolveOutcome::Optimum:
      return "Оптимум: Z = " + value + ".";
    case SolveOutcome::Infeasible:
      return "Нет допустимого решения: сумма искусственных переменных W = " + value + " > 0.";
    case SolveOutcome::Unbounded:
      return "Целевая функция не ограничена снизу: " + X(end.unboundedColumn) +
             " может расти без конца, ни одна строка её не ограничивает.";
  }
  return "";
}

// Differs from LearnerHeading only in supplying the title, so both kinds of heading keep the same
// layout.
std::string PlanHeading(int plan, bool phaseOne, const std::vector<int>& basis) {
  return LearnerHeading(PlanTitle(plan), phaseOne, basis);
}

std::string LearnerHeading(const std::string& title, bool phaseOne, const std::vector<int>& basis) {
  return title + " · этап " + Phase(phaseOne) + " · базис" + Basis(basis);
}

std::string StartTitle() { return "Начальная таблица"; }

std::string AfterMoveTitle(size_t move) { return "После хода " + std::to_string(move); }

std::string PlanTitle(int plan) { return "План " + std::to_string(plan); }

std::string OwnMoveTitle(size_t move) { return "Свой путь, ход " + std::to_string(move); }

// Describes the plan together with the step that leaves it. Without an entering column the step is
// left out, and without a leaving row only the entering column is named.
std::string PlanSummary(const TablePlan& plan) {
  std::string text = PlanTitle(plan.plan) + " · этап " + Phase(plan.phaseOne);
  if (plan.enterCol != 0) {
    text += ": вводится " + X(plan.enterCol);
    if (plan.leaveRow != 0) {
      // The leaving variable is looked up in this plan's own basis, the one before the step.
      text += ", выводится " + X(plan.basis[static_cast<size_t>(plan.leaveRow - 1)]) + " (строка " +
              Row(plan.leaveRow) + ")";
    }
  }
  text += "; Z = " + FormatGeneral(plan.objective80);
  // W is shown only in phase one, where it is the objective being reduced.
  if (plan.phaseOne) text += ", W = " + FormatGeneral(plan.artificialSum80);
  return text + " (80 бит)";
}

// The estimate and the pivot entry arrive as ready text, so one sentence serves both fractions and
// decimals. With leaveRow 0 the sentence ends early, and leavingColumn and pivotEntry are ignored.
std::string PivotSentence(int enterCol, int leaveRow, int leavingColumn, const std::string& delta,
                          const std::string& pivotEntry) {
  if (enterCol == 0) return "";
  std::string text = "Вводится " + X(enterCol) + " (Δ" + std::to_string(enterCol) + " = " + delta + ")";
  if (leaveRow == 0) return text + "; ни одна строка не ограничивает её рост.";
  return text + ", выводится " + X(leavingColumn) + " из строки " + Row(leaveRow) + "; ведущий элемент " +
         pivotEntry + ".";
}

// ties[s] holds the rows still equal at stage s of the lexicographic ratio test: stage 0 compares
// the values, stage s compares column s of the basis inverse. For {{1, 3}, {1, 3}} the rows tie at
// stages 0 and 1, and the choice falls at stage 2, by column 2.
std::string TieSentence(const std::vector<std::vector<int32_t>>& ties) {
  if (ties.empty()) return "";
  std::string text = "Вырождение:";
  for (size_t stage = 0; stage < ties.size(); ++stage) {
    text += stage == 0 ? " на этапе 0 (по значениям) равны строки"
                       : "; на этапе " + std::to_string(stage) + " (столбец " + std::to_string(stage) +
                             " обращения базиса) равны строки";
    for (size_t r = 0; r < ties[stage].size(); ++r) text += (r == 0 ? " " : ", ") + std::to_string(ties[stage][r]);
  }
  // Stages count from 0, so the number of tied stages is also the index of the first stage without
  // a tie.
  const size_t decided = ties.size();
  return text + "; решено на этапе " + std::to_string(decided) + " (столбец " + std::to_string(decided) +
         " обращения базиса).";
}

// Returns no, one or two notes. A different choice of pivot and differing signs are tested
// separately, so either can appear without the other.
std::vector<std::string> NoteSentences(const PlanDifferences& d) {
  std::vector<std::string> notes;
  if (d.otherChoice) {
    notes.push_back("По тем же правилам точная арифметика " + Said(d.exactColumn, d.exactRow, "ввела бы") +
                    ", а метод в 80 битах " + Said(d.methodColumn, d.methodRow, "ввёл") + " (решение по допуску Eps).");
  }
  if (d.differing > 0) {
    std::string shown;
    for (const SignCell& cell : d.cells) {
      shown += (shown.empty() ? "" : "; ") + CellName(cell) + ": точно " + Fraction(cell.exact) + ", в 80 битах " +
               FormatGeneral(cell.float80);
    }
    // differing is the full count while cells may list fewer: 12 differences with 5 cells listed
    // end in "…". The cast keeps the comparison between signed numbers.
    const bool more = d.differing > static_cast<int>(d.cells.size());
    notes.push_back("Знак расходится с 80-битной таблицей в " + std::to_string(d.differing) + " " +
                    PluralForm(d.differing, "клетке", "клетках", "клетках") + ": " + shown + (more ? "; …" : "") + ".");
  }
  return notes;
}

std::string Warning(const std::string& note) { return "Внимание: " + note; }

// A singular exact basis has no inverse, so no exact table can be computed for that plan; this
// gives the reader the reason for the 80-bit values.
std::string FloatTableNote(bool exactSingular) {
  return exactSingular ? "Точный базис этого плана вырожден: таблица в 80-битных значениях."
                       : "Таблица в 80-битных значениях.";
}

// TablesTitle calls its decimals 80-bit; this sentence marks a plan whose decimals come from the
// fractions instead.
std::string DecimalsFromFractionsNote() {
  return "(десятичные из точных дробей: 80-битная таблица этого плана не сохранена)";
}

std::string TablesTitle(const std::string& source, bool fractions) {
  return "Симплекс-таблицы: " + source + " (" + (fractions ? "точные дроби" : "десятичные, 80 бит") + ")";
}

std::string FractionsRefused(const std::string& reason) { return "Точные дроби недоступны: " + reason; }

// The estimate is the cost less what the basis already pays for the column: cj = 5 against 7 gives
// Δj = -2, so bringing that column in can lower the objective.
std::string TablesLegend() {
  return "Строки «Z: Δ» и «W: Δ» — оценки Δj = cj − cB·B⁻¹Aj; в столбце b — значения базисных переменных и "
         "целевых функций.";
}

// Prints the 80-bit sum as it came out, whereas StateSentence states W = 0 outright for the exact
// table.
std::string PhaseOneDone(Real80 artificialSum) {
  return "Этап 1 завершён: W = " + FormatGeneral(artificialSum) + "; дальше — этап 2 с целевой функцией Z.";
}

// The participle has to agree with the number as well as the noun does: "1 план не сохранён" but
// "5 планов не сохранено".
std::string PlansNotKept(int64_t count) {
  return "… ещё " + CountOf(count, "план", "плана", "планов") + " " +
         PluralForm(count, "не сохранён", "не сохранено", "не сохранено") + ".";
}

// Goes through Numbers, unlike TablesTitle: the decimals of one's own path are derived from exact
// fractions, not from the 80-bit tables.
std::string PivotsTitle(bool fractions) {
  return "Свой путь по ходам столбец:строка (" + Numbers(fractions) + ")";
}

std::string OwnPathTitle(int plan, bool fractions) {
  return "Свой путь от плана " + std::to_string(plan) + " (" + Numbers(fractions) + ")";
}

std::string TablesSectionTitle() { return "Симплекс-таблицы"; }

std::string TablesSectionNote() {
  return "Полные таблицы метода: столбцы B⁻¹Aj всех переменных, значения B⁻¹b, строки оценок Δj = cj − cB·B⁻¹Aj "
         "(Z, на этапе 1 и W).";
}

// refusal is used only when fractions is false. The full stop is added here, so the reason should
// come without one; FractionsRefused adds none.
std::string TablesSectionNumbers(bool fractions, const std::string& refusal) {
  return fractions ? "Числа — точные дроби из десятичной записи файла данных."
                   : "Точные дроби недоступны: " + refusal + ".";
}

std::string TablesSectionPhaseOneDone() { return "Этап 1 завершён; дальше — этап 2."; }

std::string OwnPathSectionTitle() { return "Свой путь"; }

std::string OwnPathSectionNote(int plan) {
  return "Ходы, сделанные в окне «Симплекс-таблицы» от плана " + std::to_string(plan) + ", в точных дробях.";
}

std::string BasisHeader() { return "Базис"; }

}  // namespace simplex::messages
