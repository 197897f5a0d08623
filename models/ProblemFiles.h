// The problem in its one form written out and read in: the data file with
// its names file (CP1251, as the program reads them) and, for other
// solvers, CPLEX LP and free MPS files.
#pragma once

#include <string>
#include <vector>

#include "store/Problem.h"

namespace simplex::models {

// The data file's text: "G E L N precision", one line per row of
// coefficients, the costs, the right-hand sides; CR LF line ends.
std::string DataFileText(const Problem& problem);

// The names file's lines (UTF-8): one label per row, then the objective's
// label when it has one.
std::vector<std::string> NamesLines(const Problem& problem);

// CP1251 lines with CR LF ends, the form of the names file.
std::string Cp1251Text(const std::vector<std::string>& lines);

// Reads a data file by the program's own number rules, each value kept as
// the shortest text of its 80-bit value, and the labels of its names file
// when there is one. Throws InOutError, ProblemSizeError.
Problem ReadDataFileProblem(const std::string& path);

// CPLEX LP and free MPS (NAME card marked FREE). Variables are X1..XN; a
// row keeps its label as its name when the label is a plain name (letters,
// digits, "_"), else it is R<i>; the precision goes into a comment that the
// program's model reader takes back. Throws ModelError for a problem
// without variables, which neither format can state.
std::string LpFileText(const Problem& problem);
std::string MpsFileText(const Problem& problem);

}  // namespace simplex::models
