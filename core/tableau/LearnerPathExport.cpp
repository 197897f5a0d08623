/*
 * Replays a learner's session as a list of views, then prints that list either as plain lines or
 * as HTML. Both printers take their tables from LearnerPathViews, so the text and the page agree
 * on headings, marked pivots and verdicts. The path has one table more than it has moves, and the
 * last table therefore keeps the sentence LearnerView gave it.
 */
#include "tableau/LearnerPathExport.h"

#include "messages/TableauMessages.h"
#include "tableau/PivotRules.h"
#include "tableau/Tableau.h"
#include "tableau/TableauPage.h"
#include "text/MarkupText.h"

namespace simplex {

std::vector<PlanView> LearnerPathViews(const LearnerSession& path, TableNumbers numbers) {
  std::vector<PlanView> views;
  // Problem() dereferences a pointer that is null until a path has started, so this test must come
  // first.
  if (!path.Started()) return views;
  const TableauProblem& p = path.Problem();
  const std::vector<const Tableau*> tables = path.Path();
  const std::vector<LearnerMove>& moves = path.Moves();
  for (size_t k = 0; k < tables.size(); ++k) {
    const Tableau& t = *tables[k];
    const std::string heading = k == 0 ? messages::PlanTitle(path.Plan()) : messages::OwnMoveTitle(k);
    PlanView view = LearnerView(p, t, heading, numbers);
    if (k < moves.size()) {
      const LearnerMove& move = moves[k];
      view.grid = GridOf(p, t, GridPivot{move.column, move.row}, numbers);
      // The session keeps only the column and row of a move, so the verdict is worked out again on
      // the table the move was made from.
      view.sentences = {messages::MoveLead(k + 1, move.column, move.row, false) +
                        messages::VerdictSentence(CheckPivot(p, t, move.column, move.row))};
    }
    views.push_back(std::move(view));
  }
  return views;
}

std::vector<std::string> LearnerPathLines(const LearnerSession& path, TableNumbers numbers) {
  std::vector<std::string> lines{messages::OwnPathTitle(path.Plan(), numbers == TableNumbers::Fractions)};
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

std::string LearnerPathHtml(const LearnerSession& path) {
  std::string out = "<h2 id=\"own-path\">";
  AppendEscaped(out, messages::OwnPathSectionTitle());
  out += "</h2>\n<p class=\"note\">";
  AppendEscaped(out, messages::OwnPathSectionNote(path.Plan()));
  out += "</p>\n";
  for (const PlanView& view : LearnerPathViews(path, TableNumbers::Fractions)) {
    out += "<h3>";
    AppendEscaped(out, view.heading);
    out += "</h3>\n";
    // The grid is already markup and goes in as it is, while headings and sentences pass through
    // AppendEscaped.
    if (view.grid) out += GridHtml(*view.grid);
    out += "<p>";
    for (size_t i = 0; i < view.sentences.size(); ++i) {
      AppendEscaped(out, view.sentences[i]);
      out += i + 1 < view.sentences.size() ? "<br>\n" : "";
    }
    out += "</p>\n";
  }
  return out;
}

}  // namespace simplex
