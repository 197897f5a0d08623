// How simplex-convert leaves its files when it is killed, interrupted or
// refused: a data file, its names file and its map form one set, and the
// folder holds the old set or the new one, byte for byte, with no temporary
// file left; the names of the companions never reach past OUT's own name;
// the files get the mode the umask allows.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "TestSupport.h"

namespace simplex {
namespace {

using testing::Fixture;
using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

std::string Model(const std::string& name) { return Fixture("models/" + name); }

// The folder's files by name with their bytes (a folder in it as "/").
std::map<std::string, std::string> Contents(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename();
    files[name] = entry.is_directory() ? "/" : ReadFile(entry.path());
  }
  return files;
}

// The set a run leaves when it does nothing, and the set of the model with
// every kind of bound converted to bk.dat, worked out by hand.
const std::map<std::string, std::string>& OldSet() {
  static const std::map<std::string, std::string> set{
      {"bk.dat", "0 0 1 1 0.0001\r\n1\r\n5\r\n1\r\n"}, {"bk.map", "old map\r\n"}, {"bk.res", "old names\r\n"}};
  return set;
}
const std::map<std::string, std::string>& NewSet() {
  static const std::map<std::string, std::string> set{{"bk.dat", ReadFile(Model("bound_kinds.expected.dat"))},
                                                      {"bk.map", ReadFile(Model("bound_kinds.expected.map"))},
                                                      {"bk.res", ReadFile(Model("bound_kinds.expected.res"))}};
  return set;
}

void PutOldSet(const TempDir& dir) {
  for (const auto& [name, bytes] : OldSet()) WriteFile(dir.File(name), bytes);
}

// Starts simplex-convert with args in folder dir as the leader of a process
// group of its own, under LC_ALL=C, its stdout discarded and its stderr to
// the descriptor err (a pipe: a file would be under the file size limits
// the tests set); before the program starts, prepare runs in the child.
pid_t StartConvert(const TempDir& dir, const std::vector<std::string>& args, int err,
                   const std::function<void()>& prepare = {}) {
  const pid_t pid = ::fork();
  if (pid != 0) return pid;
  ::setpgid(0, 0);
  if (::chdir(dir.Path().c_str()) != 0) ::_exit(127);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) ::signal(signal, SIG_DFL);
  if (prepare) prepare();
  const int null = ::open("/dev/null", O_WRONLY);
  ::dup2(null, 1);
  ::dup2(err, 2);
  ::setenv("LC_ALL", "C", 1);
  std::vector<char*> argv{const_cast<char*>(SIMPLEX_CONVERT_PATH)};
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  ::execv(SIMPLEX_CONVERT_PATH, argv.data());
  ::_exit(127);
}

int WaitFor(pid_t pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return status;
}

// The test process adopts the processes its children leave behind (the
// converter's commit goes on after the converter is killed), so that it
// can wait for all of them before it looks at the folder.
class AdoptOrphans {
 public:
  AdoptOrphans() { ::prctl(PR_SET_CHILD_SUBREAPER, 1); }
  ~AdoptOrphans() { ::prctl(PR_SET_CHILD_SUBREAPER, 0); }
  // Waits until every process left by the test's children has ended.
  static void WaitForAll() {
    int status;
    while (::waitpid(-1, &status, 0) > 0 || errno == EINTR) {
    }
  }
};

// Watches a folder for what is made, written, renamed and removed in it.
class FolderWatch {
 public:
  explicit FolderWatch(const std::string& folder) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    ::inotify_add_watch(fd_, folder.c_str(), IN_CREATE | IN_CLOSE_WRITE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE);
  }
  ~FolderWatch() { ::close(fd_); }
  FolderWatch(const FolderWatch&) = delete;
  FolderWatch& operator=(const FolderWatch&) = delete;

  // Waits at most a millisecond for events; returns how many came.
  int Take() {
    pollfd p{fd_, POLLIN, 0};
    if (::poll(&p, 1, 1) <= 0) return 0;
    alignas(inotify_event) char buffer[8192];
    const ssize_t n = ::read(fd_, buffer, sizeof buffer);
    int events = 0;
    for (ssize_t at = 0; at < n; ++events) {
      at += static_cast<ssize_t>(sizeof(inotify_event) + reinterpret_cast<inotify_event*>(buffer + at)->len);
    }
    return events;
  }

 private:
  int fd_;
};

// The converter's stderr while many runs are killed: not looked at.
int Discard() {
  static const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  return null;
}

// Runs the converter on bound_kinds.lp over the old set and sends signal to
// its process group when the folder has seen `events` events (0: at once),
// and a random pause after. Returns the converter's wait status; every
// process it left has ended by then. A run that ends first is not signalled.
int ConvertAndSignal(const TempDir& dir, int signal, int events, int pauseMicroseconds) {
  FolderWatch watch(dir.Path());
  const pid_t pid = StartConvert(dir, {Model("bound_kinds.lp"), "bk.dat"}, Discard());
  int seen = 0;
  int status = 0;
  bool ended = false;
  while (seen < events && !ended) {
    seen += watch.Take();
    ended = ::waitpid(pid, &status, WNOHANG) == pid;
  }
  if (!ended) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(pauseMicroseconds);
    while (std::chrono::steady_clock::now() < until) {
    }
    ::kill(-pid, signal);
    status = WaitFor(pid);
  }
  AdoptOrphans::WaitForAll();
  return status;
}

