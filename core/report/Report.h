// The report of a solve that reached the optimum: lines for the results
// window and the two closing blocks of the trace file.
#pragma once

namespace simplex {

// Appends the basic variables among X1..XN to the memo and writes the
// block of zero variables to the trace file.
void ReportSolution();
// Writes the block of reduced costs to the trace file and appends the
// simplex multipliers, the minimum and the closing lines to the memo.
void ReportCostsAndPrices();

}  // namespace simplex
