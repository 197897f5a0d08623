// Writing a problem in the one form to disk: as a data file with its names
// file, as a CPLEX LP file or as a free MPS file. Every file is written
// under a temporary name beside it and renamed over the old one only when
// all of them are written whole, so a failed write leaves what was there.
#pragma once

#include <string>
#include <vector>

#include "ModelFormat.h"
#include "store/Problem.h"
#include "store/Errors.h"

namespace simplex::models {

// A file that could not be written: what() is the path and the reason in
// words ("out/x.lp: Папка не найдена... (No such file or directory)").
class FileWriteError : public SimplexError {
 public:
  FileWriteError(const std::string& path, int systemError);
  int SystemError() const { return systemError_; }

 private:
  int systemError_;
};

struct OutputFile {
  std::string path;
  std::string bytes;
};

// The files that hold the problem in format at path: the data file and,
// when a row or the objective has a label, its names file; or the one LP
// or MPS file. Throws ModelError for a problem that format cannot state.
std::vector<OutputFile> ProblemOutputFiles(const Problem& problem, FileFormat format, const std::string& path);

// Writes the files whole: each under a temporary name beside it, then all
// renamed over their paths (a path that is a symbolic link is written
// through it). On a failure nothing is renamed, the temporary files are
// removed, and FileWriteError names the file.
void WriteFilesWhole(const std::vector<OutputFile>& files);

// Both of the above.
void WriteProblemFile(const Problem& problem, FileFormat format, const std::string& path);

}  // namespace simplex::models
