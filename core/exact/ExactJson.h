// The exact answer as the field "exact" of the command line's JSON
// document. Fractions are strings "p/q" (or "p"), reduced, in full:
//
//   {"status": "optimal" | "infeasible" | "unbounded",
//    "basis_certified": bool, "extra_pivots": k,
//    "verdict_corrected": bool,          (the 80-bit verdict was another)
//    "value_corrected": bool,            (both optimal, the 80-bit minimum
//                                         was another beyond rounding)
//    "corrected": bool,                  (either of the two)
//    "objective": "p/q", "variables": ["p/q", ...] (N),
//    "duals": ["p/q", ...] (M), "reduced_costs": ["p/q", ...] (N),
//    "float_minimum": "p/q"              (optimal; the 80-bit minimum's
//                                         exact binary value, when the
//                                         80-bit solve reached an optimum)
//    "farkas": ["p/q", ...] (M), "conflict": [row numbers from 1],
//    "farkas_bound": "p/q"               (infeasible: y.b > 0)
//    "conflict_unreduced": text          (infeasible, when the time ran out
//                                         before the set was irreducible)
//    "point": ["p/q", ...] (N), "ray": ["p/q", ...] (N),
//    "ray_cost": "p/q"}                  (unbounded: c.d < 0)
//
// A problem the exact arithmetic refuses gives {"error": text}.
#pragma once

#include <string>

#include "exact/ExactCertificate.h"
#include "analysis/ResultsJson.h"

namespace simplex {

JsonDocument ExactJson(const ExactAnswer& answer, SolveOutcome floatOutcome);
JsonDocument ExactRefusalJson(const std::string& reason);

}  // namespace simplex
