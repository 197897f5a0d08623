// Data and names files that go wrong between the user's choice and the
// reading, or that are far larger than any problem: a clear error or the
// described reading, never a crash or a hang.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "store/Errors.h"
#include "input/InputFile.h"
#include "StoreHarness.h"
#include "input/ProblemLoader.h"
#include "store/ProblemStore.h"
#include "TestSupport.h"

namespace simplex {
namespace {

using testing::TempDir;
using testing::WriteFile;

const std::string kExample = "1 1 1 2 0.0001\n1 1\n1 -1\n1 2\n-1 -2\n1 0 4\n";

// Runs the open command on a file already chosen; returns the error's text,
// empty when it read through.
std::string LoadChosen(const std::string& path, GridTexts& view) {
  try {
    LoadProblemFile(path, view);
  } catch (const SimplexError& error) {
    return error.what();
  }
  return "";
}

// The data file goes wrong after the open command's existence test passed.
struct ChangeAfterChoosing {
  const char* name;
  void (*change)(const std::string& path);
  const char* error;
  bool rootSkips;  // root reads any file whatever its permissions
};

const ChangeAfterChoosing kChanges[] = {
    {"vanished", [](const std::string& path) { ASSERT_EQ(std::remove(path.c_str()), 0); }, "I/O error 2", false},
    {"replaced by a folder",
     [](const std::string& path) {
       ASSERT_EQ(std::remove(path.c_str()), 0);
       ASSERT_EQ(mkdir(path.c_str(), 0755), 0);
     },
     "I/O error 21", false},
    {"made unreadable", [](const std::string& path) { ASSERT_EQ(chmod(path.c_str(), 0), 0); }, "File access denied",
     true},
};

TEST(DataFileFaults, ChangedAfterChoosingGivesAClearError) {
  for (const ChangeAfterChoosing& c : kChanges) {
    SCOPED_TRACE(c.name);
    if (c.rootSkips && geteuid() == 0) continue;
    TempDir dir;
    const std::string path = dir.File("task.dat");
    WriteFile(path, kExample);
    ASSERT_TRUE(FileExists(path));  // the open command's existence test
    c.change(path);
    ResetStore();
    GridTexts view;
    EXPECT_EQ(LoadChosen(path, view), c.error);
    EXPECT_FALSE(view.loaded);
  }
}

TEST(DataFileFaults, ReplacedByAShorterFileAfterChoosing) {
  TempDir dir;
  const std::string path = dir.File("task.dat");
  WriteFile(path, kExample);
  ASSERT_TRUE(FileExists(path));
  WriteFile(path, "0 0 1 1 0.0001 2");  // the cost and the right-hand side are missing: they read as 0
  ResetStore();
  GridTexts view;
  EXPECT_EQ(LoadChosen(path, view), "");
  EXPECT_TRUE(view.loaded);
  EXPECT_EQ(Store.M, 1);
  EXPECT_EQ(Store.N, 1);
  EXPECT_EQ(Store.ProblemMatrix[1][1], 2.0L);
  EXPECT_EQ(Store.ProblemMatrix[Store.CostRow][1], 0.0L);
  EXPECT_EQ(Store.SavedRhs[1], 0.0L);
}

TEST(NamesFileFaults, NamesFileIsAFolder) {
  TempDir dir;
  const std::string path = dir.File("task.dat");
  WriteFile(path, kExample);
  ASSERT_EQ(mkdir(dir.File("task.res").c_str(), 0755), 0);
  ResetStore();
  GridTexts view;
  EXPECT_EQ(LoadChosen(path, view), "I/O error 21");
  // The problem itself was loaded and saved before the names file.
  EXPECT_TRUE(view.loaded);
  EXPECT_EQ(Store.M, 3);
  EXPECT_EQ(Store.SavedRhs[3], 4.0L);
  EXPECT_EQ(view.Cell(0, 1), "Не заполнено");
  EXPECT_EQ(view.Cell(0, 4), "Коэфф целевой ф-ии");
}

// A data file of 100 MB, written at test time: `head` and then `filler`
// repeated up to the size.
struct HugeFile {
  const char* name;
  std::string head;
  std::string filler;
  const char* error;  // empty: the described reading
  int M, N;           // what a described reading loads
};

constexpr size_t kHugeSize = 100u << 20;

void WriteHugeFile(const std::string& path, const HugeFile& file) {
  std::FILE* out = std::fopen(path.c_str(), "wb");
  ASSERT_NE(out, nullptr);
  std::fwrite(file.head.data(), 1, file.head.size(), out);
  std::string block;
  while (block.size() < (1u << 20)) block += file.filler;
  for (size_t written = file.head.size(); written < kHugeSize; written += block.size())
    ASSERT_EQ(std::fwrite(block.data(), 1, block.size(), out), block.size());
  ASSERT_EQ(std::fclose(out), 0);
}

TEST(DataFileFaults, HundredMegabytes) {
  const HugeFile kFiles[] = {
      // Only the numbers of the largest problem are read; the rest is not.
      {"numbers after the largest problem", "30 10 80 210 0.0001\n", "1 2 3 4 5 6 7 8 9 ", "", 120, 210},
      // Separators all through: every number reads as 0.
      {"nothing but separators", "", " \t\r\n", "", 0, 0},
      // One run of digits: the first 32 of them are not a 32-bit integer.
      {"one run of digits", "", "1234567890", "Invalid numeric input", 0, 0},
      // Characters that make no number.
      {"letters", "", "Lorem ipsum ", "Invalid numeric input", 0, 0},
  };
  for (const HugeFile& file : kFiles) {
    SCOPED_TRACE(file.name);
    TempDir dir;
    const std::string path = dir.File("huge.dat");
    WriteHugeFile(path, file);
    ResetStore();
    GridTexts view;
    EXPECT_EQ(LoadChosen(path, view), file.error);
    std::remove(path.c_str());
    if (*file.error != '\0') continue;
    EXPECT_TRUE(view.loaded);
    EXPECT_EQ(Store.M, file.M);
    EXPECT_EQ(Store.N, file.N);
  }
}

}  // namespace
}  // namespace simplex
