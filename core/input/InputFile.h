// A file opened for reading through a buffer, reporting every failure of the
// system as an InOutError. Closed when the object goes away.
#pragma once

#include <cstddef>
#include <string>

namespace simplex {

class InputFile {
 public:
  explicit InputFile(const std::string& path);
  ~InputFile();
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  // The next byte, or -1 at the end of the file.
  int Get() {
    if (pos_ == len_ && !Fill()) return -1;
    return static_cast<unsigned char>(buf_[pos_++]);
  }
  int Peek() {
    if (pos_ == len_ && !Fill()) return -1;
    return static_cast<unsigned char>(buf_[pos_]);
  }

  // Closes the file, reporting a failed close.
  void Close();

 private:
  bool Fill();

  int fd_ = -1;
  size_t pos_ = 0;
  size_t len_ = 0;
  char buf_[65536];
};

// True when something of that name exists (a directory too: reading it then
// fails with the system's error).
bool FileExists(const std::string& path);

}  // namespace simplex
