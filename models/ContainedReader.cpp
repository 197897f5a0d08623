#include "ContainedReader.h"

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>
#include <utility>
#include <exception>

#include "GlpkModelReader.h"
#include "ModelBytes.h"
#include "ModelErrors.h"
#include "ModelTextScan.h"
#include "ReadingSandbox.h"
#include "StandardForm.h"
#include "store/Errors.h"
#include "text/Cp1251.h"

namespace simplex::models {
namespace {

constexpr long long kWaitMilliseconds = kWaitSeconds * 1000LL;
const std::string kOutOfMemory = "Модель не прочитана: чтению не хватило " +
                                 std::to_string(kChildMemoryBytes / (1024 * 1024)) +
                                 " МБ памяти (модель намного больше той, что помещается в программу, или файл испорчен)";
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
  p.Count(m.notices.size());
  for (const std::string& notice : m.notices) p.Text(notice);
  p.Text(m.output);
  p.Byte(m.namesInCp1251);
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
  m.notices.resize(u.Items(8));
  for (std::string& notice : m.notices) notice = u.Text();
  m.output = u.Text();
  m.namesInCp1251 = u.Byte() != 0;
  return m;
}

// The child may take kChildMemoryBytes beyond what it inherits: a library
// that would make a huge model dense fails to allocate and the child
// answers with the refusal instead of taking the machine's memory.
void LimitChildMemory() {
  if (!kAddressSpaceCanBeLimited) return;
  const uint64_t now = AddressSpaceNow();
  if (now == 0) return;
  const rlimit memory{now + kChildMemoryBytes, now + kChildMemoryBytes};
  ::setrlimit(RLIMIT_AS, &memory);
}

bool WriteAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// A descriptor of a file in memory holding the bytes, read from its start.
// A file-size limit inherited from the program (smaller than the text)
// makes the write fail, with SIGXFSZ ignored, and the reading is refused
// for what it is.
int MemoryDescriptor(const char* name, const std::string& bytes) {
  const int fd = ::memfd_create(name, 0);
  if (fd < 0) throw ModelError("Модель не прочитана: не удалось передать текст чтению");
  ::signal(SIGXFSZ, SIG_IGN);
  const bool written = WriteAll(fd, bytes);
  const int err = errno;
  ::signal(SIGXFSZ, SIG_DFL);
  if (!written) {
    throw ModelError(std::string("Модель не прочитана: не удалось передать текст чтению (") + std::strerror(err) + ")");
  }
  if (::lseek(fd, 0, SEEK_SET) != 0) throw ModelError("Модель не прочитана: не удалось передать текст чтению");
  return fd;
}

// The model's own output, at most kModelOutputBytes of it.
std::string ModelOutput() {
  std::string output;
  if (::lseek(STDOUT_FILENO, 0, SEEK_SET) != 0) return output;
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(STDOUT_FILENO, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    output.append(buffer, static_cast<size_t>(n));
  }
  return output;
}

// What the text of the model proves of its size once GLPK has read it:
// a model translated from a short MathProg text may be huge, and its
// transfer and transformation are spared.
void RefuseWhenReadModelExceedsStore(const LinearModel& model) {
  SizeFloor floor;
  for (const ModelRow& r : model.rows) floor.limitedRows += IsFinite(r.lower) || IsFinite(r.upper);
  floor.variables = static_cast<int64_t>(model.variables.size());
  for (const ModelVariable& v : model.variables) floor.mayBeFixed += IsFinite(v.lower) && v.lower == v.upper;
  RefuseWhenFloorExceedsStore(floor);
}

LinearModel ReadInChild(int answer, int null, std::string text, FileFormat format, const std::string* data) {
  // The limit holds from the first look at the text on.
  LimitChildMemory();
  const PreparedModel prepared = PrepareModelText(std::move(text), format);
  // Standard input: the prepared text; standard output: the model's own
  // output, kept in memory; standard error: nowhere. Nothing the child
  // does reaches the program's terminal.
  const int in = MemoryDescriptor("simplex-model", prepared.text);
  const int dataFd = data != nullptr ? MemoryDescriptor("simplex-model-data", *data) : -1;
  const int output = ::memfd_create("simplex-model-output", 0);
  if (output < 0 || ::dup2(in, STDIN_FILENO) < 0 || ::dup2(output, STDOUT_FILENO) < 0 ||
      ::dup2(null, STDERR_FILENO) < 0) {
    throw ModelError("Модель не прочитана: не удалось подготовить чтение");
  }
  ::close(in);
  ::close(output);
  std::clearerr(stdin);
  // The model's output is kept to kModelOutputBytes: a model that prints
  // more is stopped by SIGXFSZ instead of filling the memory.
  const rlimit outputLimit{kModelOutputBytes, kModelOutputBytes};
  ::setrlimit(RLIMIT_FSIZE, &outputLimit);
  if (!EnterReadingSandbox({answer, dataFd}) && format == FileFormat::MathProg) {
    throw ModelError("Модель MathProg не прочитана: на этой системе программу-модель не удаётся запустить в "
                     "ограждении (без доступа к файлам), а без него модели MathProg не выполняются");
  }
  LinearModel model = ReadPreparedModel(prepared, dataFd);
  RefuseWhenReadModelExceedsStore(model);
  model.output = ModelOutput();
  return model;
}

// The child: the library's printing goes nowhere, its time is limited, and
// whatever it ends with is sent back as a model or an error text.
[[noreturn]] void RunChild(int out, std::string text, FileFormat format, const std::string* data) {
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
  for (const int fatal : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGXCPU, SIGXFSZ}) ::signal(fatal, SIG_DFL);
  std::string answer;
  try {
    answer = Pack(ReadInChild(out, null, std::move(text), format, data));
  } catch (const std::bad_alloc&) {
    Packer p;
    p.Byte(kError);
    p.Text(kOutOfMemory);
    answer = p.out;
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

[[noreturn]] void RefuseTooLarge(const std::string& path) {
  throw ModelError("Файл модели " + path + " слишком велик: больше " + std::to_string(kMaxModelFileBytes) +
                   " байт; модель, которая помещается в программу, намного меньше");
}

// The file's bytes: a regular file only (a pipe or a device would make the
// reading wait or never end), at most kMaxModelFileBytes of them.
std::string ReadWhole(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    const int err = errno;
    if (err == EACCES) throw ModelError("Нет доступа к файлу модели " + path + ": нет права на чтение");
    throw InOutError::FromErrno(err);
  }
  struct stat about;
  if (::fstat(fd, &about) != 0 || !S_ISREG(about.st_mode)) {
    ::close(fd);
    throw ModelError("Файл модели " + path +
                     " не обычный файл (папка, канал или устройство): читаются только обычные файлы");
  }
  if (static_cast<uint64_t>(about.st_size) > kMaxModelFileBytes) {
    ::close(fd);
    RefuseTooLarge(path);
  }
  std::string text;
  // Room for the whole file at once: growing by doubling would hold up to
  // twice its size while the last part is read.
  text.reserve(static_cast<size_t>(about.st_size));
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int err = errno;
      ::close(fd);
      throw InOutError::FromErrno(err);
    }
    if (n == 0) break;
    if (text.size() + static_cast<size_t>(n) > kMaxModelFileBytes) {
      ::close(fd);
      RefuseTooLarge(path);
    }
    text.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  return text;
}

