// The trace file "Tavq.tmp": CP1251 bytes, CR LF line ends, written strictly
// from start to end through a buffer. Every failure of the system raises an
// InOutError at the write (or the flush) where it happens.
#pragma once

#include <string>
#include <string_view>

namespace simplex {

inline constexpr const char* kTraceFileName = "Tavq.tmp";

class TraceWriter {
 public:
  TraceWriter() = default;
  ~TraceWriter();
  TraceWriter(const TraceWriter&) = delete;
  TraceWriter& operator=(const TraceWriter&) = delete;

  // Creates the file anew, replacing one of that name.
  void Create(const std::string& path);
  // Writes UTF-8 text on the current line, converted to CP1251.
  void Write(std::string_view text);
  // Ends the current line.
  void LineEnd();
  // Flushes and closes; reports a failed write or close.
  void Close();
  // Flushes what was written as far as the system takes it and closes,
  // reporting nothing; for a solve that already failed, so that the file
  // keeps every line written before the failure.
  void Abandon();
  bool IsOpen() const { return fd_ >= 0; }

  // Room for up to kRoom bytes of ASCII at the returned position; the
  // caller writes there and hands the end of what it wrote to Commit.
  static constexpr size_t kRoom = 1 << 12;
  char* Reserve() { return buffer_ + used_; }
  // Writing at Reserve() may go on while the position is below this mark
  // (and then at most kRoom bytes past it) before it is handed to Commit.
  const char* FlushMark() const { return buffer_ + kFlushSize; }
  void Commit(char* end) {
    used_ = static_cast<size_t>(end - buffer_);
    FlushIfFull();
  }

 private:
  // The buffer goes to the file whenever a write leaves kFlushSize bytes or
  // more in it (as often as a plain 64 KB buffer would), so there is always
  // room for kRoom more.
  static constexpr size_t kFlushSize = 1 << 16;
  static constexpr size_t kBufferSize = kFlushSize + kRoom;
  void FlushIfFull() {
    if (used_ >= kFlushSize) Flush();
  }
  void Append(const char* bytes, size_t n);
  void Flush();

  int fd_ = -1;
  size_t used_ = 0;
  std::string converted_;  // CP1251 form of a text that is not ASCII
  char buffer_[kBufferSize];
};

// The trace file of the solve under way.
extern TraceWriter TraceFile;

}  // namespace simplex
