#include "PivotsOption.h"

#include <algorithm>

#include "store/Errors.h"

namespace simplex::cli {

std::vector<std::pair<int, int>> ParsePivots(const std::string& text) {
  const char* kBad = "--pivots: ожидались пары столбец:строка через запятую, например \"3:1,2:2\"";
  std::vector<std::pair<int, int>> pivots;
  size_t at = 0;
  // Any run of digits is a number: one too large for a table (more than
  // six digits) stands for a cell the table does not have, which the rules
  // then name as such, as they do for 999999.
  auto number = [&]() {
    size_t end = at;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
    if (end == at) throw SimplexError(kBad);
    const std::string digits = text.substr(at, end - at);
    const size_t first = std::min(digits.find_first_not_of('0'), digits.size());
    const int v = digits.size() - first > 6 ? 9999999 : std::stoi(digits);
    at = end;
    return v;
  };
  auto expect = [&](char c) {
    if (at >= text.size() || text[at] != c) throw SimplexError(kBad);
    ++at;
  };
  do {
    if (!pivots.empty()) expect(',');
    const int column = number();
    expect(':');
    pivots.emplace_back(column, number());
  } while (at < text.size());
  return pivots;
}

}  // namespace simplex::cli
