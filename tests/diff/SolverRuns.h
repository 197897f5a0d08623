// Runs the two solvers on one problem written to files and reads what they
// answered: simplex-cli with its check, and GLPK's glpsol.
#pragma once

#include <string>

namespace simplexdiff {

enum class Status { Optimum, Infeasible, Unbounded, Failed };

const char* StatusName(Status status);
// "optimum", "infeasible", "unbounded"; false for any other word.
bool ParseStatus(const std::string& word, Status& status);

struct Answer {
  Status status = Status::Failed;
  double minimum = 0;     // at an optimum
  std::string minimumText;  // Simplex: the 3 printed decimals
  bool checkAdmissible = false;  // Simplex: the check's verdicts
  bool checkOptimal = false;
  std::string detail;  // why the run failed
};

// Runs `cli --check data` inside `directory` (it writes Tavq.tmp there)
// under the C locale and reads its exit status, its minimum line and the
// check's two verdicts.
Answer RunSimplex(const std::string& cli, const std::string& directory, const std::string& data);

// Runs `glpsol --lp lp` without presolving and reads the status and the
// objective of the basic solution it writes.
Answer RunGlpsol(const std::string& glpsol, const std::string& directory, const std::string& lp);

// Both solvers agree: the same status and, at an optimum, GLPK's minimum
// rounds to Simplex's printed one (3 decimals) and the check found the
// solution admissible and optimal. Otherwise `why` says what differs.
bool Agree(const Answer& simplex, const Answer& glpk, std::string& why);

// Simplex's answer matches an expectation: the status, and at an optimum
// the minimum (within its 3 printed decimals) and the check's verdicts.
bool MatchesExpectation(const Answer& simplex, Status status, double minimum, std::string& why);

// The minimum printed with 3 decimals stands for `value`.
bool SameMinimum(double printed, double value);

}  // namespace simplexdiff
