// simplex-cli --exact as a whole process: the block "Точное решение" after
// the results lines, whole, for an optimum, a contradiction, a ray and a
// number the exact arithmetic refuses.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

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

}  // namespace
}  // namespace simplex
