// Reading and refusing the largest sparse models that do not fit the store:
// files just under the 16 MB limit of a model file, whose rows and columns
// run to the hundreds of thousands. The counts are taken from the sparse
// model, so the refusal should cost the reading of the text and no more.
// Counters: the processor time of the whole refusal (this process and the
// reading child), the peak resident memory of the reading child (the
// library's model) and of this process (which also wrote the file).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <fstream>
#include <stdexcept>
#include <string>

#include "BenchProblems.h"
#include "ContainedReader.h"
#include "ModelErrors.h"
#include "ModelFormat.h"
#include "ModelLoader.h"
#include "store/Errors.h"

namespace {

constexpr size_t kLimit = simplex::models::kMaxModelFileBytes;

// n x n "<=" rows, two entries per column (a cycle), as MPS: every column
// card names its two rows. The largest n that keeps the file under kLimit.
std::string CycleMps() {
  for (int n = 400000;; n -= 5000) {
    std::string text = "NAME BIG\nROWS\n N OBJ\n";
    for (int i = 1; i <= n; ++i) text += " L R" + std::to_string(i) + "\n";
    text += "COLUMNS\n";
    for (int j = 1; j <= n; ++j) {
      text += " C" + std::to_string(j) + " R" + std::to_string(j) + " 1 R" + std::to_string(j % n + 1) + " 1\n";
    }
    text += "RHS\n RHS R1 1\nENDATA\n";
    if (text.size() < kLimit) return text;
  }
}

// ">=" rows of three entries over 2,000 variables, as LP, as many rows as
// fit under kLimit.
std::string ManyRowsLp() {
  std::string text = "Minimize\n obj: x1\nSubject To\n";
  for (int i = 1;; ++i) {
    const std::string row = " c" + std::to_string(i) + ": x" + std::to_string(i % 2000 + 1) + " + 2 x" +
                            std::to_string((i + 1) % 2000 + 1) + " - x" + std::to_string((i + 2) % 2000 + 1) +
                            " >= 1\n";
    if (text.size() + row.size() + 5 >= kLimit) break;
    text += row;
  }
  return text + "End\n";
}

// One "<=" row over as many variables as fit, each bounded above (every
// bound a row of its own once the model is brought into the one form).
std::string WideBoundedLp() {
  std::string objective = "Minimize\n obj:", row = "Subject To\n c1:", bounds = "Bounds\n";
  for (int j = 1;; ++j) {
    const std::string x = " x" + std::to_string(j);
    if (objective.size() + row.size() + bounds.size() + 4 * x.size() + 40 >= kLimit) break;
    objective += " -" + x;
    row += " +" + x;
    bounds += x + " <= 1\n";
  }
  return objective + "\n" + row + " <= 10\n" + bounds + "End\n";
}

const struct {
  const char* name;
  std::string (*text)();
} kModels[] = {{"cycle.mps", CycleMps}, {"many-rows.lp", ManyRowsLp}, {"wide-bounded.lp", WideBoundedLp}};

double UserSeconds(int who) {
  rusage use{};
  getrusage(who, &use);
  return static_cast<double>(use.ru_utime.tv_sec) + static_cast<double>(use.ru_utime.tv_usec) * 1e-6;
}

long PeakKilobytes(int who) {
  rusage use{};
  getrusage(who, &use);
  return use.ru_maxrss;
}

void BM_RefuseOversizedModel(benchmark::State& state) {
  const auto& model = kModels[state.range(0)];
  const std::string path = simplexbench::WorkDir() + "/" + model.name;
  size_t bytes = 0;
  {
    const std::string text = model.text();
    bytes = text.size();
    std::ofstream(path, std::ios::binary) << text;
  }
  const double userBefore = UserSeconds(RUSAGE_SELF) + UserSeconds(RUSAGE_CHILDREN);
  bool refused = false;
  for (auto _ : state) {
    try {
      simplex::models::PrepareModel(path, simplex::models::FormatOfPath(path));
    } catch (const simplex::ProblemSizeError&) {
      refused = true;
    }
  }
  if (!refused) state.SkipWithError("the model was not refused for its size");
  const double user = UserSeconds(RUSAGE_SELF) + UserSeconds(RUSAGE_CHILDREN) - userBefore;
  state.SetLabel(model.name);
  state.counters["file_MB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
  state.counters["user_s"] = user / static_cast<double>(state.iterations());
  state.counters["child_peak_MB"] = static_cast<double>(PeakKilobytes(RUSAGE_CHILDREN)) / 1024.0;
  state.counters["self_peak_MB"] = static_cast<double>(PeakKilobytes(RUSAGE_SELF)) / 1024.0;
}
BENCHMARK(BM_RefuseOversizedModel)->ArgName("model")->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
