#include "ModelTextScan.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>
#include <vector>

namespace simplex::models {
namespace {

std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

std::vector<std::string> Tokens(const std::string& line) {
  std::vector<std::string> tokens;
  std::istringstream in(line);
  for (std::string t; in >> t;) tokens.push_back(t);
  return tokens;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

// The precision comment's number, when line (after its comment mark) is one.
bool ReadPrecision(const std::string& afterMark, double& value) {
  const std::string tag = kPrecisionComment;
  if (afterMark.compare(0, tag.size(), tag) != 0) return false;
  const std::string number = afterMark.substr(tag.size());
  char* end = nullptr;
  value = std::strtod(number.c_str(), &end);
  return end != number.c_str() && value >= 0 && value < 1;
}

void Refuse(TextScan& scan, const std::string& what, int line) {
  if (!scan.refusal.empty()) return;
  scan.refusal = what;
  scan.refusalLine = line;
}

void ScanMps(const std::vector<std::string>& lines, TextScan& scan) {
  std::string section;
  bool senseNext = false;
  for (size_t k = 0; k < lines.size(); ++k) {
    const std::string& line = lines[k];
    const int number = static_cast<int>(k) + 1;
    if (line.empty()) continue;
    if (line[0] == '*') {
      double value;
      if (ReadPrecision(line.substr(1), value)) {
        scan.hasPrecision = true;
        scan.precision = value;
      }
      continue;
    }
    const std::vector<std::string> tokens = Tokens(line);
    if (tokens.empty()) continue;
    const std::string first = Upper(tokens[0]);
    if (!std::isspace(static_cast<unsigned char>(line[0]))) {  // a section card
      section = first;
      if (section == "NAME") {
        for (size_t t = 1; t < tokens.size(); ++t) scan.freeMarked |= Upper(tokens[t]) == "FREE";
      } else if (section == "OBJSENSE") {
        if (tokens.size() > 1) {
          scan.maximise = Upper(tokens[1]).rfind("MAX", 0) == 0;
        } else {
          senseNext = true;
        }
      } else if (section == "QUADOBJ" || section == "QSECTION" || section == "QMATRIX") {
        Refuse(scan, "квадратичные члены целевой функции (раздел " + section + ")", number);
      } else if (section == "QCMATRIX") {
        Refuse(scan, "квадратичные ограничения (раздел " + section + ")", number);
      } else if (section == "CSECTION") {
        Refuse(scan, "конические ограничения (раздел " + section + ")", number);
      } else if (section == "SOS") {
        Refuse(scan, "специальные упорядоченные множества (раздел SOS)", number);
      } else if (section == "ENDATA") {
        scan.mpsEnded = true;
      }
      continue;
    }
    if (senseNext && section == "OBJSENSE") {
      scan.maximise = first.rfind("MAX", 0) == 0;
      senseNext = false;
    } else if (section == "BOUNDS" && first == "SC") {
      Refuse(scan, "полунепрерывные переменные (граница SC)", number);
    }
  }
}

void ScanLp(const std::vector<std::string>& lines, TextScan& scan) {
  for (size_t k = 0; k < lines.size(); ++k) {
    const std::string& whole = lines[k];
    const int number = static_cast<int>(k) + 1;
    const size_t mark = whole.find('\\');
    if (mark != std::string::npos) {
      double value;
      if (mark == 0 && ReadPrecision(whole.substr(1), value)) {
        scan.hasPrecision = true;
        scan.precision = value;
      }
    }
    const std::string line = Upper(whole.substr(0, mark));
    if (line.find('[') != std::string::npos) Refuse(scan, "квадратичные члены (в квадратных скобках)", number);
    const std::vector<std::string> tokens = Tokens(line);
    if (tokens.empty()) continue;
    const std::string& first = tokens[0];
    if (first == "END" && tokens.size() == 1) scan.lpEnded = true;
    if (first == "SOS" || first == "SOS1" || first == "SOS2" || first == "SOS:") {
      Refuse(scan, "специальные упорядоченные множества (раздел SOS)", number);
    } else if (first == "SEMI-CONTINUOUS" || first == "SEMIS" || first == "SEMI" || first == "SEMI-CONTINUOUS:") {
      Refuse(scan, "полунепрерывные переменные (раздел " + whole.substr(whole.find_first_not_of(" \t")) + ")", number);
    }
  }
}

}  // namespace

TextScan ScanModelText(const std::string& text, FileFormat format) {
  TextScan scan;
  const std::vector<std::string> lines = Lines(text);
  if (format == FileFormat::Mps) {
    ScanMps(lines, scan);
  } else {
    ScanLp(lines, scan);
  }
  return scan;
}

std::string MarkMpsFree(const std::string& text) {
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    const std::vector<std::string> tokens = Tokens(line);
    if (!line.empty() && line[0] != '*' && !tokens.empty()) {
      if (Upper(tokens[0]) != "NAME") break;
      const std::string name = tokens.size() > 1 ? tokens[1] : "MODEL";
      return text.substr(0, start) + "NAME " + name + " FREE" + text.substr(end);
    }
    start = end + 1;
  }
  return "NAME MODEL FREE\n" + text;
}

}  // namespace simplex::models
