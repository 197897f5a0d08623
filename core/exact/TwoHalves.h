// Work split in two independent halves, the first on a second thread when
// asked (the machine has two processors or more and the work is long
// enough to pay for a thread), the second on the calling thread.
#pragma once

#include <cstddef>
#include <functional>

namespace simplex {

// True when this machine runs two threads at once.
bool TwoProcessors();

// work(0) and work(1), at once on two threads when `parallel` (and the
// system gives a thread), else one after the other here. An exception of
// either half is rethrown here once both have ended.
void RunTwoHalves(bool parallel, const std::function<void(int half)>& work);

// [begin, end) of half `half` (0 or 1) of count items.
inline size_t HalfBegin(size_t count, int half) { return half == 0 ? 0 : count / 2; }
inline size_t HalfEnd(size_t count, int half) { return half == 0 ? count / 2 : count; }

}  // namespace simplex
