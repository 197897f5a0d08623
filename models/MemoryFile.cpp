/*
 * Copies a text into an anonymous memory file, whose descriptor the object owns until its
 * destructor closes it.
 */
#include "MemoryFile.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>

#include "store/Errors.h"

namespace simplex {
namespace models {

MemoryFile::MemoryFile(const std::string& text) {
  fd_ = ::memfd_create("simplex-model", MFD_CLOEXEC);
  if (fd_ < 0) throw InOutError::FromErrno(errno);
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd_, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // Taken before close, which may overwrite errno. The destructor does not run when the
      // constructor throws, so the descriptor is closed here.
      const int err = n < 0 ? errno : EIO;
      ::close(fd_);
      throw InOutError::FromErrno(err);
    }
    done += static_cast<size_t>(n);
  }
}

MemoryFile::~MemoryFile() { ::close(fd_); }

}  // namespace models
}  // namespace simplex
