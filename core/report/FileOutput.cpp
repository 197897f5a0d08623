/*
 * Creates or empties the file, then pushes the bytes out with system calls; a failure midway
 * throws and leaves a partly written file.
 */
#include "report/FileOutput.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "store/Errors.h"

namespace simplex {

void WriteWholeFile(const std::string& path, std::string_view bytes) {
  int fd;
  do {
    fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) throw InOutError::FromErrno(errno);
  const char* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    // A write that takes zero bytes sets no errno, so it is reported as a full disk.
    if (n <= 0) {
      const int err = n < 0 ? errno : ENOSPC;
      ::close(fd);
      throw InOutError::FromErrno(err);
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  if (::close(fd) != 0) throw InOutError::FromErrno(errno);
}

}  // namespace simplex
