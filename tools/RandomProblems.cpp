#include "RandomProblems.h"

namespace lpfiles {

namespace {

double Quarter(int quarters) { return quarters / 4.0; }

// The entries of one row and of the point x0 differ by kind; the rest of the
// construction is shared.
struct KindRules {
  int (*coefficient)(Random&);  // in quarters
  int (*pointValue)(Random&);   // x0_j in quarters
  int (*rowGap)(Random&);       // surplus or slack of an inequality at x0, in quarters
};

int DenseCoefficient(Random& r) { return r.Uniform(1, 40); }
int DensePoint(Random& r) { return r.Uniform(0, 1) == 0 ? 0 : 4 * r.Uniform(1, 5); }
int DenseGap(Random& r) { return 4 * r.Uniform(0, 20); }

int SparseCoefficient(Random& r) { return r.Uniform(0, 2) == 0 ? 0 : 4 * r.Uniform(-3, 6); }
int SparsePoint(Random& r) { return r.Uniform(0, 3) == 0 ? 4 * r.Uniform(1, 3) : 0; }
int SparseGap(Random& r) { return r.Uniform(0, 1) == 0 ? 0 : 4 * r.Uniform(1, 4); }

}  // namespace

LpProblem MakeProblem(ProblemKind kind, int G, int E, int L, int N, uint64_t seed) {
  const KindRules rules = kind == ProblemKind::Dense ? KindRules{DenseCoefficient, DensePoint, DenseGap}
                                                     : KindRules{SparseCoefficient, SparsePoint, SparseGap};
  Random r(seed);
  LpProblem p;
  p.G = G, p.E = E, p.L = L, p.N = N;
  std::vector<int> x0(static_cast<size_t>(N));
  for (int& v : x0) v = rules.pointValue(r);
  for (int i = 0; i < p.M(); ++i) {
    std::vector<double> row(static_cast<size_t>(N));
    // b in sixteenths: quarters of A times quarters of x0.
    long long activity = 0;
    for (int j = 0; j < N; ++j) {
      const int a = rules.coefficient(r);
      row[static_cast<size_t>(j)] = Quarter(a);
      activity += static_cast<long long>(a) * x0[static_cast<size_t>(j)];
    }
    const int gap = i < G ? -rules.rowGap(r) : i < G + E ? 0 : rules.rowGap(r);
    p.a.push_back(std::move(row));
    p.b.push_back(static_cast<double>(activity) / 16.0 + Quarter(gap));
  }
  const bool onlyGreater = E + L == 0;
  for (int j = 0; j < N; ++j) p.c.push_back(Quarter(onlyGreater ? r.Uniform(1, 40) : r.Uniform(-40, 40)));
  return p;
}

bool ParseProblemKind(const std::string& name, ProblemKind& kind) {
  if (name == "dense") {
    kind = ProblemKind::Dense;
  } else if (name == "sparse") {
    kind = ProblemKind::Sparse;
  } else {
    return false;
  }
  return true;
}

}  // namespace lpfiles
