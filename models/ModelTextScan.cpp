#include "ModelTextScan.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <map>
#include <set>
#include <sstream>
#include <string_view>
#include <unordered_set>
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

// The size floor's pass: lines and blank-separated words as views into
// the text, so that a text of 16 MB is looked at once and not copied.
using Words = std::vector<std::string_view>;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

void SplitWords(std::string_view line, Words& words) {
  words.clear();
  size_t k = 0;
  while (k < line.size()) {
    while (k < line.size() && IsBlank(line[k])) ++k;
    const size_t start = k;
    while (k < line.size() && !IsBlank(line[k])) ++k;
    if (k > start) words.push_back(line.substr(start, k - start));
  }
}

template <typename Visit>
void ForEachLineView(std::string_view text, Visit visit) {
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    visit(text.substr(start, end - start));
    start = end + 1;
  }
}

char UpperChar(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

bool SameWord(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t k = 0; k < a.size(); ++k) {
    if (UpperChar(a[k]) != UpperChar(b[k])) return false;
  }
  return true;
}

bool IsAnyOf(std::string_view word, std::initializer_list<const char*> choices) {
  for (const char* choice : choices) {
    if (SameWord(word, choice)) return true;
  }
  return false;
}

// GLPK's longest name; a longer one it refuses.
constexpr size_t kLongestMpsName = 255;

bool IsSenseCard(const std::string& upper) {
  return upper == "MAX" || upper == "MAXIMIZE" || upper == "MAXIMISE" || upper == "MIN" || upper == "MINIMIZE" ||
         upper == "MINIMISE";
}

// Which limits of a column a BOUNDS card sets: bit 1 the lower, bit 2 the
// upper. GLPK stops on an assertion when a card that sets both (FX, FR,
// BV) meets a column with a limit already set, and refuses other repeats;
// both are refused before it reads the file, naming both lines.
int LimitsSetBy(const std::string& type) {
  if (type == "LO" || type == "LI" || type == "MI") return 1;
  if (type == "UP" || type == "UI" || type == "PL") return 2;
  if (type == "FX" || type == "FR" || type == "BV") return 3;
  return 0;
}

// The column a BOUNDS card names. The bound set's name may be left out:
// MI, PL and FR carry no value ("MI BND x" or "MI x"); the others carry
// one ("UP BND x 4" or "UP x 4"), BV optionally ("BV BND x", "BV x 1").
std::string BoundColumn(const std::string& type, const std::vector<std::string>& tokens) {
  const bool valueless = type == "MI" || type == "PL" || type == "FR";
  if (valueless) return tokens.size() >= 3 ? tokens[2] : tokens.size() == 2 ? tokens[1] : "";
  if (tokens.size() >= 4) return tokens[2];
  if (tokens.size() == 3) {
    double value = 0;
    char* end = nullptr;
    value = std::strtod(tokens[2].c_str(), &end);
    (void)value;
    const bool numeric = end != tokens[2].c_str() && *end == '\0';
    return type == "BV" && !numeric ? tokens[2] : tokens[1];
  }
  return tokens.size() == 2 && type == "BV" ? tokens[1] : "";
}

std::string UpperWord(std::string_view word) {
  std::string out(word);
  for (char& c : out) c = UpperChar(c);
  return out;
}

