// The menu entry opens the files it names: its command takes the file
// (%f), its file types are those the package's MIME file declares, each
// with its name pattern, and it sits in one main category of the menu.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "TestSupport.h"

namespace {

using simplex::testing::ReadFile;
using simplex::testing::TempDir;

const std::string kPackaging = SIMPLEX_PACKAGING_DIR;

// The value of a key of the entry's [Desktop Entry] group.
std::string EntryValue(const std::string& entry, const std::string& key) {
  std::istringstream lines(entry);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
  }
  return "";
}

std::vector<std::string> SplitList(const std::string& value) {
  std::vector<std::string> items;
  std::istringstream parts(value);
  std::string item;
  while (std::getline(parts, item, ';')) {
    if (!item.empty()) items.push_back(item);
  }
  return items;
}

TEST(DesktopEntry, CommandTakesTheOpenedFile) {
  EXPECT_EQ(EntryValue(ReadFile(kPackaging + "/simplex.desktop"), "Exec"), "simplex-gui --desktop %f");
}

TEST(DesktopEntry, OneMainCategory) {
  // The main categories a desktop menu sorts its entries by.
  const std::set<std::string> main = {"AudioVideo", "Audio",    "Video",   "Development", "Education",
                                      "Game",       "Graphics", "Network", "Office",      "Science",
                                      "Settings",   "System",   "Utility"};
  int mains = 0;
  for (const std::string& category : SplitList(EntryValue(ReadFile(kPackaging + "/simplex.desktop"), "Categories"))) {
    mains += main.count(category) > 0;
  }
  EXPECT_EQ(mains, 1);
}

TEST(DesktopEntry, FileTypesAreThoseOfTheMimeFile) {
  const std::vector<std::string> entryTypes =
      SplitList(EntryValue(ReadFile(kPackaging + "/simplex.desktop"), "MimeType"));
  const std::string xml = ReadFile(kPackaging + "/simplex-mime.xml");
  std::vector<std::string> declared;
  const std::regex type("<mime-type type=\"([^\"]+)\"");
  for (auto it = std::sregex_iterator(xml.begin(), xml.end(), type); it != std::sregex_iterator(); ++it) {
    declared.push_back((*it)[1]);
  }
  EXPECT_EQ(entryTypes, (std::vector<std::string>{"application/x-simplex-data", "text/x-lp", "text/x-mps"}));
  EXPECT_EQ(declared, entryTypes);
}

// The MIME file as the desktop's database reads it: each pattern gives its
// type.
TEST(DesktopEntry, MimeDatabaseMapsThePatterns) {
  if (std::system("command -v update-mime-database >/dev/null 2>&1") != 0) {
    GTEST_SKIP() << "update-mime-database (Debian package shared-mime-info) is not installed";
  }
  const TempDir dir;
  const std::string packages = dir.Path() + "/packages";
  const std::string command = "mkdir -p '" + packages + "' && cp '" + kPackaging + "/simplex-mime.xml' '" + packages +
                              "/simplex.xml' && update-mime-database '" + dir.Path() + "' 2>'" + dir.File("err.txt") +
                              "'";
  ASSERT_EQ(std::system(command.c_str()), 0) << ReadFile(dir.File("err.txt"));
  const std::string globs = ReadFile(dir.File("globs2"));
  EXPECT_NE(globs.find("10:application/x-simplex-data:*.dat\n"), std::string::npos) << globs;
  EXPECT_NE(globs.find("50:text/x-lp:*.lp\n"), std::string::npos) << globs;
  EXPECT_NE(globs.find("50:text/x-mps:*.mps\n"), std::string::npos) << globs;
}

}  // namespace
