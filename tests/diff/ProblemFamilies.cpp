#include "ProblemFamilies.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace simplexdiff {

namespace {

using lpfiles::LpProblem;
using Row = std::vector<double>;

LpProblem Shaped(int G, int E, int L, int N) {
  LpProblem p;
  p.G = G, p.E = E, p.L = L, p.N = N;
  p.a.assign(static_cast<size_t>(p.M()), Row(static_cast<size_t>(N), 0.0));
  p.b.assign(static_cast<size_t>(p.M()), 0.0);
  p.c.assign(static_cast<size_t>(N), 0.0);
  return p;
}

double Dot(const Row& a, const Row& x) {
  double sum = 0;
  for (size_t j = 0; j < a.size(); ++j) sum += a[j] * x[j];
  return sum;
}

// Right-hand sides around the point x0: ">=" rows lie `gap` below the
// activity, "=" rows on it, "<=" rows `gap` above it. A row whose activity
// is negative is turned round (its coefficients and bound negated, which
// keeps the kind of an "=" row) so that every b stays non-negative; an
// inequality turned round would change its kind, so its bound is cut to 0
// instead, which may leave x0 outside.
void PlaceAround(LpProblem& p, const Row& x0, Random& r, int maxGapHalves) {
  for (int i = 0; i < p.M(); ++i) {
    Row& a = p.a[static_cast<size_t>(i)];
    double activity = Dot(a, x0);
    if (activity < 0 && i >= p.G && i < p.G + p.E) {
      for (double& v : a) v = -v;
      activity = -activity;
    }
    const double gap = r.Halves(0, maxGapHalves);
    const double b = i < p.G ? activity - gap : i < p.G + p.E ? activity : activity + gap;
    p.b[static_cast<size_t>(i)] = std::max(0.0, b);
  }
}

Row RandomPoint(Random& r, int n, int zeroPercent) {
  Row x0(static_cast<size_t>(n));
  for (double& v : x0) v = r.Chance(zeroPercent) ? 0.0 : r.Halves(1, 12);
  return x0;
}

void FillMatrix(LpProblem& p, Random& r, int loHalves, int hiHalves, int zeroPercent) {
  for (Row& a : p.a)
    for (double& v : a) v = r.Chance(zeroPercent) ? 0.0 : r.Halves(loHalves, hiHalves);
}

void FillCosts(LpProblem& p, Random& r, int loHalves, int hiHalves) {
  for (double& v : p.c) v = r.Halves(loHalves, hiHalves);
}

// Only "<=" rows with positive coefficients: x = 0 is feasible and every
// variable is bounded; negative costs make the optimum non-trivial.
LpProblem RandomDense(Random& r) {
  LpProblem p = Shaped(0, 0, r.Uniform(2, 25), r.Uniform(2, 30));
  FillMatrix(p, r, 1, 20, 0);
  for (double& b : p.b) b = r.Halves(p.N, 20 * p.N);
  FillCosts(p, r, -20, 4);
  return p;
}

// All three kinds of rows around a random point, with a closing "<=" row
// over every variable that keeps most of them bounded.
LpProblem MixedRows(Random& r) {
  const int N = r.Uniform(2, 30);
  LpProblem p = Shaped(r.Uniform(1, 10), r.Uniform(1, std::min(8, N)), r.Uniform(1, 10), N);
  FillMatrix(p, r, -6, 20, 20);
  const Row x0 = RandomPoint(r, N, 30);
  PlaceAround(p, x0, r, 8);
  if (r.Chance(80)) {
    Row& last = p.a.back();
    std::fill(last.begin(), last.end(), 1.0);
    p.b.back() = std::accumulate(x0.begin(), x0.end(), 0.0) + r.Halves(0, 20);
  }
  FillCosts(p, r, -10, 20);
  return p;
}

// A vertex where many constraints meet: most rows are tight at a point with
// many zero coordinates, and many right-hand sides are 0.
LpProblem Degenerate(Random& r) {
  const int N = r.Uniform(3, 25);
  LpProblem p = Shaped(r.Uniform(1, 12), r.Uniform(0, 3), r.Uniform(1, 12), N);
  FillMatrix(p, r, -4, 8, 35);
  const Row x0 = RandomPoint(r, N, 60);
  PlaceAround(p, x0, r, 0);
  // Half of the inequalities pass through the origin and through x0: no
  // coefficient on x0's non-zero coordinates, and b = 0.
  for (int i = 0; i < p.M(); ++i) {
    if (!r.Chance(50) || (i >= p.G && i < p.G + p.E)) continue;
    for (int j = 0; j < N; ++j)
      if (x0[static_cast<size_t>(j)] != 0) p.a[static_cast<size_t>(i)][static_cast<size_t>(j)] = 0;
    p.b[static_cast<size_t>(i)] = 0;
  }
  // Keep the objective bounded below: every variable in a "<=" row with
  // positive coefficients.
  Row& last = p.a.back();
  for (double& v : last) v = r.Halves(1, 4);
  p.b.back() = std::max(p.b.back(), Dot(last, x0));
  FillCosts(p, r, -8, 8);
  return p;
}

// Sources ship to destinations at a cost per unit. Either balanced, with
// every row an equality (one of them redundant), or with demands as ">="
// rows and supplies as "<=" rows, where total supply may fall short.
LpProblem Transportation(Random& r) {
  const int S = r.Uniform(2, 7), D = r.Uniform(2, 8);
  const bool balanced = r.Chance(40);
  std::vector<int> supply(static_cast<size_t>(S)), demand(static_cast<size_t>(D));
  for (int& s : supply) s = r.Uniform(5, 40);
  for (int& d : demand) d = r.Uniform(5, 40);
  int totalSupply = std::accumulate(supply.begin(), supply.end(), 0);
  const int totalDemand = std::accumulate(demand.begin(), demand.end(), 0);
  if (!balanced && totalSupply < totalDemand && r.Chance(75)) {
    // Mostly enough supply; the rest stay infeasible.
    const int extra = totalDemand - totalSupply + r.Uniform(0, 10);
    supply[static_cast<size_t>(r.Uniform(0, S - 1))] += extra;
    totalSupply += extra;
  }
  if (balanced) {
    // Spread the total supply over the destinations.
    int rest = totalSupply;
    for (int j = 0; j < D; ++j) {
      demand[static_cast<size_t>(j)] = j == D - 1 ? rest : std::min(rest, r.Uniform(0, 2 * totalSupply / D));
      rest -= demand[static_cast<size_t>(j)];
    }
  }
  LpProblem p = balanced ? Shaped(0, S + D, 0, S * D) : Shaped(D, 0, S, S * D);
  auto column = [D](int s, int d) { return static_cast<size_t>(s * D + d); };
  // Store order: ">=" before "=" before "<="; demand rows come first.
  for (int d = 0; d < D; ++d) {
    for (int s = 0; s < S; ++s) p.a[static_cast<size_t>(d)][column(s, d)] = 1;
    p.b[static_cast<size_t>(d)] = demand[static_cast<size_t>(d)];
  }
  for (int s = 0; s < S; ++s) {
    for (int d = 0; d < D; ++d) p.a[static_cast<size_t>(D + s)][column(s, d)] = 1;
    p.b[static_cast<size_t>(D + s)] = supply[static_cast<size_t>(s)];
  }
  FillCosts(p, r, 2, 40);
  return p;
}

// n workers to n jobs, each exactly once: 2n equalities, one redundant.
LpProblem Assignment(Random& r) {
  const int n = r.Uniform(2, 7);
  LpProblem p = Shaped(0, 2 * n, 0, n * n);
  for (int w = 0; w < n; ++w)
    for (int j = 0; j < n; ++j) {
      p.a[static_cast<size_t>(w)][static_cast<size_t>(w * n + j)] = 1;
      p.a[static_cast<size_t>(n + j)][static_cast<size_t>(w * n + j)] = 1;
    }
  for (double& b : p.b) b = 1;
  FillCosts(p, r, 2, 60);
  return p;
}

// Foods with nutrients: every requirement a ">=" row, some foods limited by
// "<=" rows of their own; the cheapest diet. Tight limits can make it
// infeasible.
LpProblem Diet(Random& r) {
  const int foods = r.Uniform(2, 20), nutrients = r.Uniform(1, 10), limited = r.Uniform(0, foods);
  LpProblem p = Shaped(nutrients, 0, limited, foods);
  for (int k = 0; k < nutrients; ++k) {
    for (double& v : p.a[static_cast<size_t>(k)]) v = r.Chance(30) ? 0.0 : r.Halves(1, 20);
    p.b[static_cast<size_t>(k)] = r.Halves(10, 120);
  }
  for (int t = 0; t < limited; ++t) {
    p.a[static_cast<size_t>(nutrients + t)][static_cast<size_t>(t)] = 1;
    p.b[static_cast<size_t>(nutrients + t)] = r.Halves(0, 12);
  }
  FillCosts(p, r, 1, 20);
  return p;
}

// The Klee-Minty cube in n dimensions: row i is
// sum_{j<i} 2^(i-j+1) x_j + x_i <= 5^i; minimise -sum_j 2^(n-j) x_j; the
// optimum is -5^n.
LpProblem KleeMinty(Random& r) {
  const int n = r.Uniform(2, 9);
  LpProblem p = Shaped(0, 0, n, n);
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < i; ++j) p.a[static_cast<size_t>(i)][static_cast<size_t>(j)] = std::ldexp(1.0, i - j + 1);
    p.a[static_cast<size_t>(i)][static_cast<size_t>(i)] = 1;
    p.b[static_cast<size_t>(i)] = std::pow(5.0, i + 1);
    p.c[static_cast<size_t>(i)] = -std::ldexp(1.0, n - 1 - i);
  }
  return p;
}

