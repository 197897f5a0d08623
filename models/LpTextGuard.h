// What the LP text must say before GLPK reads it. GLPK's LP reader is
// strict, but it reads a few things otherwise than the file's author
// meant, and refuses a few spellings other LP tools write:
//  - a number glued to a name that starts with punctuation ("2,5y", "2;y",
//    "2.5.3"): GLPK takes "2" times a variable ",5y"; refused here, naming
//    the line;
//  - in Bounds, a sign before anything but a number or infinity
//    ("x >= -junk", "x >= -y"): GLPK takes it for minus infinity; refused;
//  - "x <= infinity" without a sign: GLPK refuses it, the format means
//    +infinity; the sign is written in;
//  - a constant in the objective ("obj: 3 x + 2 y + 10"): GLPK refuses it;
//    it is taken out of the text and kept as the objective's constant;
//  - the headers "Minimise" and "Maximise": written "Minimize", "Maximize".
// Every change keeps the lines where they are, so GLPK's line numbers are
// the file's.
#pragma once

#include <string>

namespace simplex::models {

struct GuardedLpText {
  std::string text;   // the text as GLPK is given it
  double constant = 0;  // the objective's constant terms, summed
};

// Throws ModelError naming the line of a text GLPK would misread.
GuardedLpText GuardLpText(const std::string& text);

}  // namespace simplex::models
