#include "ModelTextScan.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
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

// Calls visit(start, line, tokens) for each line of the text (without its
// line break) until it returns true.
template <typename Visit>
void ForEachLine(const std::string& text, Visit visit) {
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    if (visit(start, line, Tokens(line))) return;
    start = end + 1;
  }
}

// Takes the precision comment, when line (after its comment mark) is one.
// A value the data file would refuse (a negative number, no number) is
// not used and the user is told so; 0 is used, with a warning.
void ReadPrecision(const std::string& afterMark, int line, TextScan& scan) {
  const std::string tag = kPrecisionComment;
  if (afterMark.compare(0, tag.size(), tag) != 0) return;
  std::string number = afterMark.substr(tag.size());
  while (!number.empty() && std::isspace(static_cast<unsigned char>(number.back()))) number.pop_back();
  char* end = nullptr;
  const double value = std::strtod(number.c_str(), &end);
  const std::string where = " (комментарий в строке " + std::to_string(line) + ")";
  if (number.empty() || end != number.c_str() + number.size() || !std::isfinite(value) || value < 0) {
    scan.notices.push_back("Точность \"" + number + "\"" + where +
                           " не число не меньше нуля и не взята: задача решается с точностью по умолчанию");
    return;
  }
  scan.hasPrecision = true;
  scan.precision = value;
  if (value == 0) {
    scan.notices.push_back("Точность 0" + where +
                           ": сумма искусственных переменных должна стать меньше нуля, так что фаза 1 закончится "
                           "выводом, что допустимого решения нет");
  }
}

void Refuse(TextScan& scan, const std::string& what, int line) {
  if (!scan.refusal.empty()) return;
  scan.refusal = what;
  scan.refusalLine = line;
}

// The objective's sense of an OBJSENSE card: MAX or MIN in one of their
// spellings, nothing else ("MAXX" is not MAX).
void TakeSense(const std::string& word, int line, TextScan& scan) {
  const std::string upper = Upper(word);
  if (upper == "MAX" || upper == "MAXIMIZE" || upper == "MAXIMISE") {
    scan.maximise = true;
  } else if (upper == "MIN" || upper == "MINIMIZE" || upper == "MINIMISE") {
    scan.maximise = false;
  } else if (scan.error.empty()) {
    scan.error = "направление целевой функции OBJSENSE " + word + " неизвестно (должно быть MAX или MIN)";
    scan.errorLine = line;
  }
}

// The library aborts on a longer name (a name card of 160 characters, a
// row of 165).
constexpr size_t kLongestMpsName = 159;

