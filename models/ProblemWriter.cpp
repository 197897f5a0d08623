#include "ProblemWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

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

// Writes bytes to a new temporary file beside path and returns its name.
std::string WriteTemporary(const std::string& path, const std::string& bytes) {
  std::string name = path + ".tmp-XXXXXX";
  const int fd = ::mkstemp(name.data());
  if (fd < 0) throw FileWriteError(path, errno);
  auto fail = [&](int err) {
    ::close(fd);
    ::unlink(name.c_str());
    throw FileWriteError(path, err);
  };
  // mkstemp makes the file private; a written problem is an ordinary file.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  if (::fchmod(fd, 0666 & ~mask) != 0) fail(errno);
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) fail(n < 0 ? errno : EIO);
    done += static_cast<size_t>(n);
  }
  if (::fsync(fd) != 0 && errno != EINVAL) fail(errno);
  if (::close(fd) != 0) {
    const int err = errno;
    ::unlink(name.c_str());
    throw FileWriteError(path, err);
  }
  return name;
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
  std::vector<std::string> targets, temporaries;
  try {
    for (const OutputFile& file : files) {
      targets.push_back(TargetOf(file.path));
      temporaries.push_back(WriteTemporary(targets.back(), file.bytes));
    }
    // A folder in a file's place would make its rename fail after others
    // were done: found before any is.
    for (const std::string& target : targets) {
      struct stat about;
      if (::stat(target.c_str(), &about) == 0 && S_ISDIR(about.st_mode)) throw FileWriteError(target, EISDIR);
    }
  } catch (...) {
    for (const std::string& name : temporaries) ::unlink(name.c_str());
    throw;
  }
  for (size_t k = 0; k < files.size(); ++k) {
    if (::rename(temporaries[k].c_str(), targets[k].c_str()) != 0) {
      const int err = errno;
      for (size_t rest = k; rest < files.size(); ++rest) ::unlink(temporaries[rest].c_str());
      throw FileWriteError(files[k].path, err);
    }
  }
}

void WriteProblemFile(const Problem& problem, FileFormat format, const std::string& path) {
  WriteFilesWhole(ProblemOutputFiles(problem, format, path));
}

}  // namespace simplex::models
