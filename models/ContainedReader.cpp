#include "ContainedReader.h"

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <exception>

#include "CoinModelReader.h"
#include "input/InputFile.h"
#include "ModelErrors.h"

namespace simplex::models {
namespace {

constexpr long long kWaitMilliseconds = kWaitSeconds * 1000LL;
constexpr const char* kLibraryStopped = "Модель не прочитана: библиотека чтения моделей прервала работу";

// The model on its way from the child: a tag, then the fields in order.
class Packer {
 public:
  void Byte(uint8_t b) { out.push_back(static_cast<char>(b)); }
  void Count(uint64_t n) { out.append(reinterpret_cast<const char*>(&n), sizeof n); }
  void Number(double x) { out.append(reinterpret_cast<const char*>(&x), sizeof x); }
  void Text(const std::string& s) {
    Count(s.size());
    out += s;
  }
  std::string out;
};

class Unpacker {
 public:
  explicit Unpacker(const std::string& in) : in_(in) {}
  uint8_t Byte() {
    Need(1);
    return static_cast<uint8_t>(in_[pos_++]);
  }
  uint64_t Count() {
    uint64_t n;
    Take(&n, sizeof n);
    return n;
  }
  double Number() {
    double x;
    Take(&x, sizeof x);
    return x;
  }
  std::string Text() {
    const uint64_t n = Count();
    Need(n);
    std::string s = in_.substr(pos_, n);
    pos_ += n;
    return s;
  }
  // A count of items of at least itemBytes each that the rest can hold.
  uint64_t Items(size_t itemBytes) {
    const uint64_t n = Count();
    if (n > (in_.size() - pos_) / itemBytes) Broken();
    return n;
  }

 private:
  [[noreturn]] static void Broken() { throw ModelError("Модель не прочитана: ответ читающего процесса неполон"); }
  void Need(uint64_t n) {
    if (n > in_.size() - pos_) Broken();
  }
  void Take(void* to, size_t n) {
    Need(n);
    std::memcpy(to, in_.data() + pos_, n);
    pos_ += n;
  }
  const std::string& in_;
  size_t pos_ = 0;
};

enum : uint8_t { kModel = 1, kError = 2 };

std::string Pack(const LinearModel& m) {
  Packer p;
  p.Byte(kModel);
  p.Text(m.name);
  p.Text(m.objectiveName);
  p.Byte(m.maximise);
  p.Number(m.constant);
  p.Byte(m.hasPrecision);
  p.Number(m.precision);
  p.Count(m.variables.size());
  for (const ModelVariable& v : m.variables) {
    p.Text(v.name);
    p.Number(v.cost);
    p.Number(v.lower);
    p.Number(v.upper);
    p.Byte(v.integer);
  }
  p.Count(m.rows.size());
  for (const ModelRow& r : m.rows) {
    p.Text(r.name);
    p.Number(r.lower);
    p.Number(r.upper);
  }
  p.Count(m.entries.size());
  for (const ModelEntry& e : m.entries) {
    p.Count(static_cast<uint64_t>(e.row));
    p.Count(static_cast<uint64_t>(e.column));
    p.Number(e.value);
  }
  return p.out;
}

LinearModel Unpack(const std::string& bytes) {
  Unpacker u(bytes);
  const uint8_t tag = u.Byte();
  if (tag == kError) throw ModelError(u.Text());
  if (tag != kModel) throw ModelError("Модель не прочитана: ответ читающего процесса неполон");
  LinearModel m;
  m.name = u.Text();
  m.objectiveName = u.Text();
  m.maximise = u.Byte() != 0;
  m.constant = u.Number();
  m.hasPrecision = u.Byte() != 0;
  m.precision = u.Number();
  m.variables.resize(u.Items(8 * 4 + 1));
  for (ModelVariable& v : m.variables) {
    v.name = u.Text();
    v.cost = u.Number();
    v.lower = u.Number();
    v.upper = u.Number();
    v.integer = u.Byte() != 0;
  }
  m.rows.resize(u.Items(8 * 3));
  for (ModelRow& r : m.rows) {
    r.name = u.Text();
    r.lower = u.Number();
    r.upper = u.Number();
  }
  m.entries.resize(u.Items(8 * 3));
  for (ModelEntry& e : m.entries) {
    const uint64_t row = u.Count(), column = u.Count();
    if (row >= m.rows.size() || column >= m.variables.size()) {
      throw ModelError("Модель не прочитана: ответ читающего процесса неполон");
    }
    e.row = static_cast<int>(row);
    e.column = static_cast<int>(column);
    e.value = u.Number();
  }
  return m;
}

void WriteAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<size_t>(n);
  }
}

