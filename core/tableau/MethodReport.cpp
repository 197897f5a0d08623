/*
 * Runs a solution method to its end and writes the path down twice, as text lines with aligned
 * tables and as JSON plans. RunOtherMethod solves the loaded problem afresh, while RunChanges
 * carries an optimal basis from one changed problem to the next. Both walk the finished path table
 * by table, pair each table with the step made from it, draw a grid for that method and pass it to
 * AddPlan, then add the matching PlanJson. The chosen number format affects the grids; the JSON
 * numbers go through FullFraction whatever it is.
 */
#include "tableau/MethodReport.h"

#include <utility>

#include "exact/ExactNumbers.h"
#include "messages/MethodMessages.h"
#include "tableau/BigMMethod.h"
#include "tableau/DualSimplex.h"

namespace simplex {
namespace {

void Append(std::vector<std::string>& lines, std::vector<std::string> more) {
  for (std::string& line : more) lines.push_back(std::move(line));
}

JsonDocument Fractions(const std::vector<mpq_class>& values) {
  JsonDocument list = JsonDocument::array();
  for (const mpq_class& v : values) list.push_back(FullFraction(v));
  return list;
}

JsonDocument MJson(const MNumber& v) {
  JsonDocument o = JsonDocument::object();
  o["constant"] = FullFraction(v.constant);
  o["m"] = FullFraction(v.m);
  return o;
}

// A method that is neither Dual nor BigM is reported as primal.
const char* MethodName(TableMethod method) {
  return method == TableMethod::Dual ? "dual" : method == TableMethod::BigM ? "bigm" : "primal";
}

// The plan's JSON: its method, basis, rows (B^-1 A_j then B^-1 b), the
// estimates and the objective (a + b.M objects for the M-method), and the
// step made from it.
JsonDocument PlanJson(int plan, TableMethod method, const Tableau& t, int enterCol, int leaveRow) {
  JsonDocument o = JsonDocument::object();
  o["plan"] = plan;
  o["method"] = MethodName(method);
  o["basis"] = t.basis;
  JsonDocument rows = JsonDocument::array();
  for (const auto& row : t.rows) rows.push_back(Fractions(row));
  o["rows"] = std::move(rows);
  if (method == TableMethod::BigM) {
    JsonDocument estimates = JsonDocument::array();
    // Estimates are asked for by column number, which starts at 1, and each becomes an object with
    // its constant part and its coefficient of M.
    for (int j = 1; j <= t.Columns(); ++j) estimates.push_back(MJson(MEstimate(t, j)));
    o["reduced_costs"] = std::move(estimates);
    o["objective"] = MJson(MObjective(t));
  } else {
    // The last entry of costRow is not a column's estimate, so it is cut off here; the objective
    // has its own key below.
    o["reduced_costs"] = Fractions(std::vector<mpq_class>(t.costRow.begin(), t.costRow.end() - 1));
    o["objective"] = FullFraction(t.Objective());
  }
  // As in the two-phase method's plans: null where no step is made.
  o["entering"] = enterCol != 0 ? JsonDocument(enterCol) : JsonDocument(nullptr);
  o["leaving_row"] = leaveRow != 0 ? JsonDocument(leaveRow) : JsonDocument(nullptr);
  return o;
}

// The grid of a dual plan: the pivot marked, and under the table the dual
// ratios Delta_j / |a_rj| of the leaving row's negative entries.
TableGrid DualGrid(const TableauProblem& p, const Tableau& t, const DualStep* step, TableNumbers numbers) {
  TableGrid g = GridOf(p, t, GridPivot{}, numbers);
  // The last table of a path has no step, and its grid stays unmarked and without a row of ratios.
  if (step == nullptr || step->row == 0) return g;
  // The new row is as wide as the header, so cells that get no ratio stay blank and the columns
  // keep their alignment.
  std::vector<std::string> ratios(g.header.size());
  ratios[0] = "Δj/|arj|";
  for (int j = 1; j <= p.RealColCount; ++j) {
    const mpq_class& a = t.At(step->row, j);
    if (t.RowOf(j) != 0 || a >= 0) continue;
    // The entry is negative here, so -a is its absolute value: an estimate of 6 over an entry of
    // -2 gives the ratio 3.
    ratios[static_cast<size_t>(g.firstNumberColumn + j - 1)] = FormatFraction(t.Delta(j, false) / -a);
  }
  // The ratios go below the existing rows, so the row indexes used next still point at the same
  // basic variables.
  g.cells.push_back(std::move(ratios));
  g.cells[static_cast<size_t>(step->row - 1)].back() += " ←";
  // A leaving row without an entering column is the infeasible case: the row keeps its arrow, but
  // there is no pivot cell to mark.
  if (step->column != 0) {
    g.header[static_cast<size_t>(g.firstNumberColumn + step->column - 1)] += "↑";
    g.pivotRow = step->row - 1;
    // Column numbers start at 1 and grid cells at 0: with firstNumberColumn 2, column 3 sits in
    // cell 2 + 3 - 1 = 4.
    g.pivotColumn = g.firstNumberColumn + step->column - 1;
    std::string& cell = g.cells[static_cast<size_t>(g.pivotRow)][static_cast<size_t>(g.pivotColumn)];
    cell = "[" + cell + "]";
  }
  return g;
}

// The grid of an M-method plan: c_B with M for the artificial columns, the
// two rows of the estimates a + b.M, and the pivot marked.
TableGrid BigMGrid(const TableauProblem& p, const Tableau& t, const BigMStep* step, TableNumbers numbers) {
  // The flag is changed on a copy, for drawing only; the estimates and the objective of the plan
  // are still read from t.
  Tableau shown = t;
  shown.phaseOne = true;  // both rows of estimates
  const GridPivot pivot = step ? GridPivot{step->column, step->row} : GridPivot{};
  TableGrid g = GridOf(p, shown, pivot, numbers);
  g.header[1] = "c_B";
  for (size_t i = 0; i < t.basis.size(); ++i) {
    const int j = t.basis[i];
    g.cells[i][1] = p.IsArtificial(j) ? "M" : FormatFraction(p.c[static_cast<size_t>(j - 1)]);
  }
  // Index m is the first row under the basic variables, and b is the cell just past the table's
  // columns: with firstNumberColumn 2 and 5 columns, they fill cells 2 to 6 and b is 7.
  const size_t m = t.basis.size(), b = static_cast<size_t>(g.firstNumberColumn + t.Columns());
  g.cells[m][0] = "Δ: без M";
  g.cells[m + 1][0] = "Δ: при M";
  // The objective a + b.M is written whole in the first of the two rows, so the cell below it is
  // emptied.
  g.cells[m][b] = "Z = " + messages::MText(MObjective(t));
  g.cells[m + 1][b].clear();
  return g;
}

// Sets off one plan with a blank line before its heading; an empty sentence, as for a table with
// no step, adds no line.
void AddPlan(MethodRun& run, std::string heading, const TableGrid& grid, std::string sentence) {
  run.lines.emplace_back();
  run.lines.push_back(std::move(heading));
  Append(run.lines, GridLines(grid));
  if (!sentence.empty()) run.lines.push_back(std::move(sentence));
}

}  // namespace

MethodRun RunOtherMethod(OtherMethod method, const ExactProblem& loaded, const std::string& source,
                         TableNumbers numbers) {
  MethodRun run;
  if (method == OtherMethod::Dual) {
    // Each method needs its own form of the problem: the dual one has only "<=" rows, the M-method
    // below has non-negative right-hand sides. The form's origin goes into the note under the
    // title.
    const RewrittenProblem form = DualFormOf(loaded);
    const TableauProblem p(form.problem);
    const DualPath path = RunDualSimplex(InitialTableau(p), p.RealColCount);
    run.lines = {messages::DualTitle(source), messages::DualFormNote(form.origin)};
    for (size_t k = 0; k < path.tables.size(); ++k) {
      const Tableau& t = path.tables[k];
      // There is one step fewer than there are tables, so the last table gets a null step, no
      // sentence, and null for its entering column and leaving row in the JSON.
      const DualStep* step = k < path.steps.size() ? &path.steps[k] : nullptr;
      AddPlan(run, messages::DualPlanHeading(static_cast<int>(k), t.basis), DualGrid(p, t, step, numbers),
              step ? messages::DualStepSentence(t, *step) : std::string());
      run.plans.push_back(PlanJson(static_cast<int>(k), TableMethod::Dual, t, step ? step->column : 0,
                                   step ? step->row : 0));
    }
    run.lines.emplace_back();
    run.lines.push_back(messages::DualEndSentence(path));
    run.optimum = path.end == DualEnd::Optimum;
    return run;
  }
  const RewrittenProblem form = NonNegativeRightHandSides(loaded);
  const TableauProblem p(form.problem);
  const BigMPath path = RunBigM(p);
  run.lines = {messages::BigMTitle(source), messages::BigMFormNote(form.origin)};
  for (size_t k = 0; k < path.tables.size(); ++k) {
    const Tableau& t = path.tables[k];
    const BigMStep* step = k < path.steps.size() ? &path.steps[k] : nullptr;
    AddPlan(run, messages::BigMPlanHeading(static_cast<int>(k), t.basis), BigMGrid(p, t, step, numbers),
            step ? messages::BigMStepSentence(t, *step) : std::string());
    run.plans.push_back(PlanJson(static_cast<int>(k), TableMethod::BigM, t, step ? step->column : 0,
                                 step ? step->row : 0));
  }
  run.lines.emplace_back();
  run.lines.push_back(messages::BigMEndSentence(path));
  run.optimum = path.end == BigMEnd::Optimum;
  return run;
}

MethodRun RunChanges(const ExactProblem& loaded, const std::vector<int>& basis,
                     const std::vector<ProblemChange>& changes, int firstPlan, TableNumbers numbers) {
  MethodRun run;
  // These two carry the state between changes: the problem with the changes made so far, and the
  // basis optimal for it. They must move on together, since ApplyChange takes them as a pair.
  ExactProblem problem = loaded;
  std::vector<int> optimal = basis;
  int plan = firstPlan;
  for (size_t n = 0; n < changes.size(); ++n) {
    const ChangedProblem changed = ApplyChange(problem, optimal, changes[n]);
    const TableauProblem p(changed.problem);
    const ResolvedPath path = ResolveFrom(p, changed.basis);
    run.lines.emplace_back();
    run.lines.push_back(messages::ChangeHeading(n + 1, changes[n]));
    for (const MethodPlan& step : path.plans) {
      const GridPivot pivot{step.enterCol, step.leaveRow};
      TableGrid grid;
      if (step.method == TableMethod::Dual) {
        // DualStep lists the row first and GridPivot the column first, so the two initializers
        // take the same numbers in opposite order.
        const DualStep dual{step.leaveRow, step.enterCol, {}};
        grid = DualGrid(p, step.table, step.leaveRow != 0 ? &dual : nullptr, numbers);
      } else {
        grid = GridOf(p, step.table, pivot, numbers);
      }
      std::string sentence;
      if (step.leaveRow != 0) {
        sentence = step.method == TableMethod::Dual
                       ? messages::DualStepSentence(step.table, DualStep{step.leaveRow, step.enterCol, {}})
                       : messages::PrimalStepSentence(step.table, step.enterCol, step.leaveRow);
      }
      AddPlan(run, messages::ResolvePlanHeading(plan, step.method, step.table.basis), grid, sentence);
      JsonDocument o = PlanJson(plan, step.method, step.table, step.enterCol, step.leaveRow);
      // Changes are counted from 1 here, as in their headings, while the plan number runs on
      // across all of them.
      o["after_change"] = n + 1;
      run.plans.push_back(std::move(o));
      ++plan;
    }
    run.lines.push_back(messages::ResolveEndSentence(path));
    // Without an optimum there is no optimal basis to carry on, so the run ends with optimum still
    // false. The extra line appears only when changes are left: after the first of three it does,
    // after the third it does not.
    if (path.end != ResolveEnd::Optimum) {
      if (n + 1 < changes.size()) run.lines.push_back(messages::ChangesStopped());
      return run;
    }
    problem = changed.problem;
    // The last plan of a path that ended at an optimum holds the optimal basis, so such a path
    // must have at least one plan.
    optimal = path.plans.back().table.basis;
  }
  // Reached when each change ended at an optimum, and also when the list of changes is empty.
  run.optimum = true;
  return run;
}

}  // namespace simplex
