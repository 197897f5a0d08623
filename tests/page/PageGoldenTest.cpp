// The page of every prepared example, written by simplex-cli --check
// --html, compared whole with the page kept in tests/page/expected. Run
// with SIMPLEX_RECORD_PAGES=1 to write the kept pages anew after a change
// meant to alter them (and look at them before committing).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "TestSupport.h"
#include "WellFormed.h"

namespace simplex {
namespace {

using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

class PageGoldenTest : public ::testing::TestWithParam<const char*> {};

TEST_P(PageGoldenTest, PageOfThePreparedExample) {
  const std::string name = GetParam();
  const std::string examples = SIMPLEX_EXAMPLES_DIR;
  TempDir dir;
  for (const char* ext : {".dat", ".res"}) {
    WriteFile(dir.File(name + ext), ReadFile(examples + "/" + name + ext));
  }
  // The files it may write are capped (ulimit -f counts blocks of 512 bytes).
  const std::string command = "cd '" + dir.Path() + "' && ulimit -f 262144 && LC_ALL=C '" SIMPLEX_CLI_PATH "' --check --html page.html " +
                              name + ".dat >out.txt 2>err.txt";
  const int raw = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(raw));
  EXPECT_EQ(ReadFile(dir.File("err.txt")), "");
  const std::string page = ReadFile(dir.File("page.html"));
  EXPECT_EQ(testing::XmlError(page), "");
  const std::string expected = std::string(SIMPLEX_PAGES_DIR) + "/" + name + ".html";
  if (std::getenv("SIMPLEX_RECORD_PAGES")) WriteFile(expected, page);
  EXPECT_EQ(page, ReadFile(expected));
}

INSTANTIATE_TEST_SUITE_P(Examples, PageGoldenTest,
                         ::testing::Values("example1", "example2", "phase1", "degenerate", "transport", "diet",
                                           "infeasible", "unbounded"));

}  // namespace
}  // namespace simplex
