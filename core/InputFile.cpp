/*
 * Reads a file block by block through a POSIX descriptor, each refill overwriting the last block,
 * with failures thrown as InOutError.
 */
#include "InputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "Errors.h"

namespace simplex {

InputFile::InputFile(const std::string& path) {
  do {
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  } while (fd_ < 0 && errno == EINTR);
  if (fd_ < 0) throw InOutError::FromErrno(errno);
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
  // Zero bytes read means end of file: the buffer is left empty and the result is false.
  return n > 0;
}

void InputFile::Close() {
  if (fd_ < 0) return;
  int fd = fd_;
  // Cleared before closing, so that if the throw below happens the destructor does not close the
  // same descriptor number again.
  fd_ = -1;
  if (::close(fd) != 0) throw InOutError::FromErrno(errno);
}

bool FileExists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}

}  // namespace simplex
