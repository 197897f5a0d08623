/*
 * Turns range numbers into report text and lays out rows of cells as aligned lines, in one pass
 * that measures the columns and a second that pads them; no state is kept between calls.
 */
#include "analysis/SensitivityReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "text/NumberFormat.h"

namespace simplex {
namespace {

// Characters on screen: UTF-8 continuation bytes take no room of their own.
size_t DisplayWidth(const std::string& text) {
  size_t width = 0;
  // Bytes of the form 10xxxxxx add nothing, so a two-byte Cyrillic letter counts as 1.
  for (unsigned char c : text) width += (c & 0xC0) != 0x80;
  return width;
}

}  // namespace

std::string RangeNumberText(Real80 x) {
  if (std::isinf(x)) return x < 0 ? "-inf" : "+inf";
  // Catches negative zero too, which the format below would print as -0.
  if (x == 0) return "0";
  char text[64];
  std::snprintf(text, sizeof text, "%.6Lg", x);
  std::string result = text;
  const size_t point = result.find('.');
  if (point != std::string::npos) result.replace(point, 1, DecimalSeparator());
  return result;
}

std::vector<std::string> AlignedLines(const std::vector<std::vector<std::string>>& table,
                                      const std::vector<size_t>& left) {
  std::vector<size_t> widths;
  for (const auto& row : table) {
    if (widths.size() < row.size()) widths.resize(row.size());
    for (size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], DisplayWidth(row[c]));
  }
  std::vector<std::string> lines;
  for (const auto& row : table) {
    std::string line;
    for (size_t c = 0; c < row.size(); ++c) {
      // Cannot underflow, because widths[c] is the maximum of this same measure over the column.
      const std::string pad(widths[c] - DisplayWidth(row[c]), ' ');
      const bool leftAligned = std::find(left.begin(), left.end(), c) != left.end();
      if (c > 0) line += "  ";
      line += leftAligned ? row[c] + pad : pad + row[c];
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

}  // namespace simplex
