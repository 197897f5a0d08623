/*
 * Makes a man page from help text in one pass over its lines. ManPageFromHelp writes the title and
 * NAME section, then tests each line as usage, blank, option, continuation of an option, heading
 * or plain text, in that order, so a line taken by one test never reaches the next. What a line
 * means also depends on the state carried between lines: the section reached, whether an option is
 * still open and whether a paragraph break is due. The small helpers each judge or rewrite a
 * single piece of text.
 */
#include "ManPage.h"

#include <cctype>
#include <sstream>
#include <vector>

namespace simplex {

namespace {

bool IsBlank(const std::string& line) { return line.find_first_not_of(" \t") == std::string::npos; }

std::size_t Indent(const std::string& line) {
  const std::size_t at = line.find_first_not_of(" \t");
  return at == std::string::npos ? line.size() : at;
}

std::string Trim(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Text as roff reads it literally: backslashes escaped, a dash that starts
// a word (an option) as a minus sign, and a line that would begin with a
// control character guarded.
std::string Roff(const std::string& text, bool allDashes = false) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\\') {
      out += "\\e";
    } else if (c == '-' && (allDashes || i == 0 || text[i - 1] == ' ' || text[i - 1] == '-' ||
                            text[i - 1] == '[' || text[i - 1] == '(' || text[i - 1] == '|')) {
      // Without allDashes, "--add-row" becomes "\-\-add-row": the first dash starts the text, the
      // second follows a dash, and the third follows a letter and stays a plain hyphen.
      out += "\\-";
    } else {
      out += c;
    }
  }
  // Added after the loop, so that the backslash of the guard is not escaped itself. ".5" becomes
  // "\&.5", which prints the same but is no roff request.
  if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out = "\\&" + out;
  return out;
}

// An operand described like an option: "FILE       a data file to open".
bool IsOperand(const std::string& text) {
  // Two blanks must end the name: "FILE  a data file" has its gap at 4 and passes, while "FILE a
  // data file" has none and stays plain text.
  const std::size_t gap = text.find("  ");
  if (gap == std::string::npos || gap == 0) return false;
  for (std::size_t i = 0; i < gap; ++i) {
    // The cast keeps bytes above 127, as in UTF-8 text, from reaching the ctype functions as
    // negative values, for which they are undefined.
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (!std::isupper(c) && !std::isdigit(c) && c != '_' && c != '.') return false;
  }
  return true;
}

std::string Upper(const std::string& text) {
  std::string out = text;
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// "Exit status: 0 optimum" -> heading "Exit status", rest "0 optimum": a
// short heading before the first colon, a capital and then small letters
// and blanks ("Reads FILE: ..." is no heading).
bool SplitHeading(const std::string& line, std::string& heading, std::string& rest) {
  const std::size_t colon = line.find(':');
  // In "Exit status: 0 optimum" the colon is at 11, within the limit of 24. heading and rest are
  // set only when every test has passed.
  if (colon == std::string::npos || colon == 0 || colon > 24) return false;
  if (!std::isupper(static_cast<unsigned char>(line[0]))) return false;
  for (std::size_t i = 1; i < colon; ++i) {
    const unsigned char c = static_cast<unsigned char>(line[i]);
    if (!std::islower(c) && c != ' ') return false;
  }
  heading = line.substr(0, colon);
  rest = Trim(line.substr(colon + 1));
  if (!rest.empty()) rest[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(rest[0])));
  return true;
}

}  // namespace

std::string ManPageFromHelp(const ManPageInfo& info, const std::string& helpText) {
  std::vector<std::string> lines;
  std::istringstream in(helpText);
  for (std::string line; std::getline(in, line);) lines.push_back(line);

  std::ostringstream out;
  out << ".TH \"" << Upper(info.program) << "\" \"1\" \"" << info.date << "\" \"" << Roff(info.version)
      << "\" \"User Commands\"\n";
  out << ".SH NAME\n" << Roff(info.program, true) << " \\- " << Roff(info.summary) << "\n";

  // Blank and usage lines leave this state alone. Start lasts until the first option or plain
  // line.
  enum class Where { Start, Description, Options, After } where = Where::Start;
  bool synopsis = false, paragraphPending = false, optionOpen = false;
  for (const std::string& line : lines) {
    const std::string text = Trim(line);
    if (text.rfind("Usage:", 0) == 0) {
      if (!synopsis) out << ".SH SYNOPSIS\n";
      else out << ".br\n";
      synopsis = true;
      const std::string usage = Trim(text.substr(6));
      // With no blank, space is npos and the substr below takes the whole text as the program
      // name.
      const std::size_t space = usage.find(' ');
      out << ".B " << Roff(usage.substr(0, space), true) << "\n";
      if (space != std::string::npos) out << Roff(Trim(usage.substr(space + 1))) << "\n";
      continue;
    }
    if (IsBlank(line)) {
      // The break is only noted here and written before the next plain line, so a blank line
      // before an option or a heading leaves no stray .PP.
      paragraphPending = where != Where::Start;
      optionOpen = false;
      continue;
    }
    const std::size_t indent = Indent(line);
    // Blank lines are gone by now, so text[0] exists.
    if (indent > 0 && (text[0] == '-' || IsOperand(text))) {
      if (where != Where::Options) out << ".SH OPTIONS\n";
      where = Where::Options;
      // An option without a gap is all tag; its description can then come from the indented lines
      // below it.
      const std::size_t gap = text.find("  ");
      out << ".TP\n.B " << Roff(text.substr(0, gap), true) << "\n";
      if (gap != std::string::npos) out << Roff(Trim(text.substr(gap))) << "\n";
      optionOpen = true;
      paragraphPending = false;
      continue;
    }
    // A blank line closes the option, so an indented line after one is plain text, not a
    // continuation.
    if (indent > 0 && optionOpen) {
      out << Roff(text) << "\n";
      continue;
    }
    optionOpen = false;
    std::string heading, rest;
    if (where == Where::Start) {
      out << ".SH DESCRIPTION\n";
      where = Where::Description;
    } else if (where != Where::Description && SplitHeading(text, heading, rest)) {
      out << ".SH \"" << Upper(heading) << "\"\n";
      if (!rest.empty()) out << Roff(rest) << "\n";
      where = Where::After;
      paragraphPending = false;
      continue;
    } else if (where == Where::Options) {
      // Ends the indentation that .TP set up. The pending break is dropped below, as this .PP
      // already serves for it.
      out << ".PP\n";
      where = Where::After;
      paragraphPending = false;
    }
    if (paragraphPending) out << ".PP\n";
    paragraphPending = false;
    out << Roff(text) << "\n";
  }
  return out.str();
}

}  // namespace simplex
