// Helpers of the model tests: solving a loaded model in the store and
// asking GLPK's glpsol for the optimum of the same model file.
#pragma once

#include <optional>
#include <string>

#include "StandardForm.h"

namespace simplex::testing {

// The path of a model fixture of tests/fixtures/models.
std::string ModelFixture(const std::string& name);

// Loads the model at path into the store (the details off), solves it and
// returns the model's own objective at the optimum: the printed minimum
// with the sign and constant of the conversion applied. The trace file
// goes to the current folder. nullopt unless the solve ends at an optimum.
std::optional<double> SolveModel(const std::string& path, models::Conversion* conversion = nullptr);

// glpsol's optimum of the model file (option "--lp", "--mps" or
// "--freemps"), integrality ignored; nullopt when glpsol finds none.
std::optional<double> GlpsolOptimum(const std::string& option, const std::string& path);

}  // namespace simplex::testing
