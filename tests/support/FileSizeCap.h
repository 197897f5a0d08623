// A cap on the size of every file a test writes, in the test process and in
// every process it starts (the cap is inherited). A solver fault that makes a
// solve loop for ever writes a trace block at every iteration; under the cap
// the write that crosses it fails and the run stops with an I/O error instead
// of filling the disk.
#pragma once

#include <sys/resource.h>

#include <cstdint>

namespace simplex::testing {

// The cap of the unit, command-line and fault test programs: above the
// hundred-megabyte input files some tests write, far below a full disk.
inline constexpr std::uint64_t kTestFileSizeCap = std::uint64_t{256} << 20;

// Sets the file-size limit (RLIMIT_FSIZE) of this process and its children
// to bytes and turns core files off. SIGXFSZ is ignored, so the write that
// would cross the cap fails with EFBIG, which the programs report as an I/O
// error, instead of killing the writer. Throws std::system_error when the
// limit cannot be set.
void CapFileSize(std::uint64_t bytes);

// Lowers this process's soft file-size limit to bytes while the object
// lives, so that a write beyond it fails with EFBIG (SIGXFSZ is ignored
// meanwhile); the limit and the signal's handling come back after.
class LowerFileSizeLimit {
 public:
  explicit LowerFileSizeLimit(std::uint64_t bytes);
  ~LowerFileSizeLimit();
  LowerFileSizeLimit(const LowerFileSizeLimit&) = delete;
  LowerFileSizeLimit& operator=(const LowerFileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  void (*handler_)(int) = nullptr;
};

}  // namespace simplex::testing
