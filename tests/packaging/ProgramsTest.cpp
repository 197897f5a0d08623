// Every installed program answers --version with its name and the
// project's version, and --help with its usage (the text its manual page is
// made from), without a display and without touching any file.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>

#include "TestSupport.h"

namespace {

using simplex::testing::ReadFile;
using simplex::testing::TempDir;

struct ProgramRun {
  int status = -1;
  std::string out, err;
};

// Runs program with one option in an empty folder, its output capped at 1 MB.
ProgramRun RunProgram(const std::string& program, const std::string& option, const TempDir& dir) {
  const std::string command = "cd '" + dir.Path() + "' && ulimit -f 2048 && env -u DISPLAY -u WAYLAND_DISPLAY '" +
                              program + "' " + option + " >out.txt 2>err.txt";
  const int raw = std::system(command.c_str());
  ProgramRun run;
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.out = ReadFile(dir.File("out.txt"));
  run.err = ReadFile(dir.File("err.txt"));
  return run;
}

struct Program {
  const char* name;
  const char* path;
};

void PrintTo(const Program& program, std::ostream* out) { *out << program.name; }

class ProgramsTest : public ::testing::TestWithParam<Program> {};

TEST_P(ProgramsTest, PrintTheirVersionAndUsage) {
  const Program& p = GetParam();
  if (*p.path == '\0') GTEST_SKIP() << p.name << " is not built";
  TempDir dir;
  const ProgramRun version = RunProgram(p.path, "--version", dir);
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, std::string(p.name) + " " SIMPLEX_VERSION "\n");
  EXPECT_EQ(version.err, "");

  const ProgramRun help = RunProgram(p.path, "--help", dir);
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind(std::string("Usage: ") + p.name + " ", 0), 0u) << help.out;
  EXPECT_NE(help.out.find("  --version  "), std::string::npos) << help.out;
  EXPECT_EQ(help.err, "");

  std::filesystem::remove(dir.File("out.txt"));
  std::filesystem::remove(dir.File("err.txt"));
  EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
}

INSTANTIATE_TEST_SUITE_P(Installed, ProgramsTest,
                         ::testing::Values(Program{"simplex-cli", SIMPLEX_CLI_PATH},
                                           Program{"simplex-gui", SIMPLEX_GUI_PATH},
                                           Program{"simplex-convert", SIMPLEX_CONVERT_PATH}),
                         [](const ::testing::TestParamInfo<Program>& info) {
                           std::string name = info.param.name;
                           for (char& c : name) if (c == '-') c = '_';
                           return name;
                         });

}  // namespace
