// The rules of a simplex step, once, over any number type: which column
// enters (pricing), which row leaves (the primal ratio test with its
// tie-breaks, the dual ratio test). A table of any kind (exact fractions,
// whole numbers over a common denominator, 80-bit values) hands the rules
// its numbers through a small view; the rules hand back what they chose and
// the ties they met, never a sentence. The solver of the store keeps its own
// kernels, which are bound bit for bit to its method; the checking build
// compares its choices with these.
#pragma once

#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace simplex::rules {

// ---- Pricing ----------------------------------------------------------

enum class Pricing {
  // The most negative reduced cost below -eps, the lowest column among
  // equals: the method's rule, and the largest-coefficient rule of the
  // textbooks.
  MostNegative,
  // The first column whose reduced cost is below -eps: Bland's rule, which
  // cannot cycle.
  FirstNegative,
};

// The entering column among 1..columns for which candidate(j) holds, 0 when
// none prices out below -eps. delta(j) gives the reduced cost (any type
// ordered like the numbers it stands for).
template <class Candidate, class Delta, class Number>
int ChooseEntering(Pricing rule, int columns, Candidate&& candidate, Delta&& delta, const Number& eps) {
  const Number bound = -eps;
  int chosen = 0;
  std::optional<Number> best;
  for (int j = 1; j <= columns; ++j) {
    if (!candidate(j)) continue;
    Number d = delta(j);
    if (!(d < bound)) continue;
    if (rule == Pricing::FirstNegative) return j;
    if (!best || d < *best) best = std::move(d), chosen = j;
  }
  return chosen;
}

// ---- The primal ratio test --------------------------------------------

// How a row takes part in the ratio test of an entering column.
enum class RowRole {
  Out,         // its entry does not bound the step
  Bounds,      // its entry is positive: value / entry bounds the step
  HeldAtZero,  // an artificial variable basic at 0 in phase 2, whose entry is
               // away from zero: it must not move, so it bounds the step at 0
};

// The role of a row by its entry: above eps it bounds the step; a row held
// at zero takes part whenever its entry is away from zero.
template <class Number>
RowRole RoleOfRow(const Number& entry, bool heldAtZero, const Number& eps) {
  if (heldAtZero) return (entry > eps || entry < -eps) ? RowRole::HeldAtZero : RowRole::Out;
  return entry > eps ? RowRole::Bounds : RowRole::Out;
}

enum class TieBreak {
  // Stage by stage: the values, then the columns of the basis inverse (the
  // table's columns of the starting basis) over the entries, until one
  // row is left: the lexicographic rule, which cannot cycle.
  Lexicographic,
  // Among the least ratios, the row whose basic column is lowest (Bland).
  LowestBasicColumn,
  // The first of the rows of the least ratio.
  FirstRow,
};

struct RatioChoice {
  int row = 0;  // 0: no row bounds the step (the column can grow without end)
  // The rows tied at each stage that ended tied (Lexicographic only).
  std::vector<std::vector<int>> ties;
};

// The leaving row among rows 1..rows. The view answers
//   RowRole Role(int i)
//   Key Ratio(int i, int stage)  the ratio of stage 0 (value / entry) or of
//                                 stage k >= 1 (inverse column k / entry);
//                                 a row held at zero has ratio 0 at stage 0
//   int BasicColumn(int i)
// where Key is any type with < and == in the order of the ratios. The
// lexicographic rule goes through the stages 1..lastStage (the columns of
// the inverse; rows of them unless told), then takes the first row still
// tied, which only rounding can leave.
template <class View>
RatioChoice ChooseLeaving(const View& view, int rows, TieBreak tieBreak, int lastStage = -1) {
  RatioChoice choice;
  std::vector<int> candidates;
  for (int i = 1; i <= rows; ++i) {
    if (view.Role(i) != RowRole::Out) candidates.push_back(i);
  }
  const int stages = tieBreak != TieBreak::Lexicographic ? 0 : lastStage < 0 ? rows : lastStage;
  for (int stage = 0; !candidates.empty() && stage <= stages; ++stage) {
    std::vector<int> tied;
    std::optional<decltype(view.Ratio(1, 0))> least;
    for (int i : candidates) {
      auto ratio = view.Ratio(i, stage);
      if (!least || ratio < *least) {
        least = std::move(ratio);
        tied.assign(1, i);
      } else if (ratio == *least) {
        tied.push_back(i);
      }
    }
    if (tied.size() == 1) {
      choice.row = tied.front();
      return choice;
    }
    if (tieBreak == TieBreak::FirstRow) {
      choice.row = tied.front();
      return choice;
    }
    if (tieBreak == TieBreak::LowestBasicColumn) {
      choice.row = tied.front();
      for (int i : tied) {
        if (view.BasicColumn(i) < view.BasicColumn(choice.row)) choice.row = i;
      }
      return choice;
    }
    choice.ties.push_back(tied);
    candidates = std::move(tied);
  }
  if (!candidates.empty()) choice.row = candidates.front();
  return choice;
}

