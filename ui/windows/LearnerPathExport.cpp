/*
 * Replays a learner's own pivots from a starting tableau and writes them as text lines or as an
 * HTML section. LearnerPathViews makes one view for each table on the path, and both writers
 * format those views, so headings and verdicts come from one place. The move at index k is made on
 * the table before it and leads to tables[k].
 */
#include "windows/LearnerPathExport.h"

#include "messages/TableauMessages.h"
#include "tableau/PivotRules.h"
#include "tableau/Tableau.h"
#include "tableau/TableauPage.h"
#include "text/MarkupText.h"

namespace simplex::ui {

std::vector<PlanView> LearnerPathViews(const LearnerPathInput& path, TableNumbers numbers) {
  std::vector<PlanView> views;
  // Without a problem or a start there are no views: the text is then its title line alone, and
  // the HTML its heading and note.
  if (!path.problem || !path.start) return views;
  const TableauProblem& p = *path.problem;
  const Tableau* t = path.start.get();
  // Two moves with two tables give three views: the start and the table after each move. If the
  // lists differ in length, the shorter one sets the end.
  for (size_t k = 0; k <= path.moves.size() && k <= path.tables.size(); ++k) {
    const std::string heading = k == 0 ? "План " + std::to_string(path.plan) : "Свой путь, ход " + std::to_string(k);
    PlanView view = LearnerView(p, *t, heading, numbers);
    if (k < path.moves.size() && k < path.tables.size()) {
      const LearnerMove& move = path.moves[k];
      view.grid = GridOf(p, *t, GridPivot{move.column, move.row}, numbers);
      // Replaces the sentences LearnerView gave; the last table, with no move to show, keeps them.
      view.sentences = {"Ход " + std::to_string(k + 1) + " (X" + std::to_string(move.column) + ", строка " +
                        std::to_string(move.row) + "): " + messages::VerdictSentence(CheckPivot(p, *t, move.column, move.row))};
      // Steps on only after the grid and the verdict are made, since both concern the table the
      // move was made on.
      t = path.tables[k].get();
    }
    views.push_back(std::move(view));
  }
  return views;
}

std::vector<std::string> LearnerPathLines(const LearnerPathInput& path, TableNumbers numbers) {
  std::vector<std::string> lines{std::string("Свой путь от плана ") + std::to_string(path.plan) + " (" +
                                 (numbers == TableNumbers::Fractions ? "точные дроби" : "десятичные из точных дробей") +
                                 ")"};
  for (const PlanView& view : LearnerPathViews(path, numbers)) {
    lines.emplace_back();
    lines.push_back(view.heading);
    if (view.grid) {
      for (std::string& line : GridLines(*view.grid)) lines.push_back(std::move(line));
    }
    for (const std::string& sentence : view.sentences) lines.push_back(sentence);
  }
  return lines;
}

std::string LearnerPathHtml(const LearnerPathInput& path) {
  std::string out = "<h2 id=\"own-path\">Свой путь</h2>\n<p class=\"note\">Ходы, сделанные в окне "
                    "«Симплекс-таблицы» от плана " +
                    std::to_string(path.plan) + ", в точных дробях.</p>\n";
  for (const PlanView& view : LearnerPathViews(path, TableNumbers::Fractions)) {
    out += "<h3>";
    // Headings and sentences are plain text and need escaping; the grid below is already markup
    // and must not be escaped.
    AppendEscaped(out, view.heading);
    out += "</h3>\n";
    if (view.grid) out += GridHtml(*view.grid);
    out += "<p>";
    for (size_t i = 0; i < view.sentences.size(); ++i) {
      AppendEscaped(out, view.sentences[i]);
      // Breaks stand between sentences only: three sentences get two.
      out += i + 1 < view.sentences.size() ? "<br>\n" : "";
    }
    out += "</p>\n";
  }
  return out;
}

}  // namespace simplex::ui
