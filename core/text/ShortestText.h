// The shortest decimal text that reads back to the same value: "0.1" stays
// "0.1". Written with a point and an optional exponent (1e-05), a form the
// data-file reader and the LP and MPS readers all take.
#pragma once

#include <string>

namespace simplex {

// For a value the LP or MPS reader produced (a double). Zero is "0".
std::string ShortestText(double value);
// For a value of the store (80-bit). Zero is "0".
std::string ShortestText(long double value);

}  // namespace simplex
