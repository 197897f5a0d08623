#include "exact/ExactCertificate.h"

#include <algorithm>

#include "store/Errors.h"
#include "exact/ExactNumbers.h"
#include "exact/ExactSimplex.h"
#include "store/ProblemStore.h"

namespace simplex {
namespace {

using Vector = std::vector<mpq_class>;

// Fractions over one common denominator, so that sums of products are
// sums of integer products (a sum of fractions with long denominators would
// cost a greatest common divisor per term).
struct Common {
  Common() = default;
  explicit Common(const Vector& v) : num(v.size()), den(1) {
    for (const mpq_class& q : v) mpz_lcm(den.get_mpz_t(), den.get_mpz_t(), q.get_den_mpz_t());
    for (size_t k = 0; k < v.size(); ++k) num[k] = v[k].get_num() * (den / v[k].get_den());
  }
  std::vector<mpz_class> num;
  mpz_class den;
};

// The problem with every row multiplied by the least common denominator of
// its numbers, and the costs by theirs: whole numbers throughout.
struct IntegerRows {
  explicit IntegerRows(const ExactProblem& p) : N(p.N) {
    const size_t m = static_cast<size_t>(p.M());
    a.resize(m);
    b.resize(m);
    scale.resize(m);
    allScales = 1;
    for (size_t i = 0; i < m; ++i) {
      mpz_class d = p.b[i].get_den();
      for (const mpq_class& v : p.a[i]) mpz_lcm(d.get_mpz_t(), d.get_mpz_t(), v.get_den_mpz_t());
      scale[i] = d;
      mpz_lcm(allScales.get_mpz_t(), allScales.get_mpz_t(), d.get_mpz_t());
      a[i].resize(static_cast<size_t>(p.N));
      for (size_t j = 0; j < static_cast<size_t>(p.N); ++j) a[i][j] = p.a[i][j].get_num() * (d / p.a[i][j].get_den());
      b[i] = p.b[i].get_num() * (d / p.b[i].get_den());
    }
    costScale = 1;
    for (const mpq_class& v : p.c) mpz_lcm(costScale.get_mpz_t(), costScale.get_mpz_t(), v.get_den_mpz_t());
    cost.resize(static_cast<size_t>(p.N));
    for (size_t j = 0; j < cost.size(); ++j) cost[j] = p.c[j].get_num() * (costScale / p.c[j].get_den());
  }

  mpz_class Activity(int i, const Common& x) const {
    mpz_class sum = 0;
    const std::vector<mpz_class>& row = a[static_cast<size_t>(i)];
    for (size_t j = 0; j < row.size(); ++j) {
      if (row[j] != 0) mpz_addmul(sum.get_mpz_t(), row[j].get_mpz_t(), x.num[j].get_mpz_t());
    }
    return sum;
  }
  // The sign of row i's activity at x minus its right-hand side.
  int Compare(int i, const Common& x) const { return cmp(Activity(i, x), b[static_cast<size_t>(i)] * x.den); }
  // Multipliers y of the original rows as weights W of the integer rows:
  // y_i a_i = (W_i / W.den) a'_i.
  Common RowWeights(const Vector& y) const {
    Common w(y);
    for (size_t i = 0; i < w.num.size(); ++i) w.num[i] *= allScales / scale[i];
    w.den *= allScales;
    return w;
  }
  // (sum of W_i a'_ij), that is W.den (y.A)_j.
  mpz_class ColumnSum(int j, const Common& w) const {
    mpz_class sum = 0;
    for (size_t i = 0; i < a.size(); ++i) {
      const mpz_class& v = a[i][static_cast<size_t>(j)];
      if (v != 0 && w.num[i] != 0) mpz_addmul(sum.get_mpz_t(), v.get_mpz_t(), w.num[i].get_mpz_t());
    }
    return sum;
  }
  // W.den (y.b).
  mpz_class RhsSum(const Common& w) const {
    mpz_class sum = 0;
    for (size_t i = 0; i < b.size(); ++i) mpz_addmul(sum.get_mpz_t(), b[i].get_mpz_t(), w.num[i].get_mpz_t());
    return sum;
  }