// Mixed rows, then a pair that contradicts: the sum of a few variables at
// least t + gap in a ">=" row and at most t in a "<=" row.
LpProblem Infeasible(Random& r) {
  LpProblem base = MixedRows(r);
  LpProblem p = Shaped(base.G + 1, base.E, base.L + 1, base.N);
  Row pair(static_cast<size_t>(base.N), 0.0);
  for (double& v : pair) v = r.Chance(50) ? 0.0 : r.Halves(1, 6);
  pair[static_cast<size_t>(r.Uniform(0, base.N - 1))] = 1;
  const double t = r.Halves(0, 40);
  for (int i = 0, from = 0; i < p.M(); ++i) {
    if (i == base.G) {
      p.a[static_cast<size_t>(i)] = pair;
      p.b[static_cast<size_t>(i)] = t + r.Halves(1, 6);
    } else if (i == p.M() - 1) {
      p.a[static_cast<size_t>(i)] = pair;
      p.b[static_cast<size_t>(i)] = t;
    } else {
      p.a[static_cast<size_t>(i)] = base.a[static_cast<size_t>(from)];
      p.b[static_cast<size_t>(i)] = base.b[static_cast<size_t>(from)];
      ++from;
    }
  }
  p.c = base.c;
  return p;
}

// A variable k that every ">=" row favours and no "<=" row limits, with a
// negative cost: large enough values of it satisfy everything and make the
// objective fall without bound.
LpProblem Unbounded(Random& r) {
  const int N = r.Uniform(2, 25);
  LpProblem p = Shaped(r.Uniform(1, 10), 0, r.Uniform(0, 10), N);
  FillMatrix(p, r, 0, 12, 30);
  const int k = r.Uniform(0, N - 1);
  for (int i = 0; i < p.M(); ++i) {
    p.a[static_cast<size_t>(i)][static_cast<size_t>(k)] = i < p.G ? r.Halves(1, 10) : 0.0;
    p.b[static_cast<size_t>(i)] = r.Halves(0, 60);
  }
  FillCosts(p, r, -6, 20);
  p.c[static_cast<size_t>(k)] = -r.Halves(1, 10);
  return p;
}

