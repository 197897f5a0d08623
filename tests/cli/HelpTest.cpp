// The --help text of each command-line program against its own option
// parser: every option the parser compares an argument with appears in the
// Usage lines and has a line of its own in the option list, so that an
// option added to the parser cannot be left out of the help.
#include <gtest/gtest.h>

#include <cctype>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "TestSupport.h"

namespace simplex {
namespace {

using testing::ReadFile;
using testing::TempDir;

// The options a program's source compares its arguments with
// (arg == "--json").
std::set<std::string> ParsedOptions(const std::string& source) {
  const std::string text = ReadFile(source);
  const std::regex compared(R"re(arg\s*==\s*"(-[^"]*)")re");
  std::set<std::string> options;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), compared); it != std::sregex_iterator(); ++it) {
    options.insert((*it)[1].str());
  }
  return options;
}

// Whether text holds option as a word of its own ("--exact" but not as the
// start of "--exact-limit").
bool HoldsOption(const std::string& text, const std::string& option) {
  const auto optionChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-'; };
  for (size_t at = text.find(option); at != std::string::npos; at = text.find(option, at + 1)) {
    const size_t end = at + option.size();
    if ((at == 0 || !optionChar(text[at - 1])) && (end == text.size() || !optionChar(text[end]))) return true;
  }
  return false;
}

struct Program {
  const char* path;
  const char* source;
  size_t atLeast;  // options the parser is known to take, so that a failed scan shows
};

TEST(HelpTest, UsageAndOptionListNameEveryOptionTheParserTakes) {
  const Program programs[] = {
      {SIMPLEX_CLI_PATH, SIMPLEX_CLI_SOURCE, 15},
      {SIMPLEX_CONVERT_PATH, SIMPLEX_CONVERT_SOURCE, 5},
  };
  for (const Program& program : programs) {
    TempDir dir;
    const testing::ProcessRun run = testing::RunProgramIn(dir, program.path, {"--help"});
    ASSERT_EQ(run.status, 0) << program.path;
    EXPECT_EQ(run.err, "") << program.path;
    std::string usage, optionLines;
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);) {
      if (line.rfind("Usage: ", 0) == 0) usage += line + "\n";
      if (line.rfind("  -", 0) == 0) optionLines += line + "\n";
    }
    const std::set<std::string> options = ParsedOptions(program.source);
    EXPECT_GE(options.size(), program.atLeast) << program.source;
    for (const std::string& option : options) {
      EXPECT_TRUE(HoldsOption(usage, option)) << program.path << ": the Usage lines lack " << option;
      EXPECT_TRUE(HoldsOption(optionLines, option)) << program.path << ": no option line for " << option;
    }
  }
}

// The test above reads options as the parsers spell them; it must see the
// options that take a value and the short ones too.
TEST(HelpTest, OptionsAreFoundInTheParsersSource) {
  const std::set<std::string> cli = ParsedOptions(SIMPLEX_CLI_SOURCE);
  for (const char* option : {"--exact-limit", "--pivots", "--format", "--data", "-h", "--version", "--json"}) {
    EXPECT_EQ(cli.count(option), 1u) << option;
  }
  const std::set<std::string> convert = ParsedOptions(SIMPLEX_CONVERT_SOURCE);
  EXPECT_EQ(convert, (std::set<std::string>{"--data", "--from", "--to", "--help", "-h", "--version"}));
}

}  // namespace
}  // namespace simplex
