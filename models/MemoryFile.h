// A text held as a file in memory (memfd), opened by name through
// /proc/self/fd: readers that take a path read it without anything being
// written to disk, and what they read is exactly the text given.
#pragma once

#include <string>

namespace simplex::models {

class MemoryFile {
 public:
  explicit MemoryFile(const std::string& text);
  ~MemoryFile();
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;

  std::string Path() const { return "/proc/self/fd/" + std::to_string(fd_); }

 private:
  int fd_ = -1;
};

}  // namespace simplex::models
