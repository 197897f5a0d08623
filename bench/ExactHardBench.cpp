// The exact block on the shapes that were slow for it: the infeasible chain
// of 120 rows (x1 >= 1, x(i+1) - x(i) >= 1, x119 <= 118; its conflict set
// is every row), the Klee-Minty cube with costs so small that the 80-bit
// solve stops at once (precision 1e-4), and the largest "<=" problem with
// 20-digit decimals; then the cube of n = 22 whose tiny costs sit beside
// one of -1e9, and 120 "<=" rows with coefficients of 1e-100 that the 80-bit
// solve calls unbounded. The 80-bit solve before it is not timed; the block is
// computed as simplex-cli --exact computes it, within its default limit of
// 30 seconds ("proven" tells whether everything was proven in time).
//
// Measured on the 2-core build machine (wall time of the block, one run):
//   problem                    before                     now      glpsol --exact
//   chain120                   2.08 s                     0.43 s   0.03 s (no conflict set)
//   klee-minty-22-beside-1e9   11.1 s, 57,313 Bland       0.7 ms,  166 s
//                              pivots                     1 float pivot
//   le120x240-1e-100           20.7 s, 107 exact pivots   0.19 s,  0.05 s
//                                                         106 float pivots
// The cube and the 1e-100 problem now reach their optimal basis in floating
// point (each column scaled to about 1, each reduced cost compared with the
// terms that formed it) and are checked exactly once; the chain prices its
// sparse rows alone and builds each conflict test's form without copies.
// glpsol finds no irreducible set of the chain's rows, which takes the 120
// tests of the reduction here.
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

// The same cube of n rows with costs -2^(n-j)·1e-11 (every one above the
// precision -1e-4), beside one more variable x(n+1) <= 1 of cost -1e9: the
// 80-bit solve stops once x(n+1) is in, the floating-point pivots of the
// exact path count the cube's costs (below 1e-11 of the largest) as 0 and
// propose nothing new, so Bland's rule walks the cube in exact arithmetic.
std::string TinyKleeMintyBesideLarge(int n) {
  const std::string size = std::to_string(n + 1);
  std::string text = "0 0 " + size + " " + size + " 0.0001\n";
  for (int i = 1; i <= n + 1; ++i) {
    for (int j = 1; j <= n + 1; ++j) {
      const uint64_t a = i > n ? (j > n ? 1 : 0) : j < i ? 2ULL << (i - j) : j == i ? 1 : 0;
      text += std::to_string(a) + (j <= n ? " " : "\n");
    }
  }
  for (int j = 1; j <= n; ++j) text += "-" + std::to_string(1ULL << (n - j)) + "e-11 ";
  text += "-1e9\n";
  uint64_t power = 1;  // 5^22 still fits in 64 bits
  for (int i = 1; i <= n; ++i) text += std::to_string(power *= 5) + " ";
  return text + "1\n";
}

// rows "<=" rows, n variables, every coefficient 1e-100 on a sparse pattern
// (column j in rows j mod rows and (7j + 1) mod rows), right-hand sides 1,
// costs -1: the 80-bit ratio test admits no row for entries that small and
// calls the problem unbounded; exactly it has an optimum near 1e100.
std::string TinyEntries(int rows, int n) {
  std::string text = "0 0 " + std::to_string(rows) + " " + std::to_string(n) + " 0.0001\n";
  for (int i = 0; i < rows; ++i) {
    for (int j = 0; j < n; ++j) {
      const bool entry = j % rows == i || (7 * j + 1) % rows == i;
      text += std::string(entry ? "1e-100" : "0") + (j + 1 < n ? " " : "\n");
    }
  }
  for (int j = 0; j < n; ++j) text += std::string("-1") + (j + 1 < n ? " " : "\n");
  for (int i = 0; i < rows; ++i) text += std::string("1") + (i + 1 < rows ? " " : "\n");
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

const char* const kNames[] = {"chain120", "klee-minty-tiny-16", "le120x240-20-digits", "klee-minty-22-beside-1e9",
                              "le120x240-1e-100"};

std::string ProblemText(int which) {
  switch (which) {
    case 0:
      return Chain(120);
    case 1:
      return TinyKleeMinty(16);
    case 2:
      return TwentyDigits(120, 240, 1);
    case 3:
      return TinyKleeMintyBesideLarge(22);
    default:
      return TinyEntries(120, 240);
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
BENCHMARK(BM_ExactHard)->ArgName("problem")->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
