// The problem in the store as the files state it: the numbers as the data
// file wrote them (kept by the loader beside the 80-bit values), the
// precision, and the labels the names file gave the rows.
#pragma once

#include <string>
#include <vector>

#include "StandardProblem.h"

namespace simplex::models {

// Requires a problem loaded completely. labels[i - 1] labels row i; a row
// without one is labelled R<i>, as a data file without a names file is
// read elsewhere.
StandardProblem LoadedProblem(const std::vector<std::string>& labels, const std::string& objectiveLabel);

}  // namespace simplex::models
