#include "report/TraceWriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "text/Cp1251.h"
#include "store/Errors.h"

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
  used_ = 0;
}

void TraceWriter::Append(const char* bytes, size_t n) {
  // A text longer than the room left (none of the program's lines is) goes
  // through in pieces.
  while (n > kBufferSize - used_) {
    const size_t part = kBufferSize - used_;
    std::memcpy(buffer_ + used_, bytes, part);
    used_ += part;
    bytes += part;
    n -= part;
    Flush();
  }
  std::memcpy(buffer_ + used_, bytes, n);
  used_ += n;
  FlushIfFull();
}

void TraceWriter::Write(std::string_view text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) {
      converted_.clear();
      AppendCp1251(converted_, text);
      Append(converted_.data(), converted_.size());
      return;
    }
  }
  Append(text.data(), text.size());
}

void TraceWriter::LineEnd() { Append("\r\n", 2); }

void TraceWriter::Flush() {
  const char* p = buffer_;
  size_t left = used_;
  used_ = 0;
  while (left > 0) {
    ssize_t n = ::write(fd_, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw InOutError::FromErrno(errno);
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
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
  fd_ = -1;
  if (::close(fd) != 0) throw InOutError::FromErrno(errno);
}

void TraceWriter::Abandon() {
  if (fd_ >= 0) {
    // Every line written before the failure still goes to the file, as far
    // as the system takes it: after an arithmetic fault all of it, after a
    // failed write what the system accepts of the rest (nothing, when the
    // write that failed was the last of the buffer).
    try {
      Flush();
    } catch (const InOutError&) {
    }
    ::close(fd_);
  }
  fd_ = -1;
  used_ = 0;
}

}  // namespace simplex