// How many events a whole run makes in the folder.
int EventsOfAWholeRun(const TempDir& dir) {
  PutOldSet(dir);
  FolderWatch watch(dir.Path());
  const pid_t pid = StartConvert(dir, {Model("bound_kinds.lp"), "bk.dat"}, Discard());
  EXPECT_EQ(WaitFor(pid), 0);
  int events = 0;
  for (int got; (got = watch.Take()) > 0;) events += got;
  EXPECT_EQ(Contents(dir.Path()), NewSet());
  return events;
}

// Takes the temporary files ("bk.dat.tmp-Ab12Cd") out of the folder and of
// its listing; returns how many there were.
int TakeTemporaries(const TempDir& dir, std::map<std::string, std::string>& files) {
  int taken = 0;
  for (auto it = files.begin(); it != files.end();) {
    if (it->first.find(".tmp-") == std::string::npos) {
      ++it;
      continue;
    }
    std::filesystem::remove(dir.File(it->first));
    it = files.erase(it);
    ++taken;
  }
  return taken;
}

// Killed or interrupted anywhere, most often right in the middle of its
// renames (the signal follows an event of the folder by a few
// microseconds), the converter leaves the old set or the new one, whole; a
// run it finished has the new set. A signal it can catch leaves no
// temporary file either; SIGKILL, which no program can catch, may leave
// them, but never a set of old and new files.
class ConvertKillTest : public ::testing::TestWithParam<int> {};

TEST_P(ConvertKillTest, LeavesTheOldSetOrTheNewOne) {
  const int signal = GetParam();
  AdoptOrphans adopt;
  TempDir dir;
  const int events = EventsOfAWholeRun(dir);
  std::mt19937 random(20240611u + static_cast<unsigned>(signal));
  int oldSets = 0, newSets = 0;
  for (int run = 0; run < 200; ++run) {
    PutOldSet(dir);
    const int after = std::uniform_int_distribution<int>(0, events)(random);
    const int pause = std::uniform_int_distribution<int>(0, 60)(random);
    const int status = ConvertAndSignal(dir, signal, after, pause);
    std::map<std::string, std::string> left = Contents(dir.Path());
    const std::string where = "run " + std::to_string(run) + ", the signal after " + std::to_string(after) +
                              " events and " + std::to_string(pause) + " µs; left:\n" + ::testing::PrintToString(left);
    const int temporaries = TakeTemporaries(dir, left);
    if (signal != SIGKILL) {
      EXPECT_EQ(temporaries, 0) << where;
    }
    const bool old = left == OldSet();
    ASSERT_TRUE(old || left == NewSet()) << where;
    if (WIFEXITED(status)) {
      EXPECT_EQ(WEXITSTATUS(status), 0) << where;
      EXPECT_FALSE(old) << where;
    } else {
      EXPECT_EQ(WTERMSIG(status), signal) << where;
    }
    (old ? oldSets : newSets) += 1;
  }
  // The signals came both before the commit and after it.
  EXPECT_GT(oldSets, 0);
  EXPECT_GT(newSets, 0);
}

INSTANTIATE_TEST_SUITE_P(Signals, ConvertKillTest, ::testing::Values(SIGKILL, SIGINT, SIGTERM, SIGHUP),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::string(::sigabbrev_np(info.param));
                         });

