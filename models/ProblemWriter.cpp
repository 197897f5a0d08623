#include "ProblemWriter.h"

#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "ProblemFiles.h"
#include "input/TextLines.h"

namespace simplex::models {
namespace {

// The reason of a failed write as the user reads it.
std::string Reason(int systemError) {
  switch (systemError) {
    case ENOENT:
    case ENOTDIR:
      return "Папка не найдена...";
    case EACCES:
    case EPERM:
      return "Нет доступа к файлу";
    case EISDIR:
      return "Это папка, а не файл";
    case ENOSPC:
    case EDQUOT:
      return "Нет места на диске";
    case EROFS:
      return "Диск доступен только для чтения";
    default:
      return "Файл не записан";
  }
}

// The path the bytes go to: the target of a symbolic link, so that the
// link stays a link.
std::string TargetOf(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::is_symlink(path, ec)) return path;
  const std::filesystem::path target = std::filesystem::weakly_canonical(path, ec);
  return ec ? path : target.string();
}

// The files a write in progress has made and must not leave behind (its
// temporaries and the names its commit keeps old files under), for the
// signal handlers. A handler may call only async-signal-safe functions:
// the names are fixed C strings, and unlink() on one is safe. A slot is
// free, claimed (its name being written) or ready; a handler reads only
// a ready name, complete before it was marked so.
constexpr int kSlots = 16;
enum : int { kFree, kClaimed, kReady };
char gNames[kSlots][PATH_MAX];
std::atomic<int> gSlotState[kSlots];
static_assert(std::atomic<int>::is_always_lock_free, "a signal handler reads the slots");

// Ctrl-C, kill, a closed terminal, a file size limit: the signals that end
// a run of the converter before its write is done.
constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGXFSZ};

// The calling thread's signals in set are held back while the object lives
// and come when it goes (a signal sent meanwhile is delivered then).
class SignalsHeld {
 public:
  explicit SignalsHeld(const sigset_t& set) { ::pthread_sigmask(SIG_BLOCK, &set, &saved_); }
  ~SignalsHeld() { ::pthread_sigmask(SIG_SETMASK, &saved_, nullptr); }
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;

 private:
  sigset_t saved_;
};

sigset_t EndingSignals() {
  sigset_t set;
  ::sigemptyset(&set);
  for (const int signal : kEndingSignals) ::sigaddset(&set, signal);
  return set;
}

sigset_t AllSignals() {
  sigset_t set;
  ::sigfillset(&set);
  return set;
}

extern "C" void RemoveTemporariesAndEnd(int signal) {
  for (int k = 0; k < kSlots; ++k) {
    if (gSlotState[k].load() == kReady) ::unlink(gNames[k]);
  }
  // Ended as the signal itself ends the program, with its status: the
  // signal raised again comes with the default action once the handler
  // returns.
  ::signal(signal, SIG_DFL);
  ::raise(signal);
}

// A new empty file beside path, named path + ".tmp-" and six random
// characters, that goes away with the object unless Keep was called, and
// that the signal handlers remove meanwhile.
class TemporaryFile {
 public:
  explicit TemporaryFile(const std::string& path) {
    // The file and its slot come together: a signal between them would
    // leave a file no handler knows.
    const SignalsHeld held(EndingSignals());
    const std::string pattern = path + ".tmp-XXXXXX";
    if (pattern.size() >= PATH_MAX) throw FileWriteError(path, ENAMETOOLONG);
    for (slot_ = 0; slot_ < kSlots; ++slot_) {
      int free = kFree;
      if (gSlotState[slot_].compare_exchange_strong(free, kClaimed)) break;
    }
    if (slot_ == kSlots) throw std::length_error("WriteFilesWhole: more files at once than it has slots for");
    std::memcpy(gNames[slot_], pattern.c_str(), pattern.size() + 1);
    fd_ = ::mkstemp(gNames[slot_]);
    if (fd_ < 0) {
      const int err = errno;
      gSlotState[slot_].store(kFree);
      throw FileWriteError(path, err);
    }
    gSlotState[slot_].store(kReady);
  }
  ~TemporaryFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!kept_) ::unlink(gNames[slot_]);
    gSlotState[slot_].store(kFree);
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  const char* Name() const { return gNames[slot_]; }
  int Descriptor() const { return fd_; }
  // Closes the file; returns errno of a failed close, else 0.
  int Close() {
    const int result = ::close(fd_);
    fd_ = -1;
    return result == 0 ? 0 : errno;
  }
  // The name is no longer this object's to remove: the commit renamed or
  // removed the file.
  void Keep() { kept_ = true; }

 private:
  int slot_ = 0;
  int fd_ = -1;
  bool kept_ = false;
};