// One pass over the lines as views into the text: a text of 16 MB is not
// copied line by line, and nothing grows with the number of its lines but
// what the cards of BOUNDS name.
void ScanMps(std::string_view text, TextScan& scan) {
  std::string section;
  bool senseNext = false;
  bool senseSeen = false;
  // The last column of COLUMNS, and whether a MARKER card came after it.
  std::string lastColumn;
  bool afterMarker = false;
  std::map<std::string, int> upperOnly;
  std::set<std::string> lowered;
  // Per column, the limits set so far and the line of the first card.
  std::map<std::string, std::pair<int, int>> limits;
  bool sawRows = false;
  int number = 0;
  Words tokens;
  ForEachLineView(text, [&](std::string_view line) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) return;
    if (line[0] == '*') {
      ReadPrecision(std::string(line.substr(1)), number, scan);
      return;
    }
    SplitWords(line, tokens);
    if (tokens.empty()) return;
    for (std::string_view token : tokens) {
      if (token.size() <= kLongestMpsName || !scan.error.empty()) continue;
      scan.error = "имя " + std::string(token.substr(0, 16)) + "... длиной " + std::to_string(token.size()) +
                   " символов длиннее " + std::to_string(kLongestMpsName) + ": такие имена не читаются";
      scan.errorLine = number;
    }
    const std::string first = UpperWord(tokens[0]);
    const bool card = !std::isspace(static_cast<unsigned char>(line[0]));
    // The sense may stand in column 1 on the line after OBJSENSE.
    if (card && senseNext && IsSenseCard(first) && tokens.size() == 1) {
      TakeSense(std::string(tokens[0]), number, scan);
      scan.senseLines.push_back(number);
      senseNext = false;
      return;
    }
    if (card) {  // a section card
      if (senseNext && scan.error.empty()) {
        scan.error = "после OBJSENSE нет направления целевой функции (MAX или MIN)";
        scan.errorLine = number - 1;
      }
      senseNext = false;
      section = first;
      sawRows |= section == "ROWS";
      if (section == "NAME") {
        for (size_t t = 1; t < tokens.size(); ++t) scan.freeMarked |= SameWord(tokens[t], "FREE");
      } else if (section == "OBJSENSE") {
        scan.senseLines.push_back(number);
        if (senseSeen && scan.error.empty()) {
          scan.error = "второй раздел OBJSENSE: направление целевой функции должно быть одно";
          scan.errorLine = number;
        }
        senseSeen = true;
        if (tokens.size() == 2) {
          TakeSense(std::string(tokens[1]), number, scan);
        } else if (tokens.size() > 2 && scan.error.empty()) {
          scan.error = "в карте OBJSENSE больше одного слова: направление целевой функции должно быть одно";
          scan.errorLine = number;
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
      return;
    }
    if (section == "OBJSENSE") {
      scan.senseLines.push_back(number);
      if (!senseNext || tokens.size() != 1) {
        if (scan.error.empty()) {
          scan.error = senseNext ? "в разделе OBJSENSE больше одного слова: направление целевой функции должно быть одно"
                                 : "в разделе OBJSENSE лишняя строка: направление целевой функции должно быть одно";
          scan.errorLine = number;
        }
      } else {
        TakeSense(std::string(tokens[0]), number, scan);
      }
      senseNext = false;
    } else if (section == "COLUMNS") {
      // A column on both sides of a MARKER card would be one column whose
      // integrality the file leaves open; GLPK takes it as one.
      if (tokens.size() >= 2 && SameWord(tokens[1], "'MARKER'")) {
        afterMarker = true;
        return;
      }
      if (afterMarker && tokens[0] == lastColumn && scan.error.empty()) {
        scan.error = "столбец " + lastColumn + " записан по обе стороны карты MARKER; у столбца одно место в "
                     "разделе COLUMNS";
        scan.errorLine = number;
      }
      lastColumn = std::string(tokens[0]);
      afterMarker = false;
    } else if (section == "BOUNDS" && first == "SC") {
      Refuse(scan, "полунепрерывные переменные (граница SC)", number);
    } else if (section == "BOUNDS") {
      std::vector<std::string> words(tokens.begin(), tokens.end());
      const std::string column = BoundColumn(first, words);
      const int sets = LimitsSetBy(first);
      if (column.empty() || sets == 0) return;
      scan.boundedColumns.insert(column);
      auto [at, fresh] = limits.try_emplace(column, sets, number);
      if (!fresh) {
        if ((at->second.first & sets) != 0 && scan.error.empty()) {
          scan.error = "граница столбца " + column + " задана второй раз (первый раз — в строке " +
                       std::to_string(at->second.second) + "); у столбца одна нижняя и одна верхняя граница";
          scan.errorLine = number;
        }
        at->second.first |= sets;
      }
      if (first == "UP" && std::strtod(words.back().c_str(), nullptr) < 0) {
        upperOnly.emplace(column, number);
      } else if ((sets & 1) != 0) {
        lowered.insert(column);
      }
    }
  });
  if (senseNext && scan.error.empty()) {
    scan.error = "после OBJSENSE нет направления целевой функции (MAX или MIN)";
    scan.errorLine = scan.senseLines.empty() ? 0 : scan.senseLines.back();
  }
  for (const auto& [column, line] : upperOnly) {
    if (lowered.count(column) == 0) scan.negativeUpperOnly.emplace_back(column, line);
  }
  if (!sawRows && scan.mpsEnded && scan.error.empty()) scan.error = "в файле нет раздела ROWS: это не модель MPS";
}

