/*
 * Turns the recorded path of a solve, or a list of pivots supplied by a learner, into text lines,
 * views and JSON. For a recorded path, ViewOfPlan gathers one plan's heading, grid and sentences,
 * PlanLines flattens that view, and TableauTextLines joins the plans and closes with the verdict
 * from EndOf; TableauJson walks the same plans on its own. Exact tables come first where they can
 * be had, with the 80-bit ones shown on request or as the fallback. The learner's side works on
 * exact tables alone: ApplyPivots checks a pivot before making it, and StandOf tells where a table
 * leaves the path.
 */
#include "tableau/TableauReport.h"

#include <iterator>

#include "exact/ExactNumbers.h"
#include "messages/TableauMessages.h"
#include "tableau/LearnerSession.h"
#include "solve/Solver.h"
#include "store/Errors.h"
#include "text/NumberFormat.h"

namespace simplex {
namespace {

// Moves the lines of `more` to the end of `lines`: a line of a large table
// is tens of kilobytes.
void Append(std::vector<std::string>& lines, std::vector<std::string>&& more) {
  lines.insert(lines.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

// An empty sentence means there is nothing to say; pushing it would print a stray blank line.
void AppendSentence(std::vector<std::string>& lines, const std::string& sentence) {
  if (!sentence.empty()) lines.push_back(sentence);
}

}  // namespace

PathEnd EndOf(const TableauPath& path) {
  PathEnd end;
  const StepRecord& record = path.Record();
  if (!record.Finished()) return end;
  // TableauTextLines asks for this after its loop, so a last plan it showed whole with an exact
  // table is answered from the path's cache; otherwise the table is computed here. Null when the
  // path has no plans, the problem was refused or the basis is singular.
  const std::shared_ptr<const Tableau> last = path.Plans().empty() ? nullptr : path.Exact(path.Plans().size() - 1);
  const SolveEnd& solveEnd = record.End();
  end.finished = true;
  end.outcome = solveEnd.outcome;
  end.exact = last != nullptr;
  // Only these two outcomes have a closing value: Z at an optimum, W when infeasible. For the
  // others both value fields keep their defaults, even when `exact` is true.
  if (solveEnd.outcome == SolveOutcome::Optimum) {
    if (last) end.exactValue = last->Objective();
    end.value80 = solveEnd.minimum;
  } else if (solveEnd.outcome == SolveOutcome::Infeasible) {
    if (last) end.exactValue = last->ArtificialSum();
    end.value80 = solveEnd.artificialSum;
  }
  end.unboundedColumn = solveEnd.unboundedCol;
  return end;
}

namespace {

JsonDocument Fractions(const std::vector<mpq_class>& values) {
  JsonDocument list = JsonDocument::array();
  for (const mpq_class& v : values) list.push_back(FullFraction(v));
  return list;
}

// Converts through ExactReal80 so that 80-bit and exact tables reach the JSON in the same fraction
// form.
JsonDocument Fractions(const std::vector<Real80>& values) {
  JsonDocument list = JsonDocument::array();
  for (Real80 v : values) list.push_back(FullFraction(ExactReal80(v)));
  return list;
}

template <typename Number>
void TableFields(JsonDocument& o, const std::vector<std::vector<Number>>& rows, const std::vector<Number>& costRow,
                 const std::vector<Number>& artificialRow, bool phaseOne) {
  JsonDocument list = JsonDocument::array();
  for (const auto& row : rows) list.push_back(Fractions(row));
  o["rows"] = std::move(list);
  // The last entry of a cost row is the negated objective, not a reduced cost, so it is split off.
  // A row {2, -3, -12} gives reduced costs 2 and -3 and an objective of 12. The row must not be
  // empty.
  std::vector<Number> deltas(costRow.begin(), costRow.end() - 1);
  o["reduced_costs"] = Fractions(deltas);
  // Wrapping the value in a one-element list lets the overloads of Fractions pick the conversion
  // for either number type; [0] takes the single result out again.
  o["objective"] = Fractions(std::vector<Number>{Number(-costRow.back())})[0];
  if (phaseOne && !artificialRow.empty()) {
    std::vector<Number> w(artificialRow.begin(), artificialRow.end() - 1);
    o["artificial_reduced_costs"] = Fractions(w);
    o["artificial_sum"] = Fractions(std::vector<Number>{Number(-artificialRow.back())})[0];
  }
}

// Columns and rows count from 1, so 0 is free to mean "none" and becomes null in the JSON.
JsonDocument Optional(int v) { return v == 0 ? JsonDocument(nullptr) : JsonDocument(v); }

}  // namespace

// `k` is not checked here and must be below the number of plans.
PlanView ViewOfPlan(const TableauPath& path, size_t k, TableNumbers numbers, bool computeAny) {
  const TablePlan& plan = path.Plans()[k];
  PlanView view;
  if (!plan.Whole() && !computeAny) {
    view.heading = messages::PlanSummary(plan);
    return view;
  }
  const GridPivot pivot{plan.enterCol, plan.leaveRow};
  // Needed even when decimals are asked for: the notes at the end compare it with the 80-bit
  // values, and its absence calls for a note of its own.
  const std::shared_ptr<const Tableau> exact = path.Exact(k);
  // The 80-bit table only where it is shown: asked for, or the only one.
  const std::shared_ptr<const FloatTableau> floats =
      numbers == TableNumbers::Decimals || !exact ? path.Float(k) : nullptr;
  std::string delta, entry;
  if (floats) {
    // The method's own 80-bit table: asked for, or the only one there is.
    view.grid = GridOf(path.Record().Problem(), plan.basis, plan.phaseOne, *floats, pivot, path.RealColumns());
    if (!exact) {
      view.sentences.push_back(messages::FloatTableNote(path.Problem() != nullptr));
    }
    if (plan.enterCol != 0) {
      // The entering column's reduced cost is read from the row the phase prices in: W's in phase
      // 1 when the plan has one, else Z's.
      const bool one = plan.phaseOne && !floats->artificialRow.empty();
      const size_t c = static_cast<size_t>(plan.enterCol - 1);
      delta = FormatGeneral((one ? floats->artificialRow : floats->costRow)[c]);
      if (plan.leaveRow != 0) entry = FormatGeneral(floats->rows[static_cast<size_t>(plan.leaveRow - 1)][c]);
    }
  } else if (exact) {
    view.grid = GridOf(*path.Problem(), *exact, pivot, numbers);
    // Decimals without an 80-bit table: the plan was not kept whole but `computeAny` asked for it,
    // so the decimals shown are made from the fractions.
    if (numbers == TableNumbers::Decimals) {
      view.sentences.push_back(messages::DecimalsFromFractionsNote());
    }
    if (plan.enterCol != 0) {
      delta = FormatFraction(exact->Delta(plan.enterCol, plan.phaseOne));
      if (plan.leaveRow != 0) entry = FormatFraction(exact->At(plan.leaveRow, plan.enterCol));
    }
  } else {
    // Reached only with `computeAny` for a plan not kept whole whose exact table cannot be had; a
    // whole plan would have had its 80-bit table.
    view.heading = messages::PlanSummary(plan);
    return view;
  }
  view.heading = messages::PlanHeading(plan.plan, plan.phaseOne, plan.basis);
  // The plan's basis is the one before its pivot, so the row still names the variable about to
  // leave. With basis {4, 5, 6} and leaving row 2, that is column 5.
  const int leaving = plan.leaveRow != 0 ? plan.basis[static_cast<size_t>(plan.leaveRow - 1)] : 0;
  AppendSentence(view.sentences, messages::PivotSentence(plan.enterCol, plan.leaveRow, leaving, delta, entry));
  AppendSentence(view.sentences, messages::TieSentence(plan.ties));
  for (const std::string& note : messages::NoteSentences(path.Differences(k, exact.get()))) {
    view.sentences.push_back(messages::Warning(note));
  }
  return view;
}

std::vector<std::string> PlanLines(const TableauPath& path, size_t k, TableNumbers numbers, bool computeAny) {
  PlanView view = ViewOfPlan(path, k, numbers, computeAny);
  std::vector<std::string> lines{std::move(view.heading)};
  if (view.grid) Append(lines, GridLines(*view.grid));
  Append(lines, std::move(view.sentences));
  return lines;
}

std::vector<std::string> TableauTextLines(const TableauPath& path, TableNumbers numbers) {
  const StepRecord& record = path.Record();
  std::vector<std::string> lines;
  lines.push_back(messages::TablesTitle(record.Problem().source, numbers == TableNumbers::Fractions && path.Problem()));
  if (!path.Problem()) lines.push_back(messages::FractionsRefused(path.Refusal()));
  lines.push_back(messages::TablesLegend());
  const std::vector<TablePlan>& plans = path.Plans();
  // Going upward lets a small exact table be made from the one before by a single pivot, when that
  // was the last one asked for.
  for (size_t k = 0; k < plans.size(); ++k) {
    if (record.PhaseOneEnd() && *record.PhaseOneEnd() == k) {
      lines.push_back("");
      lines.push_back(messages::PhaseOneDone(record.PhaseOneSum()));
    }
    // Dropped plans are announced just before the final table. `last` is set only for a finished
    // record, so an unfinished one gets no such line.
    if (plans[k].last && record.DroppedPlans() > 0) {
      lines.push_back(messages::PlansNotKept(static_cast<int64_t>(record.DroppedPlans())));
    }
    std::vector<std::string> block = PlanLines(path, k, numbers);
    // A full table stands apart by a blank line, while summary lines in a row stay together. For
    // whole, summary, summary, whole, the blank goes before the first, second and fourth.
    if (block.size() > 1 || k == 0 || plans[k - 1].Whole()) lines.push_back("");
    Append(lines, std::move(block));
  }
  lines.push_back("");
  AppendSentence(lines, messages::PathVerdict(EndOf(path)));
  return lines;
}

JsonDocument TableauJson(const TableauPath& path) {
  JsonDocument list = JsonDocument::array();
  const std::vector<TablePlan>& plans = path.Plans();
  for (size_t k = 0; k < plans.size(); ++k) {
    const TablePlan& plan = plans[k];
    JsonDocument o = JsonDocument::object();
    o["plan"] = plan.plan;
    o["method"] = "primal";
    o["phase"] = plan.phaseOne ? 1 : 2;
    o["basis"] = plan.basis;
    o["entering"] = Optional(plan.enterCol);
    o["leaving_row"] = Optional(plan.leaveRow);
    o["whole"] = plan.Whole();
    if (plan.Whole()) {
      // Notes compare against exact numbers, so the 80-bit fallback has no "notes" field.
      if (const std::shared_ptr<const Tableau> exact = path.Exact(k)) {
        o["numbers"] = "exact";
        TableFields(o, exact->rows, exact->costRow, exact->artificialRow, plan.phaseOne);
        o["notes"] = messages::NoteSentences(path.Differences(k, exact.get()));
      } else if (const std::shared_ptr<const FloatTableau> floats = path.Float(k)) {
        o["numbers"] = "80-bit";
        TableFields(o, floats->rows, floats->costRow, floats->artificialRow, plan.phaseOne);
      }
    } else {
      o["objective_80"] = JsonNumber(plan.objective80);
    }
    if (!plan.ties.empty()) o["ties"] = plan.ties;
    list.push_back(std::move(o));
  }
  return list;
}

TableStand StandOf(const TableauProblem& p, const Tableau& t) {
  const PivotPhase phase = PhaseOf(p, t);
  TableStand stand;
  stand.state = StateOf(p, t, phase);
  switch (stand.state) {
    case PathState::Optimum:
      stand.value = t.Objective();
      break;
    case PathState::Infeasible:
      stand.value = t.ArtificialSum();
      break;
    case PathState::PhaseOneDone:
      break;
    case PathState::Unbounded:
    case PathState::Going: {
      // A tolerance of 0 is passed because the table is exact; TableauPath::Differences passes the
      // problem's own precision instead, to follow the recorded method.
      const MethodChoice choice = ChooseByMethod(p, t, phase, 0);
      stand.column = choice.column;
      stand.row = choice.row;
      break;
    }
  }
  return stand;
}

// Gives the heading and grid only; ApplyPivots adds the verdict or state line below.
std::vector<std::string> LearnerTableLines(const TableauProblem& p, const Tableau& t, const std::string& heading,
                                           const GridPivot& next, TableNumbers numbers) {
  std::vector<std::string> lines{messages::LearnerHeading(heading, t.phaseOne, t.basis)};
  Append(lines, GridLines(GridOf(p, t, next, numbers)));
  return lines;
}

PlanView LearnerView(const TableauProblem& p, const Tableau& t, const std::string& heading, TableNumbers numbers) {
  PlanView view;
  view.heading = messages::LearnerHeading(heading, t.phaseOne, t.basis);
  // No pivot is marked; the sentence below says where the table stands.
  view.grid = GridOf(p, t, GridPivot{}, numbers);
  view.sentences.push_back(messages::StateSentence(StandOf(p, t)));
  return view;
}

LearnerRun ApplyPivots(const TableauProblem& p, const std::vector<std::pair<int, int>>& pivots, TableNumbers numbers) {
  LearnerRun run;
  run.lines.push_back(messages::PivotsTitle(numbers == TableNumbers::Fractions));
  Tableau first = InitialTableau(p);
  // A starting table with nothing left to do in phase 1 is taken straight into phase 2, so that
  // the first pivot is checked and shown under that phase.
  if (first.phaseOne && StateOf(p, first, PhaseOf(p, first)) == PathState::PhaseOneDone) first.phaseOne = false;
  LearnerSession session(p, std::make_shared<const Tableau>(std::move(first)), 0);
  // One pass more than there are pivots, as the table after the last one is shown too: two allowed
  // pivots print three tables. Each pair is the entering column, then the leaving row.
  for (size_t n = 0; n <= pivots.size(); ++n) {
    const Tableau& t = *session.Last();
    GridPivot next;
    std::string verdict;
    if (n < pivots.size()) {
      const PivotVerdict check = session.Check(pivots[n].first, pivots[n].second);
      // A refused pivot is left unmarked in the grid; its reason is printed below.
      if (check.rule == PivotRule::Allowed) next = {pivots[n].first, pivots[n].second};
      run.refused = check.rule != PivotRule::Allowed;
      verdict = messages::MoveLead(n + 1, pivots[n].first, pivots[n].second, run.refused) +
                messages::VerdictSentence(check);
    }
    run.lines.emplace_back();
    Append(run.lines, LearnerTableLines(p, t, n == 0 ? messages::StartTitle() : messages::AfterMoveTitle(n), next, numbers));
    if (verdict.empty()) run.lines.push_back(messages::StateSentence(StandOf(p, t)));
    else run.lines.push_back(verdict);
    // Leaving before Record keeps a refused pivot from being made, and ends the run once the final
    // table is printed.
    if (run.refused || n == pivots.size()) break;
    session.Record({pivots[n].first, pivots[n].second},
                   std::make_shared<const Tableau>(LearnerSession::TableAfter(p, t, pivots[n].first, pivots[n].second)));
  }
  return run;
}

}  // namespace simplex
