// Maps memory in ahead of its first writes, in one system call.
//
// The large fixed arrays (the store's matrices, the solver's working
// copies) are written page by page on first use. Each first write to a page
// stops the program for the kernel to map it in, and on a virtual machine
// that stop costs about ten microseconds: several milliseconds for the
// largest problem. Mapping the pages a problem will use in one call halves
// that.
#pragma once

#include <cstddef>

namespace simplex {

// Maps in the pages of [begin, begin + bytes) for writing, where the system
// offers that (Linux 5.14 and later); otherwise, and for small ranges,
// nothing happens and the pages are mapped on first use as usual. Contents
// do not change.
void PrefaultForWriting(const void* begin, std::size_t bytes);

}  // namespace simplex
