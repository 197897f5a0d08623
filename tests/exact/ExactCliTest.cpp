// simplex-cli --exact as a whole process: the block "Точное решение" after
// the results lines, whole, for an optimum, a contradiction, a ray and a
// number the exact arithmetic refuses.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "TestSupport.h"

namespace simplex {
namespace {

using testing::Fixture;
using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

using CliRun = testing::ProcessRun;

// Runs simplex-cli with args in folder dir under LC_ALL=C.
CliRun RunCli(const TempDir& dir, const std::vector<std::string>& args) {
  return testing::RunProgramIn(dir, SIMPLEX_CLI_PATH, args);
}

struct ExactCliCase {
  const char* problem;
  int status;        // the 80-bit verdict's, whatever the exact one
  const char* err;   // stderr
};

TEST(ExactCli, PrintsTheExactBlockAfterTheResultsLines) {
  const ExactCliCase cases[] = {
      {"phase-one", 0, ""},
      {"infeasible-positive-costs", 2, ""},
      {"conflict", 2, ""},
      {"unbounded-ge-row", 3, ""},
      {"huge-exponent", 3,
       "simplex-cli: Число 1e-6000 слишком велико или слишком мало для точной арифметики: показатель степени по "
       "модулю больше 5000\n"},
  };
  for (const ExactCliCase& c : cases) {
    SCOPED_TRACE(c.problem);
    TempDir dir;
    WriteFile(dir.File("p.dat"), ReadFile(testing::Problem(c.problem)));
    const CliRun run = RunCli(dir, {"--check", "--exact", "p.dat"});
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.out, ReadFile(Fixture(std::string("exact/") + c.problem + ".exact.results")));
    EXPECT_EQ(run.err, c.err);
  }
}

TEST(ExactCli, PutsTheExactObjectIntoTheJsonDocument) {
  const ExactCliCase cases[] = {{"phase-one", 0, ""}, {"conflict", 2, ""}, {"unbounded-ge-row", 3, ""}};
  for (const ExactCliCase& c : cases) {
    SCOPED_TRACE(c.problem);
    TempDir dir;
    WriteFile(dir.File("p.dat"), ReadFile(testing::Problem(c.problem)));
    const CliRun run = RunCli(dir, {"--exact", "--json", "p.dat"});
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.out, ReadFile(Fixture(std::string("exact/") + c.problem + ".exact.json")));
    EXPECT_EQ(run.err, c.err);
  }
}

