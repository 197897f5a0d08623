// The checking build of the solver kernels. Built with SIMPLEX_CHECK_KERNELS
// (the CMake option of that name), every call of a kernel of
// SolverKernels.h takes a copy of the store as the kernel sees it before the
// call, repeats the step by the plain loops of PlainKernels.h on the copy
// after it, and compares the two bit for bit, all 10 significant bytes of
// every entry the step writes. The first difference stops the solve with a
// KernelCheckError naming the step, the entry and both values. In the
// ordinary build kCheckKernels is false and the kernels call nothing here.
#pragma once

#include "store/Errors.h"

namespace simplex {

#ifdef SIMPLEX_CHECK_KERNELS
inline constexpr bool kCheckKernels = true;
#else
inline constexpr bool kCheckKernels = false;
#endif

enum class KernelStep { Pricing, EnteringColumn, Pivot };

// A fast kernel's result that differs from the plain loops' result.
class KernelCheckError : public SimplexError {
 public:
  using SimplexError::SimplexError;
};

// The copy of the whole store, taken when a solve takes its working copies.
void KernelCheckSolveStarted();

// The copy of the store before the step: the store itself with the inverse
// the kernels work on (the double pairs while they are in use).
void KernelCheckBefore(KernelStep step);

// Repeats the step on the copy by the plain loops and compares it with what
// the kernel left; throws KernelCheckError at the first difference.
void KernelCheckAfter(KernelStep step);

}  // namespace simplex
