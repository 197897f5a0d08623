// The words of the ranges report: the headers of its two tables, the names
// of the logical kinds, its heading and its notes. The analysis hands out
// its ranges with their numbers and limits; only this file turns them into
// Russian.
#pragma once

#include <string>
#include <vector>

#include "analysis/Sensitivity.h"

namespace simplex::messages {

// The line that stands in for the report when the solve reached no optimum.
std::string RangesNeedOptimum();

// The cells of the two tables, one vector per row, headers first; shared by
// the text report and the desktop window's copy.
std::vector<std::vector<std::string>> VariableTable(const SensitivityAnalysis& analysis,
                                                    const std::vector<std::string>& labels);
std::vector<std::vector<std::string>> ConstraintTable(const SensitivityAnalysis& analysis,
                                                      const std::vector<std::string>& labels);

// The whole report: an empty line, the heading "Анализ чувствительности",
// the two tables and the note on the dual values' sign.
std::vector<std::string> SensitivityReportLines(const SensitivityAnalysis& analysis,
                                                const std::vector<std::string>& labels);

}  // namespace simplex::messages
