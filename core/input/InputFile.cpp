#include "input/InputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "store/Errors.h"

namespace simplex {

InputFile::InputFile(const std::string& path) {
  // Opened without blocking, so that a named pipe with no writer cannot
  // stall the program; only regular files (and folders, whose reading then
  // fails with the system's own error) are read. A pipe or a device such as
  // /dev/zero could feed separators without end.
  do {
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  } while (fd_ < 0 && errno == EINTR);
  if (fd_ < 0) throw InOutError::FromErrno(errno);
  struct stat st;
  if (::fstat(fd_, &st) != 0) throw InOutError::FromErrno(errno);
  if (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) throw InOutError::FromErrno(EINVAL);
  ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
}

InputFile::~InputFile() {
  if (fd_ >= 0) ::close(fd_);
}

bool InputFile::Fill() {
  if (fd_ < 0) return false;
  ssize_t n;
  do {
    n = ::read(fd_, buf_, sizeof buf_);
  } while (n < 0 && errno == EINTR);
  if (n < 0) throw InOutError::FromErrno(errno);
  pos_ = 0;
  len_ = static_cast<size_t>(n);
  return n > 0;
}

void InputFile::Close() {
  if (fd_ < 0) return;
  int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) throw InOutError::FromErrno(errno);
}

bool FileExists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}

}  // namespace simplex
