// Helpers shared by the core and command-line tests: temporary folders,
// whole-file reading and writing, and loading a problem from text.
#pragma once

#include <string>
#include <vector>

#include "StoreHarness.h"
#include "store/ProblemStore.h"

namespace simplex::testing {

// A fresh folder under the system's temporary folder, removed with its
// contents when the object goes away. With enter = true the process works
// in it (the trace file lands there) until then.
class TempDir {
 public:
  explicit TempDir(bool enter = false);
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& Path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
  std::string previous_;
};

void WriteFile(const std::string& path, const std::string& bytes);
std::string ReadFile(const std::string& path);

// UTF-8 text as CP1251 bytes with CR LF line ends, the way the trace file
// and the names files are stored.
std::string Cp1251Lines(const std::vector<std::string>& lines);

// Resets the store, writes text as a data file in dir and loads it with
// PrintDetails as given. Returns the texts the window would show.
GridTexts LoadText(const TempDir& dir, const std::string& text, int printDetails = 0,
                   const std::string& name = "task.dat");

// The name of the first field in which the two stores differ by value
// (padding bytes of the 80-bit reals do not count), or "" when none does.
std::string StoreDifference(const ProblemStore& a, const ProblemStore& b);

// The path of a fixture file of tests/fixtures.
std::string Fixture(const std::string& name);

// The path of the data file NAME.dat of tests/problems, the folder of test
// problems shared by the unit tests and the golden outputs.
std::string Problem(const std::string& name);

// A problem's name as a part of a test's name (which takes no "-").
std::string TestNameOf(std::string problem);

// What a program run by RunProgramIn did: its exit status (-1 when it did not
// exit normally) and what it wrote to stdout and stderr.
struct ProcessRun {
  int status = -1;
  std::string out, err;
};

// Runs program with args in folder dir under LC_ALL=C, its output captured
// (the test main caps the size of every file it writes).
ProcessRun RunProgramIn(const TempDir& dir, const std::string& program, const std::vector<std::string>& args);

// The bytes of the trace file that a fixture written as UTF-8 text with LF
// line ends (solve/NAME.trace) stands for: CP1251 with CR LF.
std::string FixtureTraceBytes(const std::string& name);

}  // namespace simplex::testing
