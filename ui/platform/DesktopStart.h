// A start from the applications menu ("simplex-gui --desktop"): the program
// works in the user's own working folder instead of the current directory,
// so that the help window finds "Tavik.txt", the open dialog starts among
// the prepared examples and "Tavq.tmp" stays out of the home folder.
#pragma once

#include <QString>

namespace simplex::ui {

// The installed prepared examples and "Tavik.txt": SIMPLEX_EXAMPLES_DIR,
// taken relative to the program's own folder unless it is absolute.
QString ExamplesFolder();

// Makes the user's working folder ready (WorkingFolder.h) and makes it the
// current directory. When it cannot be, says so in a message box and leaves
// the current directory as it is. Returns whether the folder was entered.
bool EnterWorkingFolder();

}  // namespace simplex::ui
