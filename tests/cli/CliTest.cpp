// simplex-cli as a whole process: its exit codes, its output streams and
// the trace file it leaves in the current folder.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "TestSupport.h"
#include "text/Cp1251.h"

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

std::string FixtureText(const std::string& name) { return ReadFile(Fixture("solve/" + name)); }
std::string ProblemText(const std::string& name) { return ReadFile(testing::Problem(name)); }

struct SolveCase {
  const char* problem;
  std::vector<std::string> args;  // "FILE" stands for the data file
  int status;
  const char* results;            // fixture with the expected stdout
};

TEST(CliTest, SolvesAndPrintsTheResultsLines) {
  const SolveCase cases[] = {
      {"two-rows", {"--check", "FILE"}, 0, "two-rows.d0.results"},
      {"two-rows", {"FILE", "--check", "--details"}, 0, "two-rows.d1.results"},
      {"phase-one", {"--details", "FILE", "--check"}, 0, "phase-one.d1.results"},
      {"infeasible-positive-costs", {"FILE", "--check"}, 2, "infeasible-positive-costs.d0.results"},
      {"unbounded-x2-cost-zero", {"--check", "FILE"}, 3, "unbounded-x2-cost-zero.d0.results"},
      // Every row holds, but the method, started from an infeasible basis,
      // ends with X1 = -1 and X2 = -2: the check names both.
      {"negative-basic-variables", {"--check", "FILE"}, 0, "negative-basic-variables.d0.results"},
  };
  for (const auto& c : cases) {
    TempDir dir;
    WriteFile(dir.File("p.dat"), ProblemText(c.problem));
    std::vector<std::string> args;
    for (const std::string& a : c.args) args.push_back(a == "FILE" ? "p.dat" : a);
    const CliRun run = RunCli(dir, args);
    EXPECT_EQ(run.status, c.status) << c.problem;
    EXPECT_EQ(run.out, FixtureText(c.results)) << c.problem;
    if (std::string(c.problem) != "negative-basic-variables") EXPECT_EQ(run.err, "") << c.problem;
    EXPECT_TRUE(std::filesystem::exists(dir.File("Tavq.tmp"))) << c.problem;
  }
}

// A data file with fewer numbers than its counts need is read with the
// missing ones as 0, one with more without the rest, as always; the user is
// told on stderr how many the counts need and how many the file holds.
TEST(CliTest, ADataFileOfOtherThanTheNeededCountOfNumbersIsTold) {
  const struct {
    const char* text;
    const char* err;
  } cases[] = {
      // 0 0 1 2: 5 + 1·2 + 2 + 1 = 10 numbers.
      {"0 0 1 2 0.0001\n1 1\n-1 -1\n4\n", ""},
      {"0 0 1 2 0.0001\n1 1\n-1 -1\n",
       "simplex-cli: В файле данных 9 чисел, а числа G, E, L, N в его начале требуют 10; недостающие числа (1) взяты "
       "равными 0.\n"},
      {"0 0 1 2 0.0001\n1 1\n",
       "simplex-cli: В файле данных 7 чисел, а числа G, E, L, N в его начале требуют 10; недостающие числа (3) взяты "
       "равными 0.\n"},
      {"0 0 1 2 0.0001\n1 1\n-1 -1\n4 5 6\n7\n",
       "simplex-cli: В файле данных 13 чисел, а числа G, E, L, N в его начале требуют 10; лишние числа в конце файла (3) "
       "не прочитаны.\n"},
      // A word of the rest counts once however long, and a Ctrl-Z ends the file.
      {"0 0 1 2 0.0001 1 1 -1 -1 4 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx 5"
       "\x1a 6 7",
       "simplex-cli: В файле данных 12 чисел, а числа G, E, L, N в его начале требуют 10; лишние числа в конце файла (2) "
       "не прочитаны.\n"},
      {"0 0 1 1 0.0001 1 -1 4 5",
       "simplex-cli: В файле данных 9 чисел, а числа G, E, L, N в его начале требуют 8; лишние числа в конце файла (1) "
       "не прочитаны.\n"},
  };
  for (const auto& c : cases) {
    TempDir dir;
    WriteFile(dir.File("p.dat"), c.text);
    const CliRun run = RunCli(dir, {"p.dat"});
    EXPECT_EQ(run.status, 0) << c.text;
    EXPECT_EQ(run.err, c.err) << c.text;
  }
}

