// The block "Точное решение": the exact verdict, the fractions and the
// proof in words, as UTF-8 lines for the command line and the window.
#pragma once

#include <string>
#include <vector>

#include "exact/ExactCertificate.h"

namespace simplex {

// The lines of the block for the answer to a solve that ended with
// `floatOutcome`. rowLabels[i] (when present and not empty) names row i+1,
// as the names file labels the grid rows.
std::vector<std::string> ExactReportLines(const ExactAnswer& answer, SolveOutcome floatOutcome,
                                          const std::vector<std::string>& rowLabels = {});

// The block when the exact arithmetic cannot take the problem: its reason.
std::vector<std::string> ExactRefusalLines(const std::string& reason);

}  // namespace simplex
