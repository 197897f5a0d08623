/*
 * Writes an exact answer as a JSON object: first the fields common to all verdicts, then the proof
 * belonging to the verdict reached. The three correction flags come from a single CorrectionOf
 * result, so they cannot contradict each other. Rational values go out as strings, which keeps
 * digits that a JSON number could lose.
 */
#include "exact/ExactJson.h"

#include "exact/ExactNumbers.h"

namespace simplex {
namespace {

JsonDocument Fractions(const std::vector<mpq_class>& values, size_t first = 0) {
  JsonDocument out = JsonDocument::array();
  for (size_t k = first; k < values.size(); ++k) out.push_back(FullFraction(values[k]));
  return out;
}

}  // namespace

JsonDocument ExactJson(const ExactAnswer& answer, SolveOutcome floatOutcome) {
  JsonDocument doc;
  doc["status"] = StatusWord(answer.verdict);
  doc["basis_certified"] = answer.basisCertified;
  doc["extra_pivots"] = answer.extraPivots;
  // Without an 80-bit verdict (the exact path's own solve) nothing is
  // corrected.
  const ExactCorrection correction = CorrectionOf(answer, floatOutcome);
  doc["verdict_corrected"] = correction == ExactCorrection::Verdict;
  // Both at an optimum, the exact minimum is another than the 80-bit one.
  doc["value_corrected"] = correction == ExactCorrection::Value;
  doc["corrected"] = correction != ExactCorrection::None;
  // This key and float_pivots are left out rather than written as false or 0, so a reader must
  // take absence as that value.
  if (answer.solvedFromStart) doc["solved_from_start"] = true;
  if (answer.floatPivots > 0) doc["float_pivots"] = answer.floatPivots;
  switch (answer.verdict) {
    case SolveOutcome::Optimum: {
      doc["objective"] = FullFraction(answer.objective);
      doc["variables"] = Fractions(answer.x);
      doc["duals"] = Fractions(answer.y);
      // reducedCosts counts from index 1 (store numbering); the variables
      // are columns 1..N.
      JsonDocument reduced = JsonDocument::array();
      // With 2 variables and 3 surplus or slack columns reducedCosts has 6 entries, and only
      // indices 1 and 2 are written. The second bound guards against a shorter vector.
      for (size_t j = 1; j <= answer.x.size() && j < answer.reducedCosts.size(); ++j) {
        reduced.push_back(FullFraction(answer.reducedCosts[j]));
      }
      doc["reduced_costs"] = std::move(reduced);
      if (answer.hasFloatMinimum) doc["float_minimum"] = FullFraction(answer.floatMinimum);
      break;
    }
    case SolveOutcome::Infeasible:
      doc["farkas"] = Fractions(answer.farkas);
      // Row numbers count from 1 but the farkas array from 0: the multiplier of conflict row 3 is
      // farkas[2].
      doc["conflict"] = answer.conflict;
      if (!answer.conflictUnreduced.empty()) doc["conflict_unreduced"] = answer.conflictUnreduced;
      doc["farkas_bound"] = FullFraction(answer.farkasBound);
      break;
    case SolveOutcome::Unbounded:
      doc["point"] = Fractions(answer.point);
      doc["ray"] = Fractions(answer.ray);
      doc["ray_cost"] = FullFraction(answer.rayCost);
      break;
  }
  return doc;
}

// The object has no "status", so a reader must look for "error" first.
JsonDocument ExactRefusalJson(const std::string& reason) {
  JsonDocument doc;
  doc["error"] = reason;
  return doc;
}

}  // namespace simplex
