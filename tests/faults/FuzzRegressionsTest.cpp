// Every input the fuzzers once found a fault with, fed again to the entry
// function of its fuzz target (tests/fuzz/regressions/<target>/).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "store/Errors.h"
#include "FuzzEntries.h"
#include "input/ProblemLoader.h"
#include "TestSupport.h"

namespace simplex {
namespace {

namespace fs = std::filesystem;

struct Target {
  const char* directory;
  void (*entry)(const uint8_t*, size_t);
};

constexpr Target kTargets[] = {
    {"DataFile", simplexfuzz::LoadDataFile},
    {"NamesFile", simplexfuzz::ReadNamesFile},
    {"LoadSolve", simplexfuzz::LoadAndSolve},
};

TEST(FuzzRegressions, EveryKeptInputRunsThrough) {
  for (const Target& target : kTargets) {
    const fs::path directory = fs::path(FUZZ_REGRESSIONS_DIR) / target.directory;
    if (!fs::exists(directory)) continue;
    for (const auto& entry : fs::directory_iterator(directory)) {
      SCOPED_TRACE(entry.path().string());
      const std::string bytes = testing::ReadFile(entry.path().string());
      target.entry(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    }
  }
}

// Found by the load-then-solve target: with a negative precision the
// tolerances admit every column and every pivot and the solve never ended.
TEST(FuzzRegressions, NegativePrecisionIsRefusedAtLoad) {
  testing::TempDir dir;
  try {
    testing::LoadText(dir, "1 0 0 0 -120");
    ADD_FAILURE() << "loaded";
  } catch (const ProblemSizeError& error) {
    EXPECT_STREQ(error.what(), "Точность должна быть неотрицательной: -120");
  }
  EXPECT_NO_THROW(testing::LoadText(dir, "1 0 0 0 -0"));
}

}  // namespace
}  // namespace simplex
