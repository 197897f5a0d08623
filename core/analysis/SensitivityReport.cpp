#include "analysis/SensitivityReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "text/NumberFormat.h"

namespace simplex {
namespace {

using Table = std::vector<std::vector<std::string>>;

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

std::string LimitingCell(const RangeEnd& end, const std::vector<std::string>& labels) {
  const std::string name = LimitingName(end.limiting, labels);
  return name.empty() ? "-" : name;
}

// Characters on screen: UTF-8 continuation bytes take no room of their own.
size_t DisplayWidth(const std::string& text) {
  size_t width = 0;
  for (unsigned char c : text) width += (c & 0xC0) != 0x80;
  return width;
}

// The rows of a table, each column as wide as its widest cell, two blanks
// between columns; the columns in `left` are aligned left, the others
// right.
std::vector<std::string> AlignedLines(const Table& table, const std::vector<size_t>& left) {
  std::vector<size_t> widths;
  for (const auto& row : table) {
    if (widths.size() < row.size()) widths.resize(row.size());
    for (size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], DisplayWidth(row[c]));
  }
  std::vector<std::string> lines;
  for (const auto& row : table) {
    std::string line;
    for (size_t c = 0; c < row.size(); ++c) {
      const std::string pad(widths[c] - DisplayWidth(row[c]), ' ');
      const bool leftAligned = std::find(left.begin(), left.end(), c) != left.end();
      if (c > 0) line += "  ";
      line += leftAligned ? row[c] + pad : pad + row[c];
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

}  // namespace

const char* const kRangesNeedOptimum =
    "Анализ чувствительности: диапазоны существуют только для оптимального решения";

std::string RangeNumberText(Real80 x) {
  if (std::isinf(x)) return x < 0 ? "-inf" : "+inf";
  if (x == 0) return "0";
  char text[64];
  std::snprintf(text, sizeof text, "%.6Lg", x);
  std::string result = text;
  const size_t point = result.find('.');
  if (point != std::string::npos) result.replace(point, 1, DecimalSeparator());
  return result;
}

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
  for (const std::string& line : AlignedLines(VariableTable(analysis, labels), {0, 2, 6, 8})) {
    lines.push_back(line);
  }
  lines.push_back(" ");
  lines.push_back("Ограничения");
  for (const std::string& line : AlignedLines(ConstraintTable(analysis, labels), {0, 1, 5, 7, 9})) {
    lines.push_back(line);
  }
  lines.push_back(" ");
  lines.push_back("Двойственная оценка = -Pi: на сколько меняется минимум при увеличении правой части на 1.");
  lines.push_back("Диапазоны: c от..до - стоимость, при которой базис остаётся оптимальным; b от..до - правая");
  lines.push_back("часть, при которой он остаётся допустимым; Предел - что входит в базис или выходит из него.");
  return lines;
}

}  // namespace simplex
