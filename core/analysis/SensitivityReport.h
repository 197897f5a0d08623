// The sensitivity report as text lines (UTF-8): a heading, the table of the
// variables and the table of the constraints, columns aligned, infinite
// range ends written "-inf" and "+inf".
#pragma once

#include <string>
#include <vector>

#include "analysis/Sensitivity.h"

namespace simplex {

// The line that stands in for the report when the solve reached no optimum.
extern const char* const kRangesNeedOptimum;

// A number of the report: up to 6 significant digits with the decimal
// separator of FormatGeneral; "-inf", "+inf"; zero of either sign is "0".
std::string RangeNumberText(Real80 x);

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

}  // namespace simplex
