// The page of a solve on the largest shapes: the same solve as
// BM_SolveLargest without the detailed tables, with a listener that writes
// the page as the solve goes (and, for comparison, one that only keeps the
// steps, as the desktop program does). Arguments: the shape (an index into
// lpfiles::kLargestShapes) and the seed.
#include <benchmark/benchmark.h>

#include "BenchProblems.h"
#include "steps/PageWriter.h"
#include "store/ProblemStore.h"
#include "report/ResultsMemo.h"
#include "solve/Solver.h"
#include "steps/StepRecord.h"
#include "steps/StepRecorder.h"
#include "input/ProblemBuilders.h"

namespace {

enum Listener { kPage = 0, kRecord = 1 };

void BM_SolveLargestWithSteps(benchmark::State& state) {
  const int shape = static_cast<int>(state.range(0));
  const int seed = static_cast<int>(state.range(1));
  const auto listener = static_cast<Listener>(state.range(2));
  const std::string& path = simplexbench::LargestProblemFile(shape, seed);
  const std::string page = simplexbench::WorkDir() + "/page.html";
  int64_t bytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    simplexbench::LoadProblem(path, 0);
    simplex::DefaultResultLines().Clear();
    state.ResumeTiming();
    if (listener == kPage) {
      simplex::PageWriter writer(page);
      simplex::StepRecorder recorder(simplex::ProblemFromStore(path, {}, simplex::NumberForms::Values), {&writer});
      simplex::SolveSimplex(recorder);
      writer.Finish();
      bytes = writer.Written();
    } else {
      simplex::StepRecord record;
      simplex::StepRecorder recorder(simplex::ProblemFromStore(path, {}, simplex::NumberForms::Values), {&record});
      simplex::SolveSimplex(recorder);
      bytes = static_cast<int64_t>(record.HeldBytes());
    }
  }
  state.SetLabel(std::string(lpfiles::kLargestShapes[shape].name) + " seed " + std::to_string(seed) +
                 (listener == kPage ? " page" : " record"));
  state.counters["bytes"] = static_cast<double>(bytes);
}

void Arguments(benchmark::internal::Benchmark* b) {
  b->ArgNames({"shape", "seed", "listener"});
  for (int shape = 0; shape < 4; ++shape) {
    for (int listener = 0; listener <= 1; ++listener) b->Args({shape, 1, listener});
  }
}
BENCHMARK(BM_SolveLargestWithSteps)->Apply(Arguments)->Unit(benchmark::kMillisecond);

}  // namespace
