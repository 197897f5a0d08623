// The open command's reading of a data file and its names file into the
// problem store, with every text the main window shows.
#pragma once

#include <string>

#include "LoadView.h"
#include "NumberReader.h"

namespace simplex {

// Reads the data file at path into the store and shows it through view:
// the header, ComputeSizes, the body with the starting basis, the saved
// copies, the grid labels, then the names file. PrintDetails must already
// be set. Errors (InOutError, ProblemSizeError) leave the command where it
// stood; view.ProblemLoaded() is called only once the data file has been
// read completely.
void LoadProblemFile(const std::string& path, LoadView& view);

// Reads items 6 to 8 of the data file (matrix, costs, right-hand sides) and
// sets up the starting basis, showing every value as soon as it is read.
void ReadProblemBody(NumberReader& reader, LoadView& view);

}  // namespace simplex
