// One whole solve of a dense largest-size problem (M = 120, 360 columns),
// trace file included, without and with the detailed tables. Arguments:
// the shape (an index into lpfiles::kLargestShapes: 0 only "<=" rows, so
// phase 2 alone; 1 mixed, 2 only ">=", 3 only "=": phase 1 and 2), the seed
// and PrintDetails.
#include <benchmark/benchmark.h>

#include "BenchProblems.h"
#include "store/ProblemStore.h"
#include "report/ResultsMemo.h"
#include "solve/Solver.h"

namespace {

void BM_SolveLargest(benchmark::State& state) {
  const int shape = static_cast<int>(state.range(0));
  const int seed = static_cast<int>(state.range(1));
  const int details = static_cast<int>(state.range(2));
  const std::string& path = simplexbench::LargestProblemFile(shape, seed);
  int plans = 0;
  for (auto _ : state) {
    state.PauseTiming();
    simplexbench::LoadProblem(path, details);
    simplex::DefaultResultLines().Clear();
    state.ResumeTiming();
    simplex::SolveSimplex();
    plans = simplex::Store.PlanNo;
  }
  state.SetLabel(std::string(lpfiles::kLargestShapes[shape].name) + " seed " + std::to_string(seed));
  state.counters["plans"] = plans;
}

void SolveArguments(benchmark::internal::Benchmark* b) {
  b->ArgNames({"shape", "seed", "details"});
  for (int shape = 0; shape < 4; ++shape) {
    for (int seed = 1; seed <= 2; ++seed) {
      for (int details = 0; details <= 1; ++details) b->Args({shape, seed, details});
    }
  }
}
BENCHMARK(BM_SolveLargest)->Apply(SolveArguments)->Unit(benchmark::kMillisecond);

}  // namespace
