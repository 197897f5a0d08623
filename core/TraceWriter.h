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
  // Closes without reporting anything; for a solve that already failed.
  void Abandon();
  bool IsOpen() const { return fd_ >= 0; }

  // The buffer itself, for writers that append ASCII directly (numbers).
  std::string& Buffer() { return buffer_; }
  void FlushIfFull() {
    if (buffer_.size() >= kFlushSize) Flush();
  }

 private:
  static constexpr size_t kFlushSize = 1 << 16;
  void Flush();

  int fd_ = -1;
  std::string buffer_;
};

// The trace file of the solve under way.
extern TraceWriter TraceFile;

}  // namespace simplex
