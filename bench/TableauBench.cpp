// The textbook view on a largest-size problem (M = 120, 360 columns): the
// solve with its steps kept and every plan's text by the page's rule (the
// first and the last table whole in exact fractions, summary lines for the
// others), beside the plain solve; and one plan in the middle of the path
// computed on demand from its basis, as the window does; and the writing
// alone of the first or the last table as text, its fractions computed
// before. Arguments: the shape (an index into lpfiles::kLargestShapes) and
// the seed.
#include <benchmark/benchmark.h>

#include "BenchProblems.h"
#include "report/ResultsMemo.h"
#include "solve/Solver.h"
#include "steps/StepRecord.h"
#include "steps/StepRecorder.h"
#include "input/ProblemBuilders.h"
#include "tableau/TableauReport.h"

namespace {

// Loads the data file and solves it, keeping its steps in record.
void SolveRecorded(const std::string& file, simplex::StepRecord& record) {
  simplexbench::LoadProblem(file, 0);
  simplex::DefaultResultLines().Clear();
  simplex::StepRecorder recorder(simplex::ProblemFromStore(file, {}, simplex::NumberForms::Values), {&record});
  simplex::SolveSimplex(recorder);
}

void BM_PlainSolveLargest(benchmark::State& state) {
  const std::string& file = simplexbench::LargestProblemFile(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) {
    simplexbench::LoadProblem(file, 0);
    simplex::DefaultResultLines().Clear();
    benchmark::DoNotOptimize(simplex::SolveSimplex());
  }
  state.SetLabel(lpfiles::kLargestShapes[state.range(0)].name);
}

void BM_TableauTextLargest(benchmark::State& state) {
  const std::string& file = simplexbench::LargestProblemFile(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  size_t lines = 0;
  for (auto _ : state) {
    simplex::StepRecord record;
    SolveRecorded(file, record);
    const auto path = simplex::TableauPath::FromStore(record);
    lines = simplex::TableauTextLines(*path, simplex::TableNumbers::Fractions).size();
  }
  state.SetLabel(lpfiles::kLargestShapes[state.range(0)].name);
  state.counters["lines"] = static_cast<double>(lines);
}

void BM_TableauPlanOnDemandLargest(benchmark::State& state) {
  const std::string& file = simplexbench::LargestProblemFile(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  simplex::StepRecord record;
  SolveRecorded(file, record);
  const auto path = simplex::TableauPath::FromStore(record);
  const size_t middle = path->Plans().size() / 2;
  for (auto _ : state) {
    // A fresh path each time: no table is kept from the one before.
    const auto fresh = simplex::TableauPath::FromStore(record);
    benchmark::DoNotOptimize(simplex::ViewOfPlan(*fresh, middle, simplex::TableNumbers::Fractions, true));
  }
  state.SetLabel(lpfiles::kLargestShapes[state.range(0)].name);
  state.counters["plans"] = static_cast<double>(path->Plans().size());
}

void Shapes(benchmark::internal::Benchmark* b) {
  b->ArgNames({"shape", "seed"});
  for (int shape = 0; shape < 4; ++shape) b->Args({shape, 1});
}
// CPU time of the whole process: the exact solve of a large table takes a
// second thread (Time is the wall time).
BENCHMARK(BM_PlainSolveLargest)->Apply(Shapes)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_TableauTextLargest)->Apply(Shapes)->Unit(benchmark::kMillisecond)->Iterations(1)->MeasureProcessCPUTime();
BENCHMARK(BM_TableauPlanOnDemandLargest)
    ->Apply(Shapes)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->MeasureProcessCPUTime();

// The text of one whole table (about 43,000 fractions) from its exact table
// kept by the path: the first table's short fractions or the last one's
// long ones. The third argument: 0 the first plan, 1 the last.
void BM_TableauTextOfOneTableLargest(benchmark::State& state) {
  const std::string& file = simplexbench::LargestProblemFile(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  simplex::StepRecord record;
  SolveRecorded(file, record);
  const auto path = simplex::TableauPath::FromStore(record);
  const size_t plan = state.range(2) == 0 ? 0 : path->Plans().size() - 1;
  // Computed here, before the loop: the path keeps the table last computed.
  benchmark::DoNotOptimize(path->Exact(plan));
  for (auto _ : state) benchmark::DoNotOptimize(simplex::PlanLines(*path, plan, simplex::TableNumbers::Fractions));
  state.SetLabel(lpfiles::kLargestShapes[state.range(0)].name);
}
BENCHMARK(BM_TableauTextOfOneTableLargest)
    ->ArgNames({"shape", "seed", "last"})
    ->ArgsProduct({{0, 3}, {1}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