bool IsObjectiveHeader(std::string_view word) {
  return IsAnyOf(word, {"MIN", "MINIMIZE", "MINIMISE", "MINIMUM", "MAX", "MAXIMIZE", "MAXIMISE", "MAXIMUM"});
}

bool IsConstraintsHeader(const Words& tokens) { return IsAnyOf(tokens[0], {"ST", "S.T.", "ST.", "SUBJECT", "SUCH"}); }

bool EndsConstraints(const Words& tokens) {
  return tokens.size() == 1 &&
         IsAnyOf(tokens[0], {"BOUND", "BOUNDS", "GENERAL", "GENERALS", "GEN", "INTEGER", "INTEGERS", "BINARY",
                             "BINARIES", "BIN", "SEMI-CONTINUOUS", "SEMIS", "SEMI", "SOS", "SOS1", "SOS2", "END"});
}

// One pass over the lines as views into the text (a text of 16 MB is not
// copied line by line). Row names given twice GLPK refuses itself, with
// their line.
void ScanLp(std::string_view text, TextScan& scan) {
  enum { Before, Objective, Constraints, After } part = Before;
  int objectives = 0;
  int number = 0;
  Words tokens;
  ForEachLineView(text, [&](std::string_view whole) {
    ++number;
    const size_t mark = whole.find('\\');
    if (mark == 0) ReadPrecision(std::string(whole.substr(1)), number, scan);
    const std::string_view line = whole.substr(0, mark);
    if (line.find('[') != std::string_view::npos) Refuse(scan, "квадратичные члены (в квадратных скобках)", number);
    SplitWords(line, tokens);
    if (tokens.empty()) return;
    const std::string_view first = tokens[0];
    if (SameWord(first, "END") && tokens.size() == 1) scan.lpEnded = true;
    if (part == Before && tokens.size() == 1 && IsObjectiveHeader(first)) {
      part = Objective;
      return;
    }
    if (part == Objective && IsConstraintsHeader(tokens)) {
      part = Constraints;
      return;
    }
    if (part == Constraints && EndsConstraints(tokens)) part = After;
    if (part == Objective) {
      const size_t colon = line.find(':');
      if (colon != std::string_view::npos && ++objectives == 2 && scan.secondObjectiveLine == 0) {
        const size_t from = line.find_first_not_of(" \t");
        scan.secondObjective = std::string(line.substr(from, line.find_last_not_of(" \t", colon - 1) + 1 - from));
        scan.secondObjectiveLine = number;
      }
    }
    if (IsAnyOf(first, {"SOS", "SOS1", "SOS2", "SOS:"})) {
      Refuse(scan, "специальные упорядоченные множества (раздел SOS)", number);
    } else if (IsAnyOf(first, {"SEMI-CONTINUOUS", "SEMIS", "SEMI", "SEMI-CONTINUOUS:"})) {
      const size_t from = whole.find_first_not_of(" \t");
      std::string header(whole.substr(from));
      while (!header.empty() && (header.back() == '\r' || header.back() == ' ')) header.pop_back();
      Refuse(scan, "полунепрерывные переменные (раздел " + header + ")", number);
    }
  });
}

// Names compared without regard to case: two spellings of one name are
// counted once, whichever way the library takes them.
struct NameHash {
  size_t operator()(std::string_view name) const {
    size_t h = 1469598103934665603ULL;
    for (char c : name) h = (h ^ static_cast<unsigned char>(UpperChar(c))) * 1099511628211ULL;
    return h;
  }
};
struct NameEqual {
  bool operator()(std::string_view a, std::string_view b) const { return SameWord(a, b); }
};

