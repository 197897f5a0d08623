// A linear program in the system's fixed form (G ">=" rows, then E "="
// rows, then L "<=" rows over N non-negative variables, minimise c.x) as
// numbers, the way the test generators and the benchmarks make it, and its
// files, written by the models library's one writer: the data file for
// Simplex and the CPLEX LP file for other solvers.
#pragma once

#include <string>
#include <vector>

#include "store/Problem.h"

namespace lpfiles {

struct LpProblem {
  int G = 0, E = 0, L = 0, N = 0;
  double precision = 0.0001;
  std::vector<std::vector<double>> a;  // M rows of N coefficients
  std::vector<double> c;               // N costs
  std::vector<double> b;               // M right-hand sides

  int M() const { return G + E + L; }
};

// The problem with each number as its shortest text, which both readers
// take back as the same double (Simplex then holds it as an 80-bit real),
// and the values Simplex reads.
simplex::Problem ToProblem(const LpProblem& problem);

// The data file (no names file: the rows have no labels). Returns false
// when the file cannot be written.
bool WriteDataFile(const std::string& path, const LpProblem& problem);

// The same problem in CPLEX LP format (rows R1..RM, variables X1..XN).
bool WriteLpFile(const std::string& path, const LpProblem& problem);

}  // namespace lpfiles