// A names file saved as UTF-8 (as Linux editors save it) is read as UTF-8
// and the user is told; a CP1251 one (the program's own form) is read as
// always, without a word.
TEST(CliTest, ANamesFileInUtf8IsReadAsUtf8AndTold) {
  TempDir dir;
  WriteFile(dir.File("p.dat"), ProblemText("phase-one"));
  WriteFile(dir.File("p.res"), "Сырьё\nТруд\r\nСпрос\n");
  const CliRun utf8 = RunCli(dir, {"--json", "--ranges", "p.dat"});
  EXPECT_EQ(utf8.status, 0);
  EXPECT_EQ(utf8.err, "simplex-cli: Файл названий " + std::filesystem::canonical(dir.Path()).string() +
                          "/p.res записан в кодировке UTF-8 и прочитан в ней; файлы названий, которые пишет "
                          "программа, — в кодировке CP1251.\n");
  const nlohmann::json constraints = nlohmann::json::parse(utf8.out).at("constraints");
  ASSERT_EQ(constraints.size(), 3u);
  EXPECT_EQ(constraints[0].at("name"), "Сырьё");
  EXPECT_EQ(constraints[1].at("name"), "Труд");
  EXPECT_EQ(constraints[2].at("name"), "Спрос");
  WriteFile(dir.File("p.res"), testing::Cp1251Lines({"Сырьё", "Труд", "Спрос"}));
  const CliRun cp1251 = RunCli(dir, {"--json", "--ranges", "p.dat"});
  EXPECT_EQ(cp1251.err, "");
  EXPECT_EQ(nlohmann::json::parse(cp1251.out).at("constraints")[0].at("name"), "Сырьё");
}

TEST(CliTest, WithoutCheckOnlyTheSolveIsPrinted) {
  TempDir dir;
  WriteFile(dir.File("p.dat"), ProblemText("two-rows"));
  const CliRun run = RunCli(dir, {"p.dat"});
  EXPECT_EQ(run.status, 0);
  const std::string all = FixtureText("two-rows.d0.results");
  EXPECT_EQ(run.out, all.substr(0, all.find("\n\n\n") + 1));
}

struct ErrorCase {
  const char* name;
  std::vector<std::string> args;
  std::string dataFile;  // written as p.dat when not empty
  const char* errorStart;
};

TEST(CliTest, ErrorsExitWithOneAndPrintNothingOnStdout) {
  const ErrorCase cases[] = {
      {"unknown option", {"--fast", "p.dat"}, "0 0 0 0 1", "simplex-cli: unknown option --fast\nUsage:"},
      {"second file", {"p.dat", "q.dat"}, "0 0 0 0 1", "simplex-cli: only one data file may be given\nUsage:"},
      {"no file", {}, "", "Usage:"},
      {"missing file", {"none.dat"}, "", "simplex-cli: none.dat: Файл не найден...\n"},
      {"a directory", {"."}, "", "simplex-cli: .: I/O error 21 (Is a directory)\n"},
      {"bad number", {"p.dat"}, "0 0 1 1 0,1 1 1 1", "simplex-cli: p.dat: Invalid numeric input (line 1, column 9)\n"},
      {"bad number on a later line", {"p.dat"}, "0 0 1 1 0.1\r\n1 x 1\r\n  2 3\r\n",
       "simplex-cli: p.dat: Invalid numeric input (line 2, column 3)\n"},
      {"bad count", {"p.dat"}, "\n\n  0 0 1.5 1", "simplex-cli: p.dat: Invalid numeric input (line 3, column 7)\n"},
      {"too large", {"p.dat"}, "0 0 121 1 0.1", "simplex-cli: Задача не помещается в программу"},
  };
  for (const auto& c : cases) {
    TempDir dir;
    if (!c.dataFile.empty()) WriteFile(dir.File("p.dat"), c.dataFile);
    const CliRun run = RunCli(dir, c.args);
    EXPECT_EQ(run.status, 1) << c.name;
    EXPECT_EQ(run.out, "") << c.name;
    EXPECT_EQ(run.err.rfind(c.errorStart, 0), 0u) << c.name << ": " << run.err;
    EXPECT_FALSE(std::filesystem::exists(dir.File("Tavq.tmp"))) << c.name;
  }
}

