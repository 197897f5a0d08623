// The writers of the trace file's tables. They take no arguments: they read
// the problem store and write to TraceFile, which must be open.
#pragma once

namespace simplex {

// Format codes of PrintNumber.
inline constexpr int kNumFormatFinal = 144;  // FormatFixed(PrintValue, 10, 4)
inline constexpr int kNumFormatTable = 122;  // FormatFixed(PrintValue, 7, 2)

// Writes PrintValue in the format NumFormat selects, with no line end.
void PrintNumber();
// Two line ends, then the header of plan PlanNo when EnterCol != 0.
void PrintPlanHeader();
// The initial table (only with PrintDetails), closed by the plan header.
void PrintInitialTable();
// At the optimum, once Solution holds it: the basic variables with their
// values (only with PrintDetails), then every constraint's state with its
// additional variable. Leaves NumFormat at kNumFormatFinal.
void PrintOptimumListings();
// The table of the current basis (only with PrintDetails), with the
// iteration's lines for the results window, closed by the plan header.
void PrintIteration();

}  // namespace simplex