void ScanMps(const std::vector<std::string>& lines, TextScan& scan) {
  std::string section;
  bool senseNext = false;
  std::map<std::string, int> upperOnly;
  std::set<std::string> lowered;
  bool sawRows = false;
  for (size_t k = 0; k < lines.size(); ++k) {
    const std::string& line = lines[k];
    const int number = static_cast<int>(k) + 1;
    if (line.empty()) continue;
    if (line[0] == '*') {
      ReadPrecision(line.substr(1), number, scan);
      continue;
    }
    const std::vector<std::string> tokens = Tokens(line);
    if (tokens.empty()) continue;
    for (const std::string& token : tokens) {
      if (token.size() <= kLongestMpsName || !scan.error.empty()) continue;
      scan.error = "имя " + token.substr(0, 16) + "... длиной " + std::to_string(token.size()) +
                   " символов длиннее " + std::to_string(kLongestMpsName) + ": такие имена библиотека чтения MPS не читает";
      scan.errorLine = number;
    }
    const std::string first = Upper(tokens[0]);
    if (!std::isspace(static_cast<unsigned char>(line[0]))) {  // a section card
      section = first;
      sawRows |= section == "ROWS";
      if (section == "NAME") {
        for (size_t t = 1; t < tokens.size(); ++t) scan.freeMarked |= Upper(tokens[t]) == "FREE";
      } else if (section == "OBJSENSE") {
        if (tokens.size() > 1) {
          TakeSense(tokens[1], number, scan);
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
      TakeSense(tokens[0], number, scan);
      senseNext = false;
    } else if (section == "BOUNDS" && first == "SC") {
      Refuse(scan, "полунепрерывные переменные (граница SC)", number);
    } else if (section == "BOUNDS" && tokens.size() >= 3) {
      // "UP BND x -2" or, with the bound set's name left blank, "UP x -2".
      const std::string& column = tokens.size() >= 4 ? tokens[2] : tokens[1];
      if (first == "UP" && std::strtod(tokens.back().c_str(), nullptr) < 0) {
        upperOnly.emplace(column, number);
      } else if (first == "LO" || first == "MI" || first == "FR" || first == "FX" || first == "LI" || first == "BV") {
        lowered.insert(column);
      }
    }
  }
  for (const auto& [column, line] : upperOnly) {
    if (lowered.count(column) == 0) scan.negativeUpperOnly.emplace_back(column, line);
  }
  // The library takes a text of ENDATA alone for an empty model.
  if (!sawRows && scan.mpsEnded && scan.error.empty()) scan.error = "в файле нет раздела ROWS: это не модель MPS";
}

bool IsObjectiveHeader(const std::string& word) {
  static const std::set<std::string> kHeaders = {"MIN", "MINIMIZE", "MINIMISE", "MINIMUM",
                                                 "MAX", "MAXIMIZE", "MAXIMISE", "MAXIMUM"};
  return kHeaders.count(word) != 0;
}

bool IsConstraintsHeader(const std::vector<std::string>& tokens) {
  const std::string& first = tokens[0];
  if (first == "ST" || first == "S.T." || first == "ST." || first == "SUBJECT" || first == "SUCH") return true;
  return false;
}

bool EndsConstraints(const std::vector<std::string>& tokens) {
  static const std::set<std::string> kSections = {
      "BOUND", "BOUNDS", "GENERAL", "GENERALS", "GEN", "INTEGER", "INTEGERS", "BINARY", "BINARIES", "BIN",
      "SEMI-CONTINUOUS", "SEMIS", "SEMI", "SOS", "SOS1", "SOS2", "END"};
  return tokens.size() == 1 && kSections.count(tokens[0]) != 0;
}

void ScanLp(const std::vector<std::string>& lines, TextScan& scan) {
  enum { Before, Objective, Constraints, After } part = Before;
  int objectives = 0;
  // The library gives every row a made-up name when two rows share one,
  // so the names are compared here, where the lines are known.
  std::set<std::string> rowNames;
  for (size_t k = 0; k < lines.size(); ++k) {
    const std::string& whole = lines[k];
    const int number = static_cast<int>(k) + 1;
    const size_t mark = whole.find('\\');
    if (mark == 0) ReadPrecision(whole.substr(1), number, scan);
    const std::string line = Upper(whole.substr(0, mark));
    if (line.find('[') != std::string::npos) Refuse(scan, "квадратичные члены (в квадратных скобках)", number);
    const std::vector<std::string> tokens = Tokens(line);
    if (tokens.empty()) continue;
    const std::string& first = tokens[0];
    if (first == "END" && tokens.size() == 1) scan.lpEnded = true;
    if (part == Before && tokens.size() == 1 && IsObjectiveHeader(first)) {
      part = Objective;
      continue;
    }
    if (part == Objective && IsConstraintsHeader(tokens)) {
      part = Constraints;
      continue;
    }
    if (part == Constraints && EndsConstraints(tokens)) part = After;
    if (part == Constraints) {
      const std::string plain = whole.substr(0, mark);
      const size_t colon = plain.find(':');
      const std::vector<std::string> named = colon == std::string::npos ? std::vector<std::string>()
                                                                         : Tokens(plain.substr(0, colon));
      if (named.size() == 1 && !rowNames.insert(named[0]).second && scan.error.empty()) {
        scan.error = "имя " + named[0] + " дано двум строкам; имена должны различаться";
        scan.errorLine = number;
      }
    }
    if (part == Objective) {
      const std::string plain = whole.substr(0, mark);
      const size_t colon = plain.find(':');
      if (colon != std::string::npos && ++objectives == 2 && scan.secondObjectiveLine == 0) {
        const size_t from = plain.find_first_not_of(" \t");
        scan.secondObjective = plain.substr(from, plain.find_last_not_of(" \t", colon - 1) + 1 - from);
        scan.secondObjectiveLine = number;
      }
    }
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

std::string WithoutOneLineSense(const std::string& text) {
  std::string out = text;
  ForEachLine(text, [&](size_t start, const std::string& line, const std::vector<std::string>& tokens) {
    if (line.empty() || std::isspace(static_cast<unsigned char>(line[0])) || tokens.size() < 2 ||
        Upper(tokens[0]) != "OBJSENSE") {
      return false;
    }
    out = text.substr(0, start) + "*" + text.substr(start);
    return true;
  });
  return out;
}

int LineOfDefinition(const std::string& text, FileFormat format, const std::string& name, bool column, int occurrence) {
  const std::vector<std::string> lines = Lines(text);
  int seen = 0;
  if (format == FileFormat::Lp) {
    // "name:" or "name :" starting the line or after a blank.
    for (size_t k = 0; k < lines.size(); ++k) {
      const std::string& line = lines[k];
      for (size_t at = line.find(name); at != std::string::npos; at = line.find(name, at + 1)) {
        if (at > 0 && !std::isspace(static_cast<unsigned char>(line[at - 1]))) continue;
        const size_t after = line.find_first_not_of(" \t", at + name.size());
        if (after == std::string::npos || line[after] != ':') continue;
        if (++seen == occurrence) return static_cast<int>(k) + 1;
      }
    }
    return 0;
  }
  std::string section, previous;
  for (size_t k = 0; k < lines.size(); ++k) {
    const std::string& line = lines[k];
    const std::vector<std::string> tokens = Tokens(line);
    if (tokens.empty() || line[0] == '*') continue;
    if (!std::isspace(static_cast<unsigned char>(line[0]))) {
      section = Upper(tokens[0]);
      continue;
    }
    if (!column && section == "ROWS" && tokens.size() >= 2 && tokens[1] == name) {
      if (++seen == occurrence) return static_cast<int>(k) + 1;
    }
    if (column && section == "COLUMNS" && !(tokens.size() >= 2 && tokens[1] == "'MARKER'")) {
      if (tokens[0] == name && previous != name && ++seen == occurrence) return static_cast<int>(k) + 1;
      previous = tokens[0];
    }
  }
  return 0;
}

std::string MarkMpsFree(const std::string& text) {
  std::string out = "NAME MODEL FREE\n" + text;
  ForEachLine(text, [&](size_t start, const std::string& line, const std::vector<std::string>& tokens) {
    if (line.empty() || line[0] == '*' || tokens.empty()) return false;
    if (Upper(tokens[0]) == "NAME") {
      const std::string name = tokens.size() > 1 ? tokens[1] : "MODEL";
      out = text.substr(0, start) + "NAME " + name + " FREE" + text.substr(start + line.size());
    }
    return true;
  });
  return out;
}

}  // namespace simplex::models
