// The results lines: the ordered list of text lines the results window's
// memo shows. The solve and the check only append whole lines; the solve
// command empties it before every solve. A line holding one blank serves
// as an empty line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace simplex {

class ResultsMemo {
 public:
  virtual ~ResultsMemo() = default;
  virtual void Append(std::string_view line) = 0;
  virtual void Clear() = 0;
};

// The lines as a plain list (the default memo, used by the command line).
class ResultLines : public ResultsMemo {
 public:
  void Append(std::string_view line) override { lines.emplace_back(line); }
  void Clear() override { lines.clear(); }
  std::vector<std::string> lines;
};

// The memo the core appends to. Until another is installed it is a
// process-wide ResultLines.
ResultsMemo& Memo();
// Installs memo (not owned) as the target; nullptr restores the default.
void SetMemo(ResultsMemo* memo);
// The default list.
ResultLines& DefaultResultLines();

}  // namespace simplex
