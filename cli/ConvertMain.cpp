// simplex-convert: a problem from one of the three formats into another,
// told by the files' extensions: a data file (.dat or any other), a CPLEX
// LP file (.lp), an MPS file (.mps).
//
//   simplex-convert [--from lp|mps|dat] [--to lp|mps|dat] IN OUT
//
// A model written as a data file comes with its names file (the row labels,
// CP1251) and its variable map (OUT less its last three characters plus
// "map", CP1251: the model's variables in terms of X1..XN and what the user
// must know to read the result). Numbers are written as the shortest
// decimal text that reads back to the same value.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "store/Errors.h"
#include "ModelFormat.h"
#include "ModelLoader.h"
#include "ProblemFiles.h"
#include "StandardForm.h"
#include "input/TextLines.h"

namespace {

constexpr const char* kUsage =
    "Usage: simplex-convert [--from lp|mps|dat] [--to lp|mps|dat] IN OUT\n"
    "Converts a linear program between the program's data file, the CPLEX LP format and\n"
    "the MPS format, told by the extensions of IN and OUT (.lp, .mps; anything else is a\n"
    "data file). An LP or MPS model is brought into the program's form (\">=\", \"=\",\n"
    "\"<=\" rows, non-negative variables, minimise); as a data file it comes with its names\n"
    "file (OUT with \"res\" in place of its last three characters: the row labels) and its\n"
    "variable map (the same with \"map\": the model's variables in terms of X1..XN), both\n"
    "CP1251. A data file is read with its names file, when there is one, and written as\n"
    "LP or MPS (free MPS) for other solvers. Numbers are written as the shortest decimal\n"
    "text that reads back to the same value. What the user must know to read the result\n"
    "of a model (maximum, objective constant, ignored integrality) goes to stderr.\n"
    "  --from F   read IN as F: lp, mps or dat, whatever its extension\n"
    "  --to F     write OUT as F: lp, mps or dat, whatever its extension\n"
    "  --help     print this text\n"
    "  --version  print the version\n"
    "Exit status: 0 converted, 1 error (its text on stderr; OUT is not written).\n";

int Usage(std::FILE* to, int status) {
  std::fputs(kUsage, to);
  return status;
}

// Writes a whole file, replacing it; reports a failure as an InOutError.
void WriteFile(const std::string& path, const std::string& bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) throw simplex::InOutError::FromErrno(errno);
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int err = errno;
      ::close(fd);
      throw simplex::InOutError::FromErrno(err);
    }
    done += static_cast<size_t>(n);
  }
  if (::close(fd) != 0) throw simplex::InOutError::FromErrno(errno);
}

// The path less its last three characters plus tail: the names file's rule.
std::string Beside(const std::string& path, const std::string& tail) {
  return (path.size() >= 3 ? path.substr(0, path.size() - 3) : std::string()) + tail;
}

std::optional<simplex::models::FileFormat> FormatOption(int& a, int argc, char** argv) {
  if (a + 1 >= argc) return std::nullopt;
  return simplex::models::FormatNamed(argv[++a]);
}

}  // namespace

int main(int argc, char** argv) {
  using simplex::models::FileFormat;
  std::optional<FileFormat> from, to;
  std::vector<std::string> files;
  for (int a = 1; a < argc; ++a) {
    const std::string arg = argv[a];
    if (arg == "--from" || arg == "--to") {
      const std::optional<FileFormat> format = FormatOption(a, argc, argv);
      if (!format) {
        std::fprintf(stderr, "simplex-convert: %s needs lp, mps or dat\n", arg.c_str());
        return Usage(stderr, 1);
      }
      (arg == "--from" ? from : to) = format;
    } else if (arg == "--help" || arg == "-h") {
      return Usage(stdout, 0);
    } else if (arg == "--version") {
      std::printf("simplex-convert %s\n", SIMPLEX_VERSION);
      return 0;
    } else if (arg.size() > 1 && arg[0] == '-') {
      std::fprintf(stderr, "simplex-convert: unknown option %s\n", arg.c_str());
      return Usage(stderr, 1);
    } else {
      files.push_back(arg);
    }
  }
  if (files.size() != 2) {
    std::fprintf(stderr, "simplex-convert: give one input file and one output file\n");
    return Usage(stderr, 1);
  }
  const std::string& in = files[0];
  const std::string& out = files[1];
  const FileFormat inFormat = from ? *from : simplex::models::FormatOfPath(in);
  const FileFormat outFormat = to ? *to : simplex::models::FormatOfPath(out);

  try {
    const simplex::models::Conversion conversion = simplex::models::ReadProblemAs(in, inFormat);
    for (const std::string& notice : conversion.notices) std::fprintf(stderr, "simplex-convert: %s\n", notice.c_str());
    switch (outFormat) {
      case FileFormat::Lp:
        WriteFile(out, simplex::models::LpFileText(conversion.problem));
        break;
      case FileFormat::Mps:
        WriteFile(out, simplex::models::MpsFileText(conversion.problem));
        break;
      case FileFormat::Data: {
        WriteFile(out, simplex::models::DataFileText(conversion.problem));
        WriteFile(simplex::NamesFilePath(out),
                  simplex::models::Cp1251Text(simplex::models::NamesLines(conversion.problem)));
        if (inFormat != FileFormat::Data) {
          std::vector<std::string> lines{simplex::models::kMapTitle};
          lines.insert(lines.end(), conversion.map.begin(), conversion.map.end());
          if (!conversion.notices.empty()) lines.push_back("");
          lines.insert(lines.end(), conversion.notices.begin(), conversion.notices.end());
          WriteFile(Beside(out, "map"), simplex::models::Cp1251Text(lines));
        }
        break;
      }
    }
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "simplex-convert: %s\n", error.what());
    return 1;
  }
}
