/*
 * Keeps the process-wide pointer to the memo in use; while it is null, lines go to the default
 * list.
 */
#include "report/ResultsMemo.h"

namespace simplex {
namespace {
ResultsMemo* current = nullptr;
}

ResultLines& DefaultResultLines() {
  static ResultLines lines;
  return lines;
}

ResultsMemo& Memo() { return current != nullptr ? *current : DefaultResultLines(); }

void SetMemo(ResultsMemo* memo) { current = memo; }

}  // namespace simplex