// The value of a word that is a plain decimal number ("4", "-2.5", "1e30");
// false for anything else (a name, "inf", a hexadecimal number).
bool PlainNumber(std::string_view word, double& value) {
  if (word.empty() || word.size() > 64) return false;
  bool digit = false;
  for (char c : word) {
    if (std::isdigit(static_cast<unsigned char>(c))) {
      digit = true;
    } else if (std::strchr("+-.eE", c) == nullptr) {
      return false;
    }
  }
  if (!digit) return false;
  const std::string copy(word);
  char* end = nullptr;
  value = std::strtod(copy.c_str(), &end);
  return end == copy.c_str() + copy.size();
}

// The libraries read a number of 1e30 or more in magnitude as infinite.
constexpr double kInfiniteFrom = 1e30;

bool FiniteNumber(std::string_view word, double& value) {
  return PlainNumber(word, value) && std::fabs(value) < kInfiniteFrom;
}

// Where fixed MPS puts a card's first row name: column 15.
constexpr std::ptrdiff_t kFixedRowField = 14;

void FloorOfMps(std::string_view text, SizeFloor& floor) {
  std::string_view section, previousColumn;
  Words words;
  // The library reads a text with a section card it does not know (a
  // misspelt COLUMNS, say) as some other model, even an empty one: such a
  // text, or one without its COLUMNS or ENDATA card, proves nothing.
  // A section card given twice (a second NAME starts another model for
  // the library) proves nothing either.
  bool unknownSection = false, sawColumns = false, sawEnd = false;
  std::vector<std::string_view> sections;
  ForEachLineView(text, [&](std::string_view line) {
    if (line.empty() || line[0] == '*') return;
    SplitWords(line, words);
    if (words.empty()) return;
    if (!IsBlank(line[0])) {
      section = words[0];
      sawColumns |= SameWord(section, "COLUMNS");
      sawEnd |= SameWord(section, "ENDATA");
      unknownSection |= !IsAnyOf(section, {"NAME", "ROWS", "COLUMNS", "RHS", "RANGES", "BOUNDS", "ENDATA", "OBJSENSE"});
      for (std::string_view seen : sections) unknownSection |= SameWord(seen, section);
      sections.push_back(section);
      return;
    }
    if (SameWord(section, "ROWS")) {
      if (words.size() >= 2 && IsAnyOf(words[0], {"E", "L", "G"})) ++floor.limitedRows;
    } else if (SameWord(section, "COLUMNS")) {
      // An integrality marker names no column.
      if (std::any_of(words.begin(), words.end(), [](std::string_view w) { return SameWord(w, "'MARKER'"); })) return;
      // Fixed MPS may leave the column's name (columns 5-12) blank to mean
      // the one before: a line whose first word starts in the row's field
      // (column 15 or later) names no new column.
      if (words[0].data() - line.data() >= kFixedRowField) return;
      if (!SameWord(words[0], previousColumn)) ++floor.variables;
      previousColumn = words[0];
    } else if (SameWord(section, "RHS")) {
      // An infinite right-hand side may leave its row without limits.
      double value = 0;
      for (std::string_view word : words) {
        if (PlainNumber(word, value) && !(std::fabs(value) < kInfiniteFrom)) ++floor.mayLoseLimits;
      }
    } else if (SameWord(section, "BOUNDS")) {
      // Only a bound that sets the upper end can make a column fixed.
      if (IsAnyOf(words[0], {"FX", "UP", "UI"})) ++floor.mayBeFixed;
    }
  });
  // Without a NAME card first the library reads no model at all.
  if (unknownSection || !sawColumns || !sawEnd || sections.empty() || !SameWord(sections[0], "NAME")) {
    floor = SizeFloor();
  }
}

bool IsRelationChar(char c) { return c == '<' || c == '>' || c == '='; }

// The line without its comment: from a backslash that starts a word.
std::string_view WithoutLpComment(std::string_view line) {
  for (size_t k = 0; k < line.size(); ++k) {
    if (line[k] == '\\' && (k == 0 || IsBlank(line[k - 1]))) return line.substr(0, k);
  }
  return line;
}

