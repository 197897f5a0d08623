// simplex-cli --html as a whole process: a page that cannot be written
// loses none of the other outputs, and the process stays within its memory
// bound on the largest problems.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "LpFiles.h"
#include "RandomProblems.h"
#include "TestSupport.h"

namespace simplex {
namespace {

using testing::Fixture;
using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

struct CliRun {
  int status = -1;
  std::string out, err;
  long maxResidentKb = 0;
};

// Runs simplex-cli with args in folder dir under LC_ALL=C, with the files it
// may write capped at 256 MB.
CliRun RunCli(const TempDir& dir, const std::vector<std::string>& args) {
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(dir.Path().c_str()) != 0) _exit(126);
    const int out = open("out.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = open("err.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(out, 1);
    dup2(err, 2);
    const rlimit cap{256u << 20, 256u << 20};
    setrlimit(RLIMIT_FSIZE, &cap);
    setenv("LC_ALL", "C", 1);
    std::vector<char*> argv = {const_cast<char*>(SIMPLEX_CLI_PATH)};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(SIMPLEX_CLI_PATH, argv.data());
    _exit(127);
  }
  CliRun run;
  int raw = 0;
  rusage usage{};
  wait4(pid, &raw, 0, &usage);
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.maxResidentKb = usage.ru_maxrss;
  run.out = ReadFile(dir.File("out.txt"));
  run.err = ReadFile(dir.File("err.txt"));
  return run;
}

TEST(PageCliTest, APageThatCannotBeWrittenLosesNoOtherOutput) {
  TempDir plainDir;
  WriteFile(plainDir.File("p.dat"), ReadFile(testing::Problem("phase-one")));
  const CliRun plain = RunCli(plainDir, {"--check", "--details", "p.dat"});
  ASSERT_EQ(plain.status, 0);

  const struct {
    std::string page;
    std::string error;
  } cases[] = {
      {"folder", "I/O error 21"},
      {"missing/page.html", "I/O error 2"},
      {"/dev/full", "I/O error 28"},
  };
  for (const auto& c : cases) {
    TempDir dir;
    std::filesystem::create_directory(dir.File("folder"));
    WriteFile(dir.File("p.dat"), ReadFile(testing::Problem("phase-one")));
    const CliRun run = RunCli(dir, {"--check", "--details", "--html", c.page, "p.dat"});
    SCOPED_TRACE(c.page);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, plain.out);
    EXPECT_EQ(run.err, "simplex-cli: cannot write the page " + c.page + ": " + c.error + "\n");
    EXPECT_EQ(ReadFile(dir.File("Tavq.tmp")), ReadFile(plainDir.File("Tavq.tmp")));
  }
}

TEST(PageCliTest, OptionErrorsAndFilesThatCannotBeLoaded) {
  TempDir dir;
  const CliRun noName = RunCli(dir, {"--html"});
  EXPECT_EQ(noName.status, 1);
  EXPECT_EQ(noName.err.rfind("simplex-cli: --html needs the name of the page file\n", 0), 0u);
  EXPECT_EQ(noName.out, "");

  const CliRun missing = RunCli(dir, {"--html", "page.html", "missing.dat"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_FALSE(std::filesystem::exists(dir.File("page.html")));
  EXPECT_FALSE(std::filesystem::exists(dir.File("Tavq.tmp")));

  const CliRun help = RunCli(dir, {"--help"});
  EXPECT_NE(help.out.find("--html PAGE.html"), std::string::npos);
}

// profit.lp: maximise 3 x + 2 y with x + y <= 4, x + 3 y <= 6, x >= 0.5,
// y <= 1.5. The vertex x = 4, y = 0 gives 12; the program solves the
// minimum of -3 x - 2 y, -12. The page says both, as the window's page does,
// and its picture names the axes by the model's variables.
TEST(PageCliTest, AModelsPageHasItsOwnObjectiveAndNames) {
  TempDir dir;
  WriteFile(dir.File("profit.lp"), ReadFile(SIMPLEX_EXAMPLES_DIR "/profit.lp"));
  const CliRun run = RunCli(dir, {"--html", "page.html", "profit.lp"});
  ASSERT_EQ(run.status, 0);
  const std::string page = ReadFile(dir.File("page.html"));
  EXPECT_NE(page.find("<p class=\"verdict\">Оптимальное решение найдено. Минимум целевой функции = -12.000</p>\n"
                      "<p class=\"verdict\">Максимум модели = 12</p>\n"),
            std::string::npos);
  EXPECT_NE(page.find(">Максимум модели = 12</text>"), std::string::npos);
  EXPECT_NE(page.find("text-anchor=\"end\">x</text>"), std::string::npos);
  EXPECT_NE(page.find("text-anchor=\"end\">y</text>"), std::string::npos);
  EXPECT_EQ(page.find(">X1</text>"), std::string::npos);
}

// AddressSanitizer's shadow memory and quarantine add some tens of MB to
// every process, so the bound on the page's memory holds only without it.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMeasuresPeakMemory = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kMeasuresPeakMemory = false;
#else
constexpr bool kMeasuresPeakMemory = true;
#endif
#else
constexpr bool kMeasuresPeakMemory = true;
#endif

TEST(PageCliTest, LargestProblemsStayWithinTheMemoryBound) {
  for (const int shape : {1, 2}) {
    TempDir dir;
    const lpfiles::ProblemShape& s = lpfiles::kLargestShapes[shape];
    ASSERT_TRUE(lpfiles::WriteDataFile(dir.File("p.dat"),
                                       lpfiles::MakeProblem(lpfiles::ProblemKind::Dense, s.G, s.E, s.L, s.N, 1)));
    const CliRun run = RunCli(dir, {"--html", "page.html", "p.dat"});
    SCOPED_TRACE(s.name);
    EXPECT_EQ(run.status, 0);
    if (kMeasuresPeakMemory) EXPECT_LT(run.maxResidentKb, 16 * 1024);
    const auto size = std::filesystem::file_size(dir.File("page.html"));
    EXPECT_GT(size, 100000u);
    std::printf("%s: peak memory %ld KB, page %ju bytes\n", s.name, run.maxResidentKb, static_cast<uintmax_t>(size));
  }
}

}  // namespace
}  // namespace simplex