  int N;
  std::vector<std::vector<mpz_class>> a;
  std::vector<mpz_class> b, scale, cost;
  mpz_class allScales, costScale;
};

mpq_class Fraction(const mpz_class& num, const mpz_class& den) {
  mpq_class q(num, den);
  q.canonicalize();
  return q;
}

// The run on a problem, falling back to the store's starting basis when the
// basis given is singular in exact arithmetic.
ExactRun RunFrom(const StandardForm& form, const std::vector<int>& basis, int preferredColumn,
              const ExactControl* control, const BasisProposer& proposer) {
  try {
    return RunExactSimplex(form, basis, preferredColumn, control, proposer);
  } catch (const ArithmeticError&) {
    return RunExactSimplex(form, form.StartingBasis(), 0, control, proposer, true);
  }
}

// The multipliers of the original rows from those of the scaled ones.
Vector RowMultipliers(const StandardForm& form, const RationalVector& y, const mpz_class& costScale) {
  Vector out(static_cast<size_t>(form.M));
  for (int i = 0; i < form.M; ++i) {
    out[static_cast<size_t>(i)] = mpq_class(y.num[static_cast<size_t>(i)] * form.rowScale[static_cast<size_t>(i)],
                                            y.den * costScale);
    out[static_cast<size_t>(i)].canonicalize();
  }
  return out;
}

Vector BasicVariables(const StandardForm& form, const ExactRun& run) {
  Vector x(static_cast<size_t>(form.N));
  for (int r = 0; r < form.M; ++r) {
    const int column = run.basis[static_cast<size_t>(r)];
    if (column >= 1 && column <= form.N) x[static_cast<size_t>(column - 1)] = run.values.At(static_cast<size_t>(r));
  }
  return x;
}

// Multipliers of the rows listed whose support makes a contradiction, when
// those rows alone have no feasible solution; empty when they have one.
// The floating-point method proposes the end basis at once, so that one
// exact check usually decides: a feasible basis proves the rows
// consistent, an optimal phase 1 with an artificial left positive gives
// the multipliers.
Vector FarkasOfRows(const ExactProblem& p, const std::vector<int>& rows, const ExactControl* control) {
  const StandardForm form(p, rows);
  const ExactRun run = RunExactSimplex(form, form.StartingBasis(), 0, control, ProposeFloatBasis, true);
  if (run.status != ExactRun::Status::Infeasible) return {};
  return RowMultipliers(form, run.multipliers, 1);
}

std::vector<int> Support(const Vector& y, const std::vector<int>& rows) {
  std::vector<int> support;
  for (size_t k = 0; k < y.size(); ++k) {
    if (y[k] != 0) support.push_back(rows[k]);
  }
  return support;
}

// Reduces the rows of a Farkas certificate to an irreducible contradictory
// set: a row is dropped when the others alone still have no solution, and
// the certificate of the rest then narrows the set at once. A stop keeps
// the last certificate found, which still proves the contradiction.
void ReduceConflict(const ExactProblem& p, ExactAnswer& answer, const ExactControl* control) {
  std::vector<int> all(static_cast<size_t>(p.M()));
  for (int r = 0; r < p.M(); ++r) all[static_cast<size_t>(r)] = r;
  std::vector<int> set = Support(answer.farkas, all);
  Vector certificate(answer.farkas);
  std::vector<int> tried;
  for (;;) {
    int candidate = -1;
    for (int r : set) {
      if (std::find(tried.begin(), tried.end(), r) == tried.end()) {
        candidate = r;
        break;
      }
    }
    if (candidate < 0) break;
    tried.push_back(candidate);
    std::vector<int> rest;
    for (int r : set) {
      if (r != candidate) rest.push_back(r);
    }
    Vector y;
    try {
      y = FarkasOfRows(p, rest, control);
    } catch (const ExactStopped& stopped) {
      // Rows of the set already shown to be needed, the candidate aside.
      size_t needed = 0;
      for (int r : set) needed += r != candidate && std::find(tried.begin(), tried.end(), r) != tried.end() ? 1 : 0;
      answer.conflictUnreduced = std::string(stopped.Why() == ExactStopped::Reason::Cancelled ? "вычисление прервано"
                                                                                              : "время вышло") +
                                 ", проверено строк: " + std::to_string(needed) + " из " +
                                 std::to_string(set.size());
      break;
    }
    if (y.empty()) continue;  // the row is needed
    set = Support(y, rest);
    certificate.assign(static_cast<size_t>(p.M()), 0);
    for (size_t k = 0; k < rest.size(); ++k) certificate[static_cast<size_t>(rest[k])] = y[k];
  }
  answer.farkas = certificate;
  answer.conflict.clear();
  for (int r : set) answer.conflict.push_back(r + 1);
}

void FillFarkas(const ExactProblem& p, ExactAnswer& answer) {
  const IntegerRows rows(p);
  const Common W = rows.RowWeights(answer.farkas);
  answer.farkasColumns.resize(static_cast<size_t>(p.N));
  for (int j = 0; j < p.N; ++j) answer.farkasColumns[static_cast<size_t>(j)] = Fraction(rows.ColumnSum(j, W), W.den);
  answer.farkasBound = Fraction(rows.RhsSum(W), W.den);
}

void Require(const std::string& failure) {
  if (!failure.empty()) throw ArithmeticError("Точная проверка не подтвердила доказательство: " + failure);
}

// Whether a row of the given kind holds when its left side compares with its
// right side as `order` (-1, 0, 1); for a ray, `order` is the sign of the
// row's activity along it, which the row's relation bounds the same way.
bool Holds(RowKind kind, int order) {
  return kind == RowKind::Greater ? order >= 0 : kind == RowKind::Equal ? order == 0 : order <= 0;
}

// The multiplier of a ">=" row is not negative, of a "<=" row not positive;
// an "=" row's has either sign.
bool MultiplierSignFits(RowKind kind, int sign) {
  return kind == RowKind::Greater ? sign >= 0 : kind == RowKind::Less ? sign <= 0 : true;
}

}  // namespace

std::string CheckOptimum(const ExactProblem& p, const Vector& x, const Vector& y) {
  const IntegerRows rows(p);
  const Common X(x), W = rows.RowWeights(y);
  for (int j = 0; j < p.N; ++j) {
    if (X.num[static_cast<size_t>(j)] < 0) return "X[" + std::to_string(j + 1) + "] < 0";
  }
  for (int i = 0; i < p.M(); ++i) {
    const RowKind kind = p.Kind(i);
    if (!Holds(kind, rows.Compare(i, X))) return "ограничение " + std::to_string(i + 1) + " нарушено";
    if (!MultiplierSignFits(kind, sgn(y[static_cast<size_t>(i)]))) return "знак y[" + std::to_string(i + 1) + "]";
  }
  // c_j - (y.A)_j >= 0, times the positive Cs and W.den.
  for (int j = 0; j < p.N; ++j) {
    const mpz_class d = rows.cost[static_cast<size_t>(j)] * W.den - rows.costScale * rows.ColumnSum(j, W);
    if (d < 0) return "оценка X[" + std::to_string(j + 1) + "] < 0";
  }
  // c.x = b.y: (C'.X) / (Cs X.den) against (W.b') / W.den.
  mpz_class cx = 0;
  for (int j = 0; j < p.N; ++j) mpz_addmul(cx.get_mpz_t(), rows.cost[static_cast<size_t>(j)].get_mpz_t(), X.num[static_cast<size_t>(j)].get_mpz_t());
  if (cx * W.den != rows.RhsSum(W) * rows.costScale * X.den) return "c·x ≠ b·y";
  return "";
}

std::string CheckFarkas(const ExactProblem& p, const Vector& y) {
  const IntegerRows rows(p);
  const Common W = rows.RowWeights(y);
  for (int i = 0; i < p.M(); ++i) {
    if (!MultiplierSignFits(p.Kind(i), sgn(y[static_cast<size_t>(i)]))) {
      return "знак множителя строки " + std::to_string(i + 1);
    }
  }
  for (int j = 0; j < p.N; ++j) {
    if (rows.ColumnSum(j, W) > 0) return "y·A > 0 в столбце " + std::to_string(j + 1);
  }
  if (rows.RhsSum(W) <= 0) return "y·b ≤ 0";
  return "";
}

std::string CheckRay(const ExactProblem& p, const Vector& point, const Vector& ray) {
  const IntegerRows rows(p);
  const Common X(point), D(ray);
  for (int j = 0; j < p.N; ++j) {
    if (X.num[static_cast<size_t>(j)] < 0) return "точка: X[" + std::to_string(j + 1) + "] < 0";
    if (D.num[static_cast<size_t>(j)] < 0) return "луч: d[" + std::to_string(j + 1) + "] < 0";
  }
  for (int i = 0; i < p.M(); ++i) {
    const RowKind kind = p.Kind(i);
    if (!Holds(kind, rows.Compare(i, X))) return "точка нарушает ограничение " + std::to_string(i + 1);
    if (!Holds(kind, sgn(rows.Activity(i, D)))) return "луч выводит из ограничения " + std::to_string(i + 1);
  }
  mpz_class cd = 0;
  for (int j = 0; j < p.N; ++j) mpz_addmul(cd.get_mpz_t(), rows.cost[static_cast<size_t>(j)].get_mpz_t(), D.num[static_cast<size_t>(j)].get_mpz_t());
  if (cd >= 0) return "c·d ≥ 0";
  return "";
}

ExactAnswer SolveExactly(const ExactProblem& p, const std::vector<int>& basis, int preferredColumn,
                         const ExactControl* control, const BasisProposer& proposer) {
  const StandardForm form(p);
  const ExactRun run = RunFrom(form, basis, preferredColumn, control, proposer);
  ExactAnswer answer;
  answer.extraPivots = run.pivots;
  answer.floatPivots = run.proposedPivots;
  for (int i = 0; i < p.M(); ++i) answer.rowKinds.push_back(p.Kind(i));
  switch (run.status) {
    case ExactRun::Status::Optimal: {
      answer.verdict = SolveOutcome::Optimum;
      answer.x = BasicVariables(form, run);
      answer.y = RowMultipliers(form, run.multipliers, form.costScale);
      answer.reducedCosts = ReducedCosts(form, run.multipliers, true);
      {
        const IntegerRows rows(p);
        const Common X(answer.x);
        mpz_class cx = 0;
        for (int j = 0; j < p.N; ++j) {
          mpz_addmul(cx.get_mpz_t(), rows.cost[static_cast<size_t>(j)].get_mpz_t(), X.num[static_cast<size_t>(j)].get_mpz_t());
        }
        answer.objective = Fraction(cx, rows.costScale * X.den);
      }
      Require(CheckOptimum(p, answer.x, answer.y));
      break;
    }
    case ExactRun::Status::Infeasible: {
      answer.verdict = SolveOutcome::Infeasible;
      answer.farkas = RowMultipliers(form, run.multipliers, 1);
      Require(CheckFarkas(p, answer.farkas));
      ReduceConflict(p, answer, control);
      Require(CheckFarkas(p, answer.farkas));
      FillFarkas(p, answer);
      break;
    }
    case ExactRun::Status::Unbounded: {
      answer.verdict = SolveOutcome::Unbounded;
      answer.point = BasicVariables(form, run);
      Vector ray(static_cast<size_t>(p.N));
      if (run.rayColumn <= p.N) ray[static_cast<size_t>(run.rayColumn - 1)] = 1;
      for (int r = 0; r < form.M; ++r) {
        const int column = run.basis[static_cast<size_t>(r)];
        if (column >= 1 && column <= p.N) ray[static_cast<size_t>(column - 1)] = -run.rayColumnInBasis.At(static_cast<size_t>(r));
      }
      // The smallest whole numbers along the same direction.
      mpz_class denominators = 1, numerators = 0;
      for (const mpq_class& d : ray) mpz_lcm(denominators.get_mpz_t(), denominators.get_mpz_t(), d.get_den_mpz_t());
      for (mpq_class& d : ray) {
        d *= denominators;
        mpz_gcd(numerators.get_mpz_t(), numerators.get_mpz_t(), d.get_num_mpz_t());
      }
      if (numerators != 0) {
        for (mpq_class& d : ray) d /= numerators;
      }
      answer.ray = ray;
      answer.rayCost = 0;
      for (int j = 0; j < p.N; ++j) answer.rayCost += p.c[static_cast<size_t>(j)] * ray[static_cast<size_t>(j)];
      Require(CheckRay(p, answer.point, answer.ray));
      break;
    }
  }
  return answer;
}

ExactCorrection CorrectionOf(const ExactAnswer& answer, SolveOutcome floatOutcome) {
  if (answer.solvedFromStart) return ExactCorrection::None;
  if (answer.verdict != floatOutcome) return ExactCorrection::Verdict;
  if (answer.verdict != SolveOutcome::Optimum || !answer.hasFloatMinimum) return ExactCorrection::None;
  const mpq_class difference = abs(answer.objective - answer.floatMinimum);
  const mpq_class scale = abs(answer.objective) > 1 ? mpq_class(abs(answer.objective)) : mpq_class(1);
  return difference * 1000000000 > scale ? ExactCorrection::Value : ExactCorrection::None;
}

StoreSolveSnapshot SnapshotStoreSolve(SolveOutcome outcome) {
  const ProblemStore& s = Store;
  StoreSolveSnapshot snapshot{ExactProblemFromStore(), std::vector<int>(s.Basis + 1, s.Basis + 1 + s.M), 0, outcome,
                              false, mpq_class()};
  snapshot.preferredColumn = outcome == SolveOutcome::Unbounded && s.EnterCol <= s.RealColCount ? s.EnterCol : 0;
  if (outcome == SolveOutcome::Optimum) {
    snapshot.hasFloatMinimum = true;
    snapshot.floatMinimum = ExactReal80(-s.BasisInverse[s.CostRow][0]);
  }
  return snapshot;
}

ExactAnswer CertifySnapshot(const StoreSolveSnapshot& snapshot, const ExactControl* control) {
  ExactAnswer answer = SolveExactly(snapshot.problem, snapshot.basis, snapshot.preferredColumn, control);
  // A verdict the exact arithmetic corrects is never the 80-bit basis's.
  answer.basisCertified = answer.extraPivots == 0 && answer.verdict == snapshot.outcome;
  answer.hasFloatMinimum = snapshot.hasFloatMinimum;
  answer.floatMinimum = snapshot.floatMinimum;
  return answer;
}

ExactAnswer CertifyStoreSolve(SolveOutcome outcome, const ExactControl* control) {
  return CertifySnapshot(SnapshotStoreSolve(outcome), control);
}

ExactAnswer SolveStoreFromStart(const ExactControl* control) {
  const ExactProblem p = ExactProblemFromStore();
  ExactAnswer answer = SolveExactly(p, StandardForm(p).StartingBasis(), 0, control);
  answer.solvedFromStart = true;
  return answer;
}

}  // namespace simplex
