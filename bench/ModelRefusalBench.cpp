// Reading or refusing the largest model files of the shapes that stress the
// reader: files just under the 16 MB limit of a model file (and MathProg
// texts that make a huge model from a few lines). A model that does not fit
// the store should be refused at the cost of reading its text and no more;
// a text that is mostly repetition or comments should be read as fast as
// its few rows allow. Each model is read by PrepareModel (the reading child,
// then the one form) in a helper process of its own, so that the peak
// memory of its reading child is not the largest of all children before it.
// Counters: the wall and processor time (user and system, the helper and
// the reading child) of PrepareModel, the peak resident memory of the
// reading child and of the helper (the program's side: the file's text and
// the model that comes back). The label tells the outcome: the counts read,
// or the message the user gets.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>

#include "BenchProblems.h"
#include "ContainedReader.h"
#include "ModelFormat.h"
#include "ModelLoader.h"
#include "store/Errors.h"

namespace {

constexpr size_t kLimit = simplex::models::kMaxModelFileBytes;

// head, then line(1), line(2), ... as many as keep the whole (with tail)
// under kLimit, then tail.
template <typename Line>
std::string Fill(std::string head, Line line, const std::string& tail) {
  for (long i = 1;; ++i) {
    const std::string next = line(i);
    if (head.size() + next.size() + tail.size() >= kLimit) break;
    head += next;
  }
  return head + tail;
}

// head, then line as many times as fit, then tail.
std::string Repeated(const std::string& head, const std::string& line, const std::string& tail) {
  return Fill(
      head, [&line](long) { return line; }, tail);
}

std::string Num(long i) { return std::to_string(i); }

// make(n) for the largest n (start, start - step, ...) whose text is under
// kLimit.
template <typename Make>
std::string Largest(long start, long step, Make make) {
  for (long n = start;; n -= step) {
    std::string text = make(n);
    if (text.size() < kLimit) return text;
  }
}

// n x n "<=" rows, two entries per column (a cycle), as MPS: every column
// card names its two rows.
std::string CycleMps() {
  return Largest(400000, 5000, [](long n) {
    std::string text = "NAME BIG\nROWS\n N OBJ\n";
    for (long i = 1; i <= n; ++i) text += " L R" + Num(i) + "\n";
    text += "COLUMNS\n";
    for (long j = 1; j <= n; ++j) text += " C" + Num(j) + " R" + Num(j) + " 1 R" + Num(j % n + 1) + " 1\n";
    return text + "RHS\n RHS R1 1\nENDATA\n";
  });
}

// ">=" rows of three entries over 2,000 variables, as LP.
std::string ManyRowsLp() {
  return Fill(
      "Minimize\n obj: x1\nSubject To\n",
      [](long i) {
        return " c" + Num(i) + ": x" + Num(i % 2000 + 1) + " + 2 x" + Num((i + 1) % 2000 + 1) + " - x" +
               Num((i + 2) % 2000 + 1) + " >= 1\n";
      },
      "End\n");
}

// One "<=" row over as many variables as fit, each bounded above (every
// bound a row of its own once the model is brought into the one form).
std::string WideBoundedLp() {
  std::string objective = "Minimize\n obj:", row = "Subject To\n c1:", bounds = "Bounds\n";
  for (int j = 1;; ++j) {
    const std::string x = " x" + Num(j);
    if (objective.size() + row.size() + bounds.size() + 4 * x.size() + 40 >= kLimit) break;
    objective += " -" + x;
    row += " +" + x;
    bounds += x + " <= 1\n";
  }
  return objective + "\n" + row + " <= 10\n" + bounds + "End\n";
}

// ">=" rows of ten terms over 100 variables, one term a line: a row not
// written on one line is not counted before the library reads it.
std::string SplitRowsLp() {
  return Fill(
      "Minimize\n obj: x1\nSubject To\n",
      [](long i) {
        std::string row = " c" + Num(i) + ":\n";
        for (long k = 0; k < 10; ++k) row += " + x" + Num((i * 7 + k) % 100 + 1) + "\n";
        return row + " >= 1\n";
      },
      "End\n");
}

// One-term ">=" rows over 100 variables.
std::string OneTermRowsLp() {
  return Fill(
      "Minimize\n obj: x1\nSubject To\n", [](long i) { return " c" + Num(i) + ": x" + Num(i % 100 + 1) + " >= 1\n"; },
      "End\n");
}

// One-term "G" rows, all in the one column X.
std::string OneTermRowsMps() {
  return Largest(800000, 10000, [](long n) {
    std::string text = "NAME ONETERM\nROWS\n N OBJ\n";
    for (long i = 1; i <= n; ++i) text += " G R" + Num(i) + "\n";
    text += "COLUMNS\n X OBJ 1\n";
    for (long i = 1; i <= n; ++i) text += " X R" + Num(i) + " 1\n";
    return text + "RHS\n RHS R1 1\nENDATA\n";
  });
}

constexpr const char* kTinyLp = "Minimize\n obj: x + y\nSubject To\n c1: x + y >= 1\n";

// A two-variable model whose Bounds section says "x <= 1" on every line.
std::string RepeatedBoundLp() { return Repeated(std::string(kTinyLp) + "Bounds\n", " x <= 1\n", "End\n"); }

// The same without spaces: three tokens in five bytes.
std::string DenseBoundLp() { return Repeated(std::string(kTinyLp) + "Bounds\n", "x<=1\n", "End\n"); }

// The same with "x >= 1", a bound that could fix x.
std::string RepeatedLowerBoundLp() { return Repeated(std::string(kTinyLp) + "Bounds\n", " x >= 1\n", "End\n"); }

constexpr const char* kTinyMps =
    "NAME TINY\nROWS\n N OBJ\n G R1\nCOLUMNS\n X OBJ 1 R1 1\n Y OBJ 1 R1 1\nRHS\n RHS R1 1\n";

// The UP bound of one column given again on every line.
std::string RepeatedBoundMps() { return Repeated(std::string(kTinyMps) + "BOUNDS\n", " UP BND X 1\n", "ENDATA\n"); }

// The range of one row given again on every line.
std::string RepeatedRangeMps() { return Repeated(std::string(kTinyMps) + "RANGES\n", " RNG R1 1\n", "ENDATA\n"); }

// Comment lines of 80 characters, then a two-variable model.
std::string CommentsLp() {
  const std::string line = "\\" + std::string(78, 'c') + "\n";
  return Repeated("", line, std::string(kTinyLp) + "End\n");
}

std::string CommentsMps() {
  const std::string line = "*" + std::string(78, 'c') + "\n";
  return Repeated("", line, std::string(kTinyMps) + "ENDATA\n");
}

// One variable whose name takes the whole file.
std::string LongNameLp() {
  const std::string tail = " >= 1\nEnd\n";
  const std::string head = "Minimize\n obj: x\nSubject To\n c1: ";
  return head + std::string(kLimit - head.size() - tail.size() - 1, 'n') + tail;
}

std::string LongNameMps() {
  const std::string head = "NAME LONG\nROWS\n N OBJ\n G R1\nCOLUMNS\n ";
  const std::string tail = " R1 1\nRHS\n RHS R1 1\nENDATA\n";
  return head + std::string(kLimit - head.size() - tail.size() - 1, 'n') + tail;
}

// ">=" rows of two variables with names of 250 characters (near the
// library's limit of 255), over 100 variables.
std::string LongNamesLp() {
  const std::string stem(245, 'v');
  return Fill(
      "Minimize\n obj: " + stem + "1\nSubject To\n",
      [&stem](long i) {
        return " " + stem + "c" + Num(i) + ": " + stem + Num(i % 100) + " + " + stem + Num((i + 1) % 100) + " >= 1\n";
      },
      "End\n");
}

// A few lines of MathProg that make n one-term rows over n variables.
std::string GeneratedMod(long n) {
  return "set I := 1.." + Num(n) +
         ";\nvar x{I} >= 0;\nminimize z: sum{i in I} x[i];\ns.t. c{i in I}: x[i] >= 1;\nend;\n";
}
std::string HugeMod() { return GeneratedMod(5000000); }
std::string LargeMod() { return GeneratedMod(200000); }
std::string MidMod() { return GeneratedMod(50000); }

const struct {
  const char* name;
  std::string (*text)();
} kModels[] = {
    {"cycle.mps", CycleMps},
    {"many-rows.lp", ManyRowsLp},
    {"wide-bounded.lp", WideBoundedLp},
    {"split-rows.lp", SplitRowsLp},
    {"one-term-rows.lp", OneTermRowsLp},
    {"one-term-rows.mps", OneTermRowsMps},
    {"repeated-bound.lp", RepeatedBoundLp},
    {"dense-bound.lp", DenseBoundLp},
    {"repeated-lower-bound.lp", RepeatedLowerBoundLp},
    {"repeated-bound.mps", RepeatedBoundMps},
    {"repeated-range.mps", RepeatedRangeMps},
    {"comments.lp", CommentsLp},
    {"comments.mps", CommentsMps},
    {"long-name.lp", LongNameLp},
    {"long-name.mps", LongNameMps},
    {"long-names.lp", LongNamesLp},
    {"rows-5000000.mod", HugeMod},
    {"rows-200000.mod", LargeMod},
    {"rows-50000.mod", MidMod},
};
constexpr int kModelCount = static_cast<int>(sizeof kModels / sizeof kModels[0]);

// What the helper sends back: the figures, then the outcome's text.
struct Figures {
  double wallSeconds = 0;
  double cpuSeconds = 0;
  long childPeakKb = 0;
  long selfPeakKb = 0;
};

double Seconds(const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; }

double CpuSeconds() {
  double total = 0;
  for (const int who : {RUSAGE_SELF, RUSAGE_CHILDREN}) {
    rusage use{};
    getrusage(who, &use);
    total += Seconds(use.ru_utime) + Seconds(use.ru_stime);
  }
  return total;
}

double WallSeconds() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

long PeakKilobytes(int who) {
  rusage use{};
  getrusage(who, &use);
  return use.ru_maxrss;
}

// In the helper: PrepareModel on path, its figures and its outcome.
[[noreturn]] void Measure(const std::string& path, int out) {
  std::string outcome;
  const double cpuBefore = CpuSeconds(), wallBefore = WallSeconds();
  try {
    const simplex::models::Conversion conversion =
        simplex::models::PrepareModel(path, simplex::models::FormatOfPath(path));
    outcome = "read: " + Num(conversion.problem.M()) + " rows, " + Num(conversion.problem.N) + " columns";
  } catch (const simplex::SimplexError& error) {
    outcome = error.what();
  }
  Figures figures;
  figures.wallSeconds = WallSeconds() - wallBefore;
  figures.cpuSeconds = CpuSeconds() - cpuBefore;
  figures.childPeakKb = PeakKilobytes(RUSAGE_CHILDREN);
  figures.selfPeakKb = PeakKilobytes(RUSAGE_SELF);
  std::string answer(reinterpret_cast<const char*>(&figures), sizeof figures);
  answer += outcome;
  for (size_t done = 0; done < answer.size();) {
    const ssize_t n = write(out, answer.data() + done, answer.size() - done);
    if (n <= 0 && errno != EINTR) break;
    if (n > 0) done += static_cast<size_t>(n);
  }
  _exit(0);
}

// Runs Measure in a helper process; false when the helper failed.
bool MeasureInHelper(const std::string& path, Figures& figures, std::string& outcome) {
  int fds[2];
  if (pipe(fds) != 0) return false;
  const pid_t pid = fork();
  if (pid < 0) return false;
  if (pid == 0) {
    close(fds[0]);
    Measure(path, fds[1]);
  }
  close(fds[1]);
  std::string answer;
  char buffer[4096];
  for (;;) {
    const ssize_t n = read(fds[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    answer.append(buffer, static_cast<size_t>(n));
  }
  close(fds[0]);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (answer.size() < sizeof figures) return false;
  std::memcpy(&figures, answer.data(), sizeof figures);
  outcome = answer.substr(sizeof figures);
  return true;
}

void BM_ReadLargestModel(benchmark::State& state) {
  const auto& model = kModels[state.range(0)];
  const std::string path = simplexbench::WorkDir() + "/" + model.name;
  size_t bytes = 0;
  {
    const std::string text = model.text();
    bytes = text.size();
    std::ofstream(path, std::ios::binary) << text;
  }
  // The memory this process freed goes back to the system, so that the
  // helper starts from this process's own size, not from its past texts.
  malloc_trim(0);
  Figures figures;
  std::string outcome;
  for (auto _ : state) {
    if (!MeasureInHelper(path, figures, outcome)) {
      state.SkipWithError("the measuring helper failed");
      return;
    }
    state.SetIterationTime(figures.wallSeconds);
  }
  unlink(path.c_str());
  state.SetLabel(std::string(model.name) + ": " + outcome);
  state.counters["file_MB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
  state.counters["wall_s"] = figures.wallSeconds;
  state.counters["cpu_s"] = figures.cpuSeconds;
  state.counters["child_peak_MB"] = static_cast<double>(figures.childPeakKb) / 1024.0;
  state.counters["self_peak_MB"] = static_cast<double>(figures.selfPeakKb) / 1024.0;
}
BENCHMARK(BM_ReadLargestModel)
    ->ArgName("model")
    ->DenseRange(0, kModelCount - 1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();

}  // namespace
