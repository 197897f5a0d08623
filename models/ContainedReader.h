// Reading a model file so that nothing the library does can harm the
// program: the file is read whole (regular files only, at most
// kMaxModelFileBytes), and GLPK reads it in a child process that is
// confined (ReadingSandbox.h: no file is opened, written, renamed or
// deleted, no socket, no program), whose memory and time are limited and
// whose printing is kept, not shown; the model comes back through a pipe. A crash, an abort() or an endless loop of the library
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

// format is Lp, Mps or MathProg; dataPath, when not empty, is a MathProg
// model's data file. Throws InOutError when a file cannot be read,
// ModelError when it is not a usable model, and ProblemSizeError when its
// text alone proves it larger than the store (before the library reads
// it).
LinearModel ReadModelFile(const std::string& path, FileFormat format, const std::string& dataPath = "");

// Throws ModelError when a data file (dataPath not empty) is given to
// anything but a MathProg model.
void RequireMathProgForData(const std::string& path, FileFormat format, const std::string& dataPath);

// The same for a text already in memory (taken by value: a file's bytes
// are moved in, not copied); data, when given, is a MathProg data text.
LinearModel ReadModelText(std::string text, FileFormat format, const std::string* data = nullptr);

// How much a MathProg model's printf and display statements may print.
inline constexpr uint64_t kModelOutputBytes = 1024 * 1024;

// How long the reading child may run: processor time, and the wait for its
// answer (longer, since a loaded machine shares its processors). A model
// that fits the store is read or translated in a small part of it; a
// MathProg model that loops is stopped by it.
inline constexpr int kChildCpuSeconds = 10;
inline constexpr int kWaitSeconds = 60;
// How much address space the reading child may take beyond what it
// inherits: GLPK's own limit (kGlpkMemoryMegabytes) and room for the model
// it hands over.
inline constexpr uint64_t kChildMemoryBytes = 256ULL * 1024 * 1024;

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
