/*
 * Turns a linear model with bounded variables and two-sided rows into the program's one form: a
 * minimum over columns that start at zero, with right-hand sides that are not negative.
 * ToStandardForm first has the sizes counted on the sparse entries, then replaces each variable by
 * an offset and up to two columns, carries the offsets into the limits and the objective constant,
 * turns negative rows over and stores the result as texts. The substitutions also give the map
 * lines and notices that lead back from a solution to the model. UseCp1251Names works on a
 * finished Conversion and changes only its labels and map lines.
 */
#include "StandardForm.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "ModelErrors.h"
#include "input/ProblemBuilders.h"
#include "input/ProblemLoader.h"
#include "text/Plural.h"
#include "text/ShortestText.h"
#include "text/Cp1251.h"
#include "store/ProblemStore.h"

namespace simplex::models {
namespace {

// A model variable in terms of the new columns: offset + sum of sign * X.
struct Substitution {
  double offset = 0;
  struct Term {
    int column;  // 0-based
    double sign;
  };
  // Empty for a fixed variable, one term for a variable with a bound, two for a free one, plus
  // first and minus second. MapLine tells the cases apart by this count and order.
  std::vector<Term> terms;
};

std::string Column(int column) { return "X" + std::to_string(column + 1); }

// "a + b" or "a - b" for a number b added to a text a.
std::string PlusNumber(const std::string& text, double value) {
  if (value == 0) return text;
  return text + (value < 0 ? " - " : " + ") + ShortestText(std::fabs(value));
}

// The fixed case must come first, since such a variable has no terms and terms[0] would not exist.
// With x the third column, a free x gives "x = X3 - X4", an upper bound of 10 alone gives "x = 10
// - X3", and a lower bound of 2 gives "x = X3 + 2".
std::string MapLine(const ModelVariable& v, const Substitution& s, bool fixed) {
  std::string line = v.name + " = ";
  if (fixed) return line + ShortestText(s.offset) + " (закреплена)";
  if (s.terms.size() == 2) return line + Column(s.terms[0].column) + " - " + Column(s.terms[1].column);
  if (s.terms[0].sign < 0) return line + ShortestText(s.offset) + " - " + Column(s.terms[0].column);
  return PlusNumber(line + Column(s.terms[0].column), s.offset);
}

// A constraint on its way to the store. Until the turning step rhs may be negative, and a row made
// from an upper bound may hold fewer than N coefficients.
struct Row {
  RowKind kind;
  std::string label;
  std::vector<double> coefficients;
  double rhs;
};

// "минимум + C", "-минимум", "C - минимум": the model's objective at the
// optimum, in terms of the minimum the program prints.
std::string ObjectiveFormula(bool maximise, double constant) {
  // For a maximum the stored costs are negated but the constant is not, so the minimum is
  // subtracted from it. Maximising 4x with x = X1 + 2 and x at most 5 stores the cost -4 and the
  // constant 8; the minimum is -12 at X1 = 3, and 8 - (-12) = 20 = 4 * 5.
  if (!maximise) return PlusNumber("минимум", constant);
  if (constant == 0) return "-минимум";
  return ShortestText(constant) + " - минимум";
}

// The sizes the one form of the model will have, counted on the sparse
// model before anything is made dense: a model far beyond the store is
// refused in proportion to its entries, not to rows times columns.
struct FormCounts {
  int64_t G = 0, E = 0, L = 0, N = 0;
  // upperBounds counts only variables that have a different lower bound as well: an upper bound
  // alone is absorbed by the substitution and needs no row.
  int64_t modelRows = 0, twoSidedRows = 0, freeRows = 0, upperBounds = 0;
  int64_t variables = 0, freeVariables = 0, fixedVariables = 0;
};

std::string Count(int64_t n) { return std::to_string(n); }

// The refusal of a model that does not fit, naming what its rows and
// columns came from.
[[noreturn]] void RefuseOversize(const FormCounts& c) {
  // M equals model rows less free rows, plus one for each two-sided row and each counted upper
  // bound, which is the sum the message explains. Ten rows with two free and three two-sided, and
  // one upper bound, give 8 + 3 + 1 = 12.
  const int64_t M = c.G + c.E + c.L;
  std::string rows = "строк модели " + Count(c.modelRows - c.freeRows);
  if (c.twoSidedRows > 0) rows += ", из них с двумя пределами " + Count(c.twoSidedRows) + ", каждая даёт два ограничения";
  if (c.upperBounds > 0) rows += "; верхних границ переменных " + Count(c.upperBounds);
  if (c.freeRows > 0) rows += "; строк без пределов, не взятых, " + Count(c.freeRows);
  std::string columns = "переменных модели " + Count(c.variables);
  if (c.freeVariables > 0) columns += ", из них свободных " + Count(c.freeVariables) + ", каждая даёт два столбца";
  if (c.fixedVariables > 0) columns += "; закреплённых, без столбца, " + Count(c.fixedVariables);
  throw ProblemSizeError("Модель не помещается в программу: ограничений M = G+E+L = " + Count(M) + " (" + rows +
                         "), столбцов N = " + Count(c.N) + " (" + columns + "); G = " + Count(c.G) + ", E = " +
                         Count(c.E) + ", L = " + Count(c.L) + " дают N+2G+E+L = " + Count(c.N + 2 * c.G + c.E + c.L) +
                         "; M должно быть не больше " + Count(MaxRows) + ", N+2G+E+L не больше " + Count(MaxColumns));
}

// Counts the one form of the model and refuses it when the store cannot
// hold it. The kinds follow the transformation below: a row whose
// right-hand side becomes negative after the shifts is turned over.
void CheckModelFits(const LinearModel& model) {
  FormCounts c;
  c.variables = static_cast<int64_t>(model.variables.size());
  // The same offsets as Substitution::offset below. They are needed here because the sign of a
  // shifted limit decides between G and L, and a G row takes more width.
  std::vector<double> offset(model.variables.size(), 0);
  std::vector<int64_t> upperRows;
  for (size_t j = 0; j < model.variables.size(); ++j) {
    const ModelVariable& v = model.variables[j];
    const bool hasLower = v.lower > -kInfinity, hasUpper = v.upper < kInfinity;
    if (hasLower && hasUpper && v.lower == v.upper) {
      ++c.fixedVariables;
      offset[j] = v.lower;
    } else if (hasLower) {
      ++c.N;
      offset[j] = v.lower;
      if (hasUpper) {
        // The difference is negative only for contradictory bounds. They are still counted here;
        // ToStandardForm reports them by the variable's name once the size has passed.
        ++c.upperBounds;
        (v.upper - v.lower < 0 ? c.G : c.L) += 1;
      }
    } else if (hasUpper) {
      ++c.N;
      offset[j] = v.upper;
    } else {
      ++c.freeVariables;
      c.N += 2;
    }
  }
  std::vector<double> shift(model.rows.size(), 0);
  for (const ModelEntry& e : model.entries) {
    shift[static_cast<size_t>(e.row)] += e.value * offset[static_cast<size_t>(e.column)];
  }
  c.modelRows = static_cast<int64_t>(model.rows.size());
  // A row keeps its kind when rhs is zero or more and changes it when rhs is negative. A ">=" row
  // with rhs -2 becomes "<=" with 2 and counts in L; a "<=" row with rhs -2 counts in G.
  auto add = [&](bool greater, double rhs) { ((rhs < 0) == greater ? c.L : c.G) += 1; };
  for (size_t i = 0; i < model.rows.size(); ++i) {
    const ModelRow& r = model.rows[i];
    const bool hasLower = r.lower > -kInfinity, hasUpper = r.upper < kInfinity;
    // Equality is tested on the limits before the shift, as in ToStandardForm. Turning an equality
    // over leaves it an equality, so the sign of its right-hand side does not matter.
    if (hasLower && hasUpper && r.lower == r.upper) {
      ++c.E;
    } else if (hasLower && hasUpper) {
      ++c.twoSidedRows;
      add(true, r.lower - shift[i]);
      add(false, r.upper - shift[i]);
    } else if (hasLower) {
      add(true, r.lower - shift[i]);
    } else if (hasUpper) {
      add(false, r.upper - shift[i]);
    } else {
      ++c.freeRows;
    }
  }
  const int64_t M = c.G + c.E + c.L;
  // A G row counts twice in the width because it needs a surplus column and an artificial one; E
  // needs an artificial and L a slack. This must agree with the branches of ToStandardForm: a new
  // case there needs its count here.
  if (M > MaxRows || c.N + 2 * c.G + c.E + c.L > MaxColumns) RefuseOversize(c);
}

}  // namespace

// Works on lower estimates, so exceeding a limit here proves that the model cannot fit. Returning
// proves nothing: CheckModelFits still makes the exact count.
void RefuseWhenFloorExceedsStore(const SizeFloor& floor) {
  if (floor.Rows() <= MaxRows && floor.Width() <= MaxColumns) return;
  std::string rows = "строк модели с пределами " + Count(floor.limitedRows);
  if (floor.mayLoseLimits > 0) rows += ", из них без пределов могут остаться не больше " + Count(floor.mayLoseLimits);
  std::string columns = "переменных модели " + Count(floor.variables);
  if (floor.mayBeFixed > 0) columns += "; закреплённых границами, без столбца, не больше " + Count(floor.mayBeFixed);
  throw ProblemSizeError("Модель не помещается в программу: ограничений M = G+E+L не меньше " + Count(floor.Rows()) +
                         " (" + rows + "), столбцов N не меньше " + Count(floor.Columns()) + " (" + columns +
                         "), так что N+2G+E+L не меньше " + Count(floor.Width()) + "; M должно быть не больше " +
                         Count(MaxRows) + ", N+2G+E+L не больше " + Count(MaxColumns));
}

Conversion ToStandardForm(const LinearModel& model) {
  Conversion out;
  // Must stay ahead of the dense matrix below, whose size is rows times columns.
  CheckModelFits(model);
  const size_t variables = model.variables.size();
  std::vector<Substitution> subst(variables);
  std::vector<bool> fixed(variables, false);
  std::vector<Row> boundRows;
  int columns = 0;
  int integers = 0;
  for (size_t j = 0; j < variables; ++j) {
    const ModelVariable& v = model.variables[j];
    const bool hasLower = v.lower > -kInfinity, hasUpper = v.upper < kInfinity;
    integers += v.integer;
    if (v.integer) out.integerVariables.push_back(v.name);
    Substitution& s = subst[j];
    if (hasLower && hasUpper && v.lower > v.upper) {
      throw ModelError("Границы переменной " + v.name + " противоречат друг другу: нижняя " +
                       ShortestText(v.lower) + " больше верхней " + ShortestText(v.upper));
    }
    if (hasLower && hasUpper && v.lower == v.upper) {
      fixed[j] = true;
      s.offset = v.lower;
    } else if (hasLower) {
      s.offset = v.lower;
      s.terms.push_back({columns++, 1});
      if (hasUpper) {
        // With 2 <= x <= 5, x = X1 + 2 and the bound becomes the row X1 <= 3. The final number of
        // columns is not known yet, so the coefficients stop at this variable's own column and are
        // widened later.
        boundRows.push_back({RowKind::Less, v.name + " (верхняя граница)", {}, v.upper - v.lower});
        boundRows.back().coefficients.assign(static_cast<size_t>(s.terms[0].column) + 1, 0);
        boundRows.back().coefficients.back() = 1;
      }
    } else if (hasUpper) {
      s.offset = v.upper;
      s.terms.push_back({columns++, -1});
    } else {
      s.terms.push_back({columns++, 1});
      s.terms.push_back({columns++, -1});
    }
    // One line for each variable, fixed ones included, so that a line's index is the variable's
    // index; UseCp1251Names numbers its replacement names by it.
    out.map.push_back(MapLine(v, s, fixed[j]));
  }
  const size_t N = static_cast<size_t>(columns);

  // The objective on the new columns, and its constant.
  std::vector<double> costs(N, 0);
  // Stays in the model's own sense, also for a maximum. A cost of 4 on x = 10 - X1 adds 40 here
  // and gives X1 the cost -4.
  double constant = model.constant;
  for (size_t j = 0; j < variables; ++j) {
    const double c = model.variables[j].cost;
    constant += c * subst[j].offset;
    for (const Substitution::Term& t : subst[j].terms) costs[static_cast<size_t>(t.column)] += c * t.sign;
  }

  // The model's rows on the new columns, their limits less the offsets.
  const size_t modelRows = model.rows.size();
  std::vector<std::vector<double>> a(modelRows, std::vector<double>(N, 0));
  std::vector<double> shift(modelRows, 0);
  // Entries that name the same row and column add up. Each index must lie within the model's rows
  // and variables. A fixed variable has no terms and acts only through the shift.
  for (const ModelEntry& e : model.entries) {
    const Substitution& s = subst[static_cast<size_t>(e.column)];
    shift[static_cast<size_t>(e.row)] += e.value * s.offset;
    for (const Substitution::Term& t : s.terms) a[static_cast<size_t>(e.row)][static_cast<size_t>(t.column)] += e.value * t.sign;
  }
  std::vector<Row> rows;
  int freeRows = 0;
  for (size_t i = 0; i < modelRows; ++i) {
    const ModelRow& r = model.rows[i];
    const bool hasLower = r.lower > -kInfinity, hasUpper = r.upper < kInfinity;
    if (hasLower && hasUpper && r.lower > r.upper) {
      throw ModelError("Пределы строки " + r.name + " противоречат друг другу: нижний " + ShortestText(r.lower) +
                       " больше верхнего " + ShortestText(r.upper));
    }
    if (hasLower && hasUpper && r.lower == r.upper) {
      rows.push_back({RowKind::Equal, r.name, a[i], r.lower - shift[i]});
    } else if (hasLower && hasUpper) {
      // Both rows share coefficients and shift; the suffix tells their labels apart. A label is
      // not changed when its row is turned over, so a row marked (>=) may be stored as Less.
      rows.push_back({RowKind::Greater, r.name + " (>=)", a[i], r.lower - shift[i]});
      rows.push_back({RowKind::Less, r.name + " (<=)", a[i], r.upper - shift[i]});
    } else if (hasLower) {
      rows.push_back({RowKind::Greater, r.name, a[i], r.lower - shift[i]});
    } else if (hasUpper) {
      rows.push_back({RowKind::Less, r.name, a[i], r.upper - shift[i]});
    } else {
      ++freeRows;
    }
  }
  for (Row& r : boundRows) {
    r.coefficients.resize(N, 0);
    rows.push_back(std::move(r));
  }

  // A negative right-hand side turned over: the starting basis (slacks and
  // artificials equal to b) must be feasible.
  int turned = 0;
  // Continuing the example, 3x >= 4 with x = X1 + 2 has the shift 6 and becomes 3 X1 >= -2, then
  // -3 X1 <= 2. A zero right-hand side is left alone, and an equality changes only its signs.
  for (Row& r : rows) {
    if (!(r.rhs < 0)) continue;
    ++turned;
    r.rhs = -r.rhs;
    for (double& x : r.coefficients) x = -x;
    if (r.kind == RowKind::Greater) {
      r.kind = RowKind::Less;
    } else if (r.kind == RowKind::Less) {
      r.kind = RowKind::Greater;
    }
  }

  const double objectiveSign = model.maximise ? -1 : 1;
  Problem& p = out.problem;
  p.N = columns;
  p.precisionText = ShortestText(model.hasPrecision ? model.precision : kDefaultModelPrecision);
  // One pass for each kind puts the rows in the order G, E, L and keeps their earlier order within
  // a kind. It must follow the turning, which changes kinds.
  for (RowKind kind : {RowKind::Greater, RowKind::Equal, RowKind::Less}) {
    for (const Row& r : rows) {
      if (r.kind != kind) continue;
      std::vector<std::string> coefficients;
      for (double x : r.coefficients) coefficients.push_back(ShortestText(x));
      AppendRow(p, kind, r.label, std::move(coefficients), ShortestText(r.rhs));
    }
  }
  for (double c : costs) p.cText.push_back(ShortestText(objectiveSign * c));
  if (!model.objectiveName.empty()) {
    // The objective's label is known by its place after the M row labels, so the list is first
    // brought to exactly M entries. UseCp1251Names relies on this place.
    p.labels.resize(static_cast<size_t>(p.M()));
    p.labels.push_back(model.objectiveName);
  }

  out.maximise = model.maximise;
  out.constant = constant;
  CheckStoreLimits(p.G, p.E, p.L, p.N);
  ReadValuesOfTexts(p);

  out.notices = model.notices;
  if (model.maximise) {
    out.notices.push_back("Модель ищет максимум: решается минимум целевой функции, взятой с обратным знаком; "
                          "максимум модели равен показанному минимуму со знаком минус.");
  }
  if (constant != 0) {
    out.notices.push_back("Постоянная целевой функции модели (с учётом сдвигов переменных) равна " +
                          ShortestText(constant) + ": в программе её нет.");
  }
  if (model.maximise || constant != 0) {
    out.notices.push_back("Значение целевой функции модели в оптимуме = " + ObjectiveFormula(model.maximise, constant) + ".");
  }
  if (integers > 0) {
    out.notices.push_back("Целочисленность " + std::to_string(integers) + " " +
                          PluralForm(integers, "переменной", "переменных", "переменных") +
                          " модели не учитывается: решается непрерывная задача (релаксация).");
  }
  if (freeRows > 0) {
    out.notices.push_back("Строки без ограничений (" + std::to_string(freeRows) + ") не вошли в задачу.");
  }
  if (turned > 0) {
    out.notices.push_back("Строки с отрицательной правой частью (" + std::to_string(turned) +
                          ") умножены на -1.");
  }
  return out;
}

std::string UseCp1251Names(Conversion& conversion) {
  std::vector<std::string> renamed;
  // A character without a CP1251 code shows as an extra '?' after conversion. Comparing the
  // counts, not looking for any '?', lets a name that has its own question mark pass.
  auto fits = [](const std::string& name) {
    const std::string bytes = Utf8ToCp1251(name);
    return std::count(bytes.begin(), bytes.end(), '?') == std::count(name.begin(), name.end(), '?');
  };
  auto rename = [&](std::string& name, const std::string& given) {
    if (fits(name)) return;
    renamed.push_back(name + " → " + given);
    name = given;
  };
  Problem& p = conversion.problem;
  // The labels may be fewer than M, or one more when the objective is named, so both limits are
  // tested. Replacements are R with the row's number in the stored order, Z for the objective and
  // V with the variable's number in the model.
  for (int i = 1; i <= p.M() && static_cast<size_t>(i) <= p.labels.size(); ++i) {
    rename(p.labels[static_cast<size_t>(i - 1)], "R" + std::to_string(i));
  }
  if (p.labels.size() > static_cast<size_t>(p.M())) rename(p.labels.back(), "Z");
  for (size_t j = 0; j < conversion.map.size(); ++j) {
    std::string& line = conversion.map[j];
    // The name is what stands before the first " = " that MapLine wrote; the formula after it is
    // kept as it is.
    const size_t equals = line.find(" = ");
    if (equals == std::string::npos) continue;
    std::string name = line.substr(0, equals);
    rename(name, "V" + std::to_string(j + 1));
    line = name + line.substr(equals);
  }
  // An empty result means that no name was changed and there is nothing to report.
  if (renamed.empty()) return "";
  std::string notice = "Имена, которых нет в кодировке CP1251 файлов названий и карты, заменены:";
  for (size_t k = 0; k < renamed.size(); ++k) notice += (k ? ", " : " ") + renamed[k];
  return notice + ".";
}

}  // namespace simplex::models
