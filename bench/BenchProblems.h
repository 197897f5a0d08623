// The problems of the benchmarks: the largest-size shapes, written once per
// run into a temporary folder, which is also where the solves write their
// trace file.
#pragma once

#include <string>

#include "RandomProblems.h"

namespace simplexbench {

// The temporary folder of this run, made the current directory on first use.
const std::string& WorkDir();

// The data file of the largest-size shape `shape` (an index into
// lpfiles::kLargestShapes) with `seed`, written on first use.
const std::string& LargestProblemFile(int shape, int seed);

// Loads a data file into the store with PrintDetails as given, the way the
// main window's open command does.
void LoadProblem(const std::string& path, int printDetails);

}  // namespace simplexbench
