#include "WholeFileReplace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "store/Errors.h"

namespace simplex::models {
namespace {

// The permissions a file created by open(..., 0666) would get.
mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// Writes bytes to a new file named path + ".XXXXXX" and returns its name.
std::string WriteTemporary(const std::string& path, const std::string& bytes) {
  std::string name = path + ".XXXXXX";
  const int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) throw InOutError::FromErrno(errno);
  auto fail = [&](int err) {
    ::close(fd);
    ::unlink(name.c_str());
    throw InOutError::FromErrno(err);
  };
  if (::fchmod(fd, NewFileMode()) != 0) fail(errno);
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) fail(n < 0 ? errno : ENOSPC);
    done += static_cast<size_t>(n);
  }
  // On the disk before the rename, so that a crash leaves the old file or
  // the whole new one.
  if (::fsync(fd) != 0) fail(errno);
  if (::close(fd) != 0) {
    const int err = errno;
    ::unlink(name.c_str());
    throw InOutError::FromErrno(err);
  }
  return name;
}

}  // namespace

void ReplaceFilesWhole(const std::vector<FileText>& files) {
  std::vector<std::string> temporaries;
  try {
    for (const FileText& file : files) temporaries.push_back(WriteTemporary(file.path, file.bytes));
  } catch (const InOutError&) {
    for (const std::string& name : temporaries) ::unlink(name.c_str());
    throw;
  }
  for (size_t k = 0; k < files.size(); ++k) {
    if (std::rename(temporaries[k].c_str(), files[k].path.c_str()) != 0) {
      const int err = errno;
      for (size_t rest = k; rest < files.size(); ++rest) ::unlink(temporaries[rest].c_str());
      throw InOutError::FromErrno(err);
    }
  }
}

}  // namespace simplex::models
