// The per-user working folder of the desktop program started from the
// applications menu: where it is (the data home of the XDG base-directory
// rules, then "simplex") and how it is made ready on a start (the prepared
// examples and the sample help text copied in, nothing of the user's
// replaced). A program started from a terminal does not use it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "store/Errors.h"

namespace simplex::ui {

// The working folder cannot be found, created or written.
class WorkingFolderError : public SimplexError {
 public:
  using SimplexError::SimplexError;
};

// The user's data home: xdgDataHome when it is an absolute path; when it is
// unset, empty or relative (relative paths are invalid and ignored),
// home/.local/share. Either argument may be null. Throws WorkingFolderError
// when neither gives an absolute path.
std::filesystem::path DataHome(const char* xdgDataHome, const char* home);

// DataHome of the process's XDG_DATA_HOME and HOME (the password database's
// home folder when HOME is unset), joined with "simplex".
std::filesystem::path WorkingFolderOfUser();

// Makes folder ready: creates it and any missing parents (mode 0700, as
// the base-directory rules ask of the data home), copies in every regular
// file of examples that folder does not hold yet, and checks that files can
// be created in it. A name already present in folder, whatever it is, is
// left alone. Returns the names copied, in name order. Throws
// WorkingFolderError, its text naming the folder and the reason, when folder
// cannot be created or written or a copy fails.
std::vector<std::string> PrepareWorkingFolder(const std::filesystem::path& folder,
                                              const std::filesystem::path& examples);

}  // namespace simplex::ui