// 220 x1 + 3900 x2 >= 0, min 0, precision 0: phase 1 can never end (its
// sum 0 is not below the precision), and each pivot leaves the column that
// just left a reduced cost rounded just below 0, so x2 (plan 1), x1 (plan
// 2), x2 (plan 3) ... take turns; the third plan with x2 in the basis,
// plan 5, stops the solve. The failure is the command line's error: its
// text on stderr, nothing on stdout, status 1, the trace kept.
TEST(CliTest, ACyclingSolveStopsAsAFailure) {
  for (const bool details : {false, true}) {
    SCOPED_TRACE(details);
    TempDir dir;
    WriteFile(dir.File("p.dat"), ProblemText("cycling-precision-zero"));
    const CliRun run = RunCli(dir, details ? std::vector<std::string>{"--details", "p.dat"}
                                           : std::vector<std::string>{"p.dat"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "simplex-cli: Метод зациклился: план 5 повторяет базис плана 3\n");
    ASSERT_TRUE(std::filesystem::exists(dir.File("Tavq.tmp")));
    const std::string trace = ReadFile(dir.File("Tavq.tmp"));
    if (!details) {
      EXPECT_EQ(trace, "");
      continue;
    }
    // The plans up to the stop, the one that repeats included.
    const std::string text = Cp1251ToUtf8(trace);
    EXPECT_EQ(text.rfind("Первоначальная таблица", 0), 0u);
    for (const char* plan : {"= 1 -й план", "= 5 -й план"}) EXPECT_NE(text.find(plan), std::string::npos) << plan;
    EXPECT_EQ(text.find("= 6 -й план"), std::string::npos);
  }
}

TEST(CliTest, HelpPrintsTheUsage) {
  TempDir dir;
  const CliRun run = RunCli(dir, {"--help"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out.rfind("Usage: simplex-cli [--details] [--check] [--ranges] [--json] [--exact] "
                          "[--exact-limit SECONDS] [--html PAGE.html] [--map] [--format lp|mps|mod|dat] "
                          "[--data MATHPROG-DATA] [--tableau [--decimals] [--pivots LIST | --method dual|bigm | "
                          "--add-row ROW | --set-rhs I=VALUE | --set-cost J=VALUE ...]] FILE\n"
                          "Usage: simplex-cli --help | -h | --version\n",
                          0),
            0u);
}

TEST(CliTest, ATraceFileThatCannotBeCreatedIsAnError) {
  TempDir dir;
  WriteFile(dir.File("p.dat"), ProblemText("two-rows"));
  std::filesystem::create_directory(dir.File("Tavq.tmp"));
  const CliRun run = RunCli(dir, {"p.dat"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "simplex-cli: Tavq.tmp: I/O error 21 (Is a directory)\n");
}

TEST(CliTest, TheTraceFileIsReplacedByEverySolve) {
  TempDir dir;
  WriteFile(dir.File("Tavq.tmp"), std::string(100000, 'x'));
  WriteFile(dir.File("p.dat"), ProblemText("two-rows"));
  ASSERT_EQ(RunCli(dir, {"--details", "p.dat"}).status, 0);
  const std::string trace = ReadFile(dir.File("Tavq.tmp"));
  EXPECT_EQ(trace.find('x'), std::string::npos);
  EXPECT_EQ(trace.substr(0, 2), "\xCE\xF2");  // "От" in CP1251
}

}  // namespace
}  // namespace simplex
