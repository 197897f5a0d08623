// Reads the numbers of a data file: runs of characters above code 32
// separated by any characters of codes 0..32, the way a text file's numbers
// are read by the classic run-time library.
#pragma once

#include <cstdint>
#include <string>

#include "input/InputFile.h"
#include "store/Real80.h"

namespace simplex {

class NumberReader {
 public:
  explicit NumberReader(InputFile& file) : file_(file) {}

  // At most 32 characters make one integer; a longer run is split there.
  // A run that is not a number raises "Invalid numeric input" with the line
  // and column where the run starts.
  int32_t ReadInteger();
  // At most 64 characters make one real; a longer run is split there.
  Real80 ReadReal();
  // The characters of the number read last, as the file wrote them (empty
  // when the file had ended).
  const std::string& LastRun() const { return run_; }
  // How many reads found the file ended (and gave 0).
  int64_t MissingNumbers() const { return missing_; }
  // Reads the rest of the file and counts its runs, numbers or not: what
  // the reading left unread.
  int64_t CountRest();

 private:
  // Cuts the next run of at most maxLength characters into run_; empty at
  // the end of the file (a byte 26 ends it too).
  void NextRun(size_t maxLength);

  InputFile& file_;
  bool ended_ = false;
  int64_t missing_ = 0;
  std::string run_;
  // Where the reading stands: bytes taken, the line (from 1) and the byte
  // where it starts; and where the last run starts (column from 1).
  size_t consumed_ = 0;
  int line_ = 1;
  size_t lineStart_ = 0;
  int runLine_ = 1;
  size_t runColumn_ = 1;
};

// The number rules on their own, for a run already cut out.
// Both throw InOutError("Invalid numeric input") for a run that is not a
// number of that kind.
int32_t ParseInteger(const std::string& run);
Real80 ParseReal(const std::string& run);

}  // namespace simplex
