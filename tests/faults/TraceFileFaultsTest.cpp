// A solve whose trace file cannot be created or written: it stops with the
// input/output error, closes the file, leaves the store as loading left it,
// and the next solve in a writable folder gives what a first solve gives.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "store/Errors.h"
#include "store/ProblemStore.h"
#include "report/ResultsMemo.h"
#include "solve/Solver.h"
#include "TestSupport.h"
#include "report/TraceWriter.h"

namespace simplex {
namespace {

using testing::LoadText;
using testing::ReadFile;
using testing::TempDir;

// The phase-1 example: its trace stays in the writer's buffer until the
// file is closed.
const std::string kSmallProblem = "1 1 1 2 0.0001\n1 1\n1 -1\n1 2\n-1 -2\n1 0 4\n";

// The Klee-Minty cube in 8 dimensions: 255 iterations, whose tables fill
// the writer's buffer many times over, so a write fails in mid-solve.
std::string KleeMintyProblem() {
  const int n = 8;
  std::string text = "0 0 8 8 0.0001\n";
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) text += std::to_string(j < i ? 1 << (i - j + 1) : j == i ? 1 : 0) + " ";
    text += "\n";
  }
  for (int j = 1; j <= n; ++j) text += std::to_string(-(1 << (n - j))) + " ";
  text += "\n";
  long long power = 1;
  for (int i = 1; i <= n; ++i) text += std::to_string(power *= 5) + " ";
  return text + "\n";
}

int OpenDescriptors() {
  int count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++count;
  return count;
}

struct SolveOutput {
  std::string trace;
  std::vector<std::string> lines;
};

// A first solve of the problem in a fresh folder.
SolveOutput FirstSolve(const std::string& problem, int printDetails) {
  TempDir dir(true);
  LoadText(dir, problem, printDetails);
  DefaultResultLines().Clear();
  SolveSimplex();
  return {ReadFile(dir.File(kTraceFileName)), DefaultResultLines().lines};
}

// How the trace file is kept from being created or written. `arrange` runs
// in the current folder once the problem has been loaded there; `undo`, when
// given, right after the failed solve.
struct TraceFault {
  const char* name;
  std::function<void()> arrange;
  const char* error;
  std::function<void()> undo = nullptr;
};

// The largest file size the process may write; a write beyond it fails with
// EFBIG (SIGXFSZ is ignored meanwhile, so that it does not end the process).
rlimit savedFileSizeLimit{};
void (*savedFileSizeHandler)(int) = SIG_DFL;
void LimitFileSize(rlim_t bytes) {
  getrlimit(RLIMIT_FSIZE, &savedFileSizeLimit);
  savedFileSizeHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit lower = savedFileSizeLimit;
  lower.rlim_cur = bytes;
  setrlimit(RLIMIT_FSIZE, &lower);
}
void RestoreFileSizeLimit() {
  setrlimit(RLIMIT_FSIZE, &savedFileSizeLimit);
  std::signal(SIGXFSZ, savedFileSizeHandler);
}

void ExpectFailedSolveChangesNothing(const TraceFault& fault, const std::string& problem, int printDetails) {
  SCOPED_TRACE(std::string(fault.name) + ", PrintDetails " + std::to_string(printDetails));
  const SolveOutput first = FirstSolve(problem, printDetails);

  TempDir faulty(true);
  LoadText(faulty, problem, printDetails);
  static ProblemStore loaded;
  loaded = Store;
  fault.arrange();
  const int descriptors = OpenDescriptors();
  DefaultResultLines().Clear();
  try {
    SolveSimplex();
    ADD_FAILURE() << "the solve did not fail";
  } catch (const InOutError& error) {
    EXPECT_EQ(std::string(error.what()), fault.error);
  }
  if (fault.undo) fault.undo();
  EXPECT_FALSE(TraceFile.IsOpen());
  EXPECT_EQ(OpenDescriptors(), descriptors);
  EXPECT_EQ(testing::StoreDifference(loaded, Store), "");

  // The solve command empties the results before every solve.
  TempDir writable(true);
  DefaultResultLines().Clear();
  EXPECT_EQ(SolveSimplex(), SolveOutcome::Optimum);
  EXPECT_EQ(ReadFile(writable.File(kTraceFileName)), first.trace);
  EXPECT_EQ(DefaultResultLines().lines, first.lines);
}