// A word of an expression that is surely a variable's name: it starts
// with a letter and holds no sign, relation, colon or bracket ("3x", ".5"
// and "x+y" are passed over), and is not an infinity.
bool IsSurelyName(std::string_view word) {
  if (word.empty() || !(std::isalpha(static_cast<unsigned char>(word[0])) || word[0] == '_')) return false;
  for (char c : word) {
    // Bytes outside printable ASCII may split the library's word elsewhere.
    if (static_cast<unsigned char>(c) < 33 || static_cast<unsigned char>(c) > 126) return false;
    if (std::strchr("+-*^:<>=[]\\", c) != nullptr) return false;
  }
  return !IsAnyOf(word, {"inf", "infinity"});
}

// Relations on the line: each run of '<', '>', '='.
int RelationCount(std::string_view line) {
  int count = 0;
  for (size_t k = 0; k < line.size(); ++k) {
    if (IsRelationChar(line[k]) && (k == 0 || !IsRelationChar(line[k - 1]))) ++count;
  }
  return count;
}

// "name: expression OP number" on one line, with one relation, a variable
// before it and a finite number alone after it: a whole constraint (a
// constraint with two limits writes its first limit before the
// expression), which gives at least one row.
bool IsWholeConstraint(std::string_view line, Words& words) {
  if (RelationCount(line) != 1) return false;
  size_t at = 0;
  while (!IsRelationChar(line[at])) ++at;
  size_t after = at;
  while (after < line.size() && IsRelationChar(line[after])) ++after;
  SplitWords(line.substr(after), words);
  double value = 0;
  if (words.size() != 1 || !FiniteNumber(words[0], value)) return false;
  std::string_view before = line.substr(0, at);
  const size_t colon = before.rfind(':');
  if (colon != std::string_view::npos) before = before.substr(colon + 1);
  SplitWords(before, words);
  return std::any_of(words.begin(), words.end(), IsSurelyName);
}

// A relation and a finite number alone on the line (">= 1"): the end of a
// constraint written over lines.
bool IsRelationAndLimit(std::string_view line, Words& words) {
  SplitWords(line, words);
  if (words.empty()) return false;
  std::string_view first = words[0];
  size_t relation = 0;
  while (relation < first.size() && IsRelationChar(first[relation])) ++relation;
  if (relation == 0 || RelationCount(line) != 1) return false;
  double value = 0;
  if (relation < first.size()) return words.size() == 1 && FiniteNumber(first.substr(relation), value);
  return words.size() == 2 && FiniteNumber(words[1], value);
}

// "x <= 5" alone: an upper bound above the lower bound 0 fixes nothing
// unless some other relation sets the lower bound.
bool IsPositiveUpperBound(const Words& words) {
  double value = 0;
  return words.size() == 3 && IsSurelyName(words[0]) && (words[1] == "<=" || words[1] == "<" || words[1] == "=<") &&
         FiniteNumber(words[2], value) && value > 0;
}

// The library reads an LP text word by word, so a section's word may share
// its line with anything ("Bounds x = 0"). The parts only go forward: a
// word taken for a section's by mistake leads to counting less, never more.
enum class LpPart { Before, Objective, Constraints, After };

// The part a word opens after the objective's header, or `current` for a
// word that opens none.
LpPart PartOpenedBy(std::string_view word, LpPart current) {
  if (current == LpPart::Objective && IsAnyOf(word, {"ST", "S.T.", "ST.", "SUBJECT", "SUCH"})) {
    return LpPart::Constraints;
  }
  if (current != LpPart::Before &&
      IsAnyOf(word, {"BOUND", "BOUNDS", "GENERAL", "GENERALS", "GEN", "INTEGER", "INTEGERS", "BINARY", "BINARIES",
                     "BIN", "SEMI-CONTINUOUS", "SEMIS", "SEMI", "SOS", "SOS1", "SOS2", "END"})) {
    return LpPart::After;
  }
  return current;
}

