#include "analysis/ResultsJson.h"

#include <cmath>

#include "analysis/Sensitivity.h"
#include "analysis/SolutionCheck.h"

namespace simplex {
namespace {

JsonDocument RangePair(const RangeEnd& low, const RangeEnd& high) {
  return JsonDocument::array({JsonNumber(low.value), JsonNumber(high.value)});
}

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
    rows.push_back({{"name", ConstraintName(labels, static_cast<int>(k) + 1)},
                    {"satisfied", row.satisfied},
                    {"activity", JsonNumber(row.activity)},
                    {"rhs", JsonNumber(row.rhs)}});
  }
  JsonDocument out;
  out["rows"] = std::move(rows);
  out["feasible"] = check.feasible;
  out["optimal"] = check.optimal;
  out["control_number"] = JsonNumber(check.controlNumber);
  return out;
}

}  // namespace

JsonDocument JsonNumber(Real80 x) {
  const double d = static_cast<double>(x);
  if (!std::isfinite(d)) return nullptr;
  return d == 0 ? 0.0 : d;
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
  return "";
}

JsonDocument ResultsDocument(const ResultsJsonRequest& request) {
  JsonDocument doc;
  doc["status"] = StatusWord(request.outcome);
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
    item["kind"] = RowKindText(c.kind);
    item["rhs"] = JsonNumber(c.rhs);
    item["activity"] = JsonNumber(c.activity);
    item["dual"] = JsonNumber(c.dual);
    if (c.basicLogical == RowLogical::None) {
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

  if (request.check != nullptr) doc["check"] = CheckObject(*request.check, request.labels);
  return doc;
}

}  // namespace simplex
