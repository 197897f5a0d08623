#include "FuzzEntries.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "store/Errors.h"
#include "StoreHarness.h"
#include "input/ProblemLoader.h"
#include "store/ProblemStore.h"
#include "report/ResultsMemo.h"
#include "analysis/SolutionCheck.h"
#include "solve/CycleGuard.h"
#include "solve/Solver.h"
#include "input/TextLines.h"

namespace simplexfuzz {
namespace {

// A failed property is a finding: stop the process so the fuzzer keeps the
// input.
void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "fuzz property violated: %s\n", what);
  std::abort();
}

// Writes the input as the file `name` in the scratch directory.
std::string WriteInput(const char* name, const uint8_t* data, size_t size) {
  const std::string path = ScratchDirectory() + "/" + name;
  std::FILE* f = std::fopen(path.c_str(), "wb");
  Require(f != nullptr, "scratch file can be created");
  if (size > 0) Require(std::fwrite(data, 1, size, f) == size, "scratch file can be written");
  Require(std::fclose(f) == 0, "scratch file can be closed");
  return path;
}

// Makes the scratch directory the current one while it lives.
class InScratchDirectory {
 public:
  InScratchDirectory() : previous_(open(".", O_RDONLY | O_DIRECTORY)) {
    Require(previous_ >= 0 && chdir(ScratchDirectory().c_str()) == 0, "scratch directory can be entered");
  }
  ~InScratchDirectory() {
    Require(fchdir(previous_) == 0, "the previous directory can be entered again");
    close(previous_);
  }

 private:
  int previous_;
};

// A data file's reading through a plain grid; true when the file was read
// completely. Every other failure than the typed errors escapes as a crash.
bool Load(const std::string& path, simplex::GridTexts& grid) {
  try {
    simplex::LoadProblemFile(path, grid);
  } catch (const simplex::InOutError&) {
    return false;
  } catch (const simplex::ProblemSizeError&) {
    return false;
  }
  Require(grid.loaded, "a load that returns has read the whole data file");
  Require(grid.Columns() == simplex::Store.N + 2 && grid.Rows() == simplex::Store.M + 2,
          "the grid has N+2 columns and M+2 rows");
  return true;
}

}  // namespace

const std::string& ScratchDirectory() {
  // Plain storage, so that it outlives the exit handler that empties it.
  static char path[] = "/tmp/simplex-fuzz-XXXXXX";
  static const std::string directory = [] {
    Require(mkdtemp(path) != nullptr, "scratch directory can be made");
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(path, ignored);
    });
    return std::string(path);
  }();
  return directory;
}

void LoadDataFile(const uint8_t* data, size_t size) {
  const std::string path = WriteInput("input.dat", data, size);
  simplex::Store.PrintDetails = 0;
  simplex::GridTexts grid;
  Load(path, grid);
}

void ReadNamesFile(const uint8_t* data, size_t size) {
  const std::string path = WriteInput("input.res", data, size);
  std::vector<std::string> lines;
  try {
    lines = simplex::ReadNamesLines(path);
  } catch (const simplex::InOutError&) {
    return;
  }
  size_t lineFeeds = 0;
  for (size_t k = 0; k < size && data[k] != 26; ++k) lineFeeds += data[k] == '\n';
  Require(lines.size() <= lineFeeds + 1, "no more labels than lines");
  for (const std::string& line : lines) {
    Require(line.find('\n') == std::string::npos, "a label holds no line feed");
    Require(line.find('\r') == std::string::npos, "a label holds no carriage return");
  }
}

void LoadAndSolve(const uint8_t* data, size_t size) {
  const std::string path = WriteInput("input.dat", data, size);
  simplex::GridTexts grid;
  simplex::Store.PrintDetails = size % 2;
  if (!Load(path, grid)) return;
  if (simplex::Store.M > kMaxSolveSize || simplex::Store.N > kMaxSolveSize) return;

  InScratchDirectory inScratch;
  simplex::DefaultResultLines().Clear();
  simplex::SolveOutcome outcome;
  try {
    outcome = simplex::SolveSimplex();
  } catch (const simplex::ArithmeticError&) {
    return;
  } catch (const simplex::CyclingError&) {
    // A plan that repeats an earlier basis stops the solve with its own
    // message; that is the method's answer, not a fault of the program.
    return;
  }
  Require(access("Tavq.tmp", F_OK) == 0, "a finished solve leaves its trace file");
  Require(!simplex::DefaultResultLines().lines.empty(), "a finished solve reports");
  if (outcome == simplex::SolveOutcome::Optimum) {
    try {
      simplex::CheckSolution();
    } catch (const simplex::ArithmeticError&) {
    }
  }
}

}  // namespace simplexfuzz
