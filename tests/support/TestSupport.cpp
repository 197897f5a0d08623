/*
 * Supports the tests with scratch folders, whole-file reading and writing, loading of a problem
 * through the real file loader, and runs of other programs through the shell. Text is kept as raw
 * bytes throughout, so CP1251 and CR LF reach the comparisons unchanged. LoadText works on the
 * global Store, so each call replaces the problem of the call before. Failing to make the folder,
 * or to read or write a file, throws std::runtime_error.
 */
#include "TestSupport.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <type_traits>

#include "text/Cp1251.h"
#include "input/ProblemLoader.h"
#include "store/ProblemStore.h"

namespace simplex::testing {

TempDir::TempDir(bool enter) {
  std::string pattern = (std::filesystem::temp_directory_path() / "simplex-test-XXXXXX").string();
  // mkdtemp replaces the six X in place, so pattern holds the real folder name after the call.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
  if (enter) {
    // A non-empty previous_ is also the destructor's sign that it has to change back.
    previous_ = std::filesystem::current_path().string();
    std::filesystem::current_path(path_);
  }
}

TempDir::~TempDir() {
  std::error_code ec;
  // The process leaves the folder before it is deleted. The error_code overloads keep a failed
  // cleanup from throwing out of the destructor.
  if (!previous_.empty()) std::filesystem::current_path(previous_, ec);
  // Permissions may have been taken away by a test; give them back first.
  for (auto it = std::filesystem::recursive_directory_iterator(path_, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    // Links are skipped because permissions follows them and would change a folder outside this
    // one. Rights are added before increment steps down into the folder, which needs them.
    if (it->is_directory(ec) && !it->is_symlink(ec)) {
      std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                   std::filesystem::perm_options::add, ec);
    }
  }
  // The iterator visits what is inside path_, not path_ itself.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(path_, ec);
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  // Flushing here reports a write that fails late, such as one crossing the file-size cap; the
  // stream's destructor would swallow it. A file that could not be opened ends here too.
  if (!out.flush()) throw std::runtime_error("cannot write " + path);
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string Cp1251Lines(const std::vector<std::string>& lines) {
  std::string out;
  // The last line is ended as well: {"a", "b"} gives "a\r\nb\r\n", and no lines give an empty
  // string.
  for (const std::string& line : lines) out += Utf8ToCp1251(line) + "\r\n";
  return out;
}

GridTexts LoadText(const TempDir& dir, const std::string& text, int printDetails, const std::string& name) {
  ResetStore();
  const std::string path = dir.File(name);
  WriteFile(path, text);
  GridTexts view;
  // Set after the reset, so the reset cannot undo it, and before the load.
  Store.PrintDetails = printDetails;
  LoadProblemFile(path, view);
  return view;
}

namespace {

template <typename T, size_t N>
bool SameArray(const T (&a)[N], const T (&b)[N]) {
  for (size_t i = 0; i < N; ++i) {
    if constexpr (std::is_array_v<T>) {
      // Arrays of arrays recurse until single elements are reached; these are compared by value,
      // and two NaNs count as equal.
      if (!SameArray(a[i], b[i])) return false;
    } else if (!(a[i] == b[i] || (a[i] != a[i] && b[i] != b[i]))) {
      return false;
    }
  }
  return true;
}

template <typename T>
bool SameField(const T& a, const T& b) {
  if constexpr (std::is_array_v<T>) {
    return SameArray(a, b);
  } else {
    return a == b || (a != a && b != b);
  }
}

}  // namespace

std::string StoreDifference(const ProblemStore& a, const ProblemStore& b) {
  // Every field of the store, by the lists that also make the solve's
  // snapshot.
#define SIMPLEX_SAME_FIELD(name) \
  if (!SameField(a.name, b.name)) return #name;
  SIMPLEX_LOADED_FIELDS(SIMPLEX_SAME_FIELD)
  SIMPLEX_SOLVE_FIELDS(SIMPLEX_SAME_FIELD)
  SIMPLEX_CHECK_FIELDS(SIMPLEX_SAME_FIELD)
#undef SIMPLEX_SAME_FIELD
  return "";
}

std::string Fixture(const std::string& name) { return std::string(SIMPLEX_FIXTURES_DIR) + "/" + name; }

std::string Problem(const std::string& name) { return std::string(SIMPLEX_PROBLEMS_DIR) + "/" + name + ".dat"; }

std::string TestNameOf(std::string problem) {
  std::replace(problem.begin(), problem.end(), '-', '_');
  return problem;
}

std::string FixtureTraceBytes(const std::string& name) {
  std::vector<std::string> lines;
  std::istringstream in(ReadFile(Fixture(name)));
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return Cp1251Lines(lines);
}

ProcessRun RunProgramIn(const TempDir& dir, const std::string& program, const std::vector<std::string>& args) {
  // The quotes make each argument one shell word: without them the "<=" in "1 0 <= 2" would be
  // taken as a redirection.
  std::string command = "cd '" + dir.Path() + "' && LC_ALL=C '" + program + "'";
  for (const std::string& a : args) command += " '" + a + "'";
  command += " >out.txt 2>err.txt";
  ProcessRun run;
  const int raw = std::system(command.c_str());
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.out = ReadFile(dir.File("out.txt"));
  run.err = ReadFile(dir.File("err.txt"));
  // Both files are removed so that dir keeps only what the program itself left.
  std::filesystem::remove(dir.File("out.txt"));
  std::filesystem::remove(dir.File("err.txt"));
  return run;
}

}  // namespace simplex::testing
