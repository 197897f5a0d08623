// A run that writes without end (a solver fault that loops writes a trace
// block at every iteration) must stop at the tests' file-size cap, not fill
// the disk: the write that crosses the cap fails as an I/O error and the file
// holds what fitted.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "FileSizeCap.h"
#include "TestSupport.h"

namespace simplex {
namespace {

using testing::Fixture;
using testing::FixtureTraceBytes;
using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

// Runs a shell command in dir; its exit status, -1 when it did not exit.
int RunIn(const TempDir& dir, const std::string& command) {
  const int raw = std::system(("cd '" + dir.Path() + "' && " + command).c_str());
  return raw != -1 && WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

TEST(RunawayOutput, TheTestProgramsRunUnderTheCap) {
  rlimit limit{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
  EXPECT_EQ(limit.rlim_cur, testing::kTestFileSizeCap);
  EXPECT_EQ(limit.rlim_max, testing::kTestFileSizeCap);
  // Ignored, so that crossing the cap is an error a program reports.
  EXPECT_EQ(std::signal(SIGXFSZ, SIG_IGN), SIG_IGN);
}

// simplex-cli under a 1024-byte cap on a problem whose detailed trace is
// over 4000 bytes: it stops with the system's "file too large" error, and the
// trace holds exactly the first 1024 bytes of the full one.
TEST(RunawayOutput, ATraceBeyondTheCapStopsTheSolve) {
  TempDir dir;
  WriteFile(dir.File("p.dat"), ReadFile(testing::Problem("klee-minty")));
  const int status = RunIn(dir, "LC_ALL=C '" SIMPLEX_CAPPED_PATH "' 1024 '" SIMPLEX_CLI_PATH
                                "' --details p.dat >out.txt 2>err.txt");
  EXPECT_EQ(status, 1);
  EXPECT_EQ(ReadFile(dir.File("out.txt")), "");
  EXPECT_EQ(ReadFile(dir.File("err.txt")), "simplex-cli: Tavq.tmp: I/O error 27 (File too large)\n");
  EXPECT_EQ(ReadFile(dir.File("Tavq.tmp")), FixtureTraceBytes("solve/klee-minty.d1.trace").substr(0, 1024));
}

struct CappedCase {
  const char* name;
  const char* arguments;  // after simplex-capped
  int status;
  std::uintmax_t bigSize;  // of the file "big" afterwards
  const char* errorStart;
};

TEST(RunawayOutput, TheWrapperCapsWhatItStarts) {
  const CappedCase cases[] = {
      {"under the cap", "4096 sh -c 'head -c 4096 /dev/zero >big'", 0, 4096, ""},
      {"beyond the cap", "4096 sh -c 'head -c 100000 /dev/zero >big'", 1, 4096, "head: error writing"},
      {"no size", "sh -c 'head -c 10 /dev/zero >big'", 125, 0, "usage: simplex-capped BYTES"},
      {"no program", "4096 ./no-such-program", 127, 0, "simplex-capped: ./no-such-program: "},
  };
  for (const CappedCase& c : cases) {
    TempDir dir;
    EXPECT_EQ(RunIn(dir, "'" SIMPLEX_CAPPED_PATH "' " + std::string(c.arguments) + " 2>err.txt"), c.status)
        << c.name;
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(dir.File("big"), ec);
    EXPECT_EQ(ec ? 0 : size, c.bigSize) << c.name;
    EXPECT_EQ(ReadFile(dir.File("err.txt")).rfind(c.errorStart, 0), 0u) << c.name;
  }
}

}  // namespace
}  // namespace simplex
