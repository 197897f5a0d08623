/*
 * Makes one scratch folder per run and caches the generated problem files there by shape and seed,
 * so benchmarks with equal arguments share a file. Asking for a file creates the folder first,
 * which also changes the process's current directory. Loading goes through the global store.
 */
#include "BenchProblems.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <utility>

#include "StoreHarness.h"
#include "LpFiles.h"
#include "input/ProblemLoader.h"
#include "store/ProblemStore.h"

namespace simplexbench {

const std::string& WorkDir() {
  static const std::string dir = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "simplex-bench-XXXXXX").string();
    // mkdtemp replaces the X's in place, so chdir and the return below see the real name.
    if (mkdtemp(pattern.data()) == nullptr || chdir(pattern.c_str()) != 0) {
      throw std::runtime_error("cannot make the benchmark folder " + pattern);
    }
    // The folder and its files go when the run ends.
    std::atexit([] { std::filesystem::remove_all(WorkDir()); });
    return pattern;
  }();
  return dir;
}

const std::string& LargestProblemFile(int shape, int seed) {
  static std::map<std::pair<int, int>, std::string> files;
  auto found = files.find({shape, seed});
  if (found != files.end()) return found->second;
  const lpfiles::ProblemShape& s = lpfiles::kLargestShapes[shape];
  const std::string path = WorkDir() + "/" + s.name + "-" + std::to_string(seed) + ".dat";
  if (!lpfiles::WriteDataFile(path, lpfiles::MakeProblem(lpfiles::ProblemKind::Dense, s.G, s.E, s.L, s.N,
                                                         static_cast<uint64_t>(seed)))) {
    throw std::runtime_error("cannot write " + path);
  }
  // Reached only after a successful write, so a failed one is retried on the next call. Map
  // entries never move, which keeps earlier returned references valid.
  return files[{shape, seed}] = path;
}

void LoadProblem(const std::string& path, int printDetails) {
  // The grid texts are dropped on return.
  simplex::GridTexts view;
  simplex::Store.PrintDetails = printDetails;
  simplex::LoadProblemFile(path, view);
}

}  // namespace simplexbench
