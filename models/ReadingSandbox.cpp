#include "ReadingSandbox.h"

#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace simplex::models {
namespace {

#if defined(__x86_64__)
constexpr uint32_t kArchitecture = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr uint32_t kArchitecture = AUDIT_ARCH_AARCH64;
#else
constexpr uint32_t kArchitecture = 0;
#endif

// The calls a reading needs once its descriptors are in place: reading and
// seeking the text, memory for the model, the time of day (MathProg's
// time functions), a signal to itself (abort() on a failed check) and the
// end. dup3 lets the reader put the data file on standard input after the
// model; it makes no new access, only moves a descriptor already held. The
// run-time's own needs that reach nothing outside the process come too:
// the alternate signal stack (which the sanitizers' run-time asks for
// before every throw), a pipe of its own (through which the sanitizers'
// run-time tests whether memory can be read), a look at the process's
// limits, yielding and sleeping.
const std::vector<long>& AllowedCalls() {
  static const std::vector<long> calls = {
      SYS_read, SYS_readv, SYS_pread64, SYS_lseek, SYS_close, SYS_fstat, SYS_newfstatat,
#ifdef SYS_dup2
      SYS_dup2,
#endif
      SYS_dup3, SYS_mmap, SYS_munmap, SYS_mremap, SYS_mprotect, SYS_brk, SYS_madvise,
      SYS_clock_gettime, SYS_gettimeofday,
#ifdef SYS_time
      SYS_time,
#endif
      SYS_getpid, SYS_gettid, SYS_tgkill, SYS_rt_sigprocmask, SYS_rt_sigreturn, SYS_futex, SYS_exit, SYS_exit_group,
      SYS_sigaltstack, SYS_sched_yield, SYS_nanosleep, SYS_clock_nanosleep, SYS_restart_syscall, SYS_pipe2,
#ifdef SYS_pipe
      SYS_pipe,
#endif
#ifdef SYS_getrlimit
      SYS_getrlimit,
#endif
  };
  return calls;
}

sock_filter Statement(uint16_t code, uint32_t k) { return sock_filter{code, 0, 0, k}; }
sock_filter Jump(uint16_t code, uint32_t k, uint8_t yes, uint8_t no) { return sock_filter{code, yes, no, k}; }

constexpr uint32_t kAllow = SECCOMP_RET_ALLOW;
constexpr uint32_t kRefuse = SECCOMP_RET_ERRNO | (EPERM & SECCOMP_RET_DATA);

std::vector<sock_filter> Program() {
  std::vector<sock_filter> p;
  // Another architecture's numbering (a 32-bit call from a 64-bit process)
  // would name other calls: such a process is ended.
  p.push_back(Statement(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)));
  p.push_back(Jump(BPF_JMP | BPF_JEQ | BPF_K, kArchitecture, 1, 0));
  p.push_back(Statement(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS));
  p.push_back(Statement(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)));
#if defined(__x86_64__)
  // The x32 calls share the architecture and set bit 30 of the number.
  p.push_back(Jump(BPF_JMP | BPF_JGE | BPF_K, 0x40000000u, 0, 1));
  p.push_back(Statement(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS));
#endif
  for (const long call : AllowedCalls()) {
    p.push_back(Jump(BPF_JMP | BPF_JEQ | BPF_K, static_cast<uint32_t>(call), 0, 1));
    p.push_back(Statement(BPF_RET | BPF_K, kAllow));
  }
  // write and writev on any descriptor: the child holds none but its own
  // (the others are closed before the filter).
  for (const long call : {static_cast<long>(SYS_write), static_cast<long>(SYS_writev)}) {
    p.push_back(Jump(BPF_JMP | BPF_JEQ | BPF_K, static_cast<uint32_t>(call), 0, 1));
    p.push_back(Statement(BPF_RET | BPF_K, kAllow));
  }
  p.push_back(Statement(BPF_RET | BPF_K, kRefuse));
  return p;
}

}  // namespace

bool ReadingSandboxAvailable() { return kArchitecture != 0; }

// Closes every descriptor from 3 up but those kept: a descriptor the
// program had open without close-on-exec (a file of the window's) must not
// be written by a model.
void CloseAllBut(std::vector<int> keep) {
  keep.push_back(2);
  std::sort(keep.begin(), keep.end());
  unsigned from = 3;
  for (const int fd : keep) {
    if (fd < 3) continue;
    if (static_cast<unsigned>(fd) > from) ::close_range(from, static_cast<unsigned>(fd) - 1, 0);
    from = static_cast<unsigned>(fd) + 1;
  }
  ::close_range(from, ~0U, 0);
}

bool EnterReadingSandbox(std::vector<int> keep) {
  if (!ReadingSandboxAvailable()) return false;
  CloseAllBut(std::move(keep));
  std::vector<sock_filter> program = Program();
  const sock_fprog filter{static_cast<unsigned short>(program.size()), program.data()};
  if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) return false;
  return ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0;
}

}  // namespace simplex::models
