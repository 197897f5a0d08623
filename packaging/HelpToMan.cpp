// simplex-help2man: writes the manual page of a program from its --help
// text on standard input. Used by the build for every installed program.
//
//   simplex-help2man PROGRAM SUMMARY VERSION DATE < help.txt > PROGRAM.1
#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>

#include "ManPage.h"

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fputs("usage: simplex-help2man PROGRAM SUMMARY VERSION DATE < HELP > MANPAGE\n", stderr);
    return 1;
  }
  const std::string help((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
  const std::string page = simplex::ManPageFromHelp({argv[1], argv[2], argv[3], argv[4]}, help);
  std::fwrite(page.data(), 1, page.size(), stdout);
  return std::fflush(stdout) == 0 ? 0 : 1;
}
