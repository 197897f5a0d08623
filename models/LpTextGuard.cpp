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
  Kind kind;
  size_t begin, end;
  int line;
  Section section;
};

// The characters of a name in the LP format as GLPK reads it: letters,
// digits and these marks; a name does not start with a digit or a point.
bool IsNameChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 128 ||
         (c != '\0' && std::strchr("!\"#$%&()/,.;?@_`'{}|~", c) != nullptr);
}
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_' || static_cast<unsigned char>(c) >= 128; }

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
    while (k < line.size() && (line[k] == ' ' || line[k] == '\t' || line[k] == '\r')) ++k;
    const size_t start = k;
    while (k < line.size() && !(line[k] == ' ' || line[k] == '\t' || line[k] == '\r') && line[k] != '\\') ++k;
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

struct Edit {
  size_t begin, end;
  std::string with;
};

// The tokens of the text, and in headers the edits of the British
// spellings GLPK does not know.
std::vector<Token> Tokens(const std::string& text, std::vector<Edit>& edits) {
  std::vector<Token> tokens;
  Section section = Section::Before;
  int line = 1;
  size_t k = 0;
  while (k < text.size()) {
    // A line's start: a header opens its section.
    size_t lineEnd = text.find('\n', k);
    if (lineEnd == std::string::npos) lineEnd = text.size();
    size_t rest = 0;
    const Section opened = Opened(std::string_view(text).substr(k, lineEnd - k), rest);
    if (opened != Section::Before) section = opened;
    if (opened == Section::Objective) {
      const size_t start = text.find_first_not_of(" \t", k);
      const std::string header = Lower(std::string_view(text).substr(start, k + rest - start));
      if (header == "minimise" || header == "maximise") {
        edits.push_back({start, k + rest, header == "minimise" ? "minimize" : "maximize"});
      }
    }
    k += rest;
    while (k < lineEnd) {
      const char c = text[k];
      if (c == '\\') {
        // A comment to the end of the line: GLPK reads it only where a line
        // may end, the format has it anywhere; it is taken out.
        edits.push_back({k, text[lineEnd - 1] == '\r' && lineEnd > k ? lineEnd - 1 : lineEnd, ""});
        break;
      }
      if (c == ' ' || c == '\t' || c == '\r') {
        ++k;
        continue;
      }
      Kind kind = Kind::Other;
      size_t end = k + 1;
      if (IsDigit(c) || (c == '.' && k + 1 < lineEnd && IsDigit(text[k + 1]))) {
        kind = Kind::Number;
        end = NumberEnd(std::string_view(text).substr(0, lineEnd), k);
      } else if (IsNameChar(c)) {
        kind = Kind::Name;
        while (end < lineEnd && IsNameChar(text[end])) ++end;
      } else if (c == '+' || c == '-') {
        kind = Kind::Sign;
      } else if (c == '<' || c == '>' || c == '=') {
        kind = Kind::Relation;
        while (end < lineEnd && (text[end] == '<' || text[end] == '>' || text[end] == '=')) ++end;
      } else if (c == ':') {
        kind = Kind::Colon;
      }
      tokens.push_back({kind, k, end, line, section});
      k = end;
    }
    k = lineEnd + 1;
    ++line;
  }
  return tokens;
}

bool IsInfinity(const std::string& text, const Token& t) {
  const std::string word = Lower(std::string_view(text).substr(t.begin, t.end - t.begin));
  return word == "inf" || word == "infinity";
}

}  // namespace

GuardedLpText GuardLpText(const std::string& text) {
  std::vector<Edit> edits;
  const std::vector<Token> tokens = Tokens(text, edits);
  GuardedLpText out;
  auto word = [&](const Token& t) { return text.substr(t.begin, t.end - t.begin); };
  for (size_t n = 0; n < tokens.size(); ++n) {
    const Token& t = tokens[n];
    const Token* next = n + 1 < tokens.size() ? &tokens[n + 1] : nullptr;
    // A number glued to a name that starts with a mark or a point.
    if (t.kind == Kind::Number && next != nullptr && next->begin == t.end && next->line == t.line &&
        ((next->kind == Kind::Name && !IsLetter(text[next->begin])) || next->kind == Kind::Number)) {
      Refuse(t.line, "за числом " + word(t) + " сразу идёт «" + word(*next) +
                         "»: число с запятой или с лишними знаками не читается (дробная часть пишется через "
                         "точку, число и имя разделяются пробелом)");
    }
    if (t.section == Section::Bounds && t.kind == Kind::Sign && next != nullptr && next->kind == Kind::Name &&
        !IsInfinity(text, *next)) {
      Refuse(next->line, "в разделе Bounds после знака " + word(t) + " должно идти число или infinity, а идёт «" +
                             word(*next) + "»");
    }
    if (t.section == Section::Bounds && t.kind == Kind::Relation && next != nullptr && next->kind == Kind::Name &&
        IsInfinity(text, *next)) {
      edits.push_back({next->begin, next->begin, "+"});
    }
  }
  // Constants of the objective: a number with its signs that no name
  // follows. The objective's label ("obj:") is not a term.
  for (size_t n = 0; n < tokens.size(); ++n) {
    if (tokens[n].section != Section::Objective) continue;
    if (tokens[n].kind == Kind::Name && n + 1 < tokens.size() && tokens[n + 1].kind == Kind::Colon) {
      ++n;
      continue;
    }
    size_t start = n;
    double sign = 1;
    while (n < tokens.size() && tokens[n].section == Section::Objective && tokens[n].kind == Kind::Sign) {
      if (text[tokens[n].begin] == '-') sign = -sign;
      ++n;
    }
    if (n >= tokens.size() || tokens[n].section != Section::Objective) break;
    if (tokens[n].kind != Kind::Number) continue;
    const bool named = n + 1 < tokens.size() && tokens[n + 1].section == Section::Objective &&
                       tokens[n + 1].kind == Kind::Name;
    if (named) {
      ++n;
      continue;
    }
    const std::string number = word(tokens[n]);
    out.constant += sign * std::strtod(number.c_str(), nullptr);
    for (size_t k = start; k <= n; ++k) edits.push_back({tokens[k].begin, tokens[k].end, std::string(tokens[k].end - tokens[k].begin, ' ')});
  }
  std::sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.begin < b.begin; });
  out.text.reserve(text.size() + edits.size());
  size_t at = 0;
  for (const Edit& e : edits) {
    if (e.begin < at) continue;
    out.text.append(text, at, e.begin - at);
    out.text += e.with;
    at = e.end;
  }
  out.text.append(text, at, std::string::npos);
  return out;
}

}  // namespace simplex::models
