/*
 * Turns line files into vectors of UTF-8 strings, reading byte by byte through InputFile. The
 * names reader collects raw bytes first and picks the encoding once the whole file is known; the
 * help reader converts each line as it ends and rewords a read failure as a message with the full
 * path.
 */
#include "input/TextLines.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "text/Cp1251.h"
#include "store/Errors.h"
#include "input/InputFile.h"

namespace simplex {
namespace {

constexpr int kCtrlZ = 26;

// Removes the last `count` UTF-8 characters of text.
std::string DropLastCharacters(const std::string& text, int count) {
  size_t end = text.size();
  // Each round steps over one byte and then back over continuation bytes (10xxxxxx), so a two-byte
  // Cyrillic letter counts once. A text with fewer characters than count becomes empty.
  while (count-- > 0 && end > 0) {
    --end;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  }
  return text.substr(0, end);
}

std::string AbsolutePath(const std::string& path) {
  std::error_code ec;
  std::filesystem::path p = std::filesystem::absolute(path, ec);
  return ec ? path : p.lexically_normal().string();
}

}  // namespace

std::vector<std::string> ReadNamesLines(const std::string& path, bool* utf8) {
  InputFile file(path);
  std::vector<std::string> lines;
  std::string line;
  bool open = false;  // characters seen since the last line end
  for (int c; (c = file.Get()) >= 0 && c != kCtrlZ;) {
    if (c == '\n') {
      lines.push_back(line);
      line.clear();
      open = false;
    } else {
      // Set for a CR too, although it is dropped: a file ending in a lone CR gets a last, empty
      // line.
      open = true;
      if (c != '\r') line.push_back(static_cast<char>(c));
    }
  }
  if (open) lines.push_back(line);
  file.Close();
  // CP1251 letters are bytes of 0xC0 and more mostly followed by others of
  // the kind, which UTF-8 never has: a file of valid UTF-8 with such bytes
  // was saved as UTF-8.
  bool beyondAscii = false, valid = true;
  for (const std::string& l : lines) {
    for (const char c : l) beyondAscii = beyondAscii || static_cast<unsigned char>(c) >= 0x80;
    valid = valid && IsValidUtf8(l);
  }
  // A pure ASCII file reads the same either way and is not reported as UTF-8.
  const bool asUtf8 = beyondAscii && valid;
  if (utf8 != nullptr) *utf8 = asUtf8;
  if (!asUtf8) {
    for (std::string& l : lines) l = Cp1251ToUtf8(l);
  }
  return lines;
}

std::string NamesFilePath(const std::string& dataPath) { return DropLastCharacters(dataPath, 3) + "res"; }

std::vector<std::string> ReadHelpTextLines(const std::string& path) {
  try {
    InputFile file(path);
    std::vector<std::string> lines;
    std::string line;
    bool open = false;
    // Byte 26 is an ordinary character here, unlike in a names file.
    for (int c; (c = file.Get()) >= 0;) {
      if (c == '\r' || c == '\n') {
        // The LF of a CR LF pair is consumed with its CR, or it would add an empty line.
        if (c == '\r' && file.Peek() == '\n') file.Get();
        lines.push_back(Cp1251ToUtf8(line));
        line.clear();
        open = false;
      } else {
        open = true;
        line.push_back(static_cast<char>(c));
      }
    }
    if (open) lines.push_back(Cp1251ToUtf8(line));
    file.Close();
    return lines;
  } catch (const InOutError& error) {
    const int err = error.SystemError();
    std::string description = std::strerror(err);
    // The message adds its own full stop, so one in the system's text is cut.
    while (!description.empty() && (description.back() == '.' || description.back() == ' ' ||
                                    description.back() == '\n' || description.back() == '\r')) {
      description.pop_back();
    }
    throw SimplexError("Cannot open file \"" + AbsolutePath(path) + "\". " + description + ".");
  }
}

}  // namespace simplex
