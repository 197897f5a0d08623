/*
 * Checks the two line readers on real files in temporary folders and on a device path, comparing
 * decoded lines or exact error texts. Where an exception is expected, error starts empty, so a
 * read that returns normally fails the comparison too.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "store/Errors.h"
#include "TestSupport.h"
#include "input/TextLines.h"

namespace simplex {
namespace {

using testing::Cp1251Lines;
using testing::TempDir;
using testing::WriteFile;
using Lines = std::vector<std::string>;

TEST(HelpTextTest, LinesEndAtCrLfLfOrCr) {
  struct Case {
    const char* name;
    std::string bytes;
    Lines lines;
  };
  // A break ends a line instead of separating two: "a\r\n\r\nb\n" gives three lines with none
  // after the last break, and CR LF counts once.
  const Case cases[] = {
      {"CR LF", Cp1251Lines({"Первая", "Вторая"}), {"Первая", "Вторая"}},
      {"LF and lone CR", "a\nb\rc", {"a", "b", "c"}},
      {"empty lines kept", "a\r\n\r\nb\n", {"a", "", "b"}},
      {"empty file", "", {}},
      {"one break", "\r\n", {""}},
  };
  for (const auto& c : cases) {
    TempDir dir;
    WriteFile(dir.File("Tavik.txt"), c.bytes);
    EXPECT_EQ(ReadHelpTextLines(dir.File("Tavik.txt")), c.lines) << c.name;
  }
}

TEST(HelpTextTest, AMissingFileNamesItsFullPath) {
  TempDir dir(/*enter=*/true);
  std::string error;
  try {
    ReadHelpTextLines("Tavik.txt");
  } catch (const SimplexError& e) {
    error = e.what();
  }
  // The reader gets a bare name, so the message must complete it with the entered folder's path.
  const std::string full = std::filesystem::current_path().string() + "/Tavik.txt";
  EXPECT_EQ(error, "Cannot open file \"" + full + "\". No such file or directory.");
}

TEST(HelpTextTest, ADirectoryCannotBeRead) {
  TempDir dir;
  std::filesystem::create_directory(dir.File("Tavik.txt"));
  std::string error;
  try {
    ReadHelpTextLines(dir.File("Tavik.txt"));
  } catch (const SimplexError& e) {
    error = e.what();
  }
  EXPECT_EQ(error, "Cannot open file \"" + dir.File("Tavik.txt") + "\". Is a directory.");
}

TEST(NamesFileTest, AnEndlessDeviceIsRefused) {
  std::string error;
  try {
    ReadNamesLines("/dev/zero");
  } catch (const InOutError& e) {
    error = e.what();
  }
  EXPECT_EQ(error, "I/O error 22");
}

TEST(NamesFileTest, UndefinedCp1251BytesBecomeReplacementCharacters) {
  TempDir dir;
  // The \x escape ends at z, which is no hex digit; byte 98 must come back as U+FFFD, three bytes
  // in UTF-8.
  WriteFile(dir.File("n.res"), "a\x98z\n");
  EXPECT_EQ(ReadNamesLines(dir.File("n.res")), Lines{"a\xEF\xBF\xBDz"});
}

}  // namespace
}  // namespace simplex
