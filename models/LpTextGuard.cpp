#include "LpTextGuard.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "ModelErrors.h"

namespace simplex::models {
namespace {

enum class Kind { Name, Number, Sign, Relation, Colon, Other };
enum class Section { Before, Objective, Constraints, Bounds, Integers, End };

struct Token {
  Kind kind = Kind::Other;
  size_t begin = 0, end = 0;
  int line = 0;
  Section section = Section::Before;
};

// The characters of a name in the LP format as GLPK reads it: letters,
// digits and these marks; a name does not start with a digit or a point.
bool IsNameChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 128 ||
         (c != '\0' && std::strchr("!\"#$%&()/,.;?@_`'{}|~", c) != nullptr);
}
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_' || static_cast<unsigned char>(c) >= 128; }
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

[[noreturn]] void Refuse(int line, const std::string& why) {
  throw ModelError("Модель LP не прочитана, строка " + std::to_string(line) + ": " + why);
}

// The end of the number that starts at k: digits with at most one point,
// then an exponent when digits follow its letter.
size_t NumberEnd(std::string_view text, size_t k) {
  while (k < text.size() && IsDigit(text[k])) ++k;
  if (k < text.size() && text[k] == '.') {
    ++k;
    while (k < text.size() && IsDigit(text[k])) ++k;
  }
  if (k < text.size() && (text[k] == 'e' || text[k] == 'E')) {
    size_t e = k + 1;
    if (e < text.size() && (text[e] == '+' || text[e] == '-')) ++e;
    if (e < text.size() && IsDigit(text[e])) {
      while (e < text.size() && IsDigit(text[e])) ++e;
      k = e;
    }
  }
  return k;
}

// The section a line opens by its first words, and where its other words
// start; Before when the line opens none.
Section Opened(std::string_view line, size_t& rest) {
  size_t k = 0;
  auto word = [&]() {
    while (k < line.size() && IsBlank(line[k])) ++k;
    const size_t start = k;
    while (k < line.size() && !IsBlank(line[k]) && line[k] != '\\') ++k;
    return Lower(line.substr(start, k - start));
  };
  const std::string first = word();
  rest = k;
  static const char* kObjective[] = {"minimize", "minimise", "minimum", "min", "maximize", "maximise", "maximum", "max"};
  static const char* kConstraints[] = {"st", "s.t.", "st."};
  static const char* kBounds[] = {"bounds", "bound"};
  static const char* kIntegers[] = {"general", "generals", "gen", "integer", "integers", "int", "binary", "binaries", "bin"};
  auto in = [&](const auto& words) {
    return std::any_of(std::begin(words), std::end(words), [&](const char* w) { return first == w; });
  };
  if (in(kObjective)) return Section::Objective;
  if (in(kConstraints)) return Section::Constraints;
  if (in(kBounds)) return Section::Bounds;
  if (in(kIntegers)) return Section::Integers;
  if (first == "end") return Section::End;
  if (first == "subject" || first == "such") {
    const std::string second = word();
    if ((first == "subject" && second == "to") || (first == "such" && second == "that")) {
      rest = k;
      return Section::Constraints;
    }
  }
  rest = 0;
  return Section::Before;
}

// The guarded text, written as the text is read: the text up to each
// change is copied, the change written in its place. The changes come in
// the order of the text, but a run of signs and a number in the objective
// is a constant only when no name follows it: while such a run waits,
// nothing after its start is written, and changes after it wait with it.
class GuardedText {
 public:
  explicit GuardedText(const std::string& text) : text_(text) { out_.reserve(text.size()); }

  void Change(size_t begin, size_t end, std::string_view with) {
    if (holdFrom_ != std::string::npos) {
      held_.push_back({begin, end, std::string(with)});
      return;
    }
    Apply(begin, end, with);
  }
  void Hold(size_t from) {
    if (holdFrom_ == std::string::npos) holdFrom_ = from;
  }
  // Ends the wait; blank: the waiting run [holdFrom, end) is a constant,
  // written as blanks so that the columns after it keep their places.
  void Release(bool blank, size_t end) {
    if (holdFrom_ == std::string::npos) return;
    const size_t from = holdFrom_;
    holdFrom_ = std::string::npos;
    if (blank) Apply(from, end, std::string(end - from, ' '));
    for (const Held& h : held_) Apply(h.begin, h.end, h.with);
    held_.clear();
  }
  std::string Finish() {
    Release(false, 0);
    out_.append(text_, written_, std::string::npos);
    return std::move(out_);
  }

 private:
  struct Held {
    size_t begin, end;
    std::string with;
  };
  void Apply(size_t begin, size_t end, std::string_view with) {
    if (begin < written_) return;
    out_.append(text_, written_, begin - written_);
    out_ += with;
    written_ = end;
  }
  const std::string& text_;
  std::string out_;
  size_t written_ = 0;
  size_t holdFrom_ = std::string::npos;
  std::vector<Held> held_;
};

bool IsInfinity(const std::string& text, const Token& t) {
  const std::string word = Lower(std::string_view(text).substr(t.begin, t.end - t.begin));
  return word == "inf" || word == "infinity";
}

}  // namespace

