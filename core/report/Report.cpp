/*
 * Splits the closing report of a solve between two targets: the memo gets the basic variables, the
 * simplex multipliers and the minimum, and the trace file gets the zero variables and the reduced
 * costs. Both functions read the problem store, where column 0 of BasisInverse holds the values
 * and row CostRow the multipliers. They share LineItems as the counter that breaks the output into
 * groups, and reset it before each loop.
 */
#include "report/Report.h"

#include "text/NumberFormat.h"
#include "store/ProblemStore.h"
#include "report/ResultsMemo.h"
#include "report/TraceWriter.h"

namespace simplex {

void ReportSolution() {
  ProblemStore& s = Store;
  ResultsMemo& memo = Memo();
  memo.Append("********************* ОКОНЧАТЕЛЬНОЕ  РЕШЕНИЕ: **************************");
  memo.Append("***************** X (базисные, то есть не равные нулю) ***************** ");
  s.LineItems = 0;
  for (int i = 1; i <= s.M; ++i) {
    // Columns above N are not among X1..XN; their rows are left out and do not count towards the
    // group of three.
    if (s.Basis[i] > s.N) continue;
    memo.Append("  X[" + FormatInt(s.Basis[i], 3) + "] = " + FormatFixed(s.BasisInverse[i][0], 8, 3));
    if (++s.LineItems == 3) {
      memo.Append(" ");
      s.LineItems = 0;
    }
  }
  memo.Append(" ");

  TraceFile.Write("**************** X (небазисные, то есть равные нулю): ********************");
  TraceFile.LineEnd();
  s.LineItems = 0;
  for (int j = 1; j <= s.ColCount; ++j) {
    if (s.IsBasic[j] == 0) TraceFile.Write("  X[" + FormatInt(j, 3) + "] = 0  ");
    // Basic columns advance the counter too, so a line spans four column numbers: with X2 basic,
    // the first shows X1, X3 and X4.
    if (++s.LineItems == 4) {
      TraceFile.LineEnd();
      s.LineItems = 0;
    }
  }
  TraceFile.LineEnd();
}

void ReportCostsAndPrices() {
  ProblemStore& s = Store;
  TraceFile.Write("******* Коэффициенты при неизвестных в целевой функции: ********");
  TraceFile.LineEnd();
  TraceFile.LineEnd();
  s.LineItems = 0;
  for (int j = 1; j <= s.ColCount; ++j) {
    TraceFile.Write(" C[" + FormatInt(j, 3) + "] = " + FormatFixed(s.ReducedCost[j], 8, 3) + "  ");
    if (++s.LineItems == 3) {
      TraceFile.LineEnd();
      s.LineItems = 0;
    }
  }
  TraceFile.LineEnd();

  ResultsMemo& memo = Memo();
  memo.Append("*********** Симплекс-множители (Pi) ****************");
  memo.Append(" ");
  s.LineItems = 0;
  for (int i = 1; i <= s.M; ++i) {
    memo.Append("Pi[" + FormatInt(i, 3) + "] = " + FormatFixed(s.BasisInverse[s.CostRow][i], 8, 3));
    if (++s.LineItems == 3) {
      memo.Append(" ");
      s.LineItems = 0;
    }
  }
  memo.Append("---------------------------------------------------------");
  // Column 0 of the cost row holds the objective with its sign reversed: a stored 4 is printed as
  // -4.000.
  memo.Append("Минимум целевой функции = " + FormatFixed(-s.BasisInverse[s.CostRow][0], 1, 3));
  memo.Append("****** Решение задачи окончено. ********");
  memo.Append("****** Подробности решения - в текстовом файле Tavq.tmp ********");
}

}  // namespace simplex