// A file size limit that the data file crosses: with SIGXFSZ at its default
// the converter ends by it, with it ignored the write fails and is told;
// either way the old set stays and no temporary file is left.
TEST(ConvertWriteTest, AFileSizeLimitLeavesTheOldSet) {
  const struct {
    const char* name;
    void (*action)(int);
    int signal;         // the signal that ends the converter, or 0
    const char* error;  // what it says when it ends by itself
  } cases[] = {
      {"SIGXFSZ ends the converter", SIG_DFL, SIGXFSZ, ""},
      {"SIGXFSZ ignored", SIG_IGN, 0, "simplex-convert: bk.dat: Файл не записан (File too large)\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    PutOldSet(dir);
    int err[2];
    ASSERT_EQ(::pipe(err), 0);
    // A data file in: no model reader runs under the limit.
    const pid_t pid = StartConvert(dir, {Model("bound_kinds.expected.dat"), "bk.dat"}, err[1], [&c] {
      // Below the new data file's 106 bytes.
      const rlimit limit{64, 64};
      ::setrlimit(RLIMIT_FSIZE, &limit);
      ::signal(SIGXFSZ, c.action);
    });
    ::close(err[1]);
    const int status = WaitFor(pid);
    std::string said;
    char buffer[4096];
    for (ssize_t n; (n = ::read(err[0], buffer, sizeof buffer)) > 0;) said.append(buffer, static_cast<size_t>(n));
    ::close(err[0]);
    if (c.signal != 0) {
      ASSERT_TRUE(WIFSIGNALED(status));
      EXPECT_EQ(WTERMSIG(status), c.signal);
    } else {
      ASSERT_TRUE(WIFEXITED(status));
      EXPECT_EQ(WEXITSTATUS(status), 1);
      EXPECT_EQ(said, c.error);
    }
    EXPECT_EQ(Contents(dir.Path()), OldSet());
  }
}

// The names file and the map are named by OUT with its last three
// characters replaced; an OUT whose file name has fewer than four
// characters is refused, before anything is written, when it is a data
// file; an LP or MPS OUT has no companions and any name.
TEST(ConvertWriteTest, CompanionsStayWithinOutsName) {
  const std::string refusal =
      ": в имени выходного файла данных меньше четырёх символов, а файл названий и карта переменных называются по "
      "нему, с «res» и «map» вместо трёх последних символов; выберите имя длиннее, например ";
  // min -x, x <= 4, worked out by the writers' rules: the rows, then the
  // costs, then the right-hand sides; the labels keep their names.
  const std::string model = "Minimize\n obj: - x\nSubject To\n c: x <= 4\nEnd\n";
  const std::string lp = "\\ Simplex precision: 1e-09\nMinimize\n obj: - X1\nSubject To\n c: X1 <= 4\nEnd\n";
  const std::string data = "0 0 1 1 1e-09\r\n1\r\n-1\r\n4\r\n";
  const std::string names = testing::Cp1251Lines({"c", "obj"});
  const std::string map = testing::Cp1251Lines({"Переменные модели через X1..XN:", "x = X1"});
  // What is in the folder before: the folder "dir", and files "res" and
  // "map" and "dirres" that a wrong rule would write over.
  const std::map<std::string, std::string> before{
      {"dir", "/"}, {"dirres", "keep\n"}, {"map", "keep\n"}, {"res", "keep\n"}, {"m.lp", ""}};
  const struct {
    std::vector<std::string> args;
    const char* refused;  // OUT named in the refusal, or nullptr
    std::map<std::string, std::string> written;
  } cases[] = {
      {{"m.lp", "ab"}, "ab", {}},
      {{"m.lp", "dir/ab"}, "dir/ab", {}},
      {{"m.lp", "abc"}, "abc", {}},
      {{"m.lp", "dir/x.d"}, "dir/x.d", {}},
      {{"m.lp", "дат"}, "дат", {}},
      {{"--to", "dat", "m.lp", "x.lp"}, nullptr, {{"x.lp", data}, {"xres", names}, {"xmap", map}}},
      {{"m.lp", "abcd"}, nullptr, {{"abcd", data}, {"ares", names}, {"amap", map}}},
      {{"m.lp", "задача.дат"}, nullptr, {{"задача.дат", data}, {"задача.res", names}, {"задача.map", map}}},
      {{"--to", "lp", "m.lp", "ab"}, nullptr, {{"ab", lp}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.back());
    TempDir dir;
    std::filesystem::create_directory(dir.File("dir"));
    for (const auto& [name, bytes] : before) {
      if (bytes != "/") WriteFile(dir.File(name), bytes);
    }
    WriteFile(dir.File("m.lp"), model);
    const testing::ProcessRun run = testing::RunProgramIn(dir, SIMPLEX_CONVERT_PATH, c.args);
    std::map<std::string, std::string> expected = before;
    expected["m.lp"] = model;
    if (c.refused != nullptr) {
      EXPECT_EQ(run.status, 1);
      EXPECT_EQ(run.err, std::string("simplex-convert: ") + c.refused + refusal + c.refused + ".dat\n");
    } else {
      EXPECT_EQ(run.status, 0) << run.err;
      expected.insert(c.written.begin(), c.written.end());
    }
    EXPECT_EQ(Contents(dir.Path()), expected);
    EXPECT_EQ(Contents(dir.File("dir")), (std::map<std::string, std::string>{}));
  }
}

// The files are ordinary files of the mode the umask leaves, however
// private the temporary files they were written as.
TEST(ConvertWriteTest, FilesGetTheModeTheUmaskAllows) {
  const struct {
    mode_t umask;
    mode_t mode;
  } cases[] = {{022, 0644}, {027, 0640}, {077, 0600}, {002, 0664}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.umask);
    TempDir dir;
    const mode_t saved = ::umask(c.umask);
    const testing::ProcessRun run =
        testing::RunProgramIn(dir, SIMPLEX_CONVERT_PATH, {Model("bound_kinds.lp"), "bk.dat"});
    ::umask(saved);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(Contents(dir.Path()), NewSet());
    for (const char* name : {"bk.dat", "bk.res", "bk.map"}) {
      struct stat about {};
      ASSERT_EQ(::stat(dir.File(name).c_str(), &about), 0);
      EXPECT_TRUE(S_ISREG(about.st_mode)) << name;
      EXPECT_EQ(about.st_mode & 07777, c.mode) << name;
    }
  }
}

}  // namespace
}  // namespace simplex
