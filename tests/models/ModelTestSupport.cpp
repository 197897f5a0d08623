/*
 * Finds a model's optimum by two separate routes: the program's own loader and solver, which work
 * through the shared Store, and a glpsol process whose text report is parsed. The first route
 * leaves the solved problem in Store, where a test can go on to inspect it.
 */
#include "ModelTestSupport.h"

#include <sys/wait.h>

#include <cstdlib>
#include <regex>

#include "StoreHarness.h"
#include "ModelFormat.h"
#include "ModelLoader.h"
#include "store/ProblemStore.h"
#include "solve/Solver.h"
#include "TestSupport.h"

namespace simplex::testing {

std::string ModelFixture(const std::string& name) { return Fixture("models/" + name); }

std::optional<double> SolveModel(const std::string& path, models::Conversion* conversion) {
  GridTexts view;
  Store.PrintDetails = 0;
  const models::Conversion c = models::LoadModelFile(path, models::FormatOfPath(path), view);
  // Copied before the solve, so the caller has the conversion even when nullopt is returned.
  if (conversion != nullptr) *conversion = c;
  if (SolveSimplex() != SolveOutcome::Optimum) return std::nullopt;
  // The cost row holds the minimum negated in column 0: -9.5 there means 9.5, and a constant of
  // 2.5 makes 12. For a maximum the sign turns before the constant is added.
  const double minimum = static_cast<double>(-Store.BasisInverse[Store.CostRow][0]);
  return (c.maximise ? -minimum : minimum) + c.constant;
}

std::optional<double> GlpsolOptimum(const std::string& option, const std::string& path) {
  TempDir dir;
  const std::string out = dir.File("glpsol.txt");
  const std::string command = "glpsol " + option + " '" + path + "' --nomip -o '" + out +
                              "' >/dev/null 2>&1";
  const int raw = std::system(command.c_str());
  // A shell that cannot find glpsol exits with 127, which ends here as nullopt.
  if (!WIFEXITED(raw) || WEXITSTATUS(raw) != 0) return std::nullopt;
  const std::string report = ReadFile(out);
  // A zero exit status alone does not prove an optimum, so the report must say so.
  if (report.find("Status:     OPTIMAL") == std::string::npos) return std::nullopt;
  std::smatch m;
  // "Objective:  cost = 4 (MINimum)", or without a name for a model
  // without an objective: "Objective:  0 (MINimum)".
  static const std::regex objective(R"(Objective:\s+(?:\S+ = )?(\S+) \((MIN|MAX)imum\))");
  if (!std::regex_search(report, m, objective)) return std::nullopt;
  return std::stod(m[1].str());
}

}  // namespace simplex::testing
