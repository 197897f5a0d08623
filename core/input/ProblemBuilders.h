// The two ways a Problem (store/Problem.h) is built: from the store as the
// open command left it (its values and the texts the loader kept beside
// them), and from texts alone (a model brought into the one form, a data
// file read for conversion, the problem editor's draft, the test
// generators), whose values the program's own number reader then makes.
#pragma once

#include <string>
#include <vector>

#include "store/Problem.h"

namespace simplex {

// What of the numbers a problem taken from the store holds: the values
// alone (all that a solve's steps, the page, the picture and the tables
// read; the texts of a problem of the largest size would cost a solve a
// millisecond more, and again in every copy kept), or the texts too (the
// problem editor, the writers).
enum class NumberForms { Values, ValuesAndTexts };

// The problem in the store, loaded completely, with the labels given (up to
// M + 1 are kept: the rows', then the objective's). The values are the
// store's; the texts are the numbers as the data file wrote them ("0" for a
// number missing at the end of the file, read as 0), and the precision,
// whose text the loader does not keep, the shortest text of its value.
Problem ProblemFromStore(const std::string& source, const std::vector<std::string>& labels, NumberForms forms);

// Appends a row of texts (N coefficients and the right-hand side) with its
// label; rows are appended in the one form's order (">=", then "=", then
// "<="), and the row's kind is counted in G, E or L.
void AppendRow(Problem& problem, RowKind kind, std::string label, std::vector<std::string> coefficients,
               std::string rhs);

// Sets every value (precision, a, b, c) to what the data file's number
// reader makes of its text, so that the problem computes with exactly the
// numbers a file written from it loads. Throws InOutError for a text that
// is not a number.
void ReadValuesOfTexts(Problem& problem);

}  // namespace simplex
