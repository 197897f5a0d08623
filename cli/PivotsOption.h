// The list of --pivots: the learner's pivots given on the command line as
// "column:row" pairs, such as "3:1,2:2". Only the command line has this
// text; the pivots themselves are checked and made by the core
// (ApplyPivots), as the window's are.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace simplex::cli {

// "3:1,2:2" as (column, row) pairs; throws SimplexError for another text:
// an empty list, a missing part, a separator other than ':' and ','. A
// number of more than six significant digits reads as 9999999, a cell no
// table has.
std::vector<std::pair<int, int>> ParsePivots(const std::string& text);

}  // namespace simplex::cli
