// The form of the ranges report, without its words: the numbers as the
// report writes them, and tables of text cells as aligned lines. The words
// (headings, notes, the names of the logical kinds) are in the message
// catalogue (messages/SensitivityMessages.h).
#pragma once

#include <string>
#include <vector>

#include "store/Real80.h"

namespace simplex {

// A number of the report: up to 6 significant digits with the decimal
// separator of FormatGeneral; "-inf", "+inf"; zero of either sign is "0".
std::string RangeNumberText(Real80 x);

// The rows of a table, each column as wide as its widest cell (counted in
// characters of UTF-8), two blanks between columns; the columns in `left`
// are aligned left, the others right; no blanks at a line's end.
std::vector<std::string> AlignedLines(const std::vector<std::vector<std::string>>& table,
                                      const std::vector<size_t>& left);

}  // namespace simplex
