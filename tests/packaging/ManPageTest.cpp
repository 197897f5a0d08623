// Manual pages made from --help texts: the sections, the option list and
// roff's special characters, compared whole.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

#include "ManPage.h"

namespace simplex {
namespace {

// Each case feeds one help text to ManPageFromHelp and compares the whole returned page with kHead
// plus that case's own sections, so a changed line break or escape anywhere fails the test. The
// fixed details in kInfo produce the shared head, and kCases holds only what follows it. The name
// function at the end turns each case's description into a test name that GoogleTest accepts.
const ManPageInfo kInfo = {"simplex-cli", "solve a linear program", "simplex-cli 1.0", "2026-12-15"};
// The name is in capitals only in the .TH line. Its hyphen is written \- in the NAME section but
// stays plain inside the quoted .TH fields.
const std::string kHead =
    ".TH \"SIMPLEX-CLI\" \"1\" \"2026-12-15\" \"simplex-cli 1.0\" \"User Commands\"\n"
    ".SH NAME\n"
    "simplex\\-cli \\- solve a linear program\n";

struct Case {
  const char* name;
  std::string help;
  std::string page;  // after kHead
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case.
// Without it a failure would show the parameter as raw bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class ManPageTest : public ::testing::TestWithParam<Case> {};

TEST_P(ManPageTest, IsMadeFromTheHelpText) {
  EXPECT_EQ(ManPageFromHelp(kInfo, GetParam().help), kHead + GetParam().page);
}

// Expected pages also fix what stays unchanged: "two-phase" in running text keeps a plain hyphen,
// while option names get \-. "Files: the examples" becomes a section whose text starts with a
// capital, but "Reads FILE: with" remains a paragraph. A line starting with a dot gets \& in
// front, or roff would read it as a request.
const Case kCases[] = {
    {"usage, description, options, exit status",
     "Usage: simplex-cli [--details] FILE\n"
     "Solves the data file FILE\n"
     "and prints the results.\n"
     "  --details  write every table\n"
     "  --help     print this text\n"
     "Exit status: 0 optimum, 1 error.\n",
     ".SH SYNOPSIS\n"
     ".B simplex\\-cli\n"
     "[\\-\\-details] FILE\n"
     ".SH DESCRIPTION\n"
     "Solves the data file FILE\n"
     "and prints the results.\n"
     ".SH OPTIONS\n"
     ".TP\n.B \\-\\-details\nwrite every table\n"
     ".TP\n.B \\-\\-help\nprint this text\n"
     ".SH \"EXIT STATUS\"\n"
     "0 optimum, 1 error.\n"},
    {"operands, options with arguments and text on further lines",
     "Usage: simplex-cli [--format FORMAT] FILE\n"
     "  FILE             the data file\n"
     "  --format FORMAT  lp or mps;\n"
     "                   the default is lp\n"
     "  -x, --exact\n"
     "        exact arithmetic\n"
     "Files: the examples are in\n"
     "share/simplex/examples.\n",
     ".SH SYNOPSIS\n"
     ".B simplex\\-cli\n"
     "[\\-\\-format FORMAT] FILE\n"
     ".SH OPTIONS\n"
     ".TP\n.B FILE\nthe data file\n"
     ".TP\n.B \\-\\-format FORMAT\nlp or mps;\nthe default is lp\n"
     ".TP\n.B \\-x, \\-\\-exact\nexact arithmetic\n"
     ".SH \"FILES\"\n"
     "The examples are in\n"
     "share/simplex/examples.\n"},
    {"paragraphs, roff characters, two usages, plain text after the options",
     "Usage: simplex-cli FILE\n"
     "Usage: simplex-cli --help\n"
     "A back\\slash and a two-phase method.\n"
     "\n"
     ".dat files are read; 'quoted' too.\n"
     "  --help  print this text\n"
     "Reads FILE: with a colon late in the line.\n",
     ".SH SYNOPSIS\n"
     ".B simplex\\-cli\n"
     "FILE\n"
     ".br\n"
     ".B simplex\\-cli\n"
     "\\-\\-help\n"
     ".SH DESCRIPTION\n"
     "A back\\eslash and a two-phase method.\n"
     ".PP\n"
     "\\&.dat files are read; 'quoted' too.\n"
     ".SH OPTIONS\n"
     ".TP\n.B \\-\\-help\nprint this text\n"
     ".PP\n"
     "Reads FILE: with a colon late in the line.\n"},
};

INSTANTIATE_TEST_SUITE_P(HelpTexts, ManPageTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           std::string name = info.param.name;
                           for (char& c : name) {
                             // Test names may hold only letters, digits and underscores, so
                             // "usage, description" becomes "usage__description". The cast matters
                             // because isalnum is undefined for negative char values.
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return name;
                         });

}  // namespace
}  // namespace simplex