GuardedLpText GuardLpText(const std::string& text) {
  GuardedLpText result;
  GuardedText out(text);
  auto word = [&](const Token& t) { return text.substr(t.begin, t.end - t.begin); };
  // The objective's constant: the start of a run of signs, its sign, and
  // the number after it while no name has followed yet.
  size_t runStart = std::string::npos;
  double runSign = 1;
  Token pendingNumber;
  bool numberWaits = false;
  auto endRun = [&](bool constant) {
    if (numberWaits && constant) {
      result.constant += runSign * std::strtod(word(pendingNumber).c_str(), nullptr);
      out.Release(true, pendingNumber.end);
    } else {
      out.Release(false, 0);
    }
    runStart = std::string::npos;
    runSign = 1;
    numberWaits = false;
  };
  Token previous;
  bool hasPrevious = false;
  // Each token as it comes, with the one before it.
  auto take = [&](const Token& t) {
    if (hasPrevious) {
      const Token& p = previous;
      // A number glued to a name that starts with a mark or a point, or to
      // another number.
      if (p.kind == Kind::Number && t.begin == p.end && t.line == p.line &&
          ((t.kind == Kind::Name && !IsLetter(text[t.begin])) || t.kind == Kind::Number)) {
        Refuse(p.line, "за числом " + word(p) + " сразу идёт «" + word(t) +
                           "»: число с запятой или с лишними знаками не читается (дробная часть пишется через "
                           "точку, число и имя разделяются пробелом)");
      }
      if (t.section == Section::Bounds && p.section == Section::Bounds && p.kind == Kind::Sign &&
          t.kind == Kind::Name && !IsInfinity(text, t)) {
        Refuse(t.line, "в разделе Bounds после знака " + word(p) + " должно идти число или infinity, а идёт «" +
                           word(t) + "»");
      }
      if (t.section == Section::Bounds && p.section == Section::Bounds && p.kind == Kind::Relation &&
          t.kind == Kind::Name && IsInfinity(text, t)) {
        out.Change(t.begin, t.begin, "+");
      }
    }
    if (numberWaits) endRun(!(t.section == Section::Objective && t.kind == Kind::Name));
    if (t.section == Section::Objective) {
      if (t.kind == Kind::Sign) {
        if (runStart == std::string::npos) {
          runStart = t.begin;
          out.Hold(t.begin);
        }
        if (text[t.begin] == '-') runSign = -runSign;
      } else if (t.kind == Kind::Number) {
        if (runStart == std::string::npos) {
          runStart = t.begin;
          out.Hold(t.begin);
        }
        pendingNumber = t;
        numberWaits = true;
      } else {
        endRun(false);
      }
    } else if (runStart != std::string::npos) {
      endRun(false);
    }
    previous = t;
    hasPrevious = true;
  };
  Section section = Section::Before;
  int line = 1;
  size_t k = 0;
  while (k < text.size()) {
    size_t lineEnd = text.find('\n', k);
    if (lineEnd == std::string::npos) lineEnd = text.size();
    // A line's start: a header opens its section.
    size_t rest = 0;
    const Section opened = Opened(std::string_view(text).substr(k, lineEnd - k), rest);
    if (opened != Section::Before) {
      section = opened;
      if (numberWaits || runStart != std::string::npos) endRun(true);
      hasPrevious = false;
    }
    if (opened == Section::Objective) {
      // The British spellings GLPK does not know.
      const size_t start = text.find_first_not_of(" \t", k);
      const std::string header = Lower(std::string_view(text).substr(start, k + rest - start));
      if (header == "minimise" || header == "maximise") {
        out.Change(start, k + rest, header == "minimise" ? "minimize" : "maximize");
      }
    }
    k += rest;
    while (k < lineEnd) {
      const char c = text[k];
      if (c == '\\') {
        // A comment to the end of the line: GLPK reads it only where a line
        // may end, the format has it anywhere; it is taken out.
        out.Change(k, text[lineEnd - 1] == '\r' ? lineEnd - 1 : lineEnd, "");
        break;
      }
      if (IsBlank(c)) {
        ++k;
        continue;
      }
      Token t;
      t.begin = k;
      t.end = k + 1;
      t.line = line;
      t.section = section;
      if (IsDigit(c) || (c == '.' && k + 1 < lineEnd && IsDigit(text[k + 1]))) {
        t.kind = Kind::Number;
        t.end = NumberEnd(std::string_view(text).substr(0, lineEnd), k);
      } else if (IsNameChar(c)) {
        t.kind = Kind::Name;
        while (t.end < lineEnd && IsNameChar(text[t.end])) ++t.end;
      } else if (c == '+' || c == '-') {
        t.kind = Kind::Sign;
      } else if (c == '<' || c == '>' || c == '=') {
        t.kind = Kind::Relation;
        while (t.end < lineEnd && (text[t.end] == '<' || text[t.end] == '>' || text[t.end] == '=')) ++t.end;
      } else if (c == ':') {
        t.kind = Kind::Colon;
      }
      take(t);
      k = t.end;
    }
    k = lineEnd + 1;
    ++line;
  }
  if (numberWaits) endRun(true);
  result.text = out.Finish();
  return result;
}

}  // namespace simplex::models
