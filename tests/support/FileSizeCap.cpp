/*
 * Limits the size of files the process may write, either lastingly or until a scoped object
 * restores the earlier limit and signal handler.
 */
#include "FileSizeCap.h"

#include <sys/resource.h>

#include <cerrno>
#include <csignal>
#include <system_error>

namespace simplex::testing {

void CapFileSize(std::uint64_t bytes) {
  rlimit limit{};
  if (::getrlimit(RLIMIT_FSIZE, &limit) != 0) throw std::system_error(errno, std::generic_category(), "getrlimit");
  // Only ever lowered: a caller that already runs under a smaller cap keeps it.
  if (limit.rlim_max == RLIM_INFINITY || bytes < limit.rlim_max) limit.rlim_max = bytes;
  limit.rlim_cur = limit.rlim_max;
  if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) throw std::system_error(errno, std::generic_category(), "setrlimit");
  const rlimit noCore{0, 0};
  ::setrlimit(RLIMIT_CORE, &noCore);
  // Ignored signals stay ignored across exec, so a write past the cap fails with EFBIG instead of
  // killing the program.
  std::signal(SIGXFSZ, SIG_IGN);
}

LowerFileSizeLimit::LowerFileSizeLimit(std::uint64_t bytes) {
  ::getrlimit(RLIMIT_FSIZE, &saved_);
  handler_ = std::signal(SIGXFSZ, SIG_IGN);
  rlimit lower = saved_;
  // The hard limit stays as it was, so the destructor can raise this one back without privilege.
  lower.rlim_cur = bytes;
  ::setrlimit(RLIMIT_FSIZE, &lower);
}

LowerFileSizeLimit::~LowerFileSizeLimit() {
  ::setrlimit(RLIMIT_FSIZE, &saved_);
  std::signal(SIGXFSZ, handler_);
}

}  // namespace simplex::testing