// Writes bytes to the temporary file, made an ordinary file, whole and on
// disk; a failure is FileWriteError on path.
void WriteTemporary(TemporaryFile& file, const std::string& path, const std::string& bytes) {
  const int fd = file.Descriptor();
  // mkstemp makes the file private; a written problem is an ordinary file.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  if (::fchmod(fd, 0666 & ~mask) != 0) throw FileWriteError(path, errno);
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) throw FileWriteError(path, n < 0 ? errno : EIO);
    done += static_cast<size_t>(n);
  }
  if (::fsync(fd) != 0 && errno != EINVAL) throw FileWriteError(path, errno);
  if (const int err = file.Close()) throw FileWriteError(path, err);
}

// One file of a commit: the new file, the path it goes to, and the name
// the old file at that path is kept under until the commit is done (a
// file made empty beforehand, so that the name is the commit's own).
struct Swap {
  const char* fresh;
  const char* target;
  const char* aside;
  bool movedAside = false;  // the old file is at aside
  bool placed = false;      // the new file is at target
};

// How a commit failed: the file (an index into the swaps) and errno.
struct CommitFailure {
  int file = -1;
  int error = 0;
};

// Puts every new file in its place, or none: each old file is first moved
// aside, then the new one renamed to its path. When a rename fails, every
// path gets its old file back (or none, where there was none), so the set
// stays the old one. Either way the new files left over and the old files
// kept aside are removed. The old file is kept by a rename, not by a hard
// link: every file system renames, not every one links (FAT), and a rename
// aside fails where the rename over it would (a sticky folder, a mount
// point), before the new file is in place. Only system calls on ready
// strings: this runs in the child of a fork of a process that may have
// threads, where nothing else is safe.
CommitFailure Commit(Swap* swaps, int count) {
  CommitFailure failure;
  for (int k = 0; k < count; ++k) {
    Swap& swap = swaps[k];
    if (::rename(swap.target, swap.aside) == 0) {
      swap.movedAside = true;
    } else if (errno != ENOENT) {
      failure = {k, errno};
      break;
    }
    if (::rename(swap.fresh, swap.target) != 0) {
      failure = {k, errno};
      break;
    }
    swap.placed = true;
  }
  for (int k = 0; k < count; ++k) {
    Swap& swap = swaps[k];
    if (failure.file >= 0) {
      if (swap.movedAside) {
        ::rename(swap.aside, swap.target);
      } else if (swap.placed) {
        ::unlink(swap.target);
      }
    }
    if (!swap.placed) ::unlink(swap.fresh);
    ::unlink(swap.aside);
  }
  return failure;
}

