#include "ReadingSandbox.h"

#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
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
// model; it makes no new access, only moves a descriptor already held.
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
      SYS_getpid, SYS_gettid, SYS_tgkill, SYS_rt_sigprocmask, SYS_rt_sigreturn, SYS_futex, SYS_exit, SYS_exit_group};
  return calls;
}

sock_filter Statement(uint16_t code, uint32_t k) { return sock_filter{code, 0, 0, k}; }
sock_filter Jump(uint16_t code, uint32_t k, uint8_t yes, uint8_t no) { return sock_filter{code, yes, no, k}; }

constexpr uint32_t kAllow = SECCOMP_RET_ALLOW;
constexpr uint32_t kRefuse = SECCOMP_RET_ERRNO | (EPERM & SECCOMP_RET_DATA);

std::vector<sock_filter> Program(int answerFd) {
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
  // write and writev: only to standard output (the model's own output),
  // standard error and the answer's pipe.
  for (const long call : {static_cast<long>(SYS_write), static_cast<long>(SYS_writev)}) {
    p.push_back(Jump(BPF_JMP | BPF_JEQ | BPF_K, static_cast<uint32_t>(call), 0, 7));
    p.push_back(Statement(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[0])));
    p.push_back(Jump(BPF_JMP | BPF_JEQ | BPF_K, 1, 3, 0));
    p.push_back(Jump(BPF_JMP | BPF_JEQ | BPF_K, 2, 2, 0));
    p.push_back(Jump(BPF_JMP | BPF_JEQ | BPF_K, static_cast<uint32_t>(answerFd), 1, 0));
    p.push_back(Statement(BPF_RET | BPF_K, kRefuse));
    p.push_back(Statement(BPF_RET | BPF_K, kAllow));
    p.push_back(Statement(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)));
  }
  p.push_back(Statement(BPF_RET | BPF_K, kRefuse));
  return p;
}

}  // namespace

bool ReadingSandboxAvailable() { return kArchitecture != 0; }

bool EnterReadingSandbox(int answerFd) {
  if (!ReadingSandboxAvailable() || answerFd < 0) return false;
  std::vector<sock_filter> program = Program(answerFd);
  const sock_fprog filter{static_cast<unsigned short>(program.size()), program.data()};
  if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) return false;
  return ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0;
}

}  // namespace simplex::models
