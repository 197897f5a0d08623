#include "solve/Solver.h"

#include <cmath>
#include <cstring>

#include "solve/CycleGuard.h"
#include "solve/KernelCheck.h"
#include "solve/RuleCheck.h"
#include "store/FloatFaults.h"
#include "text/NumberFormat.h"
#include "store/Prefault.h"
#include "store/ProblemStore.h"
#include "report/Report.h"
#include "report/ResultsMemo.h"
#include "solve/SolveObserver.h"
#include "solve/SolverKernels.h"
#include "report/TracePrinter.h"
#include "report/TraceWriter.h"

namespace simplex {
namespace {

// The bound every stage of the ratio test starts from.
constexpr Real80 kRatioBound = 1e30L;

enum class PassOutcome { NoEntering, NoLeaving, BasisChanged };

// What a solve changes in the store (the fields SIMPLEX_SOLVE_FIELDS lists),
// kept so that a failed solve can put the store back as loading left it.
struct SolverSnapshot {
#define SIMPLEX_SNAPSHOT_FIELD(name) decltype(ProblemStore::name) name;
  SIMPLEX_SOLVE_FIELDS(SIMPLEX_SNAPSHOT_FIELD)
#undef SIMPLEX_SNAPSHOT_FIELD
};

SolverSnapshot snapshot;

// Of BasisInverse only the rows and columns 0..ArtRow of the problem in the
// store: the solve works inside them, and copying no more spares touching
// memory a small problem never uses.
void CopyField(Real80 (&to)[RowBound + 1][RowBound + 1], const Real80 (&from)[RowBound + 1][RowBound + 1],
               size_t extent) {
  for (size_t i = 0; i < extent; ++i) std::memcpy(to[i], from[i], extent * sizeof from[i][0]);
}
template <typename T>
void CopyField(T& to, const T& from, size_t) {
  std::memcpy(&to, &from, sizeof to);
}

// Copies what a solve changes from one holder to the other (the store and
// the snapshot name their fields alike).
template <typename From, typename To>
void CopySolverState(const From& from, To& to) {
  const size_t extent = static_cast<size_t>(Store.ArtRow) + 1;
#define SIMPLEX_COPY_FIELD(name) CopyField(to.name, from.name, extent);
  SIMPLEX_SOLVE_FIELDS(SIMPLEX_COPY_FIELD)
#undef SIMPLEX_COPY_FIELD
}

void TakeSnapshot() {
  PrefaultForWriting(snapshot.BasisInverse, static_cast<size_t>(Store.ArtRow + 1) * sizeof snapshot.BasisInverse[0]);
  CopySolverState(Store, snapshot);
}
void RestoreSnapshot() { CopySolverState(snapshot, Store); }

// The listener of the solve under way, if any.
SolveObserver* observer = nullptr;

// Brings the whole inverse into the store when the listener asks for it.
void OfferWholeTable() {
  if (observer->WantsWholeTable(Store)) SyncInverse();
}

void WriteLine(const std::string& text) {
  TraceFile.Write(text);
  TraceFile.LineEnd();
}

// The entering column in the current basis, rows 1..CostRow, and the
// reduced cost from pricing in the objective row in use.
void ComputePivotColumn() {
  ComputeEnteringColumn();
  Store.PivotColumn[Store.ObjRow] = Store.ReducedCost[Store.EnterCol];
}

void PivotUpdate() {
  ProblemStore& s = Store;
  const int LeaveRow = s.LeaveRow;
  s.PivotValue = s.PivotColumn[LeaveRow];
  PivotInverse();
  s.IsBasic[s.Basis[LeaveRow]] = 0;
  s.IsBasic[s.EnterCol] = 1;
  s.Basis[LeaveRow] = s.EnterCol;
}

// One simplex iteration: pricing, pivot column, ratio test, update.
PassOutcome Iterate() {
  ProblemStore& s = Store;
  s.BestValue = -s.Eps;
  s.EnterCol = 0;
  s.PivotValue = 0;
  s.ObjRow = s.CostRow + s.PhaseOne;
  s.PlanNo = s.PlanNo + 1;

  PriceAllColumns();  // the most negative reduced cost below -Eps enters, the lowest column among equals
  CheckFloatFaults("pricing", s.PlanNo);
  if constexpr (kCheckKernels) RuleCheckEntering();
  if (observer) observer->PassPriced(s);
  if (s.EnterCol == 0) return PassOutcome::NoEntering;

  s.LeaveRow = 0;
  ComputePivotColumn();
  CheckFloatFaults("pivot column", s.PlanNo);
  RatioTest();
  if constexpr (kCheckKernels) RuleCheckLeaving();
  if (s.LeaveRow == 0) return PassOutcome::NoLeaving;

  if (s.PrintDetails > 0) {
    SyncInverse();
    PrintIteration();
  }
  if (observer) {
    OfferWholeTable();
    observer->PivotChosen(s);
  }
  PivotUpdate();
  CheckFloatFaults("pivot update", s.PlanNo);
  return PassOutcome::BasisChanged;
}

// The verdict lines of a stop go to the trace file and to the results lines.
void WriteVerdict(std::initializer_list<std::string> lines) {
  for (const std::string& line : lines) {
    WriteLine(line);
    Memo().Append(line);
  }
}

void ReportOptimum() {
  ProblemStore& s = Store;
  for (int i = 1; i <= s.M; ++i) s.Solution[s.Basis[i]] = s.BasisInverse[i][0];
  PrintOptimumListings();
  s.FinalTable = 1;
  PrintIteration();
  ReportSolution();
  PrintPlanHeader();
  ReportCostsAndPrices();
}

SolveOutcome RunSolve() {
  ProblemStore& s = Store;
  InitSolver();
  TakeSolverCopies();
  if (observer) observer->SolveStarted(s);
  // A basis that comes back within a phase would come back for ever.
  CycleGuard cycles;
  cycles.StartPhase(s.Basis, s.M, s.PlanNo);
  for (;;) {
    const PassOutcome outcome = Iterate();
    if (outcome != PassOutcome::BasisChanged) SyncInverse();  // the readers below see the store
    switch (outcome) {
      case PassOutcome::BasisChanged:
        cycles.Visit(s.Basis, s.M, s.PlanNo);
        continue;
      case PassOutcome::NoLeaving:
        WriteVerdict({std::string("Переменная ").append(FormatInt(s.EnterCol, 0)).append("не имеет ограничений")});
        PrintIteration();
        if (observer) observer->SolveEnded(s, SolveOutcome::Unbounded);
        return SolveOutcome::Unbounded;
      case PassOutcome::NoEntering:
        break;
    }
    if (s.PhaseOne == 0) {
      ReportOptimum();
      if (observer) observer->SolveEnded(s, SolveOutcome::Optimum);
      return SolveOutcome::Optimum;
    }
    if (s.Precision > std::fabs(s.BasisInverse[s.ObjRow][0])) {
      WriteLine("Этап 1 успешно завершен");
      s.PhaseOne = 0;
      s.PriceCols = s.RealColCount;
      cycles.StartPhase(s.Basis, s.M, s.PlanNo);
      if (observer) observer->PhaseOneEnded(s);
      continue;
    }
    WriteVerdict({"Ограничения не имеют допустимого решения", "Сумма искусственных переменных равна ",
                  FormatGeneral(-s.BasisInverse[s.ObjRow][0])});
    PrintIteration();
    if (observer) observer->SolveEnded(s, SolveOutcome::Infeasible);
    return SolveOutcome::Infeasible;
  }
}

}  // namespace

namespace {

// Whether row i takes part in the ratio test. An artificial variable still
// basic in phase 2 must not grow: its row takes part whenever its pivot
// entry is away from zero, whatever the sign.
inline bool Admitted(const ProblemStore& s, int i, bool guardArtificials) {
  const Real80 entry = s.PivotColumn[i];
  return (guardArtificials && s.Basis[i] > s.RealColCount) ? std::fabs(entry) > s.Eps : entry > s.Eps;
}

void WriteDegeneracyBlock() {
  ProblemStore& s = Store;
  for (int i = 1; i <= s.M; ++i) s.RatioCandidate[i] = 0;
  WriteLine("-------------------- Вырождение: -----------------------");
  std::string rows;
  for (int t = 1; t <= s.TieCount; ++t) {
    rows += FormatInt(s.TieRows[t], 4);
    s.RatioCandidate[s.TieRows[t]] = 1;
  }
  WriteLine(rows + " ---------------------------------------------------------");
}

}  // namespace

// The minimum-ratio test with its lexicographic tie-break. Stage k compares
// the candidate rows by column k of the inverse over the pivot entry; every
// stage that ends tied writes a degeneracy block and narrows the candidates
// to the tied rows.
void RatioTest() {
  ProblemStore& s = Store;
  const int M = s.M;
  const bool guardArtificials = s.PhaseOne == 0;
  s.TieCount = 0;
  s.TieRows[0] = 0;
  for (int i = 1; i <= M; ++i) s.RatioCandidate[i] = 1;

  for (int k = 0;; ++k) {
    s.BestValue = kRatioBound;
    bool restarted = false;  // a quotient below the bound has restarted the list
    for (int i = 1; i <= M; ++i) {
      if (!s.RatioCandidate[i]) continue;
      const Real80 entry = s.PivotColumn[i];
      if (!Admitted(s, i, guardArtificials)) continue;
      s.Ratio = s.BasisInverse[i][k] / entry;
      s.RatioDelta = s.Ratio - s.BestValue;
      if (s.RatioDelta < 0) {
        s.BestValue = s.Ratio;
        s.TieCount = 1;
        s.TieRows[1] = i;
        restarted = true;
      } else if (s.RatioDelta == 0 && (k == 0 || restarted)) {
        // In a later stage a quotient equal to the bound joins only a list
        // this stage has restarted; the previous stage's rows are already
        // in the old list.
        s.TieRows[++s.TieCount] = i;
      }
    }
    CheckFloatFaults("ratio test", s.PlanNo);
    if (s.TieCount > 1) {
      SyncInverse();  // the next stage reads another column of the inverse
      WriteDegeneracyBlock();
      if (observer) observer->RatioTied(s, k);
      if (k == s.ArtRow) {
        // Only rounding can leave rows tied after the last column of the
        // inverse: the lowest-numbered tied row leaves.
        s.LeaveRow = s.TieRows[1];
        return;
      }
      continue;
    }
    s.LeaveRow = s.TieRows[s.TieCount];
    return;
  }
}

bool AdmittedToRatioTest(int i) { return Admitted(Store, i, Store.PhaseOne == 0); }

void InitSolver() {
  ProblemStore& s = Store;
  s.FinalTable = 0;
  if (s.ArtCount != 0) {
    s.PhaseOne = 1;
  } else {
    if (s.PrintDetails > 0) WriteLine("Отсутствует этап 1 решения задачи");
    s.PhaseOne = 0;
  }
  s.BasisInverse[s.CostRow][s.CostRow] = 1;
  s.BasisInverse[s.ArtRow][s.ArtRow] = 1;
  s.PriceCols = s.ColCount;
  for (int i = 1; i <= s.ArtCount; ++i) s.BasisInverse[s.ArtRow][0] = s.BasisInverse[s.ArtRow][0] - s.BasisInverse[i][0];
  CheckFloatFaults("sum of the artificial variables");
  s.PlanNo = 0;
  s.ObjRow = s.CostRow + s.PhaseOne;
  s.EnterCol = 1;
  if (s.PrintDetails > 0) {
    WriteLine("Первоначальная таблица");
    PrintInitialTable();
  }
  s.EnterCol = 0;
  for (int i = 1; i <= s.M; ++i) s.IsBasic[s.Basis[i]] = 1;
  s.Eps = s.Precision;
}

SolveOutcome SolveSimplex() {
  TraceFile.Create(kTraceFileName);
  TakeSnapshot();
  ClearFloatFaults();
  try {
    const SolveOutcome outcome = RunSolve();
    DropSolverCopies();
    TraceFile.Close();
    return outcome;
  } catch (...) {
    DropSolverCopies();
    TraceFile.Abandon();
    RestoreSnapshot();
    ClearFloatFaults();
    throw;
  }
}

SolveOutcome SolveSimplex(SolveObserver& listener) {
  struct Listening {
    explicit Listening(SolveObserver& o) { observer = &o; }
    ~Listening() { observer = nullptr; }
  } listening(listener);
  return SolveSimplex();
}

}  // namespace simplex
