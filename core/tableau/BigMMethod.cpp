/*
 * Runs the M-method from the initial tableau to an end state, keeping the tables and pivots on the
 * way. RunBigM asks ChooseBigMStep for a pivot and appends the pivoted table, until no column
 * enters, no row leaves or a basis repeats. MNumber's ordering lets the shared pricing rule work
 * with M as a symbol.
 */
#include "tableau/BigMMethod.h"

#include <set>

#include "tableau/PivotRules.h"

namespace simplex {
RewrittenProblem NonNegativeRightHandSides(const ExactProblem& loaded) {
  RewrittenProblem form;
  form.problem.N = loaded.N;
  form.problem.c = loaded.c;
  auto kindAfter = [&loaded](int r) {
    const RowKind kind = loaded.Kind(r);
    if (loaded.b[static_cast<size_t>(r)] >= 0 || kind == RowKind::Equal) return kind;
    return kind == RowKind::Greater ? RowKind::Less : RowKind::Greater;
  };
  // One sweep per kind groups the rows by their relation after turning, in loaded order within a
  // group. If row 3 is x >= -4, it becomes -x <= 4 with origin -3.
  for (const RowKind kind : {RowKind::Greater, RowKind::Equal, RowKind::Less}) {
    for (int r = 0; r < loaded.M(); ++r) {
      if (kindAfter(r) != kind) continue;
      // An equality with a negative right-hand side is turned too, though its kind stays the same.
      const bool turn = loaded.b[static_cast<size_t>(r)] < 0;
      AppendRow(form.problem, loaded.a[static_cast<size_t>(r)], loaded.b[static_cast<size_t>(r)], turn, kind);
      form.origin.push_back(turn ? -(r + 1) : r + 1);
    }
  }
  return form;
}

bool operator<(const MNumber& x, const MNumber& y) {
  // The M part decides first: 5 - M is below -100, because -1 < 0 settles it before the constants
  // are compared.
  return x.m < y.m || (x.m == y.m && x.constant < y.constant);
}
MNumber operator-(const MNumber& x) { return {-x.constant, -x.m}; }
bool operator==(const MNumber& x, const MNumber& y) { return x.m == y.m && x.constant == y.constant; }


BigMStep ChooseBigMStep(const TableauProblem& p, const Tableau& t) {
  BigMStep step;
  // The rules price below -eps; an estimate a + b.M is below 0 exactly
  // when it is below the zero estimate.
  step.column = rules::ChooseEntering(
      rules::Pricing::MostNegative, p.RealColCount, [&t](int j) { return t.RowOf(j) == 0; },
      [&t](int j) { return MEstimate(t, j); }, MNumber{});
  if (step.column == 0) return step;
  rules::RatioChoice leaving = rules::ChooseLeaving(TableRatioView(p, t, step.column, mpq_class(0), false), t.M(),
                                                     rules::TieBreak::Lexicographic);
  step.row = leaving.row;
  step.ties = std::move(leaving.ties);
  return step;
}

BigMPath RunBigM(const TableauProblem& p) {
  BigMPath path;
  path.tables.push_back(InitialTableau(p));
  std::set<std::vector<int>> seen{path.tables.back().basis};
  for (;;) {
    // This reference points into path.tables and may dangle once AppendPivoted grows the vector,
    // so it is bound afresh on every round.
    const Tableau& t = path.tables.back();
    const BigMStep step = ChooseBigMStep(p, t);
    if (step.column == 0) {
      path.end = BigMEnd::Optimum;
      // Having no negative estimate is not enough for an optimum: a basic artificial variable
      // above zero means infeasible, while one at exactly zero is accepted.
      for (int i = 1; i <= t.M(); ++i) {
        if (p.IsArtificial(t.basis[static_cast<size_t>(i - 1)]) && t.Value(i) > 0) {
          path.end = BigMEnd::Infeasible;
          path.endRow = i;
          break;
        }
      }
      return path;
    }
    if (step.row == 0) {
      path.end = BigMEnd::Unbounded;
      path.endColumn = step.column;
      return path;
    }
    // Recorded after both end tests, so a table that ends the run as optimal, infeasible or
    // unbounded adds no step.
    path.steps.push_back(step);
    if (!AppendPivoted(path.tables, seen, step.column, step.row)) {
      path.end = BigMEnd::Cycled;
      return path;
    }
  }
}

}  // namespace simplex
