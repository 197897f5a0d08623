// The errors of reading and converting models: each names what is wrong
// and where, and travels to the one handler of the front end like every
// other error of the program.
#pragma once

#include "store/Errors.h"

namespace simplex::models {

// A model file that cannot be read: malformed, too large, cut short, or a
// feature the method cannot express (quadratic terms, SOS sets,
// semi-continuous variables).
class ModelError : public SimplexError {
 public:
  using SimplexError::SimplexError;
};

}  // namespace simplex::models
