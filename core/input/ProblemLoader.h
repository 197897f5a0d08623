// The open command's reading of a data file and its names file into the
// problem store, with every text the main window shows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "input/LoadView.h"
#include "input/NumberReader.h"

namespace simplex {

// Reads the data file at path into the store and shows it through view:
// the header, ComputeSizes, the body with the starting basis, the saved
// copies, the grid labels, then the names file. PrintDetails must already
// be set. Errors (InOutError, ProblemSizeError) leave the command where it
// stood; view.ProblemLoaded() is called only once the data file has been
// read completely.
void LoadProblemFile(const std::string& path, LoadView& view);

// The open command up to the names file: header, ComputeSizes, body,
// saved copies, grid labels and headers, view.ProblemLoaded(). A model
// converted in memory takes this same road and then labels its rows itself.
void LoadDataFile(const std::string& path, LoadView& view);

// What the last data file loaded (LoadDataFile) held other than its counts
// need: fewer numbers (the missing ones are 0) or more (the rest is not
// read), said as a notice for the user; "" when it held as many. A front
// end shows it beside the problem, once per load.
std::string DataFileCountNotice();

// After LoadProblemFile: the notice that its names file was read as UTF-8
// (what Linux editors save; the program's own names files are CP1251), ""
// otherwise.
std::string NamesFileNotice();

// Writes the labels of the grid rows 1..M+1 from lines, the way the names
// file's lines are shown (lines beyond M+1 are ignored).
void ShowRowLabels(const std::vector<std::string>& lines, LoadView& view);

// Throws ProblemSizeError, naming the counts, when the store cannot hold a
// problem of G = g, E = e, L = l, N = n (a negative count included).
void CheckStoreLimits(int64_t g, int64_t e, int64_t l, int64_t n);

// Throws ProblemSizeError, naming the value, for a negative precision.
void CheckPrecision(Real80 precision);

// Reads items 6 to 8 of the data file (matrix, costs, right-hand sides) and
// sets up the starting basis, showing every value as soon as it is read.
void ReadProblemBody(NumberReader& reader, LoadView& view);

}  // namespace simplex
