/*
 * Turns raised floating-point flags into one ArithmeticError, clearing them first so that a later
 * check does not report the same fault again.
 */
#include "store/FloatFaults.h"

#include "store/Errors.h"

namespace simplex {

void ThrowFloatFault(int flags, const std::string& step) {
  std::feclearexcept(kFaultFlags);
  // With several flags set, an invalid operation is named before division by zero, and overflow
  // last.
  const char* what = (flags & FE_INVALID)     ? "Invalid floating point operation"
                     : (flags & FE_DIVBYZERO) ? "Floating point division by zero"
                                              : "Floating point overflow";
  throw ArithmeticError(std::string(what) + " (" + step + ")");
}

}  // namespace simplex
