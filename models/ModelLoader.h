// Opening an LP or MPS model the way a data file is opened: the model is
// read (ReadModelFile), brought into the one form (ToStandardForm), written
// as data-file text in memory and loaded through the data file's own road,
// so that a model and the data file converted from it fill the store, the
// grid and the trace identically. The row labels come from the model.
#pragma once

#include <string>
#include <vector>

#include "input/LoadView.h"
#include "store/Problem.h"
#include "ModelFormat.h"
#include "StandardForm.h"

namespace simplex::models {

// Any of the three formats as a problem in the one form; a data file has
// no map and no notices.
Conversion ReadProblemAs(const std::string& path, FileFormat format, const std::string& dataPath = "");

// Reads the model at path (format Lp, Mps or MathProg, with dataPath a
// MathProg model's data file or "") and brings it into the one form; the
// store is not touched.
Conversion PrepareModel(const std::string& path, FileFormat format, const std::string& dataPath = "");

// Loads a prepared model into the store and shows it through view: the
// data file's road, then the model's row labels. PrintDetails must already
// be set.
void LoadConversion(const Conversion& conversion, LoadView& view);

// Both of the above: loads the model at path (format Lp or Mps) into the
// store and shows it through view. PrintDetails must already be set. Nothing of the store or
// the view changes when the model cannot be read or does not fit.
Conversion LoadModelFile(const std::string& path, FileFormat format, LoadView& view, const std::string& dataPath = "");

// The model's own objective (its sense and constant) and the names of the
// variables that are columns as they stand, for the page, the picture and
// the windows; columns is N of the problem loaded from it.
ModelOrigin OriginOf(const Conversion& conversion, int columns);

// A MathProg model's own output as a terminal shows it on stderr: the
// title after "program: ", then each of its lines after "| ", never to be
// taken for the program's own messages; "" when the model printed nothing.
std::string FramedModelOutput(const std::string& program, const std::string& output);

// The text of the window's message after a model is opened: the notices,
// then the map under its title, then a MathProg model's own output under
// its title.
std::string ModelMessage(const Conversion& conversion);

}  // namespace simplex::models
