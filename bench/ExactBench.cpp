// The exact answer of a solved largest-size problem (M = 120, 360 columns):
// the exact numbers from the data file's texts, the solution and the
// multipliers from the final basis by p-adic lifting, the reduced costs and
// the substitution checks. Arguments: the shape (an index into
// lpfiles::kLargestShapes) and the seed. The 80-bit solve before it is not
// timed.
#include <benchmark/benchmark.h>

#include "BenchProblems.h"
#include "exact/ExactCertificate.h"
#include "store/ProblemStore.h"
#include "report/ResultsMemo.h"
#include "solve/Solver.h"

namespace {

void BM_ExactLargest(benchmark::State& state) {
  const int shape = static_cast<int>(state.range(0));
  const int seed = static_cast<int>(state.range(1));
  simplexbench::LoadProblem(simplexbench::LargestProblemFile(shape, seed), 0);
  simplex::DefaultResultLines().Clear();
  const simplex::SolveOutcome outcome = simplex::SolveSimplex();
  int pivots = 0;
  bool certified = false;
  for (auto _ : state) {
    const simplex::ExactAnswer answer = simplex::CertifyStoreSolve(outcome);
    pivots = answer.extraPivots;
    certified = answer.basisCertified;
  }
  state.SetLabel(std::string(lpfiles::kLargestShapes[shape].name) + " seed " + std::to_string(seed));
  state.counters["extra_pivots"] = pivots;
  state.counters["basis_certified"] = certified ? 1 : 0;
}

void ExactArguments(benchmark::internal::Benchmark* b) {
  b->ArgNames({"shape", "seed"});
  for (int shape = 0; shape < 4; ++shape) {
    for (int seed = 1; seed <= 2; ++seed) b->Args({shape, seed});
  }
}
BENCHMARK(BM_ExactLargest)->Apply(ExactArguments)->Unit(benchmark::kMillisecond);

}  // namespace
