// Throughput of the number forms: FormatFixed in the trace table's form
// (7 characters, 2 decimals), the run writer the trace file uses, and
// FormatGeneral, which the grid shows.
#include <benchmark/benchmark.h>

#include <vector>

#include "text/NumberFormat.h"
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

// Values as a table of the inverse holds them: about half exact zeros
// (columns still unit vectors), most of the rest below 1 in magnitude, a
// few up to some hundreds, either sign in no order.
std::vector<simplex::Real80> InverseTableValues() {
  lpfiles::Random random(11);
  std::vector<simplex::Real80> values(4096);
  for (simplex::Real80& v : values) {
    const int kind = random.Uniform(0, 19);
    const simplex::Real80 unit = static_cast<simplex::Real80>(random.Next()) / 18446744073709551616.0L;
    v = kind < 10 ? 0.0L : kind < 19 ? unit : unit * 500;
    if (random.Uniform(0, 1) == 0) v = -v;
  }
  return values;
}

// The run writer over a row of values: range(0) picks the values, 0 the
// spread ones above, 1 those of an inverse table.
void BM_WriteFixedRun(benchmark::State& state) {
  const std::vector<simplex::Real80> values = state.range(0) == 0 ? TableValues() : InverseTableValues();
  state.SetLabel(state.range(0) == 0 ? "spread values" : "inverse table");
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
BENCHMARK(BM_WriteFixedRun)->Arg(0)->Arg(1);

void BM_FormatGeneral(benchmark::State& state) {
  const std::vector<simplex::Real80> values = TableValues();
  for (auto _ : state) {
    for (simplex::Real80 v : values) benchmark::DoNotOptimize(simplex::FormatGeneral(v));
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * values.size()));
}
BENCHMARK(BM_FormatGeneral);

}  // namespace
