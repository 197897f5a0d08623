#include "input/ProblemLoader.h"

#include <cstring>
#include <filesystem>

#include "store/Errors.h"
#include "text/NumberFormat.h"
#include "text/Plural.h"
#include "input/NumberTexts.h"
#include "store/ProblemStore.h"
#include "input/TextLines.h"

namespace simplex {
namespace {

constexpr int kDataColumnWidth = 36;

// Refuses counts the store cannot hold, before anything is sized.
void CheckCounts() {
  const ProblemStore& s = Store;
  CheckStoreLimits(s.G, s.E, s.L, s.N);
}

std::string FullPath(const std::string& path) {
  std::error_code ec;
  std::filesystem::path p = std::filesystem::absolute(path, ec);
  return ec ? path : p.string();
}

// The notice of the last data file loaded ("" when its numbers were as many
// as its counts need).
std::string lastCountNotice;
// The notice of the last names file read as UTF-8.
std::string lastNamesNotice;

std::string CountNotice(int64_t needed, int64_t held) {
  if (held == needed) return "";
  std::string notice = "В файле данных " + CountOf(held, "число", "числа", "чисел") +
                       ", а числа G, E, L, N в его начале требуют " + std::to_string(needed);
  if (held < needed) {
    return notice + "; недостающие числа (" + std::to_string(needed - held) + ") взяты равными 0.";
  }
  return notice + "; лишние числа в конце файла (" + std::to_string(held - needed) + ") не прочитаны.";
}

}  // namespace

std::string DataFileCountNotice() { return lastCountNotice; }

std::string NamesFileNotice() { return lastNamesNotice; }

void CheckStoreLimits(int64_t g, int64_t e, int64_t l, int64_t n) {
  const int64_t rows = g + e + l;
  const int64_t columns = n + 2 * g + e + l;
  if (g >= 0 && e >= 0 && l >= 0 && n >= 0 && rows <= MaxRows && columns <= MaxColumns) return;
  throw ProblemSizeError("Задача не помещается в программу: G = " + std::to_string(g) +
                         ", E = " + std::to_string(e) + ", L = " + std::to_string(l) +
                         ", N = " + std::to_string(n) + " дают M = G+E+L = " + std::to_string(rows) +
                         " и N+2G+E+L = " + std::to_string(columns) +
                         "; все числа должны быть неотрицательными, M не больше " +
                         std::to_string(MaxRows) + ", N+2G+E+L не больше " +
                         std::to_string(MaxColumns));
}

// A negative precision would let the solver's tolerances admit columns that
// cannot improve and pivots of any sign, and the iteration would never end.
void CheckPrecision(Real80 precision) {
  if (!(precision < 0)) return;
  throw ProblemSizeError("Точность должна быть неотрицательной: " + FormatGeneral(precision));
}

void ReadProblemBody(NumberReader& reader, LoadView& view) {
  ProblemStore& s = Store;
  const int G = s.G, E = s.E, N = s.N, M = s.M;
  const int ArtCount = s.ArtCount, RealColCount = s.RealColCount, CostRow = s.CostRow,
            ArtRow = s.ArtRow;

  const bool showCells = view.ShowsNumberCells();
  // The texts of the numbers, for the exact arithmetic that reads "0.1" as
  // 1/10; the 80-bit values are read exactly as before.
  NumberTexts& texts = LoadedNumberTexts();
  texts.Reset(CostRow + 1, N + 1);
  auto readCell = [&](int i, int j, int column) {
    s.ProblemMatrix[i][j] = reader.ReadReal();
    texts.Set(i, j, reader.LastRun());
    if (showCells) view.SetCell(column, i, FormatGeneral(s.ProblemMatrix[i][j]));
  };
  for (int i = 1; i <= M; ++i) {
    for (int j = 1; j <= N; ++j) readCell(i, j, j + 1);
  }
  for (int j = 1; j <= N; ++j) readCell(CostRow, j, j + 1);
  auto readRhs = [&](int i) {
    readCell(i, 0, 1);
    s.BasisInverse[i][0] = s.ProblemMatrix[i][0];
  };
  for (int i = 1; i <= G; ++i) {  // ">=" rows: surplus and artificial
    s.ProblemMatrix[i][N + i] = -1;
    s.ProblemMatrix[i][RealColCount + i] = 1;
    s.BasisInverse[ArtRow][i] = -1;
    s.BasisInverse[i][i] = 1;
    s.ProblemMatrix[ArtRow][RealColCount + i] = 1;
    s.Basis[i] = RealColCount + i;
    readRhs(i);
  }
  for (int i = G + 1; i <= ArtCount; ++i) {  // "=" rows: artificial
    s.ProblemMatrix[i][RealColCount + i] = 1;
    s.BasisInverse[i][i] = 1;
    s.ProblemMatrix[ArtRow][RealColCount + i] = 1;
    s.Basis[i] = RealColCount + i;
    s.BasisInverse[ArtRow][i] = -1;
    readRhs(i);
  }
  for (int i = ArtCount + 1; i <= M; ++i) {  // "<=" rows: slack
    s.ProblemMatrix[i][N + i - E] = 1;
    s.BasisInverse[i][i] = 1;
    s.Basis[i] = N + i - E;
    readRhs(i);
  }
  texts.MarkComplete();
}

void LoadDataFile(const std::string& path, LoadView& view) {
  ProblemStore& s = Store;
  std::string countNotice;
  {
    InputFile file(path);
    NumberReader reader(file);
    s.G = reader.ReadInteger();
    s.E = reader.ReadInteger();
    s.L = reader.ReadInteger();
    s.N = reader.ReadInteger();
    s.Precision = reader.ReadReal();
    CheckCounts();
    CheckPrecision(s.Precision);

    ComputeSizes();
    view.SetGridSize(s.N + 2, s.M + 2);
    view.SetEdit(1, FormatInt(s.G, 0));
    view.SetEdit(2, FormatInt(s.E, 0));
    view.SetEdit(3, FormatInt(s.L, 0));
    view.SetEdit(4, FormatInt(s.N, 0));
    view.SetEdit(5, FormatGeneral(s.Precision));
    ReadProblemBody(reader, view);
    // The file is read as the counts say: missing numbers are 0 and what
    // follows the last one is not read; the user is told either way.
    const int64_t needed = 5 + static_cast<int64_t>(s.M) * s.N + s.N + s.M;
    const int64_t missing = reader.MissingNumbers();
    const int64_t extra = missing > 0 ? 0 : reader.CountRest();
    countNotice = CountNotice(needed, needed - missing + extra);
    file.Close();
  }

  // The saved copy of the rows and columns this problem uses: nothing reads
  // either array beyond them while this problem is in the store.
  for (int i = 0; i <= s.ArtRow; ++i) {
    std::memcpy(s.SavedMatrix[i], s.ProblemMatrix[i], static_cast<size_t>(s.ColCount + 1) * sizeof s.ProblemMatrix[i][0]);
  }
  for (int j = 1; j <= s.N + 1; ++j) view.SetColumnWidth(j, kDataColumnWidth);
  for (int i = 1; i <= s.M; ++i) {
    s.SavedRhs[i] = s.BasisInverse[i][0];
    view.SetCell(0, i, "Не заполнено");
  }
  view.SetCell(0, s.M + 1, "Коэфф целевой ф-ии");
  // The objective row has no right-hand side; clear what a previous, larger
  // problem may have left in that cell.
  view.SetCell(1, s.M + 1, "");
  for (int j = 1; j <= s.N; ++j) view.SetCell(j + 1, 0, "a[i," + FormatInt(j, 0) + "]");
  lastCountNotice = countNotice;
  view.ProblemLoaded();
}

void ShowRowLabels(const std::vector<std::string>& lines, LoadView& view) {
  for (size_t k = 1; k <= lines.size() && k <= static_cast<size_t>(Store.M) + 1; ++k) {
    view.SetCell(0, static_cast<int>(k), lines[k - 1]);
  }
}

void LoadProblemFile(const std::string& path, LoadView& view) {
  lastNamesNotice.clear();
  LoadDataFile(path, view);
  const ProblemStore& s = Store;
  const std::string namesPath = NamesFilePath(FullPath(path));
  if (!FileExists(namesPath)) {
    view.ShowMessage("Полезно создать текстовый файл " + namesPath + " c именами ресурсов (" +
                     FormatInt(s.M, 0) + "штук");
    return;
  }
  bool utf8 = false;
  ShowRowLabels(ReadNamesLines(namesPath, &utf8), view);
  if (utf8) {
    lastNamesNotice = "Файл названий " + namesPath +
                      " записан в кодировке UTF-8 и прочитан в ней; файлы названий, которые пишет программа, — в "
                      "кодировке CP1251.";
  }
}

}  // namespace simplex
