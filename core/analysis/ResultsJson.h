// The results of a solve as one JSON document for scripts. Its fields are
// a contract: new ones may be added, none renamed.
//
//   {"status": "optimal" | "infeasible" | "unbounded",
//    "objective": n,                                  (optimal only)
//    "variables": [{"name": "X1", "value": n, "basic": bool,
//                   "reduced_cost": n, "cost": n,
//                   "cost_range": [n|null, n|null],           (ranges)
//                   "cost_range_limits": [s|null, s|null],    (ranges)
//                   "cost_range_limits_tied": [bool, bool]}], (ranges)
//    "constraints": [{"name": label or "1".., "kind": ">=" | "=" | "<=",
//                     "rhs": n, "activity": n, "dual": n,
//                     "basic_logical": null | "slack" | "surplus" | "artificial",
//                     "rhs_range": [n|null, n|null],            (ranges)
//                     "rhs_range_limits": [s|null, s|null],     (ranges)
//                     "rhs_range_limits_tied": [bool, bool]}],  (ranges)
//    "check": {"rows": [{"name", "satisfied", "activity", "rhs"}],
//              "feasible": bool, "optimal": bool,
//              "control_number": n},                        (check)
//    "model_objective": n,                  (simplex-cli, a model, optimal)
//    "model": {"map": [s], "notices": [s],
//              "maximise": bool, "constant": n}}   (simplex-cli, a model)
//
// Variables and constraints are present at an optimum only. A null range
// end is infinite; a null limit means nothing enters or leaves there; a
// tied limit is the first of several that reach their limits at that end.
// Numbers are the 80-bit values rounded to the nearest double and written
// so that they read back to that double; a finite value beyond the range of
// a double is written as the shortest decimal that reads back to the 80-bit
// value (JSON numbers have no range limit), never as null.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "store/Real80.h"
#include "solve/Solver.h"

namespace simplex {

struct CheckVerdicts;

// Keeps the fields in the order they are added.
using JsonDocument = nlohmann::ordered_json;

struct ResultsJsonRequest {
  SolveOutcome outcome = SolveOutcome::Optimum;
  bool ranges = false;                  // add the range fields
  const CheckVerdicts* check = nullptr;  // add "check" (after an optimum)
  std::vector<std::string> labels;      // the names file's constraint labels
};

// The document for the solve that has just ended; reads the store.
JsonDocument ResultsDocument(const ResultsJsonRequest& request);

// A number as the document writes it: the nearest double, null when it is
// infinite; a zero is written without a sign. A finite value beyond a
// double's range is held as a marked text that JsonText writes as a number.
JsonDocument JsonNumber(Real80 x);

// The document's text (dump's indent), with every number beyond a double's
// range written as a JSON number and every zero written as 0.0 (never -0.0),
// wherever in the document it stands.
std::string JsonText(const JsonDocument& doc, int indent);

// The status word of an outcome.
const char* StatusWord(SolveOutcome outcome);

}  // namespace simplex