const TraceFault kFaults[] = {
    {"a folder named like the trace file", [] { ASSERT_EQ(mkdir(kTraceFileName, 0755), 0); }, "I/O error 21"},
    {"the trace file a link to a full disk", [] { ASSERT_EQ(symlink("/dev/full", kTraceFileName), 0); },
     "I/O error 28"},
};

TEST(TraceFileFaults, FailedSolveLeavesStoreAsLoadedAndNextSolveIsLikeFirst) {
  for (const TraceFault& fault : kFaults)
    for (const std::string& problem : {kSmallProblem, KleeMintyProblem()})
      for (int printDetails : {0, 1}) ExpectFailedSolveChangesNothing(fault, problem, printDetails);
}

TEST(TraceFileFaults, WriteBeyondFileSizeLimitInMidSolve) {
  // The first 64 KiB block of the trace already goes beyond the limit.
  const TraceFault fault{"a file size limit of 4096 bytes", [] { LimitFileSize(4096); }, "I/O error 27",
                         RestoreFileSizeLimit};
  ExpectFailedSolveChangesNothing(fault, KleeMintyProblem(), 1);
}

TEST(TraceFileFaults, ReadOnlyFolderRefusesTheTraceFile) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  const TraceFault fault{"a read-only current folder", [] { ASSERT_EQ(chmod(".", 0555), 0); }, "File access denied"};
  ExpectFailedSolveChangesNothing(fault, kSmallProblem, 1);
}

// A solve that stops at an arithmetic fault leaves every line written before
// the fault in the trace file: the writer's buffer goes to the file before
// it is closed.
//
// Rows x1 <= 0 twice and 1e-4900 x2 <= 1e4900, minimise -x1 - x2 with
// precision 0: X1 enters, rows 1 and 2 tie at 0 (a degeneracy block), row 2
// leaves; then X2 enters and its quotient 1e4900 / 1e-4900 overflows.
const std::string kTieThenOverflow = "0 0 3 2 0\n1 0\n1 0\n0 1e-4900\n-1 -1\n0 0 1e4900\n";

// The Klee-Minty cube in 8 dimensions with a ninth variable that enters last
// (cost -0.001) over the row 1e-4900 x9 <= 1e4900: 255 tables, 1.5 MB of
// trace, then the overflow in the ratio test of plan 256.
std::string KleeMintyThenOverflow() {
  std::string text = "0 0 9 9 0\n";
  for (int i = 1; i <= 8; ++i) {
    for (int j = 1; j <= 8; ++j) text += std::to_string(j < i ? 1 << (i - j + 1) : j == i ? 1 : 0) + " ";
    text += "0\n";
  }
  text += "0 0 0 0 0 0 0 0 1e-4900\n";
  for (int j = 1; j <= 8; ++j) text += std::to_string(-(1 << (8 - j))) + " ";
  text += "-0.001\n";
  long long power = 1;
  for (int i = 1; i <= 8; ++i) text += std::to_string(power *= 5) + " ";
  return text + "1e4900\n";
}

size_t Occurrences(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

TEST(TraceFileFaults, AnArithmeticFaultKeepsTheLinesWrittenBefore) {
  {
    TempDir dir(true);
    LoadText(dir, kTieThenOverflow, 0);
    EXPECT_THROW(SolveSimplex(), ArithmeticError);
    EXPECT_FALSE(TraceFile.IsOpen());
    EXPECT_EQ(ReadFile(dir.File(kTraceFileName)),
              testing::Cp1251Lines({"-------------------- Вырождение: -----------------------",
                                    "   1   2 ---------------------------------------------------------"}));
  }
  {
    TempDir dir(true);
    LoadText(dir, KleeMintyThenOverflow(), 1);
    try {
      SolveSimplex();
      ADD_FAILURE() << "the solve did not fail";
    } catch (const ArithmeticError& error) {
      EXPECT_STREQ(error.what(), "Floating point overflow (ratio test, plan 256)");
    }
    const std::string trace = ReadFile(dir.File(kTraceFileName));
    // All the tables, plans 0 to 255, and nothing cut at a buffer's end.
    EXPECT_GT(trace.size(), size_t{1} << 20);
    EXPECT_EQ(Occurrences(trace, testing::Cp1251Lines({" -й план : ============"})), 256u);
    const std::string end = testing::Cp1251Lines({"", "", "================ 255 -й план : ============"});
    ASSERT_GE(trace.size(), end.size());
    EXPECT_EQ(trace.substr(trace.size() - end.size()), end);
  }
}

}  // namespace
}  // namespace simplex
