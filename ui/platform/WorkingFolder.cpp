/*
 * Works out the user's data folder and fills it with example files. The path functions only
 * compute: WorkingFolderOfUser reads the environment and DataHome decides. PrepareWorkingFolder
 * does the disk work in a fixed order: create, check, list, then copy the names that are free.
 * Failed system calls go through Fail; files copied before a failure stay, and a later run skips
 * them.
 */
#include "platform/WorkingFolder.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

namespace simplex::ui {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(const fs::path& path, int err) {
  throw WorkingFolderError(path.string() + ": " + std::strerror(err));
}

// Creates every missing folder on the way to folder with mode 0700.
void CreateFolders(const fs::path& folder) {
  fs::path prefix;
  for (const fs::path& part : folder) {
    prefix /= part;
    // For "/home/u" the prefixes are "/", "/home" and "/home/u"; a trailing slash gives an empty
    // last part.
    if (part.empty() || part == prefix.root_path()) continue;
    // EEXIST also covers a plain file of that name; PrepareWorkingFolder checks the final folder
    // for that afterwards.
    if (::mkdir(prefix.c_str(), 0700) == 0 || errno == EEXIST) continue;
    Fail(prefix, errno);
  }
}

// Copies source to a new file target; a target that appears meanwhile is
// not touched (O_EXCL), and a copy that fails half-way is removed, being
// ours alone. Returns whether the copy was made.
bool CopyNewFile(const fs::path& source, const fs::path& target) {
  std::ifstream in(source, std::ios::binary);
  if (!in) Fail(source, errno ? errno : EIO);
  // The source is read whole before the target is created, so a read error leaves nothing to
  // remove.
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) Fail(source, EIO);

  const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    if (errno == EEXIST) return false;
    Fail(target, errno);
  }
  std::size_t done = 0;
  int err = 0;
  // A write may be partial: if 4096 of 10000 bytes go out, the next call asks for the remaining
  // 5904.
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      err = n < 0 ? errno : EIO;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  // Closing can report a delayed write error; an earlier error takes precedence.
  if (::close(fd) != 0 && err == 0) err = errno;
  // A truncated file left here would count as present on the next start and never be completed.
  if (err != 0) {
    ::unlink(target.c_str());
    Fail(target, err);
  }
  return true;
}

}  // namespace

fs::path DataHome(const char* xdgDataHome, const char* home) {
  if (xdgDataHome != nullptr && *xdgDataHome != '\0' && fs::path(xdgDataHome).is_absolute()) {
    return fs::path(xdgDataHome).lexically_normal();
  }
  if (home != nullptr && *home != '\0' && fs::path(home).is_absolute()) {
    return (fs::path(home) / ".local" / "share").lexically_normal();
  }
  throw WorkingFolderError("the home folder is unknown: HOME is not an absolute path");
}

fs::path WorkingFolderOfUser() {
  const char* home = std::getenv("HOME");
  // Declared outside the block because home points into it after buffer is gone.
  std::string passwdHome;
  if (home == nullptr || *home == '\0') {
    struct passwd entry;
    struct passwd* found = nullptr;
    char buffer[4096];
    if (::getpwuid_r(::getuid(), &entry, buffer, sizeof buffer, &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr) {
      passwdHome = found->pw_dir;
      home = passwdHome.c_str();
    }
  }
  return DataHome(std::getenv("XDG_DATA_HOME"), home) / "simplex";
}

std::vector<std::string> PrepareWorkingFolder(const fs::path& folder, const fs::path& examples) {
  CreateFolders(folder);
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) Fail(folder, ec ? ec.value() : ENOTDIR);
  if (::access(folder.c_str(), W_OK | X_OK) != 0) Fail(folder, errno);

  std::vector<fs::path> sources;
  // If examples is not a folder, the list stays empty and nothing is copied.
  if (fs::is_directory(examples, ec)) {
    for (fs::directory_iterator it(examples, ec), end; !ec && it != end; it.increment(ec)) {
      if (it->is_regular_file(ec)) sources.push_back(it->path());
    }
    if (ec) Fail(examples, ec.value());
  }
  std::sort(sources.begin(), sources.end());

  std::vector<std::string> copied;
  for (const fs::path& source : sources) {
    const fs::path target = folder / source.filename();
    // The link itself is examined, so even a dangling symbolic link counts as a taken name.
    const fs::file_status status = fs::symlink_status(target, ec);
    if (status.type() != fs::file_type::not_found) {
      if (ec) Fail(target, ec.value());
      continue;  // the user's, whatever it is now
    }
    if (CopyNewFile(source, target)) copied.push_back(source.filename().string());
  }
  return copied;
}

}  // namespace simplex::ui
