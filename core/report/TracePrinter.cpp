/*
 * Formats the solver's tables for the trace file and, for a pivot or the final table, adds lines
 * to the results memo. The printers take their data from the problem store and send numbers
 * through PrintValues, which chooses width and decimals by NumFormat. A table printer therefore
 * sets NumFormat before its first number. PrintValue and NumFormat stay changed in the store
 * afterwards.
 */
#include "report/TracePrinter.h"

#include "text/NumberFormat.h"
#include "store/ProblemStore.h"
#include "report/ResultsMemo.h"
#include "report/TraceWriter.h"

namespace simplex {
namespace {

void WriteColumnHeaders(const char* prefix, int columns) {
  for (int j = 1; j <= columns; ++j) {
    TraceFile.Write(prefix);
    TraceFile.Write(FormatInt(j, 0));
    TraceFile.Write("  ");
  }
  TraceFile.LineEnd();
}

// PrintNumber for values[0..count-1] in turn: each value goes through
// PrintValue and is written in the format NumFormat selects, straight into
// the trace file's buffer.
void PrintValues(const Real80* values, int count) {
  ProblemStore& s = Store;
  if (count <= 0) return;
  // The store ends up as if the values had been printed one at a time, with the last one in
  // PrintValue.
  s.PrintValue = values[count - 1];
  int width, decimals;
  if (s.NumFormat == kNumFormatFinal) {
    width = 10, decimals = 4;
  } else if (s.NumFormat == kNumFormatTable) {
    width = 7, decimals = 2;
  } else {
    // With any other format code nothing is written, though PrintValue has already been set.
    return;
  }
  int t = 0;
  while (t < count) {
    char* end = TraceFile.Reserve();
    // The run formats as many values as it can straight into the buffer, returns their count and
    // moves end past the text.
    t += WriteFixedRun(end, TraceFile.FlushMark(), values + t, count - t, width, decimals);
    TraceFile.Commit(end);  // flushes exactly where one number at a time would
    // Values left over below the mark mean that the run met one it could not format, which then
    // takes the slower way. At or past the mark, Commit has just flushed, and the loop simply
    // reserves room again.
    if (t < count && end < TraceFile.FlushMark()) {
      // A value beyond the fast way's range.
      std::string text;
      AppendFixed(text, values[t], width, decimals);
      TraceFile.Write(text);
      ++t;
    }
  }
}

void PrintValue(Real80 value) { PrintValues(&value, 1); }

}  // namespace

void PrintNumber() {
  const Real80 value = Store.PrintValue;
  PrintValues(&value, 1);
}

void PrintPlanHeader() {
  TraceFile.LineEnd();
  TraceFile.LineEnd();
  if (Store.EnterCol != 0) {
    TraceFile.Write("================ ");
    TraceFile.Write(FormatInt(Store.PlanNo, 0));
    TraceFile.Write(" -й план : ============");
    TraceFile.LineEnd();
  }
}

void PrintInitialTable() {
  ProblemStore& s = Store;
  if (s.PrintDetails == 0) return;
  TraceFile.Write("Базис   Значение   ");
  WriteColumnHeaders("   X", s.PriceCols);
  s.NumFormat = kNumFormatTable;
  // ObjRow is the last row printed, so the artificial function appears only when ArtRow is not
  // beyond it.
  for (int i = 1; i <= s.ObjRow; ++i) {
    if (i == s.CostRow) {
      TraceFile.Write("Целевая функция  ");
    } else if (i == s.ArtRow) {
      TraceFile.Write("Исскуст.функция  ");
    } else {
      TraceFile.Write(FormatInt(i, 0));
      TraceFile.Write("      ");
      // Only constraint rows print column 0; in the two function rows the label stands in its
      // place.
      PrintValue(s.ProblemMatrix[i][0]);
      TraceFile.Write("   ");
    }
    PrintValues(&s.ProblemMatrix[i][1], s.PriceCols);
    TraceFile.LineEnd();
  }
  TraceFile.LineEnd();
  PrintPlanHeader();
}

namespace {

void WriteLine(const char* text) {
  TraceFile.Write(text);
  TraceFile.LineEnd();
}

}  // namespace

void PrintOptimumListings() {
  ProblemStore& s = Store;
  // Set ahead of the PrintDetails test because the second listing prints numbers even without
  // details.
  s.NumFormat = kNumFormatFinal;
  if (s.PrintDetails > 0) {
    WriteLine("Окончательное решение");
    WriteLine("Ограничение  базис    значение");
    for (int i = 1; i <= s.M; ++i) {
      TraceFile.Write(" ");
      TraceFile.Write(FormatInt(i, 0));
      TraceFile.Write("          ");
      TraceFile.Write(FormatInt(s.Basis[i], 0));
      s.PrintValue = s.BasisInverse[i][0];
      PrintNumber();
      TraceFile.LineEnd();
    }
  }
  WriteLine("ОГРАНИЧЕНИЕ  СОСТОЯНИЕ    ДОПОЛНИТЕЛЬНЫЕ ПЕРЕМЕННЫЕ");
  for (int i = 1; i <= s.M; ++i) {
    TraceFile.Write(" ");
    TraceFile.Write(FormatInt(i, 0));
    TraceFile.Write("  ");
    if (i > s.G && i <= s.ArtCount) {
      TraceFile.Write("Уравнение не решено");
    } else {
      // Rows G+1..ArtCount have no additional variable, so the rows after them shift down by E.
      // With N=2, G=1, E=1 and ArtCount=2, row 1 uses column 3 and row 3 uses column 2+3-1=4.
      const int slack = i <= s.G ? s.N + i : s.N + i - s.E;
      TraceFile.Write(s.IsBasic[slack] == 1 ? "          Допол.перем.    " : "      ");
      s.PrintValue = s.Solution[slack];
      PrintNumber();
    }
    TraceFile.LineEnd();
  }
}

void PrintIteration() {
  ProblemStore& s = Store;
  // Leaving here skips the results window's lines as well as the trace table.
  if (s.PrintDetails == 0) return;
  if (s.PhaseOne == 1) {
    TraceFile.Write("Первый этап все еще продолжается");
    TraceFile.LineEnd();
  }
  s.NumFormat = kNumFormatTable;
  WriteColumnHeaders("   C", s.PriceCols);
  PrintValues(&s.ReducedCost[1], s.PriceCols);
  TraceFile.LineEnd();

  // The window lines. At the two stops there is no pivot (no column enters,
  // or none can leave), so nothing is appended then.
  const bool finalTable = s.FinalTable == 1;
  const bool atStop = !finalTable && (s.EnterCol == 0 || s.LeaveRow == 0);
  if (!atStop) {
    ResultsMemo& memo = Memo();
    if (!finalTable) {
      memo.Append(" ");
      // Basis[LeaveRow] is named as the leaving column, so this must run before the pivot puts the
      // entering column there.
      memo.Append(std::string("X") + FormatInt(s.EnterCol, 0) + "вводит В,Х" + FormatInt(s.Basis[s.LeaveRow], 0) +
                  "в условии" + FormatInt(s.LeaveRow, 0) + "выведен из базиса");
    }
    memo.Append(" ");
    memo.Append("Базис Значение Обращение базиса");
    memo.Append(finalTable ? " " : "   A'is");
  }

  for (int i = 1; i <= s.ObjRow; ++i) {
    if (i == s.CostRow) {
      TraceFile.Write("Решение для целевой функции");
    } else if (i == s.ArtRow) {
      TraceFile.Write("Решение для исскуст.функции");
    } else {
      TraceFile.Write(FormatInt(s.Basis[i], 0));
      TraceFile.Write("    ");
    }
    // M + 1 numbers: the row's value from column 0, then its M entries of the inverse.
    PrintValues(&s.BasisInverse[i][0], s.M + 1);
    // The final table has no pivot to show, so the entering column's entries are left out, as in
    // the memo heading above.
    if (!finalTable) {
      TraceFile.Write("    ");
      PrintValue(s.PivotColumn[i]);
    }
    TraceFile.LineEnd();
  }
  TraceFile.LineEnd();
  PrintPlanHeader();
}

}  // namespace simplex
