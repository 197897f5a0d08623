// The typed errors of the core. Every command lets them travel to one
// handler (the window's error box, the command line's stderr), which shows
// what() as it stands.
#pragma once

#include <stdexcept>
#include <string>

namespace simplex {

class SimplexError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A failed open, read, write or close of a file, with the platform-style
// text: "Invalid numeric input", "File access denied" or "I/O error N".
class InOutError : public SimplexError {
 public:
  // Builds the error of a failed system call from its errno value.
  static InOutError FromErrno(int err);
  static InOutError InvalidNumericInput();
  // The same error at a place in the file (line and column from 1); what()
  // stays the same.
  static InOutError InvalidNumericInputAt(int line, int column);

  // The run-time library's error code (106, 5, or the system's number).
  int Code() const { return code_; }
  // The errno behind the failure, 0 for invalid numeric input.
  int SystemError() const { return systemError_; }
  // Where an invalid number starts in its file; 0 when not known.
  int Line() const { return line_; }
  int Column() const { return column_; }

 private:
  InOutError(int code, int systemError, const std::string& text)
      : SimplexError(text), code_(code), systemError_(systemError) {}
  int code_;
  int systemError_;
  int line_ = 0;
  int column_ = 0;
};

// A data file whose header cannot be taken: counts the store cannot hold,
// or a negative precision.
class ProblemSizeError : public SimplexError {
 public:
  using SimplexError::SimplexError;
};

// Overflow, division by zero or an invalid operation during a computation.
class ArithmeticError : public SimplexError {
 public:
  using SimplexError::SimplexError;
};

}  // namespace simplex
