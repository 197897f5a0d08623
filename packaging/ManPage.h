// A manual page in roff (the man macros) made from a program's own --help
// text, so that the two never disagree.
//
// The help text is read as:
//   "Usage: ..." lines                   the SYNOPSIS
//   plain lines up to the first option   the DESCRIPTION (a blank line
//                                        starts a new paragraph)
//   indented lines starting with "-"     the OPTIONS: the option and its
//   or with an operand in capitals       arguments, two blanks, the text;
//                                        more indented lines go on with it
//   plain lines after the options        a "Heading: text" line opens a
//                                        section named after the heading
//                                        (e.g. EXIT STATUS), other lines go
//                                        on with the section before
#pragma once

#include <string>

namespace simplex {

struct ManPageInfo {
  std::string program;  // "simplex-cli"
  std::string summary;  // the NAME line's text after the dash
  std::string version;  // the first line of the program's --version
  std::string date;     // "2026-12-15"
};

std::string ManPageFromHelp(const ManPageInfo& info, const std::string& helpText);

}  // namespace simplex