// Runs the commit where no signal can stop it half way. A child made with
// fork() does the renames, a matter of microseconds: it is born with every
// signal that can be held back held (the mask is set before the fork and
// inherited), and it leaves this process's session and process group
// before its first rename, so neither a signal to this process nor one to
// its group (Ctrl-C, a closed terminal, timeout's SIGKILL) reaches it
// there. A SIGKILL to the group before setsid() ends it before its first
// rename: the old set stays. This process waits for it with the same
// signals held, so that a handler never removes a name the child still
// uses; a signal that came meanwhile is delivered after, once the files
// are either committed or removed. Without a child (fork fails) the
// commit runs here, with the signals held.
CommitFailure CommitUnstoppable(std::vector<Swap>& swaps) {
  const SignalsHeld held(AllSignals());
  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) return Commit(swaps.data(), static_cast<int>(swaps.size()));
  const pid_t child = ::fork();
  if (child < 0) {
    ::close(report[0]);
    ::close(report[1]);
    return Commit(swaps.data(), static_cast<int>(swaps.size()));
  }
  if (child == 0) {
    ::setsid();
    const CommitFailure failure = Commit(swaps.data(), static_cast<int>(swaps.size()));
    const bool told = ::write(report[1], &failure, sizeof failure) == static_cast<ssize_t>(sizeof failure);
    ::_exit(told ? 0 : 1);
  }
  ::close(report[1]);
  CommitFailure failure;
  ssize_t n;
  while ((n = ::read(report[0], &failure, sizeof failure)) < 0 && errno == EINTR) {
  }
  ::close(report[0]);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  // A child ended without its report (killed by its own process id): what
  // it did is not known, the write is not confirmed.
  if (n != static_cast<ssize_t>(sizeof failure)) return {0, EIO};
  return failure;
}

}  // namespace

FileWriteError::FileWriteError(const std::string& path, int systemError)
    : SimplexError(path + ": " + Reason(systemError) + " (" + std::strerror(systemError) + ")"),
      systemError_(systemError) {}

std::vector<OutputFile> ProblemOutputFiles(const Problem& problem, FileFormat format, const std::string& path) {
  switch (format) {
    case FileFormat::Lp:
      return {{path, LpFileText(problem)}};
    case FileFormat::Mps:
      return {{path, MpsFileText(problem)}};
    case FileFormat::MathProg:
      throw SimplexError(path + ": модели MathProg программа читает, но не пишет; выберите файл .lp, .mps или "
                         "файл данных");
    case FileFormat::Data:
      break;
  }
  std::vector<OutputFile> files{{path, DataFileText(problem)}};
  bool labelled = false;
  for (const std::string& label : problem.labels) labelled = labelled || !label.empty();
  if (labelled) files.push_back({NamesFilePath(path), Cp1251Text(NamesLines(problem))});
  return files;
}

void WriteFilesWhole(const std::vector<OutputFile>& files) {
  std::vector<std::string> targets;
  std::vector<std::unique_ptr<TemporaryFile>> fresh, aside;
  for (const OutputFile& file : files) {
    targets.push_back(TargetOf(file.path));
    fresh.push_back(std::make_unique<TemporaryFile>(targets.back()));
    WriteTemporary(*fresh.back(), targets.back(), file.bytes);
    aside.push_back(std::make_unique<TemporaryFile>(targets.back()));
    if (const int err = aside.back()->Close()) throw FileWriteError(targets.back(), err);
  }
  // A folder in a file's place would make its rename fail: found before
  // any is done.
  for (const std::string& target : targets) {
    struct stat about;
    if (::stat(target.c_str(), &about) == 0 && S_ISDIR(about.st_mode)) throw FileWriteError(target, EISDIR);
  }
  std::vector<Swap> swaps;
  for (size_t k = 0; k < files.size(); ++k) swaps.push_back({fresh[k]->Name(), targets[k].c_str(), aside[k]->Name()});
  const CommitFailure failure = CommitUnstoppable(swaps);
  // The commit has renamed or removed every one of them.
  for (size_t k = 0; k < files.size(); ++k) {
    fresh[k]->Keep();
    aside[k]->Keep();
  }
  if (failure.file >= 0) throw FileWriteError(files[static_cast<size_t>(failure.file)].path, failure.error);
}

void RemoveTemporariesOnSignals() {
  for (const int signal : kEndingSignals) {
    struct sigaction now {};
    // A signal ignored from the start stays ignored (nohup, a test's file
    // size cap): the program was told not to end by it.
    if (::sigaction(signal, nullptr, &now) != 0 || now.sa_handler == SIG_IGN) continue;
    struct sigaction act {};
    act.sa_handler = RemoveTemporariesAndEnd;
    act.sa_mask = EndingSignals();
    ::sigaction(signal, &act, nullptr);
  }
}

void WriteProblemFile(const Problem& problem, FileFormat format, const std::string& path) {
  WriteFilesWhole(ProblemOutputFiles(problem, format, path));
}

}  // namespace simplex::models
