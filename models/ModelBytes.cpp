#include "ModelBytes.h"

#include <utility>

#include "ModelErrors.h"

namespace simplex::models {
namespace {

bool StartsWith(const std::string& bytes, const std::string& head) { return bytes.compare(0, head.size(), head) == 0; }

[[noreturn]] void RefuseCompressed(const char* kind) {
  throw ModelError(std::string("Файл модели сжат (") + kind + "): сжатые модели не читаются, распакуйте файл");
}

// A text of two-byte units: a byte-order mark, or NUL bytes in every other
// place of its first line as ASCII in UTF-16 has them.
bool LooksLikeUtf16(const std::string& bytes) {
  if (StartsWith(bytes, "\xFF\xFE") || StartsWith(bytes, "\xFE\xFF")) return true;
  if (bytes.size() < 4) return false;
  for (size_t start : {0, 1}) {
    bool all = true;
    for (size_t k = start; k < bytes.size() && k < 64; k += 2) all = all && bytes[k] == '\0';
    bool none = true;
    for (size_t k = 1 - start; k < bytes.size() && k < 64; k += 2) none = none && bytes[k] != '\0';
    if (all && none) return true;
  }
  return false;
}

}  // namespace

std::string ModelTextOfBytes(std::string bytes) {
  if (StartsWith(bytes, "\x1f\x8b")) RefuseCompressed("gzip");
  if (StartsWith(bytes, "BZh")) RefuseCompressed("bzip2");
  if (StartsWith(bytes, std::string("\xFD" "7zXZ\0", 6))) RefuseCompressed("xz");
  if (LooksLikeUtf16(bytes)) {
    throw ModelError("Файл модели записан в кодировке UTF-16: сохраните его как обычный текст (ASCII или UTF-8)");
  }
  // The text is the bytes themselves, trimmed in place: a model file of
  // 16 MB is not copied once more.
  std::string text = std::move(bytes);
  if (StartsWith(text, "\xEF\xBB\xBF")) text.erase(0, 3);
  if (!text.empty() && text.back() == '\x1A') text.pop_back();
  int line = 1;
  size_t lineStart = 0;
  for (size_t k = 0; k < text.size(); ++k) {
    const unsigned char c = static_cast<unsigned char>(text[k]);
    if (c == '\n') {
      ++line;
      lineStart = k + 1;
    } else if (c < 32 && c != '\t' && c != '\r') {
      throw ModelError("Файл не является текстом модели: управляющий символ с кодом " + std::to_string(c) +
                       ", строка " + std::to_string(line) + ", позиция " + std::to_string(k - lineStart + 1));
    }
  }
  return text;
}

}  // namespace simplex::models
