// Arithmetic faults are errors, not silent infinities: the solver and the
// check clear the floating-point exception flags before they compute and
// test them after every computing step.
#pragma once

#include <cfenv>
#include <string>

namespace simplex {

inline constexpr int kFaultFlags = FE_OVERFLOW | FE_DIVBYZERO | FE_INVALID;

inline void ClearFloatFaults() { std::feclearexcept(kFaultFlags); }

// Raises ArithmeticError naming the fault and the step ("pricing, plan 3").
[[noreturn]] void ThrowFloatFault(int flags, const std::string& step);

inline void CheckFloatFaults(const char* step, int plan = -1) {
  const int flags = std::fetestexcept(kFaultFlags);
  if (flags != 0) ThrowFloatFault(flags, plan < 0 ? std::string(step) : std::string(step) + ", plan " + std::to_string(plan));
}

}  // namespace simplex
