// Saving the problem of the window "Задача": as a data file with its names
// file, or as an LP file (or MPS), told by the file's extension the way the
// open command tells them, so that what is saved opens as itself.
#pragma once

#include <string>
#include <vector>

#include "ProblemDraft.h"

namespace simplex::models {

// Writes draft to path (an existing file is replaced only by a whole new
// one) and returns what the user must know about the file written (rows
// moved into the store's order, a maximum saved as a minimum). Throws
// SimplexError naming the first text that cannot be saved, FileWriteError
// when writing fails, ModelError for a problem the format cannot state.
std::vector<std::string> SaveDraft(const ProblemDraft& draft, const std::string& path);

// The text that refuses a draft with faults: the first fault's place and
// message.
std::string FaultText(const DraftFault& fault);

}  // namespace simplex::models
