// simplex-convert: a problem from one of the formats into another, told by
// the files' extensions: a data file (.dat or any other), a CPLEX LP file
// (.lp), an MPS file (.mps); a MathProg model (.mod, with its data file
// given by --data) is read, not written.
//
//   simplex-convert [--from lp|mps|mod|dat] [--to lp|mps|dat] [--data D] IN OUT
//
// A model written as a data file comes with its names file (the row labels,
// CP1251) and its variable map (OUT less its last three characters plus
// "map", CP1251: the model's variables in terms of X1..XN and what the user
// must know to read the result); OUT's file name must then be at least
// four characters long. Numbers are written as the shortest decimal text
// that reads back to the same value. The files are written as one set: a
// failure or a signal, SIGKILL included, leaves the old set or the new one.
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "store/Errors.h"
#include "ModelFormat.h"
#include "ModelLoader.h"
#include "ProblemFiles.h"
#include "ProblemWriter.h"
#include "StandardForm.h"
#include "input/TextLines.h"

namespace {

constexpr const char* kUsage =
    "Usage: simplex-convert [--from lp|mps|mod|dat] [--to lp|mps|dat] [--data D] IN OUT\n"
    "Usage: simplex-convert --help | -h | --version\n"
    "Converts a linear program between the program's data file, the CPLEX LP format and\n"
    "the MPS format, told by the extensions of IN and OUT (.lp, .mps; anything else is a\n"
    "data file); a MathProg model IN (.mod) is read too. An LP, MPS or MathProg model is\n"
    "brought into the program's form (\">=\", \"=\",\n"
    "\"<=\" rows, non-negative variables, minimise); as a data file it comes with its names\n"
    "file (OUT with \"res\" in place of its last three characters: the row labels) and its\n"
    "variable map (the same with \"map\": the model's variables in terms of X1..XN), both\n"
    "CP1251; a data file OUT needs a file name of four characters or more. A data file is\n"
    "read with its names file, when there is one, and written as LP or MPS (free MPS) for\n"
    "other solvers. Numbers are written as the shortest decimal text that reads back to\n"
    "the same value. What the user must know to read the result of a model (maximum,\n"
    "objective constant, ignored integrality) goes to stderr, as does a MathProg model's\n"
    "own output (printf, display), each of its lines after \"| \".\n"
    "  --from F   read IN as F: lp, mps, mod (MathProg) or dat, whatever its extension\n"
    "  --to F     write OUT as F: lp, mps or dat, whatever its extension\n"
    "  --data D   the data file of a MathProg model IN (its data section, if any, is then\n"
    "             skipped)\n"
    "  -h, --help  print this text\n"
    "  --version  print the version\n"
    "OUT and the files beside it are written whole or not at all, as one set even when\n"
    "the converter is killed, and never over IN.\n"
    "Exit status: 0 converted, 1 error (its text on stderr; OUT is not written).\n";

int Usage(std::FILE* to, int status) {
  std::fputs(kUsage, to);
  return status;
}

// A file the converter reads or writes, with what it is to the user.
struct Role {
  std::string path;
  std::string what;  // "выходной файл"
  std::string with;  // the same after "с": "выходным файлом"
};

// Whether two paths name one file: the same inode when both exist (a hard
// link, a symbolic link), else the same path once made absolute and free
// of links.
bool SameFile(const std::string& a, const std::string& b) {
  struct stat sa, sb;
  if (::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0) return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
  std::error_code ea, eb;
  const std::filesystem::path ca = std::filesystem::weakly_canonical(a, ea);
  const std::filesystem::path cb = std::filesystem::weakly_canonical(b, eb);
  return !ea && !eb && ca == cb;
}

// Refuses a conversion that would write over a file it reads, or write two
// of its files to one path (OUT "x.res" as a data file is its own names
// file): the input would be lost, or one output would replace the other.
void RequireSeparateFiles(const std::vector<Role>& read, const std::vector<Role>& written) {
  for (size_t k = 0; k < written.size(); ++k) {
    for (const Role& input : read) {
      if (!SameFile(written[k].path, input.path)) continue;
      throw simplex::SimplexError(written[k].path + ": " + written[k].what + " совпал бы с " + input.with + " " +
                                  input.path + ", и тот был бы затёрт; выберите другое имя выходного файла");
    }
    for (size_t other = 0; other < k; ++other) {
      if (!SameFile(written[k].path, written[other].path)) continue;
      throw simplex::SimplexError(written[k].path + ": " + written[k].what + " совпал бы с " + written[other].with +
                                  " " + written[other].path + "; выберите другое имя выходного файла");
    }
  }
}

// An input error as the converter tells it: the file named, the reason in
// words and the system's own.
std::string ReadErrorText(const std::string& path, const simplex::InOutError& error) {
  if (error.Line() > 0) {
    return path + ": " + error.what() + " (строка " + std::to_string(error.Line()) + ", позиция " +
           std::to_string(error.Column()) + ")";
  }
  const int err = error.SystemError();
  if (err == ENOENT) return path + ": Файл не найден... (" + std::strerror(err) + ")";
  if (err == EACCES || err == EPERM) return path + ": Нет доступа к файлу (" + std::strerror(err) + ")";
  if (err != 0) return path + ": " + error.what() + " (" + std::strerror(err) + ")";
  return path + ": " + error.what();
}

// The variable map of a data file: its names file's path with "map" in
// place of "res", so that both drop the same three characters of OUT.
std::string MapFilePath(const std::string& dataPath) {
  const std::string names = simplex::NamesFilePath(dataPath);
  return names.substr(0, names.size() - 3) + "map";
}

// The companions of a data file are named by its path with its last three
// characters replaced. For a file name of three characters or fewer that
// would reach past the name into the folder's ("ab" -> "res", "dir/ab" ->
// "dirres") or replace the whole name ("abc" -> "res"), and the names file
// and the map would land over files that have nothing to do with OUT. Such
// an OUT is refused, before anything is read or written.
void RequireRoomForCompanions(const std::string& out) {
  // The characters of the file name, counted as the rule counts them
  // (UTF-8: a byte 10xxxxxx continues a character).
  size_t characters = 0;
  for (size_t k = out.find_last_of('/') + 1; k < out.size(); ++k) {
    characters += (static_cast<unsigned char>(out[k]) & 0xC0) != 0x80;
  }
  if (characters >= 4) return;
  throw simplex::SimplexError(out + ": в имени выходного файла данных меньше четырёх символов, а файл названий и "
                              "карта переменных называются по нему, с «res» и «map» вместо трёх последних "
                              "символов; выберите имя длиннее, например " + out + ".dat");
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
  std::string dataFile;
  for (int a = 1; a < argc; ++a) {
    const std::string arg = argv[a];
    if (arg == "--from" || arg == "--to") {
      const std::optional<FileFormat> format = FormatOption(a, argc, argv);
      if (!format) {
        std::fprintf(stderr, "simplex-convert: %s needs lp, mps%s or dat\n", arg.c_str(), arg == "--from" ? ", mod" : "");
        return Usage(stderr, 1);
      }
      (arg == "--from" ? from : to) = format;
    } else if (arg == "--data") {
      if (a + 1 >= argc) {
        std::fprintf(stderr, "simplex-convert: --data needs the name of a MathProg data file\n");
        return Usage(stderr, 1);
      }
      dataFile = argv[++a];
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

  namespace models = simplex::models;
  // Interrupted while writing, the converter removes its temporary files.
  models::RemoveTemporariesOnSignals();
  // Every file the conversion reads and writes, checked before anything
  // is read.
  std::vector<Role> read{{in, "входной файл", "входным файлом"}};
  if (!dataFile.empty()) read.push_back({dataFile, "файл данных модели", "файлом данных модели"});
  if (inFormat == FileFormat::Data) {
    read.push_back({simplex::NamesFilePath(in), "файл названий входного файла", "файлом названий входного файла"});
  }
  std::vector<Role> written{{out, "выходной файл", "выходным файлом"}};
  if (outFormat == FileFormat::Data) {
    written.push_back(
        {simplex::NamesFilePath(out), "файл названий выходного файла", "файлом названий выходного файла"});
    if (inFormat != FileFormat::Data) {
      written.push_back({MapFilePath(out), "файл карты переменных", "файлом карты переменных"});
    }
  }
  try {
    if (outFormat == FileFormat::MathProg) {
      throw simplex::SimplexError(out + ": модели MathProg программа читает, но не пишет; выберите файл .lp, .mps или "
                                  "файл данных");
    }
    if (outFormat == FileFormat::Data) RequireRoomForCompanions(out);
    RequireSeparateFiles(read, written);
    models::Conversion conversion;
    try {
      conversion = models::ReadProblemAs(in, inFormat, dataFile);
    } catch (const simplex::InOutError& error) {
      throw simplex::SimplexError(ReadErrorText(in, error));
    }
    for (const std::string& notice : conversion.notices) std::fprintf(stderr, "simplex-convert: %s\n", notice.c_str());
    std::fputs(models::FramedModelOutput("simplex-convert", conversion.modelOutput).c_str(), stderr);
    // The names file and the map are CP1251.
    const std::string renamed = outFormat == FileFormat::Data ? models::UseCp1251Names(conversion) : "";
    if (!renamed.empty()) std::fprintf(stderr, "simplex-convert: %s\n", renamed.c_str());
    std::vector<models::OutputFile> files = models::ProblemOutputFiles(conversion.problem, outFormat, out);
    if (outFormat == FileFormat::Data && inFormat != FileFormat::Data) {
      std::vector<std::string> lines{models::kMapTitle};
      lines.insert(lines.end(), conversion.map.begin(), conversion.map.end());
      if (!conversion.notices.empty()) lines.push_back("");
      lines.insert(lines.end(), conversion.notices.begin(), conversion.notices.end());
      files.push_back({MapFilePath(out), models::Cp1251Text(lines)});
    }
    models::WriteFilesWhole(files);
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "simplex-convert: %s\n", error.what());
    return 1;
  }
}
