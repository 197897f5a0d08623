// Results lines as the core wrote them while one piece of work ran: they go
// on to the memo in use (the results window), and a copy is kept here, out
// of reach of a user who edits that window's text. The page of a solve
// takes the check's lines from this copy.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "report/ResultsMemo.h"

namespace simplex {

class RecordingMemo : public ResultsMemo {
 public:
  explicit RecordingMemo(ResultsMemo& target) : target_(target) {}
  void Append(std::string_view line) override;
  void Clear() override;
  const std::vector<std::string>& Lines() const { return lines_; }

 private:
  ResultsMemo& target_;
  std::vector<std::string> lines_;
};

// Runs work with the memo in use recorded and gives back the lines it
// appended; the memo in use is restored afterwards, also when work throws.
std::vector<std::string> RecordLines(const std::function<void()>& work);

}  // namespace simplex
