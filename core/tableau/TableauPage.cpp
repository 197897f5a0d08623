/*
 * Renders a path of simplex tables as one HTML section, built by appending to a single string.
 * TableauSectionHtml goes from title to verdict, takes each plan's heading, grid and sentences
 * from ViewOfPlan and passes the grid to GridHtml. Tags are written literally, while the texts
 * between them go through AppendEscaped.
 */
#include "tableau/TableauPage.h"

#include <string_view>

#include "messages/TableauMessages.h"
#include "tableau/TableauGrid.h"
#include "tableau/TableauReport.h"
#include "text/MarkupText.h"

namespace simplex {

std::string GridHtml(const TableGrid& grid) {
  std::string out = "<div class=\"wide\"><table>\n<tr>";
  for (size_t c = 0; c < grid.header.size(); ++c) {
    // The pivot column counts the label columns too, so it compares directly with c: entering
    // column 3 after 2 labels is index 4. Without a leaving row it stays -1 and no column is
    // marked.
    const bool entering = grid.pivotColumn >= 0 && static_cast<int>(c) == grid.pivotColumn;
    out += entering ? "<th class=\"enter\">" : "<th>";
    AppendEscaped(out, grid.header[c]);
    out += "</th>";
  }
  out += "</tr>\n";
  const size_t basisRows = grid.cells.size();
  for (size_t r = 0; r < basisRows; ++r) {
    const std::vector<std::string>& row = grid.cells[r];
    // Objective rows are known only by the label the grid builder gives them, such as "Z: Δ"; a
    // change to that label must be made here too.
    const bool objective = !row.empty() && row[0].find(": Δ") != std::string::npos;
    out += objective ? "<tr class=\"objective\">" : static_cast<int>(r) == grid.pivotRow ? "<tr class=\"leave\">" : "<tr>";
    for (size_t c = 0; c < row.size(); ++c) {
      std::string_view cell = row[c];
      const bool pivot = static_cast<int>(r) == grid.pivotRow && static_cast<int>(c) == grid.pivotColumn;
      // "[3/2]" becomes "3/2", as the cell's class marks the pivot instead. The view leaves the
      // grid's own text untouched.
      if (pivot && cell.size() >= 2) cell = cell.substr(1, cell.size() - 2);  // the brackets of the text form
      // The pivot is tested first because its cell also lies in the entering column.
      out += pivot ? "<td class=\"pivot\">" : c < static_cast<size_t>(grid.firstNumberColumn) ? "<td class=\"text\">"
             : static_cast<int>(c) == grid.pivotColumn ? "<td class=\"enter\">" : "<td>";
      AppendEscaped(out, cell);
      out += "</td>";
    }
    out += "</tr>\n";
  }
  out += "</table></div>\n";
  return out;
}

std::string TableauSectionHtml(const TableauPath& path) {
  // The text lines carry every sentence; the tables among them are drawn
  // from their grids again as HTML tables.
  std::string out = "<h2 id=\"tableaux\">";
  AppendEscaped(out, messages::TablesSectionTitle());
  out += "</h2>\n<p class=\"note\">";
  AppendEscaped(out, messages::TablesSectionNote());
  out += " ";
  AppendEscaped(out, messages::TablesSectionNumbers(path.Problem() != nullptr, path.Refusal()));
  out += "</p>\n";
  const StepRecord& record = path.Record();
  const std::vector<TablePlan>& plans = path.Plans();
  const TableNumbers numbers = path.Problem() ? TableNumbers::Fractions : TableNumbers::Decimals;
  for (size_t k = 0; k < plans.size(); ++k) {
    // The phase note goes before the plan whose index the record holds.
    if (record.PhaseOneEnd() && *record.PhaseOneEnd() == k) {
      out += "<p class=\"phase\">";
      AppendEscaped(out, messages::TablesSectionPhaseOneDone());
      out += "</p>\n";
    }
    const PlanView view = ViewOfPlan(path, k, numbers);
    // A plan without a grid gives just its heading, as a note.
    if (!view.grid) {
      out += "<p class=\"note\">";
      AppendEscaped(out, view.heading);
      out += "</p>\n";
      continue;
    }
    out += "<h3>";
    AppendEscaped(out, view.heading);
    out += "</h3>\n";
    out += GridHtml(*view.grid);
    out += "<p>";
    for (size_t i = 0; i < view.sentences.size(); ++i) {
      AppendEscaped(out, view.sentences[i]);
      // Breaks go between sentences only: three sentences get two.
      out += i + 1 < view.sentences.size() ? "<br>\n" : "";
    }
    out += "</p>\n";
  }
  out += "<p class=\"verdict\">";
  AppendEscaped(out, messages::PathVerdict(EndOf(path)));
  out += "</p>\n";
  return out;
}

}  // namespace simplex
