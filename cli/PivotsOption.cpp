#include "PivotsOption.h"

#include "store/Errors.h"

namespace simplex::cli {

std::vector<std::pair<int, int>> ParsePivots(const std::string& text) {
  const char* kBad = "--pivots: ожидались пары столбец:строка через запятую, например \"3:1,2:2\"";
  std::vector<std::pair<int, int>> pivots;
  size_t at = 0;
  auto number = [&]() {
    size_t end = at;
    while (end < text.size() && end - at < 6 && text[end] >= '0' && text[end] <= '9') ++end;
    if (end == at) throw SimplexError(kBad);
    const int v = std::stoi(text.substr(at, end - at));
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
