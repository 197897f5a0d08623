#include "store/Errors.h"

#include <cerrno>

namespace simplex {

// The numbering follows the classic run-time library codes where the text
// names one (106 invalid numeric input, 5 access denied); everything else
// carries the system's own error number.
InOutError InOutError::FromErrno(int err) {
  if (err == EACCES || err == EPERM) return InOutError(5, err, "File access denied");
  return InOutError(err, err, "I/O error " + std::to_string(err));
}

InOutError InOutError::InvalidNumericInput() { return InOutError(106, 0, "Invalid numeric input"); }

InOutError InOutError::InvalidNumericInputAt(int line, int column) {
  InOutError error = InvalidNumericInput();
  error.line_ = line;
  error.column_ = column;
  return error;
}

}  // namespace simplex
