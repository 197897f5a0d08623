/*
 * Tells a FileFormat from a path's ending or from a format word. Just the path is lowercased
 * first: "MODEL.LP" is Lp, but the word "LP" names no format.
 */
#include "ModelFormat.h"

#include <algorithm>
#include <cctype>

namespace simplex::models {
namespace {

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// The strict comparison wants at least one character before the tail: "a.lp" ends with ".lp",
// while a path that is ".lp" alone does not and falls through to Data.
bool EndsWith(const std::string& text, const std::string& tail) {
  return text.size() > tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

FileFormat FormatOfPath(const std::string& path) {
  const std::string lower = Lower(path);
  if (EndsWith(lower, ".lp")) return FileFormat::Lp;
  if (EndsWith(lower, ".mps")) return FileFormat::Mps;
  if (EndsWith(lower, ".mod")) return FileFormat::MathProg;
  return FileFormat::Data;
}

std::optional<FileFormat> FormatNamed(const std::string& word) {
  if (word == "lp") return FileFormat::Lp;
  if (word == "mps") return FileFormat::Mps;
  if (word == "mod") return FileFormat::MathProg;
  if (word == "dat") return FileFormat::Data;
  return std::nullopt;
}

}  // namespace simplex::models