// The exact arithmetic corrects the 80-bit solve where the method's
// precision (0.0001) misleads it: a verdict, or the minimum of an optimum
// both reach; the exit status stays the 80-bit solve's. Worked by hand:
// x <= 1000000 at cost -0.00005 has the minimum -50, the 80-bit price is
// above -precision so it stops at 0; 10000 x1 + x2 <= 4 with costs -1, -1
// has the minimum -4 at x2 = 4, the 80-bit ratio test admits no row and
// calls it unbounded; 0.00005 x >= 1 at cost 1 has the minimum 20000, the
// 80-bit pivot is refused and phase 1 ends infeasible.
TEST(ExactCli, TheJsonSaysWhetherAVerdictOrAValueIsCorrected) {
  const struct {
    const char* text;
    int status;
    const char* exactStatus;
    const char* objective;
    bool verdict, value;
  } cases[] = {
      {"0 0 1 1 0.0001\n1\n-0.00005\n1000000\n", 0, "optimal", "-50", false, true},
      {"0 0 1 2 0.0001\n10000 1\n-1 -1\n4\n", 3, "optimal", "-4", true, false},
      {"1 0 0 1 0.0001\n0.00005\n1\n1\n", 2, "optimal", "20000", true, false},
      {"0 0 1 2 0.0001\n1 1\n-1 -2\n4\n", 0, "optimal", "-8", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    TempDir dir;
    WriteFile(dir.File("p.dat"), c.text);
    const CliRun run = RunCli(dir, {"--exact", "--json", "p.dat"});
    EXPECT_EQ(run.status, c.status);
    const nlohmann::json exact = nlohmann::json::parse(run.out).at("exact");
    EXPECT_EQ(exact.at("status"), c.exactStatus);
    EXPECT_EQ(exact.at("objective"), c.objective);
    EXPECT_EQ(exact.at("verdict_corrected"), c.verdict);
    EXPECT_EQ(exact.at("value_corrected"), c.value);
    EXPECT_EQ(exact.at("corrected"), c.verdict || c.value);
  }
}

TEST(ExactCli, TheResultsLinesBeforeTheBlockAreThoseWithoutExact) {
  TempDir dir;
  WriteFile(dir.File("p.dat"), ReadFile(testing::Problem("phase-one")));
  const CliRun plain = RunCli(dir, {"p.dat", "--check"});
  const std::string plainTrace = ReadFile(dir.File("Tavq.tmp"));
  const CliRun exact = RunCli(dir, {"--exact", "p.dat", "--check"});
  EXPECT_EQ(exact.out.substr(0, plain.out.size()), plain.out);
  const std::string title = " \n******************** Точное решение ********************\n";
  EXPECT_EQ(exact.out.substr(plain.out.size(), title.size()), title);
  EXPECT_EQ(ReadFile(dir.File("Tavq.tmp")), plainTrace);
}

// The results lines and the trace of a run with --exact are those of the
// run without it, whatever the exact path meets; the block after them is
// `block` and the exit status the 80-bit verdict's.
void ExpectBlockAfterPlainResults(const std::string& problem, const std::vector<std::string>& exactArgs,
                                  const std::string& block, const std::string& err) {
  TempDir dir;
  WriteFile(dir.File("p.dat"), problem);
  const CliRun plain = RunCli(dir, {"p.dat"});
  const std::string plainTrace = ReadFile(dir.File("Tavq.tmp"));
  std::vector<std::string> args = exactArgs;
  args.push_back("p.dat");
  const CliRun exact = RunCli(dir, args);
  EXPECT_EQ(exact.status, plain.status);
  EXPECT_EQ(exact.out, plain.out + block);
  EXPECT_EQ(exact.err, err);
  EXPECT_EQ(ReadFile(dir.File("Tavq.tmp")), plainTrace);
}

TEST(ExactCli, AWholeNumberSolutionAboveHalfThePrimeIsProven) {
  // x1 <= 2e9, min -x1: x1 = 2e9 lies above (2^31 - 1) / 2.
  ExpectBlockAfterPlainResults("0 0 1 1 0.0001\n1\n-1\n2000000000\n", {"--exact"},
                               " \n"
                               "******************** Точное решение ********************\n"
                               "Вердикт: базис 80-битного решения точно оптимален.\n"
                               "X (точные значения, не равные нулю):\n"
                               "  X[  1] = 2000000000\n"
                               "  остальные равны 0\n"
                               "Двойственные оценки y = -Pi (для строк \">=\" не меньше 0, для \"<=\" не больше 0):\n"
                               "  y[  1] = -1\n"
                               "Минимум целевой функции = -2000000000\n"
                               "80-битный минимум совпадает с точным.\n"
                               "Проверка: X >= 0, все ограничения выполнены, все оценки >= 0, c·X = b·y - точно.\n",
                               "");
}

TEST(ExactCli, AStoppedExactSolveSaysWhatItCouldNotProveAndKeepsTheRest) {
  // A limit of a microsecond is over before the first exact step.
  const std::string reason =
      "не хватило отведённого времени (0.000001 с); вердикт 80-битного решения точно не проверен (остановлено: "
      "точный симплекс-метод, шаг 1)";
  ExpectBlockAfterPlainResults(ReadFile(testing::Problem("phase-one")), {"--exact", "--exact-limit", "0.000001"},
                               " \n******************** Точное решение ********************\nТочное решение не найдено: " +
                                   reason + "\n",
                               "simplex-cli: " + reason + "\n");
  ExpectBlockAfterPlainResults(ReadFile(testing::Problem("conflict")), {"--exact-limit", "0.000001", "--exact"},
                               " \n******************** Точное решение ********************\nТочное решение не найдено: " +
                                   reason + "\n",
                               "simplex-cli: " + reason + "\n");
}

// When the 80-bit solve fails, the failure is reported as without --exact
// (stderr, status 1), and the exact path solves the problem on its own from
// the starting basis: its block, marked as its own solve, is all of stdout.
TEST(ExactCli, AfterAFailedSolveTheExactPathSolvesFromTheStart) {
  const std::string title = " \n******************** Точное решение ********************\n"
                            "80-битное решение не закончено; задача решена заново точным симплекс-методом от "
                            "начального базиса (правило Бленда).\n";
  const struct {
    const char* problem;
    const char* err;
    std::string out;
  } cases[] = {
      // 220 x1 + 3900 x2 >= 0, costs 0, precision 0: the 80-bit solve
      // cycles; in exact arithmetic the start (the artificial variable at
      // 0) is feasible and, every cost being 0, optimal: x = 0, y = 0.
      {"cycling-precision-zero", "simplex-cli: Метод зациклился: план 5 повторяет базис плана 3\n",
       title +
           "Вердикт: оптимальное решение - доказано точно, шагов: 0.\n"
           "X (точные значения, не равные нулю):\n"
           "  все равны 0\n"
           "Двойственные оценки y = -Pi (для строк \">=\" не меньше 0, для \"<=\" не больше 0):\n"
           "  y[  1] = 0\n"
           "Минимум целевой функции = 0\n"
           "Проверка: X >= 0, все ограничения выполнены, все оценки >= 0, c·X = b·y - точно.\n"},
      // 1e-4900 x1 <= 1e4900, min -x1: the ratio 1e9800 overflows 80 bits;
      // exactly, x1 enters at once: x1 = 10^9800, y = -1 / 1e-4900 =
      // -10^4900, minimum -10^9800.
      {"overflow", "simplex-cli: Floating point overflow (ratio test, plan 1)\n",
       title +
           "Вердикт: оптимальное решение - доказано точно, шагов: 1.\n"
           "X (точные значения, не равные нулю):\n"
           "  X[  1] = 1.0000000000000000000e+9800 (дробь: 9801 цифра)\n"
           "  остальные равны 0\n"
           "Двойственные оценки y = -Pi (для строк \">=\" не меньше 0, для \"<=\" не больше 0):\n"
           "  y[  1] = -1.0000000000000000000e+4900 (дробь: 4901 цифра)\n"
           "Минимум целевой функции = -1.0000000000000000000e+9800 (дробь: 9801 цифра)\n"
           "Проверка: X >= 0, все ограничения выполнены, все оценки >= 0, c·X = b·y - точно.\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.problem);
    TempDir dir;
    WriteFile(dir.File("p.dat"), ReadFile(testing::Problem(c.problem)));
    const CliRun plain = RunCli(dir, {"p.dat"});
    EXPECT_EQ(plain.status, 1);
    EXPECT_EQ(plain.out, "");
    EXPECT_EQ(plain.err, c.err);
    const std::string plainTrace = ReadFile(dir.File("Tavq.tmp"));
    const CliRun exact = RunCli(dir, {"--exact", "p.dat"});
    EXPECT_EQ(exact.status, 1);
    EXPECT_EQ(exact.out, c.out);
    EXPECT_EQ(exact.err, c.err);
    EXPECT_EQ(ReadFile(dir.File("Tavq.tmp")), plainTrace);
  }
  // In JSON: the failure and the exact object, which says it is the exact
  // path's own solve and corrects nothing.
  TempDir dir;
  WriteFile(dir.File("p.dat"), ReadFile(testing::Problem("cycling-precision-zero")));
  const CliRun json = RunCli(dir, {"--json", "--exact", "p.dat"});
  EXPECT_EQ(json.status, 1);
  EXPECT_EQ(json.out,
            "{\n"
            "  \"error\": \"Метод зациклился: план 5 повторяет базис плана 3\",\n"
            "  \"exact\": {\n"
            "    \"status\": \"optimal\",\n"
            "    \"basis_certified\": false,\n"
            "    \"extra_pivots\": 0,\n"
            "    \"verdict_corrected\": false,\n"
            "    \"value_corrected\": false,\n"
            "    \"corrected\": false,\n"
            "    \"solved_from_start\": true,\n"
            "    \"objective\": \"0\",\n"
            "    \"variables\": [\n      \"0\",\n      \"0\"\n    ],\n"
            "    \"duals\": [\n      \"0\"\n    ],\n"
            "    \"reduced_costs\": [\n      \"0\",\n      \"0\"\n    ]\n"
            "  }\n"
            "}\n");
  // A limit that stops the exact path's own solve says that the problem,
  // not an 80-bit verdict, is left unsolved.
  const CliRun stopped = RunCli(dir, {"--exact", "--exact-limit", "0.000001", "p.dat"});
  EXPECT_EQ(stopped.status, 1);
  const std::string reason =
      "не хватило отведённого времени (0.000001 с); задача точно не решена (остановлено: точный симплекс-метод, шаг 1)";
  EXPECT_EQ(stopped.out, " \n******************** Точное решение ********************\nТочное решение не найдено: " +
                             reason + "\n");
  EXPECT_EQ(stopped.err, "simplex-cli: Метод зациклился: план 5 повторяет базис плана 3\nsimplex-cli: " + reason + "\n");
}

TEST(ExactCli, TheLimitIsANumberOfSeconds) {
  for (const char* bad : {"", "-1", "ten", "1s"}) {
    SCOPED_TRACE(bad);
    TempDir dir;
    WriteFile(dir.File("p.dat"), ReadFile(testing::Problem("phase-one")));
    const CliRun run = RunCli(dir, {"--exact", "--exact-limit", bad, "p.dat"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.substr(0, run.err.find('\n')), "simplex-cli: --exact-limit needs a number of seconds, 0 or more");
  }
  // 0: no limit.
  TempDir dir;
  WriteFile(dir.File("p.dat"), ReadFile(testing::Problem("phase-one")));
  const CliRun run = RunCli(dir, {"--check", "--exact", "--exact-limit", "0", "p.dat"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, ReadFile(Fixture("exact/phase-one.exact.results")));
}

}  // namespace
}  // namespace simplex
