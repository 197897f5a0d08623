/*
 * While work runs, copies each appended line to a private list and passes it on to the memo in use
 * before.
 */
#include "report/RecordedLines.h"

namespace simplex {

void RecordingMemo::Append(std::string_view line) {
  target_.Append(line);
  lines_.emplace_back(line);
}

void RecordingMemo::Clear() {
  target_.Clear();
  lines_.clear();
}

std::vector<std::string> RecordLines(const std::function<void()>& work) {
  ResultsMemo& previous = Memo();
  RecordingMemo recording(previous);
  // Puts the memo back however work ends.
  struct Restore {
    ResultsMemo& memo;
    // The default list goes back as nullptr, SetMemo's value for it.
    ~Restore() { SetMemo(&memo == &DefaultResultLines() ? nullptr : &memo); }
  } restore{previous};
  SetMemo(&recording);
  work();
  return recording.Lines();
}

}  // namespace simplex
