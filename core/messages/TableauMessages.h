// The words of the textbook view: the headings of its tables, the sentences
// on each plan's pivot, tie and notes, where a path stands, and what a
// learner's pivot does or which rule it breaks. The tables, the path and the
// rules hand out outcomes with their numbers; only this file turns them
// into Russian.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tableau/PivotRules.h"
#include "tableau/TableauPath.h"
#include "tableau/TableauReport.h"

namespace simplex::messages {

// One sentence: that the pivot is allowed and what it does, or which rule
// it breaks and what would happen.
std::string VerdictSentence(const PivotVerdict& verdict);

// "Ход 2 (X1, строка 3): " before the verdict on a learner's move n
// (1-based); `refused` says "не допускается".
std::string MoveLead(size_t move, int column, int row, bool refused);

// Where a learner's table stands: "Оптимум: все оценки Δj ≥ 0, Z = -4."
// and the like.
std::string StateSentence(const TableStand& stand);

// The end of the method's path: "Оптимум: Z = -4." and the like; "" when
// the solve did not finish.
std::string PathVerdict(const PathEnd& end);

// "План 3 · этап 1 · базис X4 X2": the heading of a plan's table.
std::string PlanHeading(int plan, bool phaseOne, const std::vector<int>& basis);
// A learner's table: its title, then the phase and basis as above.
std::string LearnerHeading(const std::string& title, bool phaseOne, const std::vector<int>& basis);
// The titles of a learner's tables: "Начальная таблица", "После хода 2",
// "План 3" (the plan a path starts from), "Свой путь, ход 2".
std::string StartTitle();
std::string AfterMoveTitle(size_t move);
std::string PlanTitle(int plan);
std::string OwnMoveTitle(size_t move);

// The line that stands for a plan the record did not keep whole: its pivot
// and its objectives in 80 bits.
std::string PlanSummary(const TablePlan& plan);

// The pivot of a plan: which column enters (with its reduced cost), which
// leaves from which row (with the pivot entry), or that no row bounds it;
// "" when no column enters. The numbers come written as the table shows
// them (fractions or 80-bit values).
std::string PivotSentence(int enterCol, int leaveRow, int leavingColumn, const std::string& delta,
                          const std::string& pivotEntry);
// The tie-break stages of a plan, "" when there was no tie.
std::string TieSentence(const std::vector<std::vector<int32_t>>& ties);

// The notes of a plan where exact and 80-bit arithmetic part: the other
// pivot the exact rules would choose, and the cells whose signs differ.
std::vector<std::string> NoteSentences(const PlanDifferences& differences);
// A note as it stands below a table: "Внимание: ...".
std::string Warning(const std::string& note);

// The notes on which numbers a table shows: an 80-bit table where the exact
// basis is singular (`exactSingular`) or where there are no exact numbers,
// and decimals written from the fractions.
std::string FloatTableNote(bool exactSingular);
std::string DecimalsFromFractionsNote();

// The text of the tables: the title line (the data file's name, and
// whether the numbers are exact fractions), the reason there are no
// fractions, the legend of the rows, the end of phase 1 (W in 80 bits), and
// the plans the record did not keep.
std::string TablesTitle(const std::string& source, bool fractions);
std::string FractionsRefused(const std::string& reason);
std::string TablesLegend();
std::string PhaseOneDone(Real80 artificialSum);
std::string PlansNotKept(int64_t count);

// A learner's path as text: "Свой путь по ходам столбец:строка (...)" for
// the command line's pivots, "Свой путь от плана 3 (...)" for the window's.
std::string PivotsTitle(bool fractions);
std::string OwnPathTitle(int plan, bool fractions);

// The steps page: the section of the tables (its title, the note on its
// rows, the numbers' origin or why there are no fractions, the end of
// phase 1) and the section of a learner's own path (its title and note).
std::string TablesSectionTitle();
std::string TablesSectionNote();
std::string TablesSectionNumbers(bool fractions, const std::string& refusal);
std::string TablesSectionPhaseOneDone();
std::string OwnPathSectionTitle();
std::string OwnPathSectionNote(int plan);

// The header of a table's first column.
std::string BasisHeader();

}  // namespace simplex::messages
