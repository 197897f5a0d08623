// The checking build's comparison of the solver's choices with the
// engine's pivot rules. The solver keeps its own loops, bound bit for bit
// to its method; built with SIMPLEX_CHECK_KERNELS, every plan's entering
// column and leaving row are chosen again by the rules every other part of
// the program uses, over the same 80-bit numbers, and a difference stops the
// solve with a KernelCheckError naming the plan and both choices.
#pragma once

namespace simplex {

// After pricing: the rules' entering column against Store.EnterCol.
void RuleCheckEntering();

// After the ratio test: the rules' leaving row against Store.LeaveRow.
void RuleCheckLeaving();

}  // namespace simplex