// The child: the library's printing goes nowhere, its time is limited, and
// whatever it ends with is sent back as a model or an error text.
[[noreturn]] void RunChild(int out, const std::string& text, FileFormat format) {
  const int null = ::open("/dev/null", O_RDWR | O_CLOEXEC);
  if (null >= 0) {
    ::dup2(null, STDOUT_FILENO);
    ::dup2(null, STDERR_FILENO);
  }
  const rlimit cpu{kChildCpuSeconds, kChildCpuSeconds + 1};
  ::setrlimit(RLIMIT_CPU, &cpu);
  // A crash of the library ends the child plainly, by its signal, for the
  // parent to report: a handler the program inherited (a sanitizer's) would
  // turn it into an exit without the signal. No core file.
  const rlimit noCore{0, 0};
  ::setrlimit(RLIMIT_CORE, &noCore);
  for (const int fatal : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGXCPU}) ::signal(fatal, SIG_DFL);
  std::string answer;
  try {
    answer = Pack(ParseModelText(text, format));
  } catch (const std::exception& error) {
    Packer p;
    p.Byte(kError);
    p.Text(error.what());
    answer = p.out;
  } catch (...) {
    Packer p;
    p.Byte(kError);
    p.Text("Модель не прочитана: библиотека чтения моделей сообщила о неизвестной ошибке");
    answer = p.out;
  }
  WriteAll(out, answer);
  ::_exit(0);
}

long long NowMilliseconds() {
  timespec t;
  ::clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<long long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// Reads the child's answer until it closes the pipe; false when time ran out.
bool ReadAnswer(int in, std::string& answer) {
  const long long deadline = NowMilliseconds() + kWaitMilliseconds;
  char buffer[65536];
  for (;;) {
    const long long left = deadline - NowMilliseconds();
    if (left <= 0) return false;
    pollfd p{in, POLLIN, 0};
    const int ready = ::poll(&p, 1, static_cast<int>(left));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return false;
    const ssize_t n = ::read(in, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return true;
    answer.append(buffer, static_cast<size_t>(n));
  }
}

std::string ReadWhole(const std::string& path) {
  InputFile file(path);
  std::string text;
  for (int c; (c = file.Get()) >= 0;) {
    if (text.size() == kMaxModelFileBytes) {
      throw ModelError("Файл модели " + path + " слишком велик: больше " + std::to_string(kMaxModelFileBytes) +
                       " байт; модель, которая помещается в программу, намного меньше");
    }
    text.push_back(static_cast<char>(c));
  }
  file.Close();
  return text;
}

}  // namespace

LinearModel ReadModelText(const std::string& text, FileFormat format) {
  if (text.size() >= 2 && static_cast<unsigned char>(text[0]) == 0x1f && static_cast<unsigned char>(text[1]) == 0x8b) {
    throw ModelError("Файл модели сжат (gzip): сжатые модели не читаются, распакуйте файл");
  }
  if (text.compare(0, 3, "BZh") == 0) {
    throw ModelError("Файл модели сжат (bzip2): сжатые модели не читаются, распакуйте файл");
  }
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) throw ModelError("Модель не прочитана: не удалось создать канал");
  const pid_t pid = ::fork();
  if (pid < 0) {
    ::close(fds[0]);
    ::close(fds[1]);
    throw ModelError("Модель не прочитана: не удалось запустить чтение");
  }
  if (pid == 0) {
    ::close(fds[0]);
    RunChild(fds[1], text, format);
  }
  ::close(fds[1]);
  std::string answer;
  const bool finished = ReadAnswer(fds[0], answer);
  ::close(fds[0]);
  if (!finished) ::kill(pid, SIGKILL);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  const std::string failure = ChildEndMessage(finished, status);
  if (!failure.empty()) throw ModelError(failure);
  if (answer.empty()) throw ModelError(kLibraryStopped);
  return Unpack(answer);
}

std::string ChildEndMessage(bool answered, int waitStatus) {
  // A malformed model can make the library loop: the processor-time limit
  // ends it with SIGXCPU (SIGKILL past the hard limit), and a user should
  // read that as a time limit, not as a crash.
  if (!answered) {
    return "Модель не прочитана: чтение не закончилось за " + std::to_string(kWaitSeconds) +
           " с и прервано (файл, вероятно, испорчен)";
  }
  if (WIFSIGNALED(waitStatus)) {
    const int signal = WTERMSIG(waitStatus);
    if (signal == SIGXCPU || signal == SIGKILL) {
      return "Модель не прочитана: чтение заняло больше " + std::to_string(kChildCpuSeconds) +
             " с процессорного времени и прервано (файл, вероятно, испорчен)";
    }
    return std::string(kLibraryStopped) + " (сигнал " + std::to_string(signal) + ": " + ::strsignal(signal) + ")";
  }
  if (!WIFEXITED(waitStatus) || WEXITSTATUS(waitStatus) != 0) {
    return kLibraryStopped;
  }
  return "";
}

LinearModel ReadModelFile(const std::string& path, FileFormat format) {
  return ReadModelText(ReadWhole(path), format);
}

}  // namespace simplex::models
