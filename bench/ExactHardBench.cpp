// The exact block on the shapes that were slow for it: the infeasible chain
// of 120 rows (x1 >= 1, x(i+1) - x(i) >= 1, x119 <= 118; its conflict set
// is every row), the Klee-Minty cube with costs so small that the 80-bit
// solve stops at once (precision 1e-4), and the largest "<=" problem with
// 20-digit decimals. The 80-bit solve before it is not timed; the block is
// computed as simplex-cli --exact computes it, within its default limit of
// 30 seconds ("proven" tells whether everything was proven in time).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "BenchProblems.h"
#include "exact/ExactBlock.h"
#include "report/ResultsMemo.h"
#include "solve/Solver.h"

namespace {

std::string Chain(int rows) {
  const int n = rows - 1;
  std::string text = std::to_string(rows - 1) + " 0 1 " + std::to_string(n) + " 0.0001\n";
  for (int i = 0; i < rows; ++i) {
    for (int j = 0; j < n; ++j) {
      int a = 0;
      if (i == 0 && j == 0) a = 1;  // x1 >= 1
      if (i > 0 && i < rows - 1) a = j == i ? 1 : j == i - 1 ? -1 : 0;  // x(i+1) - x(i) >= 1
      if (i == rows - 1 && j == n - 1) a = 1;  // x_n <= n - 1
      text += std::to_string(a) + (j + 1 < n ? " " : "\n");
    }
  }
  for (int j = 0; j < n; ++j) text += std::string("0") + (j + 1 < n ? " " : "\n");
  for (int i = 0; i < rows - 1; ++i) text += "1 ";
  return text + std::to_string(n - 1) + "\n";
}

// 2 (sum over j < i of 2^(i-j) x_j) + x_i <= 5^i, min -1e-9 (sum of
// 2^(n-j) x_j): every reduced cost of the start is above -1e-4.
std::string TinyKleeMinty(int n) {
  std::string text = "0 0 " + std::to_string(n) + " " + std::to_string(n) + " 0.0001\n";
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) {
      const uint64_t a = j < i ? 2ULL << (i - j) : j == i ? 1 : 0;
      text += std::to_string(a) + (j < n ? " " : "\n");
    }
  }
  for (int j = 1; j <= n; ++j) text += "-" + std::to_string(1ULL << (n - j)) + "e-9" + (j < n ? " " : "\n");
  std::string power = "1";
  for (int i = 1; i <= n; ++i) {
    // 5^i in decimal, by hand: the numbers pass 2^64 at i = 28.
    int carry = 0;
    for (size_t k = power.size(); k-- > 0;) {
      const int d = (power[k] - '0') * 5 + carry;
      power[k] = static_cast<char>('0' + d % 10);
      carry = d / 10;
    }
    if (carry > 0) power.insert(power.begin(), static_cast<char>('0' + carry));
    text += power + (i < n ? " " : "\n");
  }
  return text;
}

// 120 "<=" rows, 240 variables: coefficients 1..10 and costs -1..-10 with
// 20 significant digits, right-hand sides 100..1000 with 20 digits.
std::string TwentyDigits(int rows, int n, uint64_t seed) {
  uint64_t state = seed;
  auto next = [&]() {  // SplitMix64
    uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  };
  auto decimal = [&](int whole) {  // whole digits, then a point, 20 digits in all
    std::string digits;
    for (int k = 0; k < 20; ++k) digits += static_cast<char>('0' + (k == 0 ? 1 + next() % 9 : next() % 10));
    return digits.substr(0, static_cast<size_t>(whole)) + "." + digits.substr(static_cast<size_t>(whole));
  };
  std::string text = "0 0 " + std::to_string(rows) + " " + std::to_string(n) + " 0.0001\n";
  for (int i = 0; i < rows; ++i) {
    for (int j = 0; j < n; ++j) text += decimal(1) + (j + 1 < n ? " " : "\n");
  }
  for (int j = 0; j < n; ++j) text += "-" + decimal(1) + (j + 1 < n ? " " : "\n");
  for (int i = 0; i < rows; ++i) text += decimal(3) + (i + 1 < rows ? " " : "\n");
  return text;
}

const char* const kNames[] = {"chain120", "klee-minty-tiny-16", "le120x240-20-digits"};

std::string ProblemText(int which) {
  switch (which) {
    case 0:
      return Chain(120);
    case 1:
      return TinyKleeMinty(16);
    default:
      return TwentyDigits(120, 240, 1);
  }
}

void BM_ExactHard(benchmark::State& state) {
  const int which = static_cast<int>(state.range(0));
  const std::string path = simplexbench::WorkDir() + "/" + kNames[which] + ".dat";
  std::ofstream(path) << ProblemText(which);
  simplexbench::LoadProblem(path, 0);
  simplex::DefaultResultLines().Clear();
  const simplex::SolveOutcome outcome = simplex::SolveSimplex();
  int pivots = 0;
  bool proven = false;
  for (auto _ : state) {
    const simplex::ExactBlock block = simplex::CertifyStoreSolveInBlock(outcome, simplex::ExactControl(30));
    proven = block.answer.has_value() && block.answer->conflictUnreduced.empty();
    pivots = block.answer ? block.answer->extraPivots : 0;
  }
  state.SetLabel(kNames[which]);
  state.counters["extra_pivots"] = pivots;
  state.counters["proven"] = proven ? 1 : 0;
}
BENCHMARK(BM_ExactHard)->ArgName("problem")->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
