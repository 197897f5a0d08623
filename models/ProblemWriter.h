// Writing a problem in the one form to disk: as a data file with its names
// file, as a CPLEX LP file or as a free MPS file. Every file is written
// under a temporary name beside it and renamed over the old one only when
// all of them are written whole, all in one commit that no signal stops
// half way, so a failed or killed write leaves what was there.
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

// Writes the files whole, as one set: each under a temporary name beside
// it ("x.dat.tmp-Ab12Cd"), then all renamed over their paths (a path that
// is a symbolic link is written through it) by a child process that no
// signal to this process or its process group stops half way. Afterwards
// the paths hold the old files or the new ones, never some of each: on a
// failure every old file is put back, the temporary files are removed, and
// FileWriteError names the file. At most eight files in one call.
void WriteFilesWhole(const std::vector<OutputFile>& files);

// Both of the above.
void WriteProblemFile(const Problem& problem, FileFormat format, const std::string& path);

// Makes SIGINT, SIGTERM, SIGHUP and SIGXFSZ remove the temporary files of a
// write in progress before they end the program, as they would have ended
// it (the same status). A signal ignored when this is called stays ignored.
// For a program that writes and ends, like simplex-convert: the handlers
// replace any the program had.
void RemoveTemporariesOnSignals();

}  // namespace simplex::models
