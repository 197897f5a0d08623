// The exact answers of the prepared examples and of the hard cases, worked
// out by hand, with what they correct in the 80-bit answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exact/ExactCertificate.h"
#include "exact/ExactJson.h"
#include "exact/ExactNumbers.h"
#include "messages/ExactMessages.h"
#include "report/ResultsMemo.h"
#include "solve/Solver.h"
#include "TestSupport.h"

namespace simplex {
namespace {

using Texts = std::vector<std::string>;

Texts Fractions(const std::vector<mpq_class>& values) {
  Texts out;
  for (const mpq_class& v : values) out.push_back(FullFraction(v));
  return out;
}

// Loads the problem, solves it in 80 bits and certifies the result.
struct Solved {
  SolveOutcome floatOutcome;
  ExactAnswer exact;
};

Solved SolveText(const std::string& text) {
  testing::TempDir dir(true);
  testing::LoadText(dir, text);
  DefaultResultLines().Clear();
  Solved solved;
  solved.floatOutcome = SolveSimplex();
  solved.exact = CertifyStoreSolve(solved.floatOutcome);
  return solved;
}

struct OptimumCase {
  const char* name;
  const char* problem;
  SolveOutcome floatOutcome;  // what the 80-bit solve answers
  bool basisCertified;        // its final basis is exactly optimal as it is
  const char* objective;
  Texts x;
  Texts y;
};

constexpr const char* kKleeMinty13 =
    "0 0 13 13 0.0001\n1 0 0 0 0 0 0 0 0 0 0 0 0\n4 1 0 0 0 0 0 0 0 0 0 0 0\n8 4 1 0 0 0 0 0 0 0 0 0 0\n"
    "16 8 4 1 0 0 0 0 0 0 0 0 0\n32 16 8 4 1 0 0 0 0 0 0 0 0\n64 32 16 8 4 1 0 0 0 0 0 0 0\n"
    "128 64 32 16 8 4 1 0 0 0 0 0 0\n256 128 64 32 16 8 4 1 0 0 0 0 0\n512 256 128 64 32 16 8 4 1 0 0 0 0\n"
    "1024 512 256 128 64 32 16 8 4 1 0 0 0\n2048 1024 512 256 128 64 32 16 8 4 1 0 0\n"
    "4096 2048 1024 512 256 128 64 32 16 8 4 1 0\n8192 4096 2048 1024 512 256 128 64 32 16 8 4 1\n"
    "-4096 -2048 -1024 -512 -256 -128 -64 -32 -16 -8 -4 -2 -1\n"
    "5 25 125 625 3125 15625 78125 390625 1953125 9765625 48828125 244140625 1220703125\n";

constexpr const char* kOneAndAHalfPrimes =
    "0 0 1 1 0.0001\n147119549041491687695174361646956415523382788908473040219.5\n-1\n"
    "147119549041491687695174361646956415523382788908473040219.5\n";

// Each answer is worked out by hand in its comment.
const OptimumCase kOptima[] = {
    // x1 + x2 >= 1, x1 - x2 = 0, x1 + 2 x2 <= 4, min -x1 - 2 x2: both
    // variables 4/3; only the "<=" row binds, y3 = -1.
    {"example", "1 1 1 2 0.0001\n1 1\n1 -1\n1 2\n-1 -2\n1 0 4\n", SolveOutcome::Optimum, true, "-4",
     {"4/3", "4/3"}, {"0", "0", "-1"}},
    // Precision 0 ends phase 1 in the infeasible stop; the basis it ends
    // with is optimal after one exact pivot.
    {"example, precision 0", "1 1 1 2 0\n1 1\n1 -1\n1 2\n-1 -2\n1 0 4\n", SolveOutcome::Infeasible, false, "-4",
     {"4/3", "4/3"}, {"0", "0", "-1"}},
    // Precision 1 admits no pivot entry of 1 and reports "unbounded".
    {"example, precision 1", "1 1 1 2 1\n1 1\n1 -1\n1 2\n-1 -2\n1 0 4\n", SolveOutcome::Unbounded, false, "-4",
     {"4/3", "4/3"}, {"0", "0", "-1"}},
    // 1e8 x1 + 1e-8 x2 <= 1e8, 1e-8 x1 + x2 <= 1, min -x1 - x2: both rows
    // bind; with s = 1e16 + 1e8 + 1, x2 = 1e16 / s and x1 = 1 - 1e-16 x2 =
    // (1e16 + 1e8) / s, the minimum -(2e16 + 1e8) / s; y = (-1e8, -(1e16 +
    // 1e8)) / s.
    {"1e-8 beside 1e8", "0 0 2 2 0.0001\n1e8 1e-8\n1e-8 1\n-1 -1\n1e8 1\n", SolveOutcome::Optimum, true,
     "-6666666700000000/3333333366666667", {"10000000100000000/10000000100000001", "10000000000000000/10000000100000001"},
     {"-100000000/10000000100000001", "-10000000100000000/10000000100000001"}},
    // The same with precision 1: the 80-bit solve stops at x = 0 (minimum
    // 0); two exact pivots reach the optimum.
    {"1e-8 beside 1e8, precision 1", "0 0 2 2 1\n1e8 1e-8\n1e-8 1\n-1 -1\n1e8 1\n", SolveOutcome::Optimum, false,
     "-6666666700000000/3333333366666667", {"10000000100000000/10000000100000001", "10000000000000000/10000000100000001"},
     {"-100000000/10000000100000001", "-10000000100000000/10000000100000001"}},
    // 1e-8 x1 + 1e8 x2 >= 1, x1 + x2 = 2, 1e8 x1 + 1e-8 x2 <= 1e8, min
    // -x1 - x2: every point of x1 + x2 = 2 in the rows costs -2; (0, 2)
    // meets them all. The 80-bit solve calls it infeasible at every
    // precision.
    {"1e-8 beside 1e8, = row", "1 1 1 2 0.0001\n1e-8 1e8\n1 1\n1e8 1e-8\n-1 -1\n1 2 1e8\n", SolveOutcome::Infeasible,
     false, "-2", {"9999999999999998/9999999999999999", "10000000000000000/9999999999999999"}, {"0", "-1", "0"}},
    // 1e-8 x1 + 1e8 x2 + x3 >= 1, 1e8 x1 + 1e-8 x2 + x3 >= 1,
    // x1 + x2 + x3 <= 10, min x1 + x2 + 1e-8 x3: x3 = 1 costs 1e-8. Both
    // y = (1e-8, 0, 0) and, x1 and x2 swapping roles, y = (0, 1e-8, 0)
    // prove it (column 1: 1e8 * 1e-8 = 1 <= 1); the floating-point steps
    // from where the 80-bit solve stops (2e-8, printed 0.000) reach the
    // basis of the second.
    {"1e-8 beside 1e8, >= rows", "2 0 1 3 0.0001\n1e-8 1e8 1\n1e8 1e-8 1\n1 1 1\n1 1 1e-8\n1 1 10\n",
     SolveOutcome::Optimum, false, "1/100000000", {"0", "0", "1"}, {"0", "1/100000000", "0"}},
    // Beale's cycling example: x1 = x3 = 1, minimum -3/4 - 1/2 = -5/4.
    {"Beale", "0 0 3 4 0.0001\n0.25 -8 -1 9\n0.5 -12 -0.5 3\n0 0 1 0\n-0.75 20 -0.5 6\n0 0 1\n", SolveOutcome::Optimum,
     true, "-5/4", {"1", "0", "1", "0"}, {"0", "-3/2", "-5/4"}},
    // Klee-Minty cube of dimension 3: x3 = 100^2, minimum -10000.
    {"Klee-Minty", "0 0 3 3 0.0001\n1 0 0\n20 1 0\n200 20 1\n-100 -10 -1\n1 100 10000\n", SolveOutcome::Optimum, true,
     "-10000", {"0", "0", "10000"}, {"0", "0", "-1"}},
    // One equality x1 = 2 with precision 0: the 80-bit solve says
    // infeasible; its basis is exactly optimal, but a corrected verdict is
    // not the 80-bit basis's to claim.
    {"precision 0", "0 1 0 1 0\n1\n1\n2\n", SolveOutcome::Infeasible, false, "2", {"2"}, {"1"}},
    // Whole-number solutions just below (2^31 - 1)^K, the p-adic expansion
    // ending early. x1 <= 2e9, min -x1: x1 = 2e9, y = -1.
    {"whole number 2e9", "0 0 1 1 0.0001\n1\n-1\n2000000000\n", SolveOutcome::Optimum, true, "-2000000000",
     {"2000000000"}, {"-1"}},
    // Klee-Minty cube of dimension 13: 2 (sum over j < i of 2^(i-j) x_j) +
    // x_i <= 5^i, max sum of 2^(13-j) x_j; x13 = 5^13 = 1220703125, only
    // the last row binds, y13 = -1 (each reduced cost is 2^(13-j) > 0).
    {"Klee-Minty 13", kKleeMinty13, SolveOutcome::Optimum, true, "-1220703125",
     {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "1220703125"},
     {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "-1"}},
    // Transport: demands x11 + x21 >= 3e18, x12 + x22 >= 3e18, supplies
    // x11 + x12 <= 4e18, x21 + x22 <= 4e18, costs 1 2 2 1: x11 = x22 = 3e18
    // (6e18), the supplies' slacks 1e18; y = (1, 1, 0, 0) leaves x12 and
    // x21 the reduced cost 1.
    {"transport 3e18", "2 0 2 4 0.0001\n1 0 1 0\n0 1 0 1\n1 1 0 0\n0 0 1 1\n1 2 2 1\n3e18 3e18 4e18 4e18\n",
     SolveOutcome::Optimum, true, "6000000000000000000", {"3000000000000000000", "0", "0", "3000000000000000000"},
     {"1", "1", "0", "0"}},
    // x1 <= 1 written as 1.5 P x1 <= 1.5 P, P the product of the six
    // largest primes below 2^31: the row, doubled to whole numbers, holds
    // 3 P, which every one of those primes divides. x1 = 1, y = -2 / (3 P).
    {"1.5 times the primes", kOneAndAHalfPrimes, SolveOutcome::Optimum, true, "-1", {"1"},
     {"-2/294239098082983375390348723293912831046765577816946080439"}},
    // x1 + x2 <= 2, x1 + (1 + 1e-9) x2 <= 2 + 1e-9, min -x1 - 2 x2: x2 =
    // (2 + 1e-9) / (1 + 1e-9), just below 2 (the 80-bit minimum -4.000).
    {"nearly parallel rows", "0 0 2 2 0.0001\n1 1\n1 1.000000001\n-1 -2\n2 2.000000001\n", SolveOutcome::Optimum, true,
     "-4000000002/1000000001", {"0", "2000000001/1000000001"}, {"0", "-2000000000/1000000001"}},
    // Decimal fractions as written: 0.1 x1 + 0.2 x2 >= 0.3, min x1 + x2:
    // x2 = 3/2 (y = 5, and 0.1 * 5 = 1/2 <= 1).
    {"decimal fractions", "1 0 0 2 0.0001\n0.1 0.2\n1 1\n0.3\n", SolveOutcome::Optimum, true, "3/2", {"0", "3/2"},
     {"5"}},
};

TEST(ExactAnswer, OptimaOfPreparedAndHardProblems) {
  for (const OptimumCase& c : kOptima) {
    SCOPED_TRACE(c.name);
    const Solved s = SolveText(c.problem);
    EXPECT_EQ(s.floatOutcome, c.floatOutcome);
    ASSERT_EQ(s.exact.verdict, SolveOutcome::Optimum);
    EXPECT_EQ(s.exact.basisCertified, c.basisCertified);
    if (c.basisCertified) EXPECT_EQ(s.exact.extraPivots, 0);
    EXPECT_EQ(FullFraction(s.exact.objective), c.objective);
    EXPECT_EQ(Fractions(s.exact.x), c.x);
    EXPECT_EQ(Fractions(s.exact.y), c.y);
  }
}

TEST(ExactAnswer, InfeasibleRowsReducedToAnIrreducibleSet) {
  // x1 + x2 >= 5, x1 >= 1/2, x1 + 2 x2 <= 4, x1 <= 3: rows 1 and 3 alone
  // contradict (x1 + x2 <= x1 + 2 x2 <= 4 < 5), with y = t (1, 0, -1, 0):
  // y.A = (0, -t), y.b = t. Rows 2 and 4 are not needed.
  const Solved s = SolveText("2 0 2 2 0.0001\n1 1\n1 0\n1 2\n1 0\n0 0\n5 0.5 4 3\n");
  EXPECT_EQ(s.floatOutcome, SolveOutcome::Infeasible);
  ASSERT_EQ(s.exact.verdict, SolveOutcome::Infeasible);
  EXPECT_EQ(s.exact.conflict, (std::vector<int>{1, 3}));
  const mpq_class t = s.exact.farkas[0];
  ASSERT_GT(t, 0);
  Texts normalised;
  for (const mpq_class& y : s.exact.farkas) normalised.push_back(FullFraction(y / t));
  EXPECT_EQ(normalised, (Texts{"1", "0", "-1", "0"}));
  EXPECT_EQ(Fractions(s.exact.farkasColumns), (Texts{"0", FullFraction(-t)}));
  EXPECT_EQ(s.exact.farkasBound, t);
}

TEST(ExactAnswer, InfeasiblePreparedExample) {
  // x1 + x2 >= 5 and x1 + x2 <= 2: y = (1, -1), 0 >= 3.
  const Solved s = SolveText("1 0 1 2 0.0001\n1 1\n1 1\n1 1\n5 2\n");
  ASSERT_EQ(s.exact.verdict, SolveOutcome::Infeasible);
  EXPECT_TRUE(s.exact.basisCertified);
  EXPECT_EQ(s.exact.conflict, (std::vector<int>{1, 2}));
  EXPECT_EQ(Fractions(s.exact.farkas), (Texts{"1", "-1"}));
  EXPECT_EQ(FullFraction(s.exact.farkasBound), "3");
}

TEST(ExactAnswer, UnboundedGivesAPointAndARay) {
  // x1 - x2 >= 1, min -x1 - x2: from (1, 0) along (1, 1) the rows stay
  // met and the objective falls by 2 per step.
  const Solved s = SolveText("1 0 0 2 0.0001\n1 -1\n-1 -1\n1\n");
  EXPECT_EQ(s.floatOutcome, SolveOutcome::Unbounded);
  ASSERT_EQ(s.exact.verdict, SolveOutcome::Unbounded);
  EXPECT_TRUE(s.exact.basisCertified);
  EXPECT_EQ(Fractions(s.exact.point), (Texts{"1", "0"}));
  EXPECT_EQ(Fractions(s.exact.ray), (Texts{"1", "1"}));
  EXPECT_EQ(FullFraction(s.exact.rayCost), "-2");
}

TEST(ExactAnswer, ProofsFailTheirChecksWhenAltered) {
  // The substitution checks themselves, on x1 + x2 >= 1, x1 <= 3,
  // min x1 + 2 x2 (optimum x = (1, 0), y = (1, 0)).
  const Solved s = SolveText("1 0 1 2 0.0001\n1 1\n1 0\n1 2\n1 3\n");
  ExactProblem p;
  p.G = 1, p.L = 1, p.N = 2;
  p.a = {{1, 1}, {1, 0}};
  p.b = {1, 3};
  p.c = {1, 2};
  ASSERT_EQ(Fractions(s.exact.x), (Texts{"1", "0"}));
  EXPECT_EQ(CheckOptimum(p, s.exact.x, s.exact.y), "");
  EXPECT_NE(CheckOptimum(p, {mpq_class(1, 2), 0}, s.exact.y), "");  // violates row 1
  EXPECT_NE(CheckOptimum(p, {2, 0}, s.exact.y), "");                 // c.x != b.y
  EXPECT_NE(CheckOptimum(p, s.exact.x, {2, 0}), "");                 // reduced cost of x1 < 0
  EXPECT_NE(CheckOptimum(p, s.exact.x, {1, 1}), "");                 // sign of a "<=" row
  EXPECT_NE(CheckFarkas(p, {1, -1}), "");                            // y.b = -2
  EXPECT_NE(CheckRay(p, {1, 0}, {1, 0}), "");                        // leaves x1 <= 3, c.d > 0
}

TEST(ExactAnswer, ACorrectedVerdictIsNeverCalledCertified) {
  // x1 = 2 with precision 0: the 80-bit solve ends phase 1 "infeasible" on
  // the basis that is exactly optimal (x1 = 2, y = 1).
  const Solved s = SolveText("0 1 0 1 0\n1\n1\n2\n");
  ASSERT_EQ(s.floatOutcome, SolveOutcome::Infeasible);
  EXPECT_EQ(s.exact.verdict, SolveOutcome::Optimum);
  EXPECT_EQ(s.exact.extraPivots, 0);
  EXPECT_FALSE(s.exact.basisCertified);
  const std::vector<std::string> lines = messages::ExactReportLines(s.exact, s.floatOutcome);
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[2],
            "Точная арифметика исправляет ответ 80-битного решения (ограничения не имеют допустимого решения): "
            "оптимальное решение.");
  EXPECT_EQ(lines[3],
            "Вердикт: оптимальное решение - доказано точно на последнем базисе 80-битного решения, без "
            "дополнительных шагов.");
  const JsonDocument json = ExactJson(s.exact, s.floatOutcome);
  EXPECT_EQ(json["basis_certified"], false);
  EXPECT_EQ(json["verdict_corrected"], true);
}

// Each check refuses a proof with one fault alone, and says which.
TEST(ExactAnswer, EachCheckRefusesAProofWithOneFault) {
  // x1 + x2 >= 1, x1 <= 3, min x1 + 2 x2: x = (1, 0) is optimal.
  ExactProblem p;
  p.G = 1, p.L = 1, p.N = 2;
  p.a = {{1, 1}, {1, 0}};
  p.b = {1, 3};
  p.c = {1, 2};
  // y = (1/4, 1/4): b.y = 1/4 + 3/4 = 1 = c.x and the reduced costs are
  // 1 - 1/2 = 1/2 and 2 - 1/4 = 7/4, but the "<=" row's multiplier is
  // positive.
  EXPECT_EQ(CheckOptimum(p, {1, 0}, {mpq_class(1, 4), mpq_class(1, 4)}), "знак y[2]");
  EXPECT_EQ(CheckOptimum(p, {1, 0}, {1, 0}), "");
  // A Farkas vector of zeros meets every sign and column condition; y.b = 0.
  EXPECT_EQ(CheckFarkas(p, {0, 0}), "y·b ≤ 0");
  // A ray of zeros keeps every row; c.d = 0.
  EXPECT_EQ(CheckRay(p, {1, 0}, {0, 0}), "c·d ≥ 0");
}

TEST(ExactAnswer, NumbersTooLongAreRefusedAndThe80BitResultsStay) {
  testing::TempDir dir(true);
  // The 80-bit reader takes 1e-6000 as 0, so x1 looks unbounded; exactly,
  // it is bounded by 10^6000, a number the exact path will not take.
  testing::LoadText(dir, "0 0 1 2 0.0001\n1e-6000 1\n-1 -1\n1\n");
  DefaultResultLines().Clear();
  EXPECT_EQ(SolveSimplex(), SolveOutcome::Unbounded);
  const std::vector<std::string> before = DefaultResultLines().lines;
  EXPECT_THROW(CertifyStoreSolve(SolveOutcome::Unbounded), ExactInputError);
  EXPECT_EQ(DefaultResultLines().lines, before);
}

}  // namespace
}  // namespace simplex
