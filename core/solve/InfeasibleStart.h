// The method starts from the basis of the slack and artificial columns at
// the values b_i and does not change their signs: a negative right-hand
// side makes that start infeasible, and the lexicographic rule that keeps
// the method from cycling no longer holds. The notice a front end shows
// once per load of such a problem.
#pragma once

#include <string>

namespace simplex {

// The notice for the problem in the store as loading left it, empty when
// every right-hand side is 0 or more.
std::string InfeasibleStartNotice();

}  // namespace simplex
