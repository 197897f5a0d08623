/*
 * Prepares text for markup in three independent ways: escaping, printing numbers and wrapping.
 * AppendEscaped copies its input sequence by sequence, asking SequenceLength which ones are well
 * formed, and Escaped does the same work into a new string. WrapText breaks lines by code point
 * counts and does no escaping, so its lines still need AppendEscaped before they go into markup.
 */
#include "text/MarkupText.h"

#include <charconv>
#include <cstdint>

namespace simplex {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// The length of the valid UTF-8 sequence at text[i], 0 when it is not one.
size_t SequenceLength(std::string_view text, size_t i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  size_t length;
  uint32_t code;
  if (lead < 0x80) return 1;
  // Leads 0xC0 and 0xC1 could only start overlong two-byte forms, so they are refused here and the
  // overlong test below looks at three and four bytes only.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, code = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, code = lead & 0x07;
  } else {
    return 0;
  }
  if (i + length > text.size()) return 0;
  for (size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (byte(i + k) & 0x3F);
  }
  const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
  const bool invalid = (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF || code == 0xFFFE || code == 0xFFFF;
  return overlong || invalid ? 0 : length;
}

}  // namespace

void AppendEscaped(std::string& out, std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    const char ch = text[i];
    switch (ch) {
      case '&': out += "&amp;"; ++i; continue;
      case '<': out += "&lt;"; ++i; continue;
      case '>': out += "&gt;"; ++i; continue;
      case '"': out += "&quot;"; ++i; continue;
      case '\'': out += "&#39;"; ++i; continue;
      default: break;
    }
    const unsigned char byte = static_cast<unsigned char>(ch);
    if (byte < 0x20 && ch != '\t' && ch != '\n') {
      out += kReplacement;
      ++i;
      continue;
    }
    const size_t length = SequenceLength(text, i);
    if (length == 0) {
      out += kReplacement;
      // One byte is passed over, whatever the lead promised, and decoding resumes at the next: ED
      // A0 80, a surrogate, gives three U+FFFD.
      ++i;
      continue;
    }
    out.append(text, i, length);
    i += length;
  }
}

std::string Escaped(std::string_view text) {
  std::string out;
  AppendEscaped(out, text);
  return out;
}

std::string FullValue(Real80 x) {
  char buffer[64];
  // to_chars writes no terminating zero, so the string is cut at result.ptr.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, x);
  return std::string(buffer, result.ptr);
}

std::vector<std::string> WrapText(std::string_view text, size_t width) {
  std::vector<std::string> lines;
  std::string line;
  size_t lineLength = 0;
  const auto codePoints = [](std::string_view s) {
    size_t n = 0;
    for (const char ch : s) n += (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
    return n;
  };
  size_t start = 0;
  while (start <= text.size()) {
    size_t stop = text.find(' ', start);
    if (stop == std::string_view::npos) stop = text.size();
    std::string_view word = text.substr(start, stop - start);
    start = stop + 1;
    if (word.empty()) continue;
    // Cut a word longer than a line into pieces of width code points.
    while (codePoints(word) > width) {
      if (lineLength > 0) {
        lines.push_back(line);
        line.clear();
        lineLength = 0;
      }
      // Each turn takes width code points off the word, so width must be at least 1.
      size_t cut = 0, count = 0;
      while (cut < word.size() && count < width) {
        ++cut;
        while (cut < word.size() && (static_cast<unsigned char>(word[cut]) & 0xC0) == 0x80) ++cut;
        ++count;
      }
      lines.emplace_back(word.substr(0, cut));
      // The rest of a cut word can share its line with what follows: with width 4, "ab abcdefghij
      // k" gives "ab", "abcd", "efgh" and "ij k".
      word = word.substr(cut);
    }
    const size_t length = codePoints(word);
    if (length == 0) continue;
    if (lineLength > 0 && lineLength + 1 + length > width) {
      lines.push_back(line);
      line.clear();
      lineLength = 0;
    }
    if (lineLength > 0) line += ' ', ++lineLength;
    line += word;
    lineLength += length;
  }
  // Empty or all-blank text still gives one empty line.
  if (lineLength > 0 || lines.empty()) lines.push_back(line);
  return lines;
}

}  // namespace simplex
