// The working folder of a start from the applications menu: where the XDG
// rules put it, its first start, later starts that keep the user's files,
// and folders that cannot be made or written.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "platform/WorkingFolder.h"

namespace simplex::ui {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;
using Names = std::vector<std::string>;

// DataHome takes both values as arguments, so the cases need not touch the environment of the test
// process.
TEST(DataHomeTest, FollowsTheBaseDirectoryRules) {
  struct Case {
    const char* name;
    // In this field and in home, nullptr stands for an unset variable and "" for one that is set
    // but empty.
    const char* xdgDataHome;
    const char* home;
    const char* expected;
  };
  const Case cases[] = {
      {"absolute XDG_DATA_HOME", "/data/u", "/home/u", "/data/u"},
      {"unset", nullptr, "/home/u", "/home/u/.local/share"},
      {"empty", "", "/home/u", "/home/u/.local/share"},
      {"relative is ignored", "data/u", "/home/u", "/home/u/.local/share"},
      {"dot-relative is ignored", "./data", "/home/u", "/home/u/.local/share"},
      {"normalised", "/data/./x/../u", "/home/u", "/data/u"},
      {"missing folder is still the place", "/no/such/folder", "/home/u", "/no/such/folder"},
      {"XDG_DATA_HOME needs no HOME", "/data/u", nullptr, "/data/u"},
  };
  // Paths compare element by element, without resolving dots, so "/data/./x/../u" matches
  // "/data/u" only if DataHome itself normalises it.
  for (const Case& c : cases) EXPECT_EQ(DataHome(c.xdgDataHome, c.home), fs::path(c.expected)) << c.name;
}

TEST(DataHomeTest, WithoutAnAbsoluteHomeThereIsNone) {
  // Neither value is usable in any pair: both unset, both empty, both relative. A relative home is
  // refused, not resolved against the current folder.
  const std::pair<const char*, const char*> cases[] = {{nullptr, nullptr}, {"", ""}, {"rel", "home/u"}};
  for (const auto& [xdg, home] : cases) EXPECT_THROW(DataHome(xdg, home), WorkingFolderError);
}

// Prepared examples of our own: two problem files, the help text and a
// folder, which is not copied.
class WorkingFolderTest : public ::testing::Test {
 protected:
  // Runs before each test on a new fixture object, so a test may change its folders without
  // affecting the next one.
  void SetUp() override {
    examples_ = root_.File("examples");
    fs::create_directories(examples_ + "/sub");
    WriteFile(examples_ + "/a.dat", "0 0 1 1 0.0001\n1\n-1\n4\n");
    WriteFile(examples_ + "/a.res", "Row\r\n");
    WriteFile(examples_ + "/Tavik.txt", "Sample\r\n");
  }
  // Sorted, because directory_iterator gives entries in no fixed order. Folders are listed too, so
  // a copied "sub" would show up as an extra name.
  static Names Listing(const fs::path& folder) {
    Names names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  TempDir root_;
  std::string examples_;
};

TEST_F(WorkingFolderTest, FirstStartMakesTheFolderWithCopiesOfTheExamples) {
  // Not even "home" exists yet, so the call has to make the whole chain of parents.
  const fs::path folder = fs::path(root_.Path()) / "home/.local/share/simplex";
  // The result names the files copied by this call. Capitals sort before small letters, hence
  // "Tavik.txt" first.
  EXPECT_EQ(PrepareWorkingFolder(folder, examples_), Names({"Tavik.txt", "a.dat", "a.res"}));
  EXPECT_EQ(Listing(folder), Names({"Tavik.txt", "a.dat", "a.res"}));
  EXPECT_EQ(ReadFile((folder / "a.dat").string()), "0 0 1 1 0.0001\n1\n-1\n4\n");
  EXPECT_EQ(ReadFile((folder / "Tavik.txt").string()), "Sample\r\n");
  // Every folder it made is the user's alone.
  for (const fs::path& made : {folder, folder.parent_path(), folder.parent_path().parent_path()}) {
    struct stat st {};
    ASSERT_EQ(::stat(made.c_str(), &st), 0) << made;
    // The mask keeps the nine permission bits and drops the file type, which st_mode also holds.
    EXPECT_EQ(st.st_mode & 0777, 0700u) << made;
  }
}

TEST_F(WorkingFolderTest, LaterStartsKeepTheUsersFilesAndRestoreMissingOnes) {
  const fs::path folder = fs::path(root_.Path()) / "simplex";
  PrepareWorkingFolder(folder, examples_);
  WriteFile((folder / "Tavik.txt").string(), "My own notes\n");
  fs::remove(folder / "a.res");
  WriteFile((folder / "mine.dat").string(), "1");
  fs::create_symlink("nowhere", folder / "a.dat.lnk");
  // The name must be free first: create_symlink fails on an existing one.
  fs::remove(folder / "a.dat");
  fs::create_symlink("nowhere", folder / "a.dat");  // a dangling link is the user's too

  // Of the three examples only a.res is missing: Tavik.txt is there with other text, and the name
  // a.dat is taken by the link.
  EXPECT_EQ(PrepareWorkingFolder(folder, examples_), Names({"a.res"}));
  EXPECT_EQ(ReadFile((folder / "Tavik.txt").string()), "My own notes\n");
  EXPECT_EQ(ReadFile((folder / "a.res").string()), "Row\r\n");
  EXPECT_EQ(ReadFile((folder / "mine.dat").string()), "1");
  EXPECT_TRUE(fs::is_symlink(folder / "a.dat"));
  EXPECT_EQ(fs::read_symlink(folder / "a.dat"), "nowhere");
  // With nothing missing, a further start copies nothing.
  EXPECT_EQ(PrepareWorkingFolder(folder, examples_), Names());
}

TEST_F(WorkingFolderTest, MissingExamplesLeaveAnEmptyFolder) {
  const fs::path folder = fs::path(root_.Path()) / "simplex";
  EXPECT_EQ(PrepareWorkingFolder(folder, root_.File("no-examples")), Names());
  EXPECT_TRUE(fs::is_directory(folder));
}

// A file where the folder or one of its parents should be: an error naming
// the folder, and the file as it was.
TEST_F(WorkingFolderTest, AFileInThePlaceOfTheFolderIsAnError) {
  // The first blocker stands at the folder's own place, the second at its parent's. The error
  // names the full folder in both cases.
  for (const char* blocker : {"share/simplex", "share"}) {
    // A new home for each pass: "share" is a folder in the first and a file in the second.
    TempDir home;
    const fs::path folder = fs::path(home.Path()) / "share/simplex";
    const fs::path file = fs::path(home.Path()) / blocker;
    fs::create_directories(file.parent_path());
    WriteFile(file.string(), "keep me");
    try {
      PrepareWorkingFolder(folder, examples_);
      ADD_FAILURE() << blocker << ": no error";
    } catch (const WorkingFolderError& error) {
      EXPECT_EQ(std::string(error.what()), folder.string() + ": Not a directory") << blocker;
    }
    EXPECT_EQ(ReadFile(file.string()), "keep me") << blocker;
  }
}

// Runs check as an ordinary user: as root, in a child process that gives
// up root first (root may write into a read-only folder).
bool AsOrdinaryUser(const std::function<bool()>& check) {
  if (::geteuid() != 0) return check();
  const pid_t child = ::fork();
  if (child == 0) {
    // The group goes first, since after setuid the process no longer has the right to change it.
    // If either call fails, check is not run and the child reports failure.
    const bool ok = ::setgid(65534) == 0 && ::setuid(65534) == 0 && check();
    ::_exit(ok ? 0 : 1);
  }
  int status = 0;
  // Only the exit status comes back from the child, which is why check returns a bool instead of
  // using EXPECT macros. A failed fork, a failed wait or a child killed by a signal counts as
  // false.
  return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(WorkingFolderTest, AReadOnlyHomeIsAnError) {
  const fs::path home = fs::path(root_.Path()) / "home";
  fs::create_directories(home);
  // Lets the other user of the child process pass through the root to reach home.
  fs::permissions(root_.Path(), fs::perms(0755));
  fs::permissions(home, fs::perms(0555));
  const fs::path folder = home / ".local/share/simplex";
  EXPECT_TRUE(AsOrdinaryUser([&] {
    try {
      PrepareWorkingFolder(folder, examples_);
    } catch (const WorkingFolderError& error) {
      // The folder named is the first one that could not be made, .local, not the working folder
      // at the end of the path.
      return std::string(error.what()) == (home / ".local").string() + ": Permission denied";
    }
    return false;
  }));
  EXPECT_FALSE(fs::exists(home / ".local"));
}

TEST_F(WorkingFolderTest, AFolderThatCannotBeWrittenIsAnError) {
  const fs::path folder = fs::path(root_.Path()) / "simplex";
  PrepareWorkingFolder(folder, examples_);
  // Leaves the next start a file to copy, so that it has to write into the folder.
  fs::remove(folder / "a.res");
  fs::permissions(root_.Path(), fs::perms(0755));
  fs::permissions(folder, fs::perms(0555));
  EXPECT_TRUE(AsOrdinaryUser([&] {
    try {
      PrepareWorkingFolder(folder, examples_);
    } catch (const WorkingFolderError& error) {
      // Here the folder exists, and the error names it rather than the file that could not be
      // copied.
      return std::string(error.what()) == folder.string() + ": Permission denied";
    }
    return false;
  }));
  EXPECT_FALSE(fs::exists(folder / "a.res"));
}

}  // namespace
}  // namespace simplex::ui
