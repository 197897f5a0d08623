// A linear program in the system's fixed form (G ">=" rows, then E "="
// rows, then L "<=" rows over N non-negative variables, minimise c.x),
// written both as a data file for Simplex and as a CPLEX LP file for other
// solvers. Used by the test generators and the benchmarks.
#pragma once

#include <string>
#include <vector>

namespace lpfiles {

struct LpProblem {
  int G = 0, E = 0, L = 0, N = 0;
  double precision = 0.0001;
  std::vector<std::vector<double>> a;  // M rows of N coefficients
  std::vector<double> c;               // N costs
  std::vector<double> b;               // M right-hand sides

  int M() const { return G + E + L; }
};

// Numbers are written with up to 17 significant digits, so that both
// readers get the same double (Simplex then holds it as an 80-bit real).
std::string NumberText(double value);

// The data file: the header line, then one line per constraint row, the
// costs and the right-hand sides. Returns false when the file cannot be
// written.
bool WriteDataFile(const std::string& path, const LpProblem& problem);

// The same problem in CPLEX LP format (rows r1..rM, variables x1..xN).
bool WriteLpFile(const std::string& path, const LpProblem& problem);

}  // namespace lpfiles
