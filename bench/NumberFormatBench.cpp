// Throughput of the number forms: FormatFixed in the trace table's form
// (7 characters, 2 decimals), the run writer the trace file uses, and
// FormatGeneral, which the grid shows.
#include <benchmark/benchmark.h>

#include <vector>

#include "NumberFormat.h"
#include "Random.h"

namespace {

// Values like those of the tables: mostly small, some zero, some negative,
// with full 64-bit significands.
std::vector<simplex::Real80> TableValues() {
  lpfiles::Random random(7);
  std::vector<simplex::Real80> values(4096);
  for (simplex::Real80& v : values) {
    const int kind = random.Uniform(0, 9);
    v = kind == 0 ? 0.0L : static_cast<simplex::Real80>(random.Next()) / 18446744073709551616.0L * (kind * 37);
    if (random.Uniform(0, 2) == 0) v = -v;
  }
  return values;
}

void BM_FormatFixed(benchmark::State& state) {
  const std::vector<simplex::Real80> values = TableValues();
  size_t bytes = 0;
  for (auto _ : state) {
    for (simplex::Real80 v : values) {
      std::string text = simplex::FormatFixed(v, 7, 2);
      bytes += text.size();
      benchmark::DoNotOptimize(text);
    }
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * values.size()));
  state.SetBytesProcessed(static_cast<int64_t>(bytes));
}
BENCHMARK(BM_FormatFixed);

void BM_WriteFixedRun(benchmark::State& state) {
  const std::vector<simplex::Real80> values = TableValues();
  std::vector<char> buffer(values.size() * 40 + simplex::kFixedRoom);
  size_t bytes = 0;
  for (auto _ : state) {
    char* out = buffer.data();
    simplex::WriteFixedRun(out, buffer.data() + buffer.size() - 64, values.data(), static_cast<int>(values.size()), 7,
                           2);
    bytes += static_cast<size_t>(out - buffer.data());
    benchmark::DoNotOptimize(buffer.data());
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * values.size()));
  state.SetBytesProcessed(static_cast<int64_t>(bytes));
}
BENCHMARK(BM_WriteFixedRun);

void BM_FormatGeneral(benchmark::State& state) {
  const std::vector<simplex::Real80> values = TableValues();
  for (auto _ : state) {
    for (simplex::Real80 v : values) benchmark::DoNotOptimize(simplex::FormatGeneral(v));
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * values.size()));
}
BENCHMARK(BM_FormatGeneral);

}  // namespace
