// Loading a largest-size data file (120 rows, 240 variables): reading the
// numbers, filling the store and the texts of the grid.
#include <benchmark/benchmark.h>

#include "BenchProblems.h"

namespace {

void BM_LoadLargestDataFile(benchmark::State& state) {
  const std::string& path = simplexbench::LargestProblemFile(0, 1);
  for (auto _ : state) simplexbench::LoadProblem(path, 0);
}
BENCHMARK(BM_LoadLargestDataFile)->Unit(benchmark::kMillisecond);

}  // namespace