// Names written in CP1251 (a file of a Russian editor) keep their letters.
void UseUtf8Names(LinearModel& model) {
  model.name = Cp1251ToUtf8(model.name);
  model.objectiveName = Cp1251ToUtf8(model.objectiveName);
  for (ModelVariable& v : model.variables) v.name = Cp1251ToUtf8(v.name);
  for (ModelRow& r : model.rows) r.name = Cp1251ToUtf8(r.name);
  model.namesInCp1251 = false;
}

}  // namespace

uint64_t AddressSpaceNow() {
  std::FILE* statm = std::fopen("/proc/self/statm", "r");
  if (statm == nullptr) return 0;
  unsigned long long pages = 0;
  const int read = std::fscanf(statm, "%llu", &pages);
  std::fclose(statm);
  return read == 1 ? pages * static_cast<uint64_t>(::sysconf(_SC_PAGESIZE)) : 0;
}

LinearModel ReadModelText(std::string bytes, FileFormat format, const std::string* data) {
  std::string text = ModelTextOfBytes(std::move(bytes));
  RefuseWhenFloorExceedsStore(CountSizeFloor(text, format));
  std::string dataText;
  if (data != nullptr) dataText = ModelTextOfBytes(*data);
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
    RunChild(fds[1], std::move(text), format, data != nullptr ? &dataText : nullptr);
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
  LinearModel model = Unpack(answer);
  if (model.namesInCp1251) UseUtf8Names(model);
  return model;
}

std::string ChildEndMessage(bool answered, int waitStatus) {
  // A malformed model can make the library loop: the processor-time limit
  // ends it with SIGXCPU (SIGKILL past the hard limit), and a user should
  // read that as a time limit, not as a crash.
  if (!answered) {
    return "Модель не прочитана: чтение не закончилось за " + std::to_string(kWaitSeconds) +
           " с и прервано (файл испорчен, или модель MathProg считает слишком долго)";
  }
  if (WIFSIGNALED(waitStatus)) {
    const int signal = WTERMSIG(waitStatus);
    if (signal == SIGXCPU || signal == SIGKILL) {
      return "Модель не прочитана: чтение заняло больше " + std::to_string(kChildCpuSeconds) +
             " с процессорного времени и прервано (файл испорчен, или модель MathProg считает слишком долго)";
    }
    if (signal == SIGXFSZ) {
      return "Модель не прочитана: модель MathProg напечатала (printf, display) больше " +
             std::to_string(kModelOutputBytes / 1024) + " КБ и прервана";
    }
    return std::string(kLibraryStopped) + " (сигнал " + std::to_string(signal) + ": " + ::strsignal(signal) + ")";
  }
  if (!WIFEXITED(waitStatus) || WEXITSTATUS(waitStatus) != 0) {
    return kLibraryStopped;
  }
  return "";
}

void RequireMathProgForData(const std::string& path, FileFormat format, const std::string& dataPath) {
  if (dataPath.empty() || format == FileFormat::MathProg) return;
  throw ModelError("Файл данных " + dataPath + " дан к модели " + path +
                   ", но файл данных бывает только у модели MathProg (.mod)");
}

LinearModel ReadModelFile(const std::string& path, FileFormat format, const std::string& dataPath) {
  if (dataPath.empty()) return ReadModelText(ReadWhole(path), format);
  RequireMathProgForData(path, format, dataPath);
  const std::string data = ReadWhole(dataPath);
  return ReadModelText(ReadWhole(path), format, &data);
}

}  // namespace simplex::models
