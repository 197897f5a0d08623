#include "tableau/TableauPage.h"

#include "tableau/TableauGrid.h"
#include "tableau/TableauReport.h"
#include "text/MarkupText.h"

namespace simplex {

std::string GridHtml(const TableGrid& grid) {
  std::string out = "<div class=\"wide\"><table>\n<tr>";
  for (size_t c = 0; c < grid.header.size(); ++c) {
    const bool entering = grid.pivotColumn >= 0 && static_cast<int>(c) == grid.pivotColumn;
    out += entering ? "<th class=\"enter\">" : "<th>";
    AppendEscaped(out, grid.header[c]);
    out += "</th>";
  }
  out += "</tr>\n";
  const size_t basisRows = grid.cells.size();
  for (size_t r = 0; r < basisRows; ++r) {
    const std::vector<std::string>& row = grid.cells[r];
    const bool objective = !row.empty() && row[0].find(": Δ") != std::string::npos;
    out += objective ? "<tr class=\"objective\">" : static_cast<int>(r) == grid.pivotRow ? "<tr class=\"leave\">" : "<tr>";
    for (size_t c = 0; c < row.size(); ++c) {
      std::string cell = row[c];
      const bool pivot = static_cast<int>(r) == grid.pivotRow && static_cast<int>(c) == grid.pivotColumn;
      if (pivot && cell.size() >= 2) cell = cell.substr(1, cell.size() - 2);  // the brackets of the text form
      out += pivot ? "<td class=\"pivot\">" : c < static_cast<size_t>(grid.firstNumberColumn) ? "<td class=\"text\">"
             : static_cast<int>(c) == grid.pivotColumn ? "<td class=\"enter\">" : "<td>";
      AppendEscaped(out, cell);
      out += "</td>";
    }
    out += "</tr>\n";
  }
  return out + "</table></div>\n";
}

std::string TableauSectionHtml(const TableauPath& path) {
  // The text lines carry every sentence; the tables among them are drawn
  // from their grids again as HTML tables.
  std::string out = "<h2 id=\"tableaux\">Симплекс-таблицы</h2>\n";
  out += "<p class=\"note\">Полные таблицы метода: столбцы B⁻¹Aj всех переменных, значения B⁻¹b, строки оценок "
         "Δj = cj − cB·B⁻¹Aj (Z, на этапе 1 и W). ";
  out += path.Problem() ? "Числа — точные дроби из десятичной записи файла данных." : "Точные дроби недоступны: " +
                                                                                       Escaped(path.Refusal()) + ".";
  out += "</p>\n";
  const StepRecord& record = path.Record();
  const std::vector<TablePlan>& plans = path.Plans();
  const TableNumbers numbers = path.Problem() ? TableNumbers::Fractions : TableNumbers::Decimals;
  for (size_t k = 0; k < plans.size(); ++k) {
    const TablePlan& plan = plans[k];
    if (record.PhaseOneEnd() && *record.PhaseOneEnd() == k) out += "<p class=\"phase\">Этап 1 завершён; дальше — этап 2.</p>\n";
    std::vector<std::string> lines = PlanLines(path, k, numbers);
    if (lines.size() == 1) {
      out += "<p class=\"note\">";
      AppendEscaped(out, lines[0]);
      out += "</p>\n";
      continue;
    }
    out += "<h3>";
    AppendEscaped(out, lines[0]);
    out += "</h3>\n";
    const std::optional<Tableau> exact = path.Exact(k);
    const GridPivot pivot{plan.enterCol, plan.leaveRow};
    std::optional<FloatTableau> floats;
    if (!exact) floats = path.Float(k);
    if (exact) {
      out += GridHtml(GridOf(*path.Problem(), *exact, pivot, numbers));
    } else if (floats) {
      out += GridHtml(GridOf(record.Problem(), plan.basis, plan.phaseOne, *floats, pivot, path.RealColumns()));
    }
    // The sentences after the table's lines.
    const size_t tableLines = exact || floats ? plan.basis.size() + (plan.phaseOne ? 3 : 2) : 0;
    out += "<p>";
    for (size_t i = 1 + tableLines; i < lines.size(); ++i) {
      AppendEscaped(out, lines[i]);
      out += i + 1 < lines.size() ? "<br>\n" : "";
    }
    out += "</p>\n";
  }
  return out;
}

}  // namespace simplex
