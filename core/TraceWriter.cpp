/*
 * Collects CP1251 text in a buffer and hands it to the file once 64 KiB have gathered; Close
 * writes the remainder. Create must come first, and the destructor discards whatever is still
 * buffered.
 */
#include "TraceWriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "Cp1251.h"
#include "Errors.h"

namespace simplex {

TraceWriter TraceFile;

TraceWriter::~TraceWriter() { Abandon(); }

void TraceWriter::Create(const std::string& path) {
  Abandon();
  int fd;
  do {
    fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) throw InOutError::FromErrno(errno);
  fd_ = fd;
  buffer_.clear();
  buffer_.reserve(kFlushSize + 4096);
}

void TraceWriter::Write(std::string_view text) {
  AppendCp1251(buffer_, text);
  FlushIfFull();
}

void TraceWriter::LineEnd() {
  buffer_.append("\r\n");
  FlushIfFull();
}

void TraceWriter::Flush() {
  const char* p = buffer_.data();
  size_t left = buffer_.size();
  while (left > 0) {
    // A single write may take only part of the text, so the loop advances by n until nothing is
    // left.
    ssize_t n = ::write(fd_, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int err = errno;
      buffer_.clear();
      throw InOutError::FromErrno(err);
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  buffer_.clear();
}

void TraceWriter::Close() {
  if (fd_ < 0) return;
  try {
    Flush();
  } catch (...) {
    Abandon();
    throw;
  }
  const int fd = fd_;
  // Cleared before the close, so that after a failure Abandon does not close the same descriptor
  // number again.
  fd_ = -1;
  if (::close(fd) != 0) throw InOutError::FromErrno(errno);
}

void TraceWriter::Abandon() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  buffer_.clear();
}

}  // namespace simplex