// Harris's two passes, for floating-point tables whose values may sit a
// rounding below zero: the largest step that keeps every value above
// -tolerance, then among the rows that bound it the one of the largest
// entry (the first among equals). A row held at zero leaves before any
// other: the one of the largest entry in size. The view answers Role(i),
// Value(i) and Entry(i); 0 when no row bounds the step.
// A step that overflows (or is not a number) bounds nothing.
template <class View, class Number>
int ChooseLeavingHarris(const View& view, int rows, const Number& tolerance) {
  static_assert(std::numeric_limits<Number>::has_infinity, "Harris's passes are for floating-point numbers");
  const Number none = std::numeric_limits<Number>::infinity();
  int held = 0;
  Number heldSize = 0, limit = none;
  for (int i = 1; i <= rows; ++i) {
    const RowRole role = view.Role(i);
    const Number a = view.Entry(i);
    if (role == RowRole::HeldAtZero) {
      const Number size = a < 0 ? Number(-a) : a;
      if (size > heldSize) held = i, heldSize = size;
    } else if (role == RowRole::Bounds) {
      const Number v = view.Value(i);
      const Number step = ((v > 0 ? v : Number(0)) + tolerance) / a;
      if (step < limit) limit = step;
    }
  }
  if (held != 0) return held;
  if (!(limit < none)) return 0;
  int best = 0;
  Number bestEntry = 0;
  for (int i = 1; i <= rows; ++i) {
    if (view.Role(i) != RowRole::Bounds) continue;
    const Number a = view.Entry(i), v = view.Value(i);
    if ((v > 0 ? v : Number(0)) / a <= limit && a > bestEntry) best = i, bestEntry = a;
  }
  return best;
}

// ---- The dual ratio test ----------------------------------------------

// The entering column of a dual simplex step in the leaving row: among the
// columns 1..columns for which candidate(j) holds and whose entry in the row
// is below -eps, the least |delta_j / entry_j|, the lowest column among
// equals; ties lists the columns tied at the least ratio when there are
// several. column = 0: no entry is negative, so the row proves the problem
// has no feasible solution.
struct DualChoice {
  int column = 0;
  std::vector<int> ties;
};

template <class Candidate, class Entry, class Delta, class Number>
DualChoice ChooseEnteringDual(int columns, Candidate&& candidate, Entry&& entry, Delta&& delta, const Number& eps) {
  DualChoice choice;
  const Number bound = -eps;
  std::optional<Number> least;
  for (int j = 1; j <= columns; ++j) {
    if (!candidate(j)) continue;
    const Number a = entry(j);
    if (!(a < bound)) continue;
    Number ratio = delta(j) / -a;
    if (!least || ratio < *least) {
      least = std::move(ratio);
      choice.column = j;
      choice.ties.assign(1, j);
    } else if (ratio == *least) {
      choice.ties.push_back(j);
    }
  }
  if (choice.ties.size() < 2) choice.ties.clear();
  return choice;
}

// The leaving row of a dual simplex step: the most negative value below
// -eps (the first row among equals), 0 when every value is feasible.
template <class Value, class Number>
int ChooseLeavingDual(int rows, Value&& value, const Number& eps) {
  const Number bound = -eps;
  int chosen = 0;
  std::optional<Number> best;
  for (int i = 1; i <= rows; ++i) {
    Number v = value(i);
    if (v < bound && (!best || v < *best)) best = std::move(v), chosen = i;
  }
  return chosen;
}

}  // namespace simplex::rules