void FloorOfLp(std::string_view text, SizeFloor& floor) {
  LpPart part = LpPart::Before;
  std::unordered_set<std::string_view, NameHash, NameEqual> names;
  // The last name of an expression line waits for the next line: a line
  // that starts with ":" makes it a row's name.
  std::string_view waiting;
  int64_t relations = 0, positiveUpperBounds = 0;
  // Whether the last line of the constraints had a relation (the line of
  // the section's header counts as one: a constraint starts after it).
  bool lastHadRelation = true;
  Words words, scratch;
  ForEachLineView(text, [&](std::string_view whole) {
    const std::string_view line = WithoutLpComment(whole);
    SplitWords(line, words);
    if (words.empty()) return;
    if (!waiting.empty() && words[0][0] != ':') names.insert(waiting);
    waiting = {};
    // The library passes over what stands before the objective's header,
    // counted only when it has a line of its own.
    if (part == LpPart::Before) {
      if (words.size() == 1 && IsAnyOf(words[0], {"MIN", "MINIMIZE", "MINIMISE", "MINIMUM", "MAX", "MAXIMIZE",
                                                  "MAXIMISE", "MAXIMUM"})) {
        part = LpPart::Objective;
      }
      return;
    }
    LpPart opened = part;
    for (std::string_view word : words) opened = PartOpenedBy(word, opened);
    if (opened != part || part == LpPart::After) {
      // A line that opens a part is not counted for rows or names; its
      // relations may be bounds.
      part = opened;
      relations += RelationCount(line);
      if (part == LpPart::After) positiveUpperBounds += IsPositiveUpperBound(words);
      return;
    }
    std::string_view expression = line;
    const size_t colon = expression.rfind(':');
    if (colon != std::string_view::npos) expression = expression.substr(colon + 1);
    // What stands after a relation is a limit, not surely a variable.
    size_t relation = 0;
    while (relation < expression.size() && !IsRelationChar(expression[relation])) ++relation;
    expression = expression.substr(0, relation);
    SplitWords(expression, words);
    for (size_t k = 0; k < words.size(); ++k) {
      if (!IsSurelyName(words[k])) continue;
      if (k + 1 == words.size()) {
        waiting = words[k];
      } else {
        names.insert(words[k]);
      }
    }
    if (part == LpPart::Constraints) {
      // A row written over lines ends with its relation and its limit: a
      // line of nothing else after lines without a relation.
      const bool closes = !lastHadRelation && IsRelationAndLimit(line, scratch);
      if (IsWholeConstraint(line, scratch) || closes) ++floor.limitedRows;
      lastHadRelation = RelationCount(line) > 0;
    }
  });
  if (!waiting.empty() && part != LpPart::After) names.insert(waiting);
  floor.variables = static_cast<int64_t>(names.size());
  floor.mayBeFixed = relations > positiveUpperBounds ? relations - positiveUpperBounds : 0;
}

}  // namespace

SizeFloor CountSizeFloor(std::string_view text, FileFormat format) {
  SizeFloor floor;
  // A MathProg model's size is known only once it is translated.
  if (format == FileFormat::MathProg) return floor;
  if (format == FileFormat::Mps) {
    FloorOfMps(text, floor);
  } else {
    FloorOfLp(text, floor);
  }
  return floor;
}

TextScan ScanModelText(const std::string& text, FileFormat format) {
  TextScan scan;
  if (format == FileFormat::Mps) {
    ScanMps(text, scan);
  } else {
    ScanLp(text, scan);
  }
  return scan;
}

std::string WithoutLines(const std::string& text, const std::vector<int>& lines) {
  std::string out = text;
  size_t start = 0;
  int line = 1;
  size_t next = 0;
  while (start < out.size() && next < lines.size()) {
    size_t end = out.find('\n', start);
    if (end == std::string::npos) end = out.size();
    if (line == lines[next]) {
      // A comment of the same length: the rest of the text keeps its places.
      out[start] = '*';
      for (size_t k = start + 1; k < end; ++k) {
        if (out[k] != '\r') out[k] = ' ';
      }
      ++next;
    }
    start = end + 1;
    ++line;
  }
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

}  // namespace simplex::models
