/*
 * Lays out a finished sensitivity analysis as two tables of text cells and joins them into the
 * report. Each table begins with its header row, and the cells of every later row follow the
 * header's order. The report passes both tables through AlignedLines with lists of column
 * positions, so the headers, the cells and those lists have to change together.
 */
#include "messages/SensitivityMessages.h"

#include "analysis/SensitivityReport.h"

namespace simplex::messages {
namespace {

using Table = std::vector<std::vector<std::string>>;

// None leaves the switch for the dash, which fills the "В базисе" cell of a row whose logical
// variable is not basic.
const char* LogicalName(RowLogical logical) {
  switch (logical) {
    case RowLogical::Slack:
      return "дополнительная";
    case RowLogical::Surplus:
      return "избыточная";
    case RowLogical::Artificial:
      return "искусственная";
    case RowLogical::None:
      break;
  }
  return "-";
}

// An end of a range without a limiting name gets a dash, so its cell is not left blank.
std::string LimitingCell(const RangeEnd& end, const std::vector<std::string>& labels) {
  const std::string name = LimitingName(end.limiting, labels);
  return name.empty() ? "-" : name;
}

}  // namespace

std::string RangesNeedOptimum() {
  return "Анализ чувствительности: диапазоны существуют только для оптимального решения";
}

// The labels serve only the two limit cells here, since a limit may be named by a row; the
// variable itself is named by its column number.
Table VariableTable(const SensitivityAnalysis& analysis, const std::vector<std::string>& labels) {
  Table table{{"Переменная", "Значение", "Базисная", "Приведённая стоимость", "Стоимость c", "c от",
               "Предел", "c до", "Предел"}};
  for (const VariableSensitivity& v : analysis.variables) {
    table.push_back({VariableName(v.column), RangeNumberText(v.value), v.basic ? "да" : "нет",
                     RangeNumberText(v.reducedCost), RangeNumberText(v.cost), RangeNumberText(v.costLow.value),
                     LimitingCell(v.costLow, labels), RangeNumberText(v.costHigh.value),
                     LimitingCell(v.costHigh, labels)});
  }
  return table;
}

// Labels name both the constraint and its limits, so a row reads the same in either place.
Table ConstraintTable(const SensitivityAnalysis& analysis, const std::vector<std::string>& labels) {
  Table table{{"Ограничение", "Вид", "Правая часть b", "Левая часть", "Двойственная оценка", "В базисе", "b от",
               "Предел", "b до", "Предел"}};
  for (const ConstraintSensitivity& c : analysis.constraints) {
    table.push_back({ConstraintName(labels, c.row), RelationText(c.kind), RangeNumberText(c.rhs),
                     RangeNumberText(c.activity), RangeNumberText(c.dual), LogicalName(c.basicLogical),
                     RangeNumberText(c.rhsLow.value), LimitingCell(c.rhsLow, labels),
                     RangeNumberText(c.rhsHigh.value), LimitingCell(c.rhsHigh, labels)});
  }
  return table;
}

std::vector<std::string> SensitivityReportLines(const SensitivityAnalysis& analysis,
                                                const std::vector<std::string>& labels) {
  std::vector<std::string> lines{" ", "Анализ чувствительности", " ", "Переменные"};
  // The positions, counted from 0, are the columns holding words rather than numbers: name, basic
  // or not, and the two limits.
  for (const std::string& line : AlignedLines(VariableTable(analysis, labels), {0, 2, 6, 8})) {
    lines.push_back(line);
  }
  lines.push_back(" ");
  lines.push_back("Ограничения");
  // Again the word columns: name, relation, basic logical and the two limits. They differ from the
  // first table's because this one has a relation column and ten columns in all.
  for (const std::string& line : AlignedLines(ConstraintTable(analysis, labels), {0, 1, 5, 7, 9})) {
    lines.push_back(line);
  }
  lines.push_back(" ");
  // For example, a dual value of -2 means that raising b from 10 to 11 lowers the minimum by 2, as
  // long as b stays within its range.
  lines.push_back("Двойственная оценка = -Pi: на сколько меняется минимум при увеличении правой части на 1.");
  lines.push_back("Диапазоны: c от..до - стоимость, при которой базис остаётся оптимальным; b от..до - правая");
  lines.push_back("часть, при которой он остаётся допустимым; Предел - что входит в базис или выходит из него.");
  return lines;
}

}  // namespace simplex::messages
