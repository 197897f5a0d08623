// Bringing a model into the program's one form:
//   - maximise: the negated objective is minimised;
//   - a lower bound l != 0: the variable is shifted (x = l + X);
//   - an upper bound: an extra "<=" row on the shifted variable;
//   - a free variable: the difference of two non-negative ones;
//   - a variable bounded only above: mirrored (x = u - X);
//   - a fixed variable: substituted by its value;
//   - a row with two limits: a ">=" row and a "<=" row;
//   - a row with a negative right-hand side: multiplied by -1, so that the
//     starting basis of the method is feasible;
//   - integer markers: ignored (the relaxation is solved).
// The constant of the objective and of the shifts is given back for the
// user, with the map from the model's variables to X1..XN.
#pragma once

#include <string>
#include <vector>

#include "LinearModel.h"
#include "ModelTextScan.h"
#include "store/Problem.h"

namespace simplex::models {

// The precision of a model that carries none.
inline constexpr double kDefaultModelPrecision = 1e-9;

struct Conversion {
  Problem problem;
  // One line per model variable: "x = X1", "y = X2 + 2", "z = 5 - X3",
  // "w = X4 - X5", "v = 3 (закреплена)".
  std::vector<std::string> map;
  // What the user must know to read the result: the sense, the constant,
  // ignored integrality, rows left out or turned over.
  std::vector<std::string> notices;
  // The model's objective at the optimum is (maximise ? -minimum : minimum)
  // + constant, the minimum being the one the program prints.
  bool maximise = false;
  double constant = 0;
  // The names of the model's integer variables, in the model's order.
  std::vector<std::string> integerVariables;
  // What a MathProg model printed while it was translated ("" for others).
  std::string modelOutput;
};

// Throws ModelError for a model that cannot be brought into the form
// (contradictory bounds), ProblemSizeError, with the data file's message
// and the counts after the transformation, for one the store cannot hold.
Conversion ToStandardForm(const LinearModel& model);

// Throws ProblemSizeError, naming the counts as lower bounds, when what
// the model's text proves of its size already exceeds the store: a model
// of hundreds of thousands of rows is refused before the library spends
// seconds and hundreds of megabytes on reading it.
void RefuseWhenFloorExceedsStore(const SizeFloor& floor);

// Gives the rows, the objective and the map's variables whose names the
// CP1251 files (names file, map file) cannot hold a name they can: R<i>
// for the i-th row, Z for the objective, V<j> for the j-th variable of the
// model. Two names that would both become "??" stay apart. Returns the
// notice that names them ("" when every name fits), for the user's screen
// (the files cannot show the old names).
std::string UseCp1251Names(Conversion& conversion);

// The title of the variable map as the window and simplex-cli --map show it.
inline constexpr const char* kMapTitle = "Переменные модели через X1..XN:";

// The title of a MathProg model's own output (its printf and display).
inline constexpr const char* kModelOutputTitle = "Вывод модели MathProg (printf, display):";

}  // namespace simplex::models
