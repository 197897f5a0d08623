// Reading a model file so that nothing the library does can harm the
// program: the file is read whole (regular files only, at most
// kMaxModelFileBytes), and the library parses it in a child process whose
// output is thrown away and whose time is limited; the model comes back
// through a pipe. A crash, an abort() or an endless loop of the library
// becomes a ModelError, and the program's problem stays as it was.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "LinearModel.h"
#include "ModelFormat.h"

namespace simplex::models {

// A model that fits the store (120 rows, 360 columns) takes a few
// megabytes at most, even with long names and comments.
inline constexpr size_t kMaxModelFileBytes = 16 * 1024 * 1024;

// format is Lp or Mps. Throws InOutError when the file cannot be read,
// ModelError when it is not a usable model, and ProblemSizeError when its
// text alone proves it larger than the store (before the library reads
// it).
LinearModel ReadModelFile(const std::string& path, FileFormat format);

// The same for a text already in memory (taken by value: a file's bytes
// are moved in, not copied).
LinearModel ReadModelText(std::string text, FileFormat format);

// How long the reading child may run: processor time, and the wait for its
// answer (longer, since a loaded machine shares its processors).
inline constexpr int kChildCpuSeconds = 20;
inline constexpr int kWaitSeconds = 40;
// How much address space the reading child may take beyond what it
// inherits: a sixteen-megabyte model that fits the store needs a small
// part of it.
inline constexpr uint64_t kChildMemoryBytes = 512ULL * 1024 * 1024;

// Whether an address-space limit can be set: not under AddressSanitizer,
// which reserves terabytes of address space for itself.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kAddressSpaceCanBeLimited = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kAddressSpaceCanBeLimited = false;
#else
inline constexpr bool kAddressSpaceCanBeLimited = true;
#endif
#else
inline constexpr bool kAddressSpaceCanBeLimited = true;
#endif

// The address space the process holds now (its mappings, used or not),
// from /proc/self/statm; 0 when it cannot be told.
uint64_t AddressSpaceNow();

// The message of a reading child that did not end well, from whether its
// answer came in time and its wait status; "" when it exited normally.
std::string ChildEndMessage(bool answered, int waitStatus);

}  // namespace simplex::models
