// The command line's changes to a solved problem, "что будет, если":
//   --add-row "a1 ... aN REL b"   REL one of >=, =, <=
//   --set-rhs I=VALUE             the right-hand side of row I
//   --set-cost J=VALUE            the cost of variable J
// Only the command line has these texts; the changes themselves are made
// by the core (ApplyChange, ResolveFrom), as the window's are.
#pragma once

#include <string>

#include "tableau/ProblemChange.h"

namespace simplex::cli {

// Each throws SimplexError with the option's name and what is wrong.
ProblemChange ParseAddRow(const std::string& text);
ProblemChange ParseSetRhs(const std::string& text);
ProblemChange ParseSetCost(const std::string& text);

}  // namespace simplex::cli
