// simplex-makeproblem: writes one deterministic random problem as a Simplex
// data file BASE.dat and a CPLEX LP file BASE.lp.
//
//   simplex-makeproblem dense|sparse G E L N SEED BASE
//   simplex-makeproblem largest SHAPE SEED BASE   (SHAPE: one of the four
//                                                   largest-size shapes)
#include <cstdio>
#include <cstdlib>
#include <string>

#include "RandomProblems.h"

namespace {

int Usage() {
  std::fputs(
      "Usage: simplex-makeproblem dense|sparse G E L N SEED BASE\n"
      "       simplex-makeproblem largest SHAPE SEED BASE\n"
      "Writes BASE.dat (Simplex data file) and BASE.lp (CPLEX LP file).\n"
      "Largest-size shapes:",
      stderr);
  for (const lpfiles::ProblemShape& s : lpfiles::kLargestShapes) std::fprintf(stderr, " %s", s.name);
  std::fputc('\n', stderr);
  return 1;
}

int Write(const lpfiles::LpProblem& p, const std::string& base) {
  if (!lpfiles::WriteDataFile(base + ".dat", p) || !lpfiles::WriteLpFile(base + ".lp", p)) {
    std::fprintf(stderr, "simplex-makeproblem: cannot write %s.dat or %s.lp\n", base.c_str(), base.c_str());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string kindName = argc > 1 ? argv[1] : "";
  if (kindName == "largest" && argc == 5) {
    for (const lpfiles::ProblemShape& s : lpfiles::kLargestShapes) {
      if (s.name != std::string(argv[2])) continue;
      const uint64_t seed = std::strtoull(argv[3], nullptr, 10);
      return Write(lpfiles::MakeProblem(lpfiles::ProblemKind::Dense, s.G, s.E, s.L, s.N, seed), argv[4]);
    }
    return Usage();
  }
  lpfiles::ProblemKind kind;
  if (argc != 8 || !lpfiles::ParseProblemKind(kindName, kind)) return Usage();
  const int G = std::atoi(argv[2]), E = std::atoi(argv[3]), L = std::atoi(argv[4]), N = std::atoi(argv[5]);
  const uint64_t seed = std::strtoull(argv[6], nullptr, 10);
  if (G < 0 || E < 0 || L < 0 || N < 0) return Usage();
  return Write(lpfiles::MakeProblem(kind, G, E, L, N, seed), argv[7]);
}
