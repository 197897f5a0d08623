/*
 * Runs simplex-cli and glpsol as shell commands, reduces each one's output to an Answer, and
 * decides whether two answers, or an answer and an expected result, agree. RunSimplex takes the
 * status from the exit code and the minimum from the printed text, whereas RunGlpsol takes both
 * from the solution file. Agree compares the statuses and then hands an optimum to
 * MatchesExpectation, with GLPK's minimum as the expected one. The runs write to fixed file names
 * inside the given directory, so runs that overlap in time need a directory each.
 */
#include "SolverRuns.h"

#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace simplexdiff {
namespace {

// Matched byte for byte against the program's output, so the spaces at the ends count: kAdmissible
// must equal a whole line, including its trailing space, while the other two need only begin one.
constexpr const char* kMinimumPrefix = "Минимум целевой функции = ";
constexpr const char* kAdmissible = "Полученное решение является допустимым ";
constexpr const char* kOptimal = " Полученное решение является оптимальным.";

// Makes one shell word of any text. A single quote cannot be escaped inside single quotes, so each
// one closes the quoting, adds \' and reopens it: a'b becomes 'a'\''b'.
std::string Quoted(const std::string& text) {
  std::string q = "'";
  for (char c : text) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// Runs a shell command and returns its exit status, -1 when it did not exit.
int Run(const std::string& command) {
  // std::system returns a wait status, not the exit code, and -1 when it could not start a child,
  // so -1 is ruled out before the macros decode it.
  const int raw = std::system(command.c_str());
  return raw != -1 && WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

// A file that cannot be opened reads as empty text, which callers then see as output without the
// expected lines.
std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool StartsWith(const std::string& line, const std::string& prefix) { return line.compare(0, prefix.size(), prefix) == 0; }

}  // namespace

const char* StatusName(Status status) {
  switch (status) {
    case Status::Optimum:
      return "optimum";
    case Status::Infeasible:
      return "infeasible";
    case Status::Unbounded:
      return "unbounded";
    case Status::Failed:
      break;
  }
  return "failed";
}

// Inverse of StatusName, except that "failed" is rejected like an unknown word; status is
// untouched when the result is false.
bool ParseStatus(const std::string& word, Status& status) {
  for (Status s : {Status::Optimum, Status::Infeasible, Status::Unbounded}) {
    if (word == StatusName(s)) {
      status = s;
      return true;
    }
  }
  return false;
}

Answer RunSimplex(const std::string& cli, const std::string& directory, const std::string& data) {
  Answer answer;
  // After the cd, a relative data path is resolved from the directory, as are the two output
  // files.
  const int exitStatus = Run("cd " + Quoted(directory) + " && LC_ALL=C " + Quoted(cli) + " --check " + Quoted(data) +
                             " > simplex.out 2> simplex.err");
  switch (exitStatus) {
    case 0:
      answer.status = Status::Optimum;
      break;
    case 2:
      answer.status = Status::Infeasible;
      break;
    case 3:
      answer.status = Status::Unbounded;
      break;
    default:
      answer.detail = "simplex-cli exit " + std::to_string(exitStatus) + ": " + ReadWhole(directory + "/simplex.err");
      return answer;
  }
  std::istringstream lines(ReadWhole(directory + "/simplex.out"));
  for (std::string line; std::getline(lines, line);) {
    if (StartsWith(line, kMinimumPrefix)) {
      answer.minimumText = line.substr(std::string(kMinimumPrefix).size());
      answer.minimum = std::strtod(answer.minimumText.c_str(), nullptr);
    }
    answer.checkAdmissible |= line == kAdmissible;
    answer.checkOptimal |= StartsWith(line, kOptimal);
  }
  // Exit status 0 alone is not enough: without a printed minimum there is no number to compare.
  if (answer.status == Status::Optimum && answer.minimumText.empty()) {
    answer.status = Status::Failed;
    answer.detail = "simplex-cli printed no minimum";
  }
  return answer;
}

Answer RunGlpsol(const std::string& glpsol, const std::string& directory, const std::string& lp) {
  Answer answer;
  const std::string solution = directory + "/glpk.sol";
  // Removes an earlier run's solution, so that it cannot be read as this run's result.
  std::remove(solution.c_str());
  const int exitStatus = Run(Quoted(glpsol) + " --nopresol --lp " + Quoted(lp) + " -w " + Quoted(solution) + " > " +
                             Quoted(directory + "/glpk.out") + " 2>&1");
  if (exitStatus != 0) {
    answer.detail = "glpsol exit " + std::to_string(exitStatus);
    return answer;
  }
  // The basic solution's line "s bas ROWS COLS PRIMAL DUAL OBJECTIVE":
  // PRIMAL and DUAL are u (undefined), f (feasible), i (infeasible) or
  // n (no feasible solution exists).
  std::istringstream lines(ReadWhole(solution));
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string s, bas, primal, dual;
    int rows = 0, cols = 0;
    double objective = 0;
    if (!(words >> s >> bas >> rows >> cols >> primal >> dual >> objective) || s != "s" || bas != "bas") continue;
    if (primal == "n") {
      answer.status = Status::Infeasible;
    } else if (primal == "f" && dual == "n") {
      answer.status = Status::Unbounded;
    } else if (primal == "f" && dual == "f") {
      answer.status = Status::Optimum;
      answer.minimum = objective;
    } else {
      answer.detail = "glpsol status " + primal + " " + dual;
    }
    return answer;
  }
  answer.detail = "glpsol wrote no basic solution";
  return answer;
}

bool Agree(const Answer& simplex, const Answer& glpk, std::string& why) {
  if (simplex.status == Status::Failed || glpk.status == Status::Failed) {
    why = "run failed: " + simplex.detail + glpk.detail;
    return false;
  }
  if (simplex.status != glpk.status) {
    why = std::string("status ") + StatusName(simplex.status) + " against GLPK's " + StatusName(glpk.status);
    return false;
  }
  if (simplex.status != Status::Optimum) return true;
  return MatchesExpectation(simplex, Status::Optimum, glpk.minimum, why);
}

// For example, a printed 12.346 accepts 12.3456 (0.0004 away) but not 12.3449 (0.0011 away).
bool SameMinimum(double printed, double value) {
  // The printed minimum has 3 decimals: the value must round to it (with a
  // hair of slack for GLPK's own 15 significant digits).
  return std::fabs(printed - value) <= 0.0005 + 1e-9 * std::max(1.0, std::fabs(value));
}

bool MatchesExpectation(const Answer& simplex, Status status, double minimum, std::string& why) {
  if (simplex.status != status) {
    why = std::string("status ") + StatusName(simplex.status) + " " + simplex.detail + " instead of " + StatusName(status);
    return false;
  }
  if (status != Status::Optimum) return true;
  if (!SameMinimum(simplex.minimum, minimum)) {
    char text[120];
    std::snprintf(text, sizeof text, "minimum %s instead of %.10g", simplex.minimumText.c_str(), minimum);
    why = text;
    return false;
  }
  // A matching minimum is not sufficient; the program's own --check must also have confirmed both
  // properties.
  if (!simplex.checkAdmissible || !simplex.checkOptimal) {
    why = std::string("the check found the solution ") + (simplex.checkAdmissible ? "admissible" : "NOT admissible") +
          " and " + (simplex.checkOptimal ? "optimal" : "NOT optimal");
    return false;
  }
  return true;
}

}  // namespace simplexdiff
