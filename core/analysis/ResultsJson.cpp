/*
 * Builds the JSON results of a solve and turns them into text. ResultsDocument gives the status
 * alone unless the outcome is an optimum; otherwise it runs the sensitivity analysis and adds the
 * variables, the constraints and, if supplied, the check. JsonNumber stores values too large for a
 * double as marked strings, so the document must be serialised by JsonText, which turns them back
 * into bare number literals.
 */
#include "analysis/ResultsJson.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "analysis/Sensitivity.h"
#include "analysis/SolutionCheck.h"

namespace simplex {
namespace {

JsonDocument RangePair(const RangeEnd& low, const RangeEnd& high) {
  return JsonDocument::array({JsonNumber(low.value), JsonNumber(high.value)});
}

// An end that nothing limits becomes null, so a pair of names still has two entries, low first.
JsonDocument LimitName(const RangeEnd& end, const std::vector<std::string>& labels) {
  if (end.limiting.kind == Limiting::Kind::None) return nullptr;
  return LimitingName(end.limiting, labels);
}

JsonDocument LimitPair(const RangeEnd& low, const RangeEnd& high, const std::vector<std::string>& labels) {
  return JsonDocument::array({LimitName(low, labels), LimitName(high, labels)});
}

JsonDocument TiedPair(const RangeEnd& low, const RangeEnd& high) {
  return JsonDocument::array({low.tied, high.tied});
}

JsonDocument CheckObject(const CheckVerdicts& check, const std::vector<std::string>& labels) {
  JsonDocument rows = JsonDocument::array();
  for (size_t k = 0; k < check.rows.size(); ++k) {
    const CheckVerdicts::Row& row = check.rows[k];
    // Constraint names count from 1 while k counts from 0. Each inner pair starts with a string,
    // so the JSON library makes the list one object, not an array of arrays.
    rows.push_back({{"name", ConstraintName(labels, static_cast<int>(k) + 1)},
                    {"satisfied", row.satisfied},
                    {"activity", JsonNumber(row.activity)},
                    {"rhs", JsonNumber(row.rhs)}});
  }
  JsonDocument out;
  out["rows"] = std::move(rows);
  out["negative_variables"] = check.negativeVariables;
  out["feasible"] = check.feasible;
  out["optimal"] = check.optimal;
  out["control_number"] = JsonNumber(check.controlNumber);
  return out;
}

}  // namespace

namespace {

// Opens the text of a number beyond a double's range inside the document;
// U+FFFF is a non-character that no label read from a CP1251 file holds.
constexpr const char* kBigNumberMark = "\xEF\xBF\xBF";

// The shortest "d.ddde+N" that reads back as x.
std::string ShortestText(Real80 x) {
  char text[64];
  // Adds significant digits until the text reads back as the same value; 21 are enough to identify
  // any 64-bit significand. For 1e400 the first try, "1e+400", already matches.
  for (int digits = 1; digits <= 21; ++digits) {
    std::snprintf(text, sizeof text, "%.*Le", digits - 1, x);
    for (char* c = text; *c != '\0'; ++c) {
      if (*c == ',') *c = '.';  // whatever the locale's separator
    }
    if (std::strtold(text, nullptr) == x) break;
  }
  return text;
}

}  // namespace

// JSON has no infinity or NaN, so both become null. A finite x such as 1e400 turns infinite only
// in the conversion to double, and is kept as marked text instead. The last line also gives plain
// 0.0 for a negative value too small for a double, such as -1e-400.
JsonDocument JsonNumber(Real80 x) {
  if (std::isinf(x) || std::isnan(x)) return nullptr;
  const double d = static_cast<double>(x);
  if (!std::isfinite(d)) return std::string(kBigNumberMark) + ShortestText(x);
  return d == 0 ? 0.0 : d;
}

namespace {

// A zero of any sign as 0.0: "-0.0" tells a reader nothing but a
// rounding's history, and the document promises numbers without it.
void DropZeroSigns(JsonDocument& node) {
  // Only floating-point nodes can hold a negative zero; arrays and objects are walked by
  // reference, so the tree is changed in place.
  if (node.is_number_float()) {
    if (node.get<double>() == 0) node = 0.0;
  } else if (node.is_structured()) {
    for (JsonDocument& child : node) DropZeroSigns(child);
  }
}

}  // namespace

std::string JsonText(const JsonDocument& doc, int indent) {
  JsonDocument unsignedZeros = doc;
  DropZeroSigns(unsignedZeros);
  // The false leaves non-ASCII characters as raw UTF-8, without which the search below would not
  // find the mark. The replace handler substitutes invalid UTF-8 in labels where the default would
  // throw.
  std::string text = unsignedZeros.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
  const std::string open = std::string("\"") + kBigNumberMark;
  for (size_t at = text.find(open); at != std::string::npos; at = text.find(open, at)) {
    // The number text holds no quote or escape, so the next quote ends the string. Both quotes and
    // the mark are cut out, leaving 1e+400 as a JSON number, and the search resumes at the same
    // position because the opening just found is gone.
    const size_t end = text.find('"', at + open.size());
    text = text.substr(0, at) + text.substr(at + open.size(), end - at - open.size()) + text.substr(end + 1);
  }
  return text;
}

const char* StatusWord(SolveOutcome outcome) {
  switch (outcome) {
    case SolveOutcome::Optimum:
      return "optimal";
    case SolveOutcome::Infeasible:
      return "infeasible";
    case SolveOutcome::Unbounded:
      return "unbounded";
  }
  // Reached only by a value outside the three enumerators.
  return "";
}

JsonDocument ResultsDocument(const ResultsJsonRequest& request) {
  JsonDocument doc;
  doc["status"] = StatusWord(request.outcome);
  // Returns before the analysis, which is meant for an optimal basis; readers must expect the
  // other keys to be absent.
  if (request.outcome != SolveOutcome::Optimum) return doc;

  const SensitivityAnalysis analysis = AnalyseOptimum();
  doc["objective"] = JsonNumber(analysis.objective);

  JsonDocument variables = JsonDocument::array();
  for (const VariableSensitivity& v : analysis.variables) {
    JsonDocument item;
    item["name"] = VariableName(v.column);
    item["value"] = JsonNumber(v.value);
    item["basic"] = v.basic;
    item["reduced_cost"] = JsonNumber(v.reducedCost);
    item["cost"] = JsonNumber(v.cost);
    if (request.ranges) {
      item["cost_range"] = RangePair(v.costLow, v.costHigh);
      item["cost_range_limits"] = LimitPair(v.costLow, v.costHigh, request.labels);
      item["cost_range_limits_tied"] = TiedPair(v.costLow, v.costHigh);
    }
    variables.push_back(std::move(item));
  }
  doc["variables"] = std::move(variables);

  JsonDocument constraints = JsonDocument::array();
  for (const ConstraintSensitivity& c : analysis.constraints) {
    JsonDocument item;
    item["name"] = ConstraintName(request.labels, c.row);
    item["kind"] = RelationText(c.kind);
    item["rhs"] = JsonNumber(c.rhs);
    item["activity"] = JsonNumber(c.activity);
    item["dual"] = JsonNumber(c.dual);
    if (c.basicLogical == RowLogical::None) {
      // Written as an explicit null, so the key is present for every constraint, unlike the range
      // keys, which depend on the request.
      item["basic_logical"] = nullptr;
    } else {
      item["basic_logical"] = RowLogicalText(c.basicLogical);
    }
    if (request.ranges) {
      item["rhs_range"] = RangePair(c.rhsLow, c.rhsHigh);
      item["rhs_range_limits"] = LimitPair(c.rhsLow, c.rhsHigh, request.labels);
      item["rhs_range_limits_tied"] = TiedPair(c.rhsLow, c.rhsHigh);
    }
    constraints.push_back(std::move(item));
  }
  doc["constraints"] = std::move(constraints);

  // A null check pointer leaves the key out altogether.
  if (request.check != nullptr) doc["check"] = CheckObject(*request.check, request.labels);
  return doc;
}

}  // namespace simplex
