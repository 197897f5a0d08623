// The block "Точное решение": the exact verdict, the fractions and the
// proof in words, as UTF-8 lines for the command line and the window.
#pragma once

#include <string>
#include <vector>

#include "exact/ExactBlock.h"
#include "exact/ExactCertificate.h"

namespace simplex::messages {

// The lines of the block for the answer to a solve that ended with
// `floatOutcome`. rowLabels[i] (when present and not empty) names row i+1,
// as the names file labels the grid rows.
std::vector<std::string> ExactReportLines(const ExactAnswer& answer, SolveOutcome floatOutcome,
                                          const std::vector<std::string>& rowLabels = {});

// The block when the exact arithmetic cannot take the problem: its reason.
std::vector<std::string> ExactRefusalLines(const std::string& reason);

// The block of an exact computation: the answer's lines, or the reason
// there is none.
std::vector<std::string> ExactBlockLines(const ExactBlock& block, SolveOutcome outcome,
                                         const std::vector<std::string>& rowLabels = {});

// One sentence for the front end that shows the 80-bit answer as final:
// what the exact check of the solve that ended with `outcome` corrects (the
// verdict, or the minimum of an optimum), or that it could not finish;
// "" when it confirms the answer.
std::string ExactCorrectionNotice(const ExactBlock& block, SolveOutcome outcome);

}  // namespace simplex::messages
