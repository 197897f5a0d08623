// simplex-diff: compares simplex-cli with GLPK's glpsol.
//
//   simplex-diff --cli PATH [--glpsol PATH] [--seed S] [--count N] [--first K] [--keep DIR]
//     makes problems K..K+N-1 of the seeded families, writes each as a data
//     file and an LP file, solves it with both and compares the status, the
//     minimum (3 printed decimals) and the check's verdicts. A problem on
//     which they disagree is kept in DIR (default: diff-disagreements) as
//     NAME.dat, NAME.lp and NAME.expect holding GLPK's answer.
//   simplex-diff --cli PATH [--glpsol PATH] --fixtures DIR
//     solves every DIR/NAME.dat and compares with DIR/NAME.expect ("optimum
//     MINIMUM" or "infeasible" or "unbounded"); with glpsol, DIR/NAME.lp must
//     give the same answer too. A second line "tolerance MINIMUM" gives
//     Simplex's own minimum where its precision keeps it from GLPK's.
//
// Exit status 0 when everything agrees, 1 on a disagreement, 2 on misuse.
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "LpFiles.h"
#include "ProblemFamilies.h"
#include "SolverRuns.h"

namespace fs = std::filesystem;
using namespace simplexdiff;

namespace {

struct Options {
  std::string cli, glpsol = "glpsol", keep = "diff-disagreements", fixtures;
  uint64_t seed = 1;
  int count = 100, first = 0;
};

// A private scratch directory, removed with the object.
class ScratchDirectory {
 public:
  ScratchDirectory() {
    std::string pattern = (fs::temp_directory_path() / "simplex-diff-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw fs::filesystem_error("mkdtemp", std::error_code(errno, std::generic_category()));
    path_ = pattern;
  }
  ~ScratchDirectory() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

std::string ExpectationText(const Answer& answer) {
  if (answer.status != Status::Optimum) return StatusName(answer.status);
  char text[64];
  std::snprintf(text, sizeof text, "optimum %.3f", answer.minimum);
  return text;
}

int CompareGenerated(const Options& o) {
  ScratchDirectory scratch;
  const std::string dat = scratch.path() + "/problem.dat", lp = scratch.path() + "/problem.lp";
  struct Tally {
    int compared = 0, agreed = 0, byStatus[4] = {};
  };
  std::map<std::string, Tally> perFamily;
  int compared = 0, agreed = 0;
  for (int index = o.first; index < o.first + o.count; ++index) {
    const NumberedProblem numbered = MakeNumberedProblem(o.seed, index);
    if (!lpfiles::WriteDataFile(dat, numbered.problem) || !lpfiles::WriteLpFile(lp, numbered.problem)) {
      std::fprintf(stderr, "cannot write the problem files in %s\n", scratch.path().c_str());
      return 2;
    }
    const Answer simplex = RunSimplex(o.cli, scratch.path(), dat);
    const Answer glpk = RunGlpsol(o.glpsol, scratch.path(), lp);
    std::string why;
    const bool same = Agree(simplex, glpk, why);
    Tally& tally = perFamily[numbered.family];
    ++compared, ++tally.compared, ++tally.byStatus[static_cast<int>(glpk.status)];
    if (same) {
      ++agreed, ++tally.agreed;
      continue;
    }
    const lpfiles::LpProblem& p = numbered.problem;
    const std::string name = "seed" + std::to_string(o.seed) + "-" + std::to_string(index) + "-" + numbered.family;
    std::printf("DISAGREE %s (G=%d E=%d L=%d N=%d): %s\n", name.c_str(), p.G, p.E, p.L, p.N, why.c_str());
    fs::create_directories(o.keep);
    fs::copy_file(dat, o.keep + "/" + name + ".dat", fs::copy_options::overwrite_existing);
    fs::copy_file(lp, o.keep + "/" + name + ".lp", fs::copy_options::overwrite_existing);
    std::ofstream(o.keep + "/" + name + ".expect") << ExpectationText(glpk) << "\n";
  }
  for (const auto& [family, t] : perFamily)
    std::printf("%-16s compared %5d  agreed %5d  (GLPK: %d optimum, %d infeasible, %d unbounded)\n", family.c_str(),
                t.compared, t.agreed, t.byStatus[0], t.byStatus[1], t.byStatus[2]);
  std::printf("seed %llu, problems %d..%d: compared %d, agreed %d\n", static_cast<unsigned long long>(o.seed), o.first,
              o.first + o.count - 1, compared, agreed);
  return agreed == compared ? 0 : 1;
}

int CompareFixtures(const Options& o) {
  ScratchDirectory scratch;
  int compared = 0, agreed = 0;
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(o.fixtures))
    if (entry.path().extension() == ".dat") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  for (const fs::path& dat : files) {
    fs::path expectPath = dat;
    expectPath.replace_extension(".expect");
    std::ifstream expectFile(expectPath);
    std::string word, minimumText;
    Status status;
    if (!(expectFile >> word) || !ParseStatus(word, status) || (status == Status::Optimum && !(expectFile >> minimumText))) {
      std::printf("FAIL %s: no valid %s\n", dat.filename().c_str(), expectPath.filename().c_str());
      ++compared;
      continue;
    }
    const double expected = std::strtod(minimumText.c_str(), nullptr);
    double ours = expected;
    std::string tolerance;
    if (expectFile >> tolerance >> minimumText && tolerance == "tolerance") ours = std::strtod(minimumText.c_str(), nullptr);
    std::string why;
    bool same = MatchesExpectation(RunSimplex(o.cli, scratch.path(), fs::absolute(dat).string()), status, ours, why);
    fs::path lp = dat;
    lp.replace_extension(".lp");
    if (same && !o.glpsol.empty() && fs::exists(lp)) {
      const Answer glpk = RunGlpsol(o.glpsol, scratch.path(), fs::absolute(lp).string());
      if (glpk.status != status || (status == Status::Optimum && !SameMinimum(expected, glpk.minimum))) {
        why = "GLPK now answers " + ExpectationText(glpk);
        same = false;
      }
    }
    ++compared;
    if (same) {
      ++agreed;
    } else {
      std::printf("FAIL %s: %s\n", dat.filename().c_str(), why.c_str());
    }
  }
  std::printf("fixtures in %s: compared %d, agreed %d\n", o.fixtures.c_str(), compared, agreed);
  return compared > 0 && agreed == compared ? 0 : 1;
}

int Usage() {
  std::fputs(
      "usage: simplex-diff --cli PATH [--glpsol PATH] [--seed S] [--count N] [--first K] [--keep DIR]\n"
      "       simplex-diff --cli PATH [--glpsol PATH] --fixtures DIR\n",
      stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  for (int a = 1; a + 1 < argc; a += 2) {
    const std::string option = argv[a], value = argv[a + 1];
    if (option == "--cli") o.cli = value;
    else if (option == "--glpsol") o.glpsol = value;
    else if (option == "--keep") o.keep = value;
    else if (option == "--fixtures") o.fixtures = value;
    else if (option == "--seed") o.seed = std::strtoull(value.c_str(), nullptr, 10);
    else if (option == "--count") o.count = std::atoi(value.c_str());
    else if (option == "--first") o.first = std::atoi(value.c_str());
    else return Usage();
  }
  if (o.cli.empty() || argc % 2 == 0) return Usage();
  o.cli = fs::absolute(o.cli).string();
  return o.fixtures.empty() ? CompareGenerated(o) : CompareFixtures(o);
}