// The largest problems the store holds: M = 120 rows and
// N + 2G + E + L = 360 columns, in four shapes.
LpProblem Largest(Random& r) {
  struct Shape {
    int G, E, L, N;
  };
  static constexpr Shape kShapes[] = {{0, 0, 120, 240}, {30, 10, 80, 210}, {120, 0, 0, 120}, {0, 120, 0, 240}};
  const Shape s = kShapes[r.Uniform(0, 3)];
  LpProblem p = Shaped(s.G, s.E, s.L, s.N);
  // Pricing stops once no reduced cost is below -Precision, so the minimum
  // may lie up to Precision times the sum of the optimal values above the
  // true one. With minima in the hundreds, 0.0001 shows in the third
  // decimal (see regressions/README); 1e-7 keeps it below.
  p.precision = 1e-7;
  FillMatrix(p, r, 1, 20, 50);
  const Row x0 = RandomPoint(r, s.N, 50);
  PlaceAround(p, x0, r, 20);
  // Only ">=" rows with positive coefficients: positive costs keep it
  // bounded; otherwise some negative costs are allowed.
  FillCosts(p, r, s.G == 120 ? 1 : -4, 20);
  return p;
}

constexpr Family kFamilies[] = {
    {"random-dense", RandomDense}, {"mixed-rows", MixedRows},   {"degenerate", Degenerate},
    {"transportation", Transportation}, {"assignment", Assignment}, {"diet", Diet},
    {"klee-minty", KleeMinty},     {"infeasible", Infeasible}, {"unbounded", Unbounded},
    {"largest", Largest},
};

}  // namespace

int FamilyCount() { return static_cast<int>(std::size(kFamilies)); }
const Family& FamilyAt(int index) { return kFamilies[index]; }

NumberedProblem MakeNumberedProblem(uint64_t seed, int index) {
  Random r(seed * 0x100000001B3ULL + static_cast<uint64_t>(index));
  const Family& family = FamilyAt(index % FamilyCount());
  return {family.name, family.make(r)};
}

}  // namespace simplexdiff
